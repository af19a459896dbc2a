#pragma once
// A level scene's root that only counts its inits, for tests of the flow around a level rather
// than of the level itself.
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/levels/ILevel.h"

namespace zelta::testsupport {

class StandInLevel : public engine::Behaviour, public ILevel {
public:
    engine::GameObject* levelObj() const override { return &gameObject(); }
    void OnLevelInit() override { ++inits; }
    void OnLevelRefresh() override {}
    void OnLevelClose() override {}
    engine::Camera* GetLevelCamera() override { return nullptr; }
    int inits = 0;
};

// Registers a scene of that name that holds one object of the same name with a StandInLevel.
inline void RegisterStandInLevel(const std::string& sceneName) {
    engine::SceneRegistry::Register(sceneName, [sceneName](engine::Scene& scene) {
        scene.CreateGameObject(sceneName).AddComponent<StandInLevel>();
    });
}

}  // namespace zelta::testsupport
