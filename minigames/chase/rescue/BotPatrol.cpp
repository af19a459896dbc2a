/*
 * Walks a bot between two points by tweens that start one another, or leaves it standing when the
 * profile asks for idling. StartState takes the animator, the moving root and the points from the
 * state machine and begins the first leg; EndState kills the move and the look. EnemyDetected asks
 * the machine for the combat state.
 */
#include "minigames/chase/rescue/BotPatrol.h"

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/BotProfile.h"
#include "minigames/chase/rescue/RescueBotBehaviour.h"

namespace Rescue {

void BotPatrol::Awake() {
    if (RescueBotBehaviour* machine = botBehaviour.Get()) machine->AddState(*this, *this);
}

void BotPatrol::StartState() {
    RescueBotBehaviour* machine = botBehaviour.Get();
    if (!machine) return;
    animator = engine::Ref<engine::Animator>(machine->GetPlayerAnimator());
    parentTransfrom = engine::Ref<engine::Transform>(machine->GetParentTransform());
    const BotProfile* profile = machine->BotProfile();
    if (profile && profile->isIdleWaiting) {
        // A leg left over from an earlier life must not carry an idle bot off.
        moveTween.Kill();
        if (engine::Animator* a = animator.Get()) {
            a->Play("Idle");
            a->SetBool("isWalking", false);
        }
        return;
    }
    if (profile) {
        patrolPoint1 = profile->patrolPoint1;
        patrolPoint2 = profile->patrolPoint2;
    }
    Leg(true);
}

// A finished leg starts the opposite one, so the walk runs point 1, point 2, point 1 until
// moveTween is killed. A leg lasts patrolWalkingDuration whatever its length: at 3 s, 6 units are
// walked at 2 per second and 12 units at 4.
void BotPatrol::Leg(bool toFirst) {
    moveTween.Kill();
    engine::Transform* root = parentTransfrom.Get();
    if (!root) return;
    // Set on the legs to the first point; the flag stays up for the way back.
    if (toFirst)
        if (engine::Animator* a = animator.Get()) a->SetBool("isWalking", true);
    const engine::Vector3 target = toFirst ? patrolPoint1 : patrolPoint2;
    engine::Ref<BotPatrol> self(this);
    moveTween = engine::Tweens::Move(*root, target, patrolWalkingDuration)
                    .SetEase(engine::Ease::Linear)
                    .OnStart([self, target] {
                        if (!self) return;
                        if (engine::Transform* t = self->parentTransfrom.Get())
                            self->lookTween_ = engine::Tweens::LookAt(*t, target, 0.4f);
                    })
                    .OnComplete([self, toFirst] {
                        if (self) self->Leg(!toFirst);
                    });
}

void BotPatrol::EndState() {
    moveTween.Kill();
    lookTween_.Kill();
}

void BotPatrol::EnemyDetected() {
    // A hidden bot, such as one not in play, must not be sent into combat.
    if (!gameObject().activeInHierarchy()) return;
    if (RescueBotBehaviour* machine = botBehaviour.Get()) machine->ChangeState(::Rescue::BotState::Combat);
}

}  // namespace Rescue
