#pragma once
// An editor-bound switch: shows one set of objects and hides another.
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
}  // namespace engine

class SetMainPageObjects : public engine::Behaviour {
public:
    // Editor-set.
    std::vector<engine::Ref<engine::GameObject>> shouldActive;
    std::vector<engine::Ref<engine::GameObject>> shouldPassive;

    void SetMainPageObjectsMethod();
};
