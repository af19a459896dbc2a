/*
 * Turns obstacle touches and swipes into dodge or stumble animations and counts the misses.
 * OnCharCatcherINIT has to run first, since it hashes the trigger names and settles whether the
 * tutorial rules apply. In the tutorial a touch waits for the swipe, and SetAnim both animates and
 * judges it. Otherwise SetPoliceAnim animates the swipe at once and leaves it in LastSlottedDir,
 * where CheckAnim picks it up after the delay. SetJump ends the handling of new touches.
 */
#include "minigames/traffic/streetcop/CharCatherController.h"

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/routines/DelayedCall.h"
#include "engine/time/Time.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/DodgeItemController.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace CopPatrol {

// Runs again when the officer changes skin, which also clears hitAmount, finishedRun and the last
// swipe. An animator set beforehand through SetCharAnimator is kept; the first child's is the
// fallback.
void CharCatherController::OnCharCatcherINIT() {
    if (!charAnimator && transform().childCount() > 0)
        charAnimator = transform().GetChild(0)->gameObject().GetComponent<engine::Animator>();
    upID = engine::Animator::StringToHash(upAnim);
    rightID = engine::Animator::StringToHash(rightAnim);
    leftID = engine::Animator::StringToHash(leftAnim);
    catchedID = engine::Animator::StringToHash(catchedAnim);
    finishedRun = false;
    isOnAnim = false;
    // Read once here, so the rules do not switch in the middle of a run if the saved flag changes.
    isTutorialActive = !DataModel::StreetCopTutorialData().Value();
    hitAmount = 0;
    // FireDodge has no trigger for down, so without a swipe an obstacle that wants up, left or
    // right counts as a miss.
    LastSlottedDir = SwiperDir::down;
    if (DataModel::CurrentLevel().Value() == 0 && !DataModel::FtueStreetCopStart().Value()) {
        DataModel::FtueStreetCopStart().SetValue(true);
        AmplitudeManager::SendFTUEEvent(2, "Street Cop Level Start", 1, "level_streetcop_start", true);
    }
}

void CharCatherController::OnCharCatcherStart() {
    if (auto* animator = charAnimator.Get()) {
        animator->Play("Fast Run");
        if (animator->layerCount() > 1) animator->Play("Run", 1);
    }
}

void CharCatherController::OnTriggerEnter(engine::Collider& other) {
    if (finishedRun) return;
    auto* dodge = other.GetComponent<DodgeItemController>();
    if (!dodge) return;
    dodgeItemController = dodge;
    isOnCollision = true;
    const SwiperDir dir = dodge->ItemDir;
    // A suspect passes the obstacle's own direction, so SetAnim finds a match and he neither
    // stumbles nor gains a hit.
    if (!isPolice) {
        SetAnim(dir);
        return;
    }
    if (isTutorialActive) {
        if (!DataModel::FtueStreetCopShowedSwipe().Value()) {
            DataModel::FtueStreetCopShowedSwipe().SetValue(true);
            AmplitudeManager::SendFTUEEvent(3, "Street Cop Gameplay", 1, "tutorial_swipe_to_play_streetcop", false);
        }
        if (auto* ui = StreetCop_UIManager::Instance()) ui->SetDragDirTutorial(true, dir);
        // At 0.015 one real second advances the game by 15 ms, until SetAnim puts the scale back
        // to 1.
        engine::Time::SetTimeScale(kTutorialTimeScale);
        return;
    }
    // One judgement can be pending at a time: a second touch within the delay replaces the first.
    engine::StopDelayedCall(*this, collisionRoutine);
    engine::Ref<CharCatherController> self(this);
    collisionRoutine = engine::StartDelayedCall(*this, kJudgeDelay, [self, dir] {
        // LastSlottedDir is read when the delay ends, so a swipe made 0.1 s after the touch still
        // counts; dir is the copy taken at the touch.
        if (self) self->CheckAnim(self->LastSlottedDir, dir);
    });
}

void CharCatherController::FireDodge(SwiperDir dir) {
    auto* animator = charAnimator.Get();
    if (!animator) return;
    if (dir == SwiperDir::up) animator->SetTrigger(upID);
    if (dir == SwiperDir::left) animator->SetTrigger(leftID);
    if (dir == SwiperDir::right) animator->SetTrigger(rightID);
}

void CharCatherController::Stumble() {
    if (auto* cam = CamController::Instance()) cam->CameraShake();
    if (auto* animator = charAnimator.Get()) animator->Play("Jogging Stumble");
}

void CharCatherController::SetAnim(SwiperDir dir) {
    // A tutorial swipe with no obstacle waiting is dropped, and clearing the flag below lets one
    // touch accept one swipe.
    if (!isOnCollision) return;
    engine::StopDelayedCall(*this, collisionRoutine);
    isOnCollision = false;
    if (isPolice) {
        if (auto* ui = StreetCop_UIManager::Instance()) ui->SetDragDirTutorial(false, dir);
        if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Swipe);
    }
    auto* dodge = dodgeItemController.Get();
    // An obstacle that has gone in the meantime counts as dodged.
    if (!dodge || dodge->ItemDir == dir) {
        FireDodge(dir);
    } else {
        // Unlike CheckAnim, this leaves the officer's dodgeFailCounter alone, so tutorial misses
        // do not lower the chase score.
        ++hitAmount;
        if (isTutorialActive) {
            engine::StopDelayedCall(*this, jogRoutine);
            engine::Ref<CharCatherController> self(this);
            jogRoutine = engine::StartDelayedCall(*this, 0.25f, [self] {
                if (self) self->Stumble();
            });
        } else {
            Stumble();
        }
    }
    dodgeItemController = nullptr;
    engine::Time::SetTimeScale(1.0f);
}

void CharCatherController::SetPoliceSwipe(SwiperDir dir, float runFor) {
    if (isTutorialActive)
        SetAnim(dir);
    else
        SetPoliceAnim(dir, runFor);
}

void CharCatherController::SetPoliceAnim(SwiperDir dir, float runFor) {
    // A swipe during a running dodge is ignored entirely: it does not replace LastSlottedDir
    // either.
    if (isOnAnim) return;
    LastSlottedDir = dir;
    isOnAnim = true;
    FireDodge(dir);
    // Down plays nothing, so it must not block the next swipe for runFor seconds.
    if (dir == SwiperDir::down) isOnAnim = false;
    engine::StopDelayedCall(*this, onAnimRoutine);
    engine::Ref<CharCatherController> self(this);
    onAnimRoutine = engine::StartDelayedCall(*this, runFor, [self] {
        if (self) self->isOnAnim = false;
    });
}

// A match needs no animation here, because the dodge already played when the swipe came in.
void CharCatherController::CheckAnim(SwiperDir dir, SwiperDir checkDir) {
    if (dir == checkDir) return;
    ++hitAmount;
    if (isPolice)
        if (auto* officer = CharController::Instance()) ++officer->dodgeFailCounter;
    Stumble();
}

void CharCatherController::SetJump() {
    finishedRun = true;
    if (auto* animator = charAnimator.Get()) animator->SetTrigger(catchedID);
}

}  // namespace CopPatrol
