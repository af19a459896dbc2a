/*
 * Drives one walking bot through being lit, drained and caught. ResetBot puts it on a path with a
 * full meter; contact with the light then calls ImmigrantInsight on each trigger stay, which
 * drains tFillAmount and hands over to GetCaught at zero. A trigger exit goes to
 * ImmigrantOutsight, which undoes the highlight and restores the full meter. The manager's
 * isLevelActive and the bot's own isCaught gate both the draining and the catch.
 */
#include "minigames/checkpoint/catchimmigrant/ImmigrantBot.h"

#include "core/sound/SoundManager.h"
#include "core/timers/MHelper.h"
#include "core/utils/HelperHaptics.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/SplineFollower.h"
#include "engine/physics/Collider.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/time/Time.h"
#include "engine/tween/Tweens.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantController.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantPathController.h"

namespace {
constexpr float kTickScale = 0.7f;
constexpr float kTickGrow = 0.7f;
constexpr float kVanishDelay = 1.5f;
constexpr float kVanishTime = 0.4f;
}  // namespace

void ImmigrantBot::OnTriggerStay(engine::Collider& other) {
    if (other.gameObject().tag == kLightTag) ImmigrantInsight();
}

void ImmigrantBot::OnTriggerExit(engine::Collider& other) {
    if (other.gameObject().tag == kLightTag) ImmigrantOutsight();
}

// The property blocks are replaced before SetMeter and SetClothMPB write into them, so no value
// from earlier use stays behind. minFillAmount is the full meter here, since draining runs from it
// down to zero.
void ImmigrantBot::ResetBot(const ImmigrantBotData& data) {
    mpb_UI = engine::MaterialPropertyBlock{};
    mpb_Bot = engine::MaterialPropertyBlock{};
    SetBotData(data);
    SetMeter(minFillAmount);
    ShowMeter(false);
    SetClothMPB(0.0f);
    wasInsight = false;
    isCaught = false;
    tFillAmount = minFillAmount;
    transform().SetLocalScale(engine::Vector3::one * kBodyScale);
    if (tickTransform) {
        tickTransform->gameObject().SetActive(false);
        tickTransform->SetLocalScale(engine::Vector3::zero);
    }
}

// Without a path controller the path is null: the follower still gets its speed and is started,
// but Restart is called only when there is a path.
void ImmigrantBot::SetBotData(const ImmigrantBotData& data) {
    if (follower) {
        engine::PathCreator* path = pathController ? pathController->SetBotToPath(data.botPathID) : nullptr;
        follower->pathCreator = engine::Ref<engine::PathCreator>(path);
        follower->speed = data.botSpeed;
        if (path) follower->Restart();
        follower->StartFollowing();
    }
    if (botAnimator) botAnimator->Play("Walk");
}

void ImmigrantBot::SetClothMPB(float value) {
    mpb_Bot.SetFloat("_lightValue", value);
    for (auto& renderer : meshRenderers)
        if (renderer) renderer->SetPropertyBlock(mpb_Bot);
}

void ImmigrantBot::ShowMeter(bool shown) {
    if (spriteRenderer) spriteRenderer->gameObject().SetActive(shown);
}

void ImmigrantBot::SetMeter(float value) {
    mpb_UI.SetFloat("_fillAmount", value);
    if (spriteRenderer) spriteRenderer->SetPropertyBlock(mpb_UI);
}

void ImmigrantBot::ImmigrantInsight() {
    // Once the level has ended (the clock ran out, or all were caught), the light catches nobody.
    if (isCaught || !manager || !manager->isLevelActive) return;
    if (!wasInsight) {
        for (auto& outline : outlines)
            if (outline) outline->SetEnabled(true);
        ShowMeter(true);
        SetClothMPB(1.0f);
        wasInsight = true;
    }
    ZeltaSDK::Helper::VibrateSeries(*this, VibrationType::Medium, 0.3f);
    // With the defaults of 1.0 for both the meter and tFillSpeed, the delta times of one contact
    // must add up to 1.0; a speed of 2.0 halves that to 0.5.
    tFillAmount -= engine::Time::deltaTime() * tFillSpeed;
    SetMeter(tFillAmount);
    if (tFillAmount <= 0.0f) GetCaught();
}

// There is no isCaught check, so a caught bot that the light then leaves also loses its outlines
// and cloth glow.
void ImmigrantBot::ImmigrantOutsight() {
    if (wasInsight) {
        for (auto& outline : outlines)
            if (outline) outline->SetEnabled(false);
        SetClothMPB(0.0f);
    }
    ShowMeter(false);
    wasInsight = false;
    tFillAmount = minFillAmount;
    SetMeter(tFillAmount);
}

void ImmigrantBot::GetCaught() {
    if (isCaught || !manager || !manager->isLevelActive) return;
    ShowMeter(false);
    if (tickTransform) {
        tickTransform->gameObject().SetActive(true);
        engine::Tweens::Scale(*tickTransform, kTickScale, kTickGrow).SetEase(engine::Ease::OutBounce);
    }
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::ImmAlert);
    // Set before the manager is told, so a further stay event can't count the same bot twice.
    isCaught = true;
    if (botAnimator) botAnimator->Play("LookAround");
    if (follower) follower->StopFollowing();
    manager->CaughtNewImmigrant();
    // The delayed steps hold a Ref and test it each time, since the bot may be gone by then. The
    // shrink starts 1.5 seconds after the catch and takes 0.4, so the object is switched off at
    // about 1.9, when the tween completes.
    engine::Ref<ImmigrantBot> self(this);
    StartCoroutine(MHelper::DelayedAction(kVanishDelay, [self] {
        if (!self) return;
        if (self->destroyParticle) self->destroyParticle->Play();
        if (self->tickTransform) engine::Tweens::Scale(*self->tickTransform, 0.0f, kVanishTime).SetEase(engine::Ease::OutBounce);
        engine::Tweens::Scale(self->transform(), 0.0f, kVanishTime).SetEase(engine::Ease::OutBounce).OnComplete([self] {
            if (self) self->gameObject().SetActive(false);
        });
    }));
}
