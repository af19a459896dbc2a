/*
 * Applies the narrator's name, portrait, text and animations to its scene parts, skipping a part
 * that is not set.
 */
#include "flow/narrator/CaptainReferences.h"

#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"

namespace {
constexpr int32_t kCaptainNameId = 910;
constexpr float kFadeSeconds = 0.1f;

void PlayPop() {
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::CaptainPop);
}
}  // namespace

void CaptainReferences::SetCaptainName() {
    if (auto* name = captainName.Get()) name->SetText(Localizator::Localize(kCaptainNameId, ""));
}

void CaptainReferences::SetCaptainPose(const std::string& sprite) {
    if (auto* portrait = captainSprite.Get()) portrait->sprite = sprite;
}

void CaptainReferences::SetMessage(const std::string& message) {
    if (auto* box = messageBox.Get()) box->SetText(message);
}

// The view goes on before the animation starts, so the show does not play on an inactive object.
void CaptainReferences::ShowCaptain() {
    SetViewShown(true);
    if (auto* anim = animator.Get()) anim->CrossFadeInFixedTime("Show", kFadeSeconds);
    PlayPop();
}

// The view stays on so the animation can be seen; the controller switches it off when the hide
// reports its end.
void CaptainReferences::HideCaptain() {
    if (auto* anim = animator.Get()) anim->CrossFadeInFixedTime("Hide", kFadeSeconds);
}

// Does not wait for an end event: text and view go in the same call, ready for a fresh line.
void CaptainReferences::HideCaptainInstant() {
    if (auto* anim = animator.Get()) anim->CrossFadeInFixedTime("Default", kFadeSeconds);
    SetMessage("");
    SetViewShown(false);
}

void CaptainReferences::TransitionCaptain() {
    SetViewShown(true);
    if (auto* anim = animator.Get()) anim->CrossFadeInFixedTime("Transition", kFadeSeconds);
    PlayPop();
}

void CaptainReferences::SetViewShown(bool shown) {
    if (auto* go = view.Get()) go->SetActive(shown);
}
