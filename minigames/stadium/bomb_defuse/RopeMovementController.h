#pragma once
// One plug: lifted by a tap, dragged sideways, sent to a socket, sinking into it; a taken socket
// sends it back to where it was lifted.
#include "core/tolvi/IResetable.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Rope;
}

namespace BombDefuseLevel {

class RopeGameManager;

class RopeMovementController : public engine::Behaviour, public TolviHelper::IResetable {
public:
    engine::Ref<RopeGameManager> gameManager;
    engine::Ref<engine::Rope> myRope;  // the rope whose first node is this plug
    bool keepMoving = false;
    bool goingUp = false;
    bool goingDown = false;
    bool canGoUp = false;
    bool isDrag = false;
    bool isSwipe = false;
    engine::Vector3 plugTargetClickDropPosition;
    engine::Vector3 plugOldPosition;
    engine::Vector3 plugTargetSwipeDropPosition;
    engine::Vector3 plugTargetUpPosition;
    engine::Vector3 plugTargetDownPosition;
    float zPos = -1.8f;
    float yStartPos = -5.0f;
    float yUpPos = -4.0f;
    float sensitivity = 5.0f;

    void MoveTop();
    void DropDown(engine::Vector3 next);
    void SetTargetUpPosition(float x);
    void Reseting() override;
    void ResetInGame();
    void Update() override;

private:
    bool MoveTowards(engine::Vector3 target, float frameTime);
    float plugMoveSpeed() const;
};

}  // namespace BombDefuseLevel
