#include "minigames/chase/rescue/RescueEnemyBot.h"

#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"

namespace Rescue {

void RescueEnemyBot::Init(std::shared_ptr<ReturnEvent> onReturn) {
    if (!animator) animator = engine::Ref<engine::Animator>(GetComponentInChildren<engine::Animator>(true));
    returnEvent = std::move(onReturn);
}

void RescueEnemyBot::SetBot(BotProfileRef botProfile) {
    StopCloseTimer();
    profile = std::move(botProfile);
    if (profile) {
        transform().SetPositionAndRotation(profile->startingPosition, engine::Quaternion::Euler(profile->startingRotation));
        state = profile->startState;
        health = profile->BotData.maxHealth;
    }
    isDead = false;
    gameObject().SetActive(true);
}

void RescueEnemyBot::ForceClose() {
    if (isDead) return;
    StopCloseTimer();
    gameObject().SetActive(false);
    isDead = true;
}

void RescueEnemyBot::PlayerWeaponFired() {
    if (!isDead) state = BotState::Combat;
}

void RescueEnemyBot::GetDamage(int32_t damage) {
    if (isDead) return;
    health -= damage;
    if (health <= 0) Death();
}

void RescueEnemyBot::Death() {
    if (isDead) return;
    isDead = true;
    // The timer first: the return below may hand this bot straight to a waiting request, whose set-up stops it.
    engine::Ref<RescueEnemyBot> self(this);
    closeTimer_ = StartCoroutine(MHelper::DelayedAction(kCloseDelay, [self] {
        if (self && self->isDead) self->gameObject().SetActive(false);
    }));
    if (returnEvent) returnEvent->Invoke(this);
    OnDeath.Invoke();
}

void RescueEnemyBot::StopCloseTimer() {
    if (closeTimer_) StopCoroutine(closeTimer_);
    closeTimer_ = {};
}

}  // namespace Rescue
