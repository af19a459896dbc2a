/*
 * Runs a pooled bot through its lives. Init finds its parts and stores the pool's return event,
 * SetBot starts a life, GetHit plays the reaction, and Death or ForceClose ends it. The isDead
 * flag guards these steps: it makes a second death or a late hit harmless, and it tells Death
 * whether the pool has already put the bot back into play.
 */
#include "minigames/chase/rescue/RescueEnemyBot.h"

#include "core/timers/MHelper.h"
#include "engine/anim/Animator.h"
#include "engine/log/Log.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "minigames/chase/rescue/BotProfile.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/RescueBotBehaviour.h"

namespace Rescue {

void RescueEnemyBot::Init(std::shared_ptr<ReturnEvent> returnEvent) {
    botProfile = engine::Ref<::Rescue::BotProfile>(GetComponent<::Rescue::BotProfile>());
    if (!botProfile) {
        engine::Debug::LogError("RescueEnemyBot: the bot has no profile on its root; it gets an empty one.", this);
        botProfile = engine::Ref<::Rescue::BotProfile>(gameObject().AddComponent<::Rescue::BotProfile>());
    }
    // The animator is taken from the first child only, so the model has to stay first under the
    // root. Without it the bot still works, just with no animation triggers.
    engine::Transform* model = transform().childCount() > 0 ? transform().GetChild(0) : nullptr;
    engine::Animator* found = model ? model->GetComponent<engine::Animator>() : nullptr;
    animator = engine::Ref<engine::Animator>(found);
    returnPoolEvent = std::move(returnEvent);
}

int32_t RescueEnemyBot::BotId() const {
    const ::Rescue::BotProfile* profile = botProfile.Get();
    // -1 stands for "no profile", which is also the answer before Init has run.
    return profile ? profile->BotId : -1;
}

void RescueEnemyBot::SetBot(const BotProfileRef& newProfile) {
    // A hide still pending from the last life would take the new one's body away.
    StopCloseTimer();
    if (::Rescue::BotProfile* profile = botProfile.Get(); profile && newProfile) profile->SetBotProfile(*newProfile);
    // Activation has to come before ResetBot, which returns early on an inactive object.
    gameObject().SetActive(true);
    ResetBot();
}

void RescueEnemyBot::ResetBot() {
    if (!gameObject().activeInHierarchy()) return;
    if (engine::GameObject* marker = indicator.Get()) marker->SetActive(false);
    for (const auto& zone : colliders)
        if (zone) zone->OpenCollider();
    isDead = false;
    ::Rescue::BotProfile* profile = botProfile.Get();
    if (!profile) return;
    if (engine::Animator* a = animator.Get()) {
        a->SetInteger("Weapon", static_cast<int>(profile->weaponData.type));
        a->SetTrigger("ChangeWeapon");
    }
    // Equipment, health and the state machine listen here, so the profile must already hold the
    // new level's values.
    ResetSystem_BotProfile.Invoke(*profile);
    ResetSystem.Invoke();
}

void RescueEnemyBot::PlayerWeaponFired() {
    if (RescueBotBehaviour* machine = botBehaviour.Get()) machine->ChangeState(::Rescue::BotState::Combat);
}

void RescueEnemyBot::GetHit() {
    if (isDead) return;
    if (engine::Animator* a = animator.Get()) {
        a->SetInteger("HitAnimationID", engine::Random::Range(0, 3));
        a->SetTrigger("Hit");
    }
    // A burst of hits retriggers the animation but does not stack shakes, which could leave the
    // root tilted.
    if (tweener.IsActive()) return;
    tweener = engine::Tweens::ShakeRotation(transform(), 0.05f, 10.0f, 10, 90.0f, true, engine::ShakeRandomnessMode::Harmonic)
                  .SetEase(engine::Ease::OutSine);
}

void RescueEnemyBot::Death() {
    if (isDead) return;
    if (engine::GameObject* marker = indicator.Get()) marker->SetActive(false);
    // Set before the events go out, so a listener that calls Death or GetHit again returns at
    // once.
    isDead = true;
    for (const auto& zone : colliders)
        if (zone) zone->CloseCollider();
    OnDeath.Invoke();
    if (returnPoolEvent) returnPoolEvent->Invoke(this);
    // A request waiting for this kind may have taken the bot straight back into play.
    if (!isDead) return;
    StopCloseTimer();
    engine::Ref<RescueEnemyBot> self(this);
    closeCor = StartCoroutine(MHelper::DelayedAction(kCloseDelay, [self] {
        if (self) self->gameObject().SetActive(false);
    }));
}

// Unlike Death, it raises neither OnDeath nor the return event, so the caller has to see to the
// pool's own bookkeeping.
void RescueEnemyBot::ForceClose() {
    if (isDead) return;
    StopCloseTimer();
    gameObject().SetActive(false);
    isDead = true;
}

void RescueEnemyBot::StopCloseTimer() {
    if (closeCor) StopCoroutine(closeCor);
    // Cleared so that a handle already stopped is not stopped again.
    closeCor = {};
}

}  // namespace Rescue
