#pragma once
// Where a finger presses to reach a world object: a point whose tap ray (the main camera's, as the
// pointer events cast it) meets the object's own collider before anything else. The console prints
// these beside the objects a level lets the player press, so that every printed point is one a press
// at that point reaches.
#include <optional>

#include "engine/math/Vector2.h"

namespace engine {
class Camera;
class Collider;
}  // namespace engine

class TapPoint {
public:
    // The centre of the screen area where the tap ray hits `target` first, in whole pixels; when that
    // centre falls on something else (an area bent round another object), the hit nearest to it.
    // None when no pixel on the screen reaches the collider (hidden, disabled, behind the camera).
    static std::optional<engine::Vector2> On(const engine::Camera& camera, const engine::Collider& target);
    // The same through the main camera; none without one.
    static std::optional<engine::Vector2> On(const engine::Collider& target);
    // Whether a press at the pixel reaches `target` first.
    static bool Reaches(const engine::Camera& camera, const engine::Collider& target, engine::Vector2 pixel);
};
