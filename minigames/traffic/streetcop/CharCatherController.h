#pragma once
// The runner animations and dodges of the chase, on the officer and on every NPC. The suspect dodges
// every obstacle by himself; the officer's dodge is the player's last swipe, judged 0.15 s after he
// touches the obstacle (in the first chase, the tutorial, time nearly stops until the player swipes).
#include <cstdint>
#include <string>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/routines/Routine.h"
#include "minigames/traffic/streetcop/SwiperDir.h"

namespace engine {
class Animator;
}

namespace CopPatrol {

class DodgeItemController;

class CharCatherController : public engine::Behaviour, public engine::ITriggerHandler {
public:
    static constexpr float kJudgeDelay = 0.15f;
    static constexpr float kTutorialTimeScale = 0.015f;

    // Editor-set.
    bool isPolice = false;
    std::string upAnim = "Jump", rightAnim = "DodgeRight", leftAnim = "DodgeLeft", catchedAnim = "Catched";
    std::string downAnim = "Down", runAnim = "Run";  // never fired
    engine::Ref<engine::Animator> charAnimator;

    // Class-wide: the last initialised instance's names count.
    static inline int upID = 0, rightID = 0, leftID = 0, catchedID = 0;

    bool isTutorialActive = false;
    bool isOnCollision = false;
    engine::Ref<DodgeItemController> dodgeItemController;
    SwiperDir LastSlottedDir = SwiperDir::down;
    bool isOnAnim = false;
    int32_t hitAmount = 0;
    bool finishedRun = false;
    engine::Coroutine collisionRoutine, jogRoutine, onAnimRoutine;

    engine::Animator* CharAnimator() const { return charAnimator.Get(); }
    void SetCharAnimator(engine::Animator* animator) { charAnimator = animator; }

    void OnCharCatcherINIT();
    void OnCharCatcherRESET() {}
    void OnCharCatcherStart();
    void OnTriggerEnter(engine::Collider& other) override;
    void SetAnim(SwiperDir dir);
    void SetPoliceSwipe(SwiperDir dir, float runFor);
    void SetPoliceAnim(SwiperDir dir, float runFor);
    void CheckAnim(SwiperDir dir, SwiperDir checkDir);
    void SetJump();

private:
    void FireDodge(SwiperDir dir);
    void Stumble();
};

}  // namespace CopPatrol
