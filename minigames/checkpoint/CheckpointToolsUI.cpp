/*
 * Arms a fight tool on the selected suspect when its button is pressed. The baton goes straight to
 * UseTool, while the taser and the pepper spray pass through Buy, which refuses a level-locked
 * tool, shows the video offer and starts the purchase. Buy takes the arming step as a plain
 * function on the panel, so UseTool runs only from the purchase's callback.
 */
#include "minigames/checkpoint/CheckpointToolsUI.h"

#include <utility>

#include "engine/objects/GameObject.h"
#include "flow/game/GameManager.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/TazerManager.h"

CheckpointToolsUI::CheckpointToolsUI(std::string tazerGoldContext, std::string pepperGoldContext)
    : _tazerGoldContext(std::move(tazerGoldContext)), _pepperGoldContext(std::move(pepperGoldContext)) {}

void CheckpointToolsUI::HideSuspectButtons() {
    for (const auto& button : suspectButtons)
        if (auto* b = button.Get()) b->SetActive(false);
}

// The suspect is read here and not at the press, so a priced tool is used on whoever is selected
// when its purchase completes.
template <class Tool>
void CheckpointToolsUI::UseTool(const engine::Ref<Tool>& tool) {
    HideSuspectButtons();
    if (auto* t = tool.Get()) {
        t->gameObject().SetActive(true);
        t->Init(selectedSuspect.Get());
    }
}

void CheckpointToolsUI::OnBatonClick() {
    GameManager::PlayButtonClick();
    UseTool(batonManager);
}

void CheckpointToolsUI::OnTazerGunClick() {
    GameManager::PlayButtonClick();
    Buy({DailyReward::RewardType::Tazer, tazerVidState, tazerChanger, _tazerGoldContext, "tazer"},
        tazerVideoObject, [](CheckpointToolsUI& ui) { ui.UseTool(ui.tazerManager); });
}

void CheckpointToolsUI::OnPepperGasClick() {
    GameManager::PlayButtonClick();
    Buy({DailyReward::RewardType::PepperGas, pepperVidState, pepperChanger, _pepperGoldContext,
         "peppergas"},
        pepperVideoObject, [](CheckpointToolsUI& ui) { ui.UseTool(ui.pepperGasManager); });
}

void CheckpointToolsUI::Buy(const PricedToolPurchase::Tool& tool, const engine::Ref<engine::GameObject>& videoObject,
                         void (*use)(CheckpointToolsUI&)) {
    // A locked tool leaves before the video object is shown, so no offer appears.
    if (PricedToolPurchase::IsLevelLocked(tool.levelLock)) return;
    if (auto* video = videoObject.Get()) video->SetActive(true);
    // The callback tests this reference first, since the panel may be gone when the purchase ends.
    engine::Ref<CheckpointToolsUI> self(this);
    _purchase.Start(tool, [self, use] {
        if (self) use(*self);
    });
}
