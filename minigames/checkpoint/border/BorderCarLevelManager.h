#pragma once
// A second border level type that does nothing: its root is its own object and it has no camera.
#include "engine/objects/Behaviour.h"
#include "flow/levels/ILevel.h"

namespace BorderCar {

class BorderCarLevelManager : public engine::Behaviour, public ILevel {
public:
    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override {}
    void OnLevelRefresh() override {}
    void OnLevelClose() override {}
    engine::Camera* GetLevelCamera() override { return nullptr; }
};

}  // namespace BorderCar
