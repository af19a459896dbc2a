#pragma once
// The fine slip printer, shared by every level that writes fines: the printer pops in, prints the
// slip, the slip slides out and everything folds away (about 3.3 s). Only the pull-over hears of
// the close.
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Animator;
class GameObject;
class Transform;
}  // namespace engine
namespace Levels::PullOver {
class PullOverManager;
}

class PullOverSlipController : public engine::Behaviour {
public:
    // From ActivateSlip to the close: 1.3 s to print, 1.5 s of slip, 0.5 s sliding out.
    static constexpr float kClosesAfter = 3.3f;

    engine::Ref<engine::Transform> slipChild;
    engine::Ref<Levels::PullOver::PullOverManager> _manager;
    engine::Ref<engine::GameObject> postMachine;
    engine::Ref<engine::Animator> slipAnimator;

    void ResetSlip();
    void ActivateSlip();
    void SlipAnimation();
    void CloseSlip();
    // The printer is out (from ActivateSlip to the close).
    bool IsShowing() const;
};
