#include "minigames/checkpoint/XrayKabinUI.h"

#include "core/sound/SoundManager.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "flow/GameManager.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "persistence/DataModel.h"

void XrayKabinUI::OnArrestFinish() {
    if (auto* game = GameManager::instance()) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (auto* surrender = surrenderObject.Get()) surrender->SetActive(true);
    if (auto* sound = ZeltaSDK::SoundManager::instance()) sound->Play(ZeltaSDK::WhichSound::Kelepce);
    if (auto* passenger = selectedSuspect.Get()) passenger->Play("kelepce");
}

void XrayKabinUI::HideSuspectButtons() {
    for (const auto& button : suspectButtons)
        if (auto* b = button.Get()) b->SetActive(false);
}

void XrayKabinUI::OnBatonClick() {
    GameManager::PlayButtonClick();
    HideSuspectButtons();
    if (auto* baton = batonManager.Get()) {
        baton->gameObject().SetActive(true);
        baton->Init(selectedSuspect.Get());
    }
}

void XrayKabinUI::OnTazerGunClick() {
    GameManager::PlayButtonClick();
    auto* game = GameManager::instance();
    PricedToolPurchase::Tool tool{DailyReward::RewardType::Tazer,
                                  game ? game->GetVideoButtonState(GameManager::VID_TAZER) : std::nullopt, tazerChanger,
                                  "xray_body_tazer_gold", "tazer"};
    if (PricedToolPurchase::IsLevelLocked(tool.levelLock)) return;
    if (auto* video = tazerVideoObject.Get()) video->SetActive(true);
    engine::Ref<XrayKabinUI> self(this);
    _purchase.Start(tool, [self] {
        if (!self) return;
        self->HideSuspectButtons();
        if (auto* tazer = self->tazerManager.Get()) {
            tazer->gameObject().SetActive(true);
            tazer->Init(self->selectedSuspect.Get());
        }
    });
}

void XrayKabinUI::OnPepperGasClick() {
    GameManager::PlayButtonClick();
    auto* game = GameManager::instance();
    PricedToolPurchase::Tool tool{DailyReward::RewardType::PepperGas,
                                  game ? game->GetVideoButtonState(GameManager::VID_PEPPER) : std::nullopt,
                                  pepperChanger, "xray_body_pepper_spray_gold", "peppergas"};
    if (PricedToolPurchase::IsLevelLocked(tool.levelLock)) return;
    if (auto* video = pepperVideoObject.Get()) video->SetActive(true);
    engine::Ref<XrayKabinUI> self(this);
    _purchase.Start(tool, [self] {
        if (!self) return;
        self->HideSuspectButtons();
        if (auto* pepper = self->pepperGasManager.Get()) {
            pepper->gameObject().SetActive(true);
            pepper->Init(self->selectedSuspect.Get());
        }
    });
}
