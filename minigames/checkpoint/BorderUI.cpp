#include "minigames/checkpoint/BorderUI.h"

#include "core/sound/SoundManager.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "flow/GameManager.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "persistence/DataModel.h"

using ZeltaSDK::DataModel;

void BorderUI::OnArrestFinish() {
    auto* game = GameManager::instance();
    if (game) game->ShowRadioFeedback(RadioFeedback::Positive);
    if (auto* surrender = surrenderObject.Get()) surrender->SetActive(true);
    DataModel::BorderCheckNumber().SetValue(DataModel::BorderCheckNumber().Value() + 1);
    if (game) game->ShowSuccessPanel(successPercentage, kSuccessDelay);
}

void BorderUI::HideSuspectButtons() {
    for (const auto& button : suspectButtons)
        if (auto* b = button.Get()) b->SetActive(false);
}

void BorderUI::OnBatonClick() {
    GameManager::PlayButtonClick();
    HideSuspectButtons();
    if (auto* baton = batonManager.Get()) {
        baton->gameObject().SetActive(true);
        baton->Init(selectedSuspect.Get());
    }
}

void BorderUI::OnTazerGunClick() {
    GameManager::PlayButtonClick();
    auto* game = GameManager::instance();
    PricedToolPurchase::Tool tool{DailyReward::RewardType::Tazer,
                                  game ? game->GetVideoButtonState(GameManager::VID_TAZER) : std::nullopt, tazerChanger,
                                  "border_tazer_gold", "tazer"};
    if (PricedToolPurchase::IsLevelLocked(tool.levelLock)) return;
    if (auto* video = tazerVideoObject.Get()) video->SetActive(true);
    engine::Ref<BorderUI> self(this);
    _purchase.Start(tool, [self] {
        if (!self) return;
        self->HideSuspectButtons();
        if (auto* tazer = self->tazerManager.Get()) {
            tazer->gameObject().SetActive(true);
            tazer->Init(self->selectedSuspect.Get());
        }
    });
}

void BorderUI::OnPepperGasClick() {
    GameManager::PlayButtonClick();
    auto* game = GameManager::instance();
    PricedToolPurchase::Tool tool{DailyReward::RewardType::PepperGas,
                                  game ? game->GetVideoButtonState(GameManager::VID_PEPPER) : std::nullopt,
                                  pepperChanger, "border_peper_gas_gold", "peppergas"};
    if (PricedToolPurchase::IsLevelLocked(tool.levelLock)) return;
    if (auto* video = pepperVideoObject.Get()) video->SetActive(true);
    engine::Ref<BorderUI> self(this);
    _purchase.Start(tool, [self] {
        if (!self) return;
        self->HideSuspectButtons();
        if (auto* pepper = self->pepperGasManager.Get()) {
            pepper->gameObject().SetActive(true);
            pepper->Init(self->selectedSuspect.Get());
        }
    });
}
