#pragma once
// A set of accessory objects and their renderers; kept with the level's records, read by nothing.
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class MeshRenderer;
}

namespace BombDefuseLevel {

struct AccessoryController {
    std::vector<engine::Ref<engine::GameObject>> objects;
    std::vector<engine::Ref<engine::MeshRenderer>> rends;
};

}  // namespace BombDefuseLevel
