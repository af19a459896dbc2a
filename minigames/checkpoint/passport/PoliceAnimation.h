#pragma once
// One takedown's puppet officers: their animators and transforms, in the order the takedown uses them.
#include <string>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class Transform;
}  // namespace engine

namespace EPassportLevel {

struct PoliceAnimation {
    std::string name;
    std::vector<engine::Ref<engine::Animator>> polices;
    std::vector<engine::Ref<engine::Transform>> policesTra;
    std::vector<float> waitTime;  // kept with the series; nothing reads it
};

}  // namespace EPassportLevel
