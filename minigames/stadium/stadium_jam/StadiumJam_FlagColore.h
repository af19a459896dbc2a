#pragma once
// Gives a fan's flag one of two colours when it first starts.
#include <memory>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Material;
class Renderer;
}  // namespace engine

class StadiumJam_FlagColore : public engine::Behaviour {
public:
    engine::Ref<engine::Renderer> renderer;
    std::vector<std::shared_ptr<engine::Material>> colors;

    void Start() override;
};
