#pragma once
// Steers the searchlight with a finger: the light follows the drag in its parent's x/z plane, and
// while the finger rests it creeps on the way the finger was dragged.
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "minigames/shared/DragInputs.h"

namespace engine {
class Transform;
}

class CatchImmigrantInputSpotcontroller : public engine::Behaviour {
public:
    // Local units per second of frame time the drift adds at each of its calls.
    static constexpr float kDrift = 0.1f;

    bool isActive = false;
    DragInputs inputs;
    engine::Ref<engine::Transform> moveCube;
    bool isInputDown = false;
    engine::Vector3 inputStartPos;
    engine::Vector3 objNextPos;
    engine::Vector3 objStartPos;
    float xDrunkLast = 0.0f;
    float yDrunkLast = 0.0f;
    float xDrunk = 0.0f;
    float yDrunk = 0.0f;

    void Update() override;
    void FixedUpdate() override;

    void SetActiveness(bool value);
    void OnMouseInputDown();
    void OnMouseInputDrag();
    void OnMouseInputUp();
    void FixedUpdateObjectTransform();
};
