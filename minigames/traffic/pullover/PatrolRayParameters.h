#pragma once
// The radar's beam: three lines from three points on the gun.
#include <array>

#include "engine/objects/Ref.h"

namespace engine {
class LineRenderer;
class Transform;
}  // namespace engine

namespace Levels::PullOver {

struct PatrolRayParameters {
    std::array<engine::Ref<engine::LineRenderer>, 3> borderLines;
    std::array<engine::Ref<engine::Transform>, 3> borderTransforms;
};

}  // namespace Levels::PullOver
