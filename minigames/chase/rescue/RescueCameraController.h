#pragma once
// The intro camera: its move at the level start and its hand-over to the first-person camera.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

namespace Rescue {

class PathController;

class RescueCameraController : public engine::Behaviour {
public:
    engine::Ref<PathController> pathController;
    engine::Ref<engine::Transform> mainCamera;
    engine::Vector3 startPosition{};
    engine::Vector3 startRotation{};
    engine::Vector3 toPosition{};
    float transitionDuration = 2.0f;
    engine::Ref<engine::Transform> weaponCamera;

    void OnLevelStart();
    void TransitionToFps();
    // For the console's line: "intro move", "intro pose", "hand-over", "first person" (or "none").
    const char* Phase() const { return phase_; }

private:
    const char* phase_ = "none";
};

}  // namespace Rescue
