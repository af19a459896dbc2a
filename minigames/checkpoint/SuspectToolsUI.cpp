/*
 * Gives a suspect panel its three fight tools. Each press ends in UseTool, which hides the suspect
 * buttons, switches the tool's object on and starts it on the selected suspect. The baton gets
 * there at once; the taser and the pepper spray first go through Buy, with a level lock asked from
 * the game manager at the press.
 */
#include "minigames/checkpoint/SuspectToolsUI.h"

#include <optional>
#include <utility>

#include "engine/objects/GameObject.h"
#include "flow/GameManager.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/TazerManager.h"

namespace {
// Without a game manager the result is unset, the same value a tool without a stored lock would
// have.
std::optional<VideoButtonState> LevelLock(const std::string& videoButton) {
    auto* game = GameManager::instance();
    return game ? game->GetVideoButtonState(videoButton) : std::nullopt;
}
}  // namespace

SuspectToolsUI::SuspectToolsUI(std::string tazerGoldContext, std::string pepperGoldContext)
    : _tazerGoldContext(std::move(tazerGoldContext)), _pepperGoldContext(std::move(pepperGoldContext)) {}

void SuspectToolsUI::HideSuspectButtons() {
    for (const auto& button : suspectButtons)
        if (auto* b = button.Get()) b->SetActive(false);
}

template <class Tool>
void SuspectToolsUI::UseTool(const engine::Ref<Tool>& tool) {
    HideSuspectButtons();
    if (auto* t = tool.Get()) {
        t->gameObject().SetActive(true);
        t->Init(selectedSuspect.Get());
    }
}

void SuspectToolsUI::OnBatonClick() {
    GameManager::PlayButtonClick();
    UseTool(batonManager);
}

void SuspectToolsUI::OnTazerGunClick() {
    GameManager::PlayButtonClick();
    // The lock is looked up anew on each press, so no state kept by the panel can go stale.
    Buy({DailyReward::RewardType::Tazer, LevelLock(GameManager::VID_TAZER), tazerChanger, _tazerGoldContext, "tazer"},
        tazerVideoObject, [](SuspectToolsUI& ui) { ui.UseTool(ui.tazerManager); });
}

void SuspectToolsUI::OnPepperGasClick() {
    GameManager::PlayButtonClick();
    Buy({DailyReward::RewardType::PepperGas, LevelLock(GameManager::VID_PEPPER), pepperChanger, _pepperGoldContext,
         "peppergas"},
        pepperVideoObject, [](SuspectToolsUI& ui) { ui.UseTool(ui.pepperGasManager); });
}

void SuspectToolsUI::Buy(const PricedToolPurchase::Tool& tool, const engine::Ref<engine::GameObject>& videoObject,
                         void (*use)(SuspectToolsUI&)) {
    // The lock is tested before anything is shown or started, so a refused press changes nothing
    // on the panel.
    if (PricedToolPurchase::IsLevelLocked(tool.levelLock)) return;
    if (auto* video = videoObject.Get()) video->SetActive(true);
    engine::Ref<SuspectToolsUI> self(this);
    // The purchase may finish later than this call, hence the check that the panel still exists.
    _purchase.Start(tool, [self, use] {
        if (self) use(*self);
    });
}
