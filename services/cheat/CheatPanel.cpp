/*
 * Turns the widgets of a developer panel into changes of the running game. Awake brings the
 * widgets in line with the stored values and hides the panel, and CheatPanelEntry then decides, on
 * this object's counter and flag, when it shows. After that the handlers stand on their own: they
 * read a field or flip a stored flag, hand the result to DataModel, ResourceManager, LevelManager
 * or CheatActions, and refresh the texts that display it. The level loop is the one handler with
 * memory, since it keeps the order it replaced.
 */
#include "services/cheat/CheatPanel.h"

#include "engine/culture/NumberFormat.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UIText.h"
#include "flow/boosts/BoostManager.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/currency/ResourceManager.h"
#include "persistence/DataModel.h"
#include "services/ads/AdManager.h"
#include "services/cheat/CheatActions.h"
#include "services/cheat/CheatPanelEntry.h"

namespace {

using Zelta::Game::Component::Cheat::CheatActions;
using Zelta::Game::Component::Cheat::CheatPanelEntry;
using ZeltaSDK::DataModel;

// A text that is not a whole number counts as 0.
int32_t NumberOf(const engine::Ref<engine::InputField>& field) {
    // A missing field gives 0 just like an unreadable text, so a handler bound to an unset
    // reference writes 0 instead of leaving the value alone.
    int32_t number = 0;
    const engine::InputField* f = field.Get();
    if (!f || !engine::NumberFormat::TryParseInt32(f->text(), number)) return 0;
    return number;
}

}  // namespace

const std::vector<std::string>& CheatPanel::LevelOptionNames() {
    // The position in this list is what LevelLoop casts to Levels, so both must keep the same
    // order: "border_check" sits at index 3 and Levels::border_check is 3.
    static const std::vector<std::string> names = {
        "none",         "street_patrol_people", "pull_over",        "border_check",    "airport_alcohol",
        "street_patrol_car", "xray_body",      "xray_baggage",     "read_plate",      "car_shoot",
        "car_cops",     "airport_passport",     "catch_immigrant",  "fence_push",      "field_runner",
    };
    return names;
}

void CheatPanel::Awake() {
    dropDownOptions = LevelOptionNames();
    if (engine::Dropdown* d = levelDropDown.Get()) {
        d->ClearOptions();
        d->AddOptions(dropDownOptions);
        // Selecting "none" silently keeps the change handler, and with it the level order, out of
        // the set-up.
        d->SetValueWithoutNotify(0);
    }
    HidePanelAndConsole();
    cheatPanelActivated = false;
    // Set without notifying because the toggle's handler inverts the stored flag; a notification
    // here would flip the value that is just being displayed.
    if (engine::Toggle* t = IsAfterEndGameAdActive.Get()) t->SetIsOnWithoutNotify(DataModel::IsAfterEndGameAdActive().Value());
    RefreshAdsText();
}

void CheatPanel::OpenCheatPanel() { CheatPanelEntry::Tap(clickCounter, timer, cheatPanelActivated, passwordPanel, panel); }

void CheatPanel::OnSubmitPasswordButtonClicked() {
    CheatPanelEntry::SubmitPassword(passwordInput, cheatPanelActivated, passwordPanel, panel);
}

// The panel is hidden even when there is no LevelManager to load a level.
void CheatPanel::PlayButtonPressed() {
    if (LevelManager* levels = LevelManager::instance()) levels->LoadLevel(nullptr);
    CheatPanelEntry::SetActive(panel, false);
}

void CheatPanel::OnOpenConsoleChanged() {
    // A missing toggle counts as off and hides the console.
    const engine::Toggle* t = inGameDebugToogle.Get();
    CheatPanelEntry::SetActive(ingamedebug, t && t->isOn());
}

void CheatPanel::OnAdToogleChanged() {
    // The stored flag is inverted, not copied from the widget, so one call means one flip whatever
    // the toggle shows.
    DataModel::IsAdActive().SetValue(!DataModel::IsAdActive().Value());
    RefreshAdsText();
}

void CheatPanel::OnIsAfterEndGameAdActiveToogleChanged() {
    DataModel::IsAfterEndGameAdActive().SetValue(!DataModel::IsAfterEndGameAdActive().Value());
}

// Works as a switch: 0 becomes 1, and any other value becomes 0.
void CheatPanel::OnInLevelAdsCountChanged() { DataModel::InLevelAds().SetValue(DataModel::InLevelAds().Value() == 0 ? 1 : 0); }

void CheatPanel::OnSection1LevelCountChanged() {
    DataModel::Section1LevelCount().SetValue(static_cast<float>(NumberOf(Section1LevelCount)));
}

void CheatPanel::OnDiamondCountChanged() {
    const int32_t n = NumberOf(diaInput);
    DataModel::DiamondCount().SetValue(n);
    CheatActions::ShowTexts(diaTexts, n);
}

void CheatPanel::OnGoldCountChanged() {
    // SetGoldCount is handed a difference, not the target: typing 500 while 120 is owned passes
    // 380, and typing 50 passes -70. The texts then show the count read back, not the typed
    // number.
    ResourceManager::SetGoldCount(NumberOf(goldInput) - ResourceManager::GetGoldCount(), CheatActions::kContext);
    CheatActions::ShowTexts(goldTexts, ResourceManager::GetGoldCount());
}

void CheatPanel::OnTicketCountChanged() {
    const int32_t n = NumberOf(ticketInput);
    // Stored before GameManager is told, so that its reaction can find the new count.
    DataModel::OwnedSkipItCount().SetValue(n);
    if (GameManager* game = GameManager::instance()) game->OnSkipAdsTicketChange();
    CheatActions::ShowTexts(ticketTexts, n);
}

void CheatPanel::OnLevelIndexChanged() { CheatActions::SetCurrentLevel(NumberOf(levelIndexInput)); }
// The first argument of SelectItem tells the three skin handlers apart: 0 for character, 1 for
// dog, 2 for car.
void CheatPanel::OnCharSkinIndexChanged() { CheatActions::SelectItem(0, NumberOf(CharSkinIndexInput)); }
void CheatPanel::OnDogSkinChanged() { CheatActions::SelectItem(1, NumberOf(DogSkinIndexInput)); }
void CheatPanel::OnCarSkinIndexChanged() { CheatActions::SelectItem(2, NumberOf(CarSkinIndexInput)); }
void CheatPanel::OnRankIndexChanged() { CheatActions::SetRank(NumberOf(rankIndexInput), helper); }
void CheatPanel::OnCrimeIndexChanged() { CheatActions::SetCrimeLevel(NumberOf(crimeIndexInput)); }

void CheatPanel::LevelLoop() {
    LevelManager* levels = LevelManager::instance();
    const engine::Dropdown* d = levelDropDown.Get();
    if (!levels || !d) return;
    // The original order must be saved before the first override; afterwards levelOrder may hold a
    // single looped entry. Later calls find the copy filled and leave it, so "none" can restore
    // it.
    if (hardLevelOrder.empty()) hardLevelOrder = levels->levelOrder;
    selectedLevel = static_cast<Levels>(d->value());
    // Options are shifted by one because "none" takes index 0: option 4, airport_alcohol, gives
    // the one-entry order {3}.
    if (selectedLevel == Levels::none)
        levels->SetLevelOrder(hardLevelOrder);
    else
        levels->SetLevelOrder({d->value() - 1});
}

void CheatPanel::GoMainMenuSuccess() {
    // The panel stays open when ShowSuccess reports false.
    if (CheatActions::ShowSuccess()) HidePanelAndConsole();
}

void CheatPanel::GoMainMenuFail() {
    if (CheatActions::ShowFail()) HidePanelAndConsole();
}

void CheatPanel::ClearPlayerPrefs() { CheatActions::ResetData(); }

void CheatPanel::OpenMaxDebugger() { ZeltaSDK::AdManager::ShowMediationDebugger(); }

void CheatPanel::OnCoinBoostCheatClick() {
    if (BoostManager* boosts = BoostManager::instance()) boosts->StartBoost(BoostType::Coin);
}

void CheatPanel::OnExpBoostCheatClick() {
    if (BoostManager* boosts = BoostManager::instance()) boosts->StartBoost(BoostType::Exp);
}

void CheatPanel::RefreshAdsText() {
    // The wording is the reverse of the flag: with ad removal active the text reads "Ads False".
    if (engine::UIText* t = adsOn.Get()) t->SetText(std::string("Ads ") + (GameManager::IsAdRemoveActive() ? "False" : "True"));
}

void CheatPanel::HidePanelAndConsole() {
    CheatPanelEntry::SetActive(panel, false);
    CheatPanelEntry::SetActive(ingamedebug, false);
}
