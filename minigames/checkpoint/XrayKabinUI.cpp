#include "minigames/checkpoint/XrayKabinUI.h"

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "flow/game/GameManager.h"

void XrayKabinUI::OnArrestFinish() {
    if (auto* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (auto* surrender = surrenderObject.Get()) surrender->SetActive(true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Kelepce);
    if (auto* passenger = selectedSuspect.Get()) passenger->Play("kelepce");
}
