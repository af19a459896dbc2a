// BorderCarManager: the tool panel (two free tools once per car, two priced ones), the let-go from
// the panel, and what follows a walk that found nothing.
#include <algorithm>

#include "core/localization/Localizator.h"
#include "core/timers/MHelper.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/tween/Tweens.h"
#include "flow/game/GameManager.h"
#include "flow/narrator/CaptainController.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "progression/QuestSystem.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (auto* o = object.Get()) o->SetActive(shown);
}

void LogQuest(ZeltaSDK::QuestEnum quest) {
    if (auto* quests = ZeltaSDK::QuestSystem::Instance()) quests->LogQuest(quest);
}
}  // namespace

// Reports the flags that the tool handlers clear when a search starts, so the status line and the
// button guards read the same state.
bool BorderCarManager::ToolAvailable(DogRotater::SearchTool tool) const {
    switch (tool) {
        case DogRotater::SearchTool::SearchMirror: return _mirrorButtonActive;
        case DogRotater::SearchTool::Flashlight: return _flashlightButtonActive;
        case DogRotater::SearchTool::Detector: return _detectorButtonActive;
        case DogRotater::SearchTool::Dog: return _dogButtonActive;
    }
    // Reached only by a value the switch does not name; such a tool counts as used.
    return false;
}

// The caller has already cleared the tool's available flag, so this only sets the find flag, swaps
// the views and starts the walk.
void BorderCarManager::StartSearch(DogRotater::SearchTool tool) {
    Show(bottomBtns, false);
    Show(searchToolsPanel, false);
    Show(infoObj, false);
    Show(suspectCarObj, false);
    Show(handTutorial2, false);
    if (tool == DogRotater::SearchTool::Dog) Show(handTutorial1, false);
    if (auto* ui = BorderUI::instance()) Show(ui->swipeTutorial, true);
    // The stage lists the tools able to find its item. Any other tool still gets its full walk,
    // but with the flag false: with searchTools holding only Dog, a Flashlight walk runs as one
    // that cannot find. The flag is set before Init, so the walk cannot see the answer left by the
    // previous tool.
    const auto& finders = _selectedStage.searchTools;
    _isThisToolCanFind = std::find(finders.begin(), finders.end(), tool) != finders.end();
    if (auto* walk = dogRotater.Get()) {
        walk->gameObject().SetActive(true);
        walk->Init(tool);
    }
    // Changes only the look of the button just spent; whether a press is accepted depends on the
    // flag, not on this view.
    switch (tool) {
        case DogRotater::SearchTool::SearchMirror:
            SetButtonStateView(mirrorBtnBackImg.Get(), mirrorBtnIconImg.Get(), mirrorBtnTxt.Get(), false);
            break;
        case DogRotater::SearchTool::Flashlight:
            SetButtonStateView(flashBtnBackImg.Get(), flashBtnIconImg.Get(), flashBtnTxt.Get(), false);
            break;
        case DogRotater::SearchTool::Detector:
            SetButtonStateView(detectorBtnBackImg.Get(), detectorBtnIconImg.Get(), detectorBtnTxt.Get(), false);
            break;
        case DogRotater::SearchTool::Dog:
            SetButtonStateView(dogBtnBackImg.Get(), dogBtnIconImg.Get(), dogBtnTxt.Get(), false);
            break;
    }
}

// `available` refers to the tool's own member, so clearing it here is what stops a second press at
// the guard. The flag is cleared before the walk starts, and a refused press leaves it unchanged.
void BorderCarManager::FreeTool(DogRotater::SearchTool tool, bool& available) {
    GameManager::PlayButtonClick();
    if (!available || Busy()) return;
    available = false;
    StartSearch(tool);
}

void BorderCarManager::OnSearchMirrorButtonClick() { FreeTool(DogRotater::SearchTool::SearchMirror, _mirrorButtonActive); }

void BorderCarManager::OnFlashlightButtonClick() { FreeTool(DogRotater::SearchTool::Flashlight, _flashlightButtonActive); }

void BorderCarManager::BuyTool(DailyReward::RewardType type, const engine::Ref<MoneyRVChanger>& price, const char* goldContext,
                               const char* adReward, bool available, void (BorderCarManager::*action)()) {
    GameManager::PlayButtonClick();
    // A tool already used on this car would take the money and do nothing.
    if (!available || Busy()) return;
    // The lock the button's view stored: unset for a tool that is free today.
    const BorderUI* ui = BorderUI::instance();
    // Stays empty when there is no BorderUI. Detector is the only type tested for, so every other
    // type takes the dog's lock here and the dog's badge below; a third priced tool would need its
    // own branch in both places.
    std::optional<VideoButtonState> lock;
    if (ui) lock = type == DailyReward::RewardType::Detector ? ui->detectorVidState : ui->dogVidState;
    const PricedToolPurchase::Tool tool{type, lock, price, goldContext, adReward};
    // The action may run only after an ad has closed, when this manager may be gone, so the
    // callback holds a Ref and tests it instead of using a bare `this`.
    engine::Ref<BorderCarManager> self(this);
    if (!_purchase.Start(tool, [self, action] {
            if (self) (self.Get()->*action)();
        }))
        return;
    // The badge shows at once, before any ad has answered.
    if (ui) Show(type == DailyReward::RewardType::Detector ? ui->detectorVidObj : ui->dogVidObj, true);
}

void BorderCarManager::OnDetectorButtonClick() {
    BuyTool(DailyReward::RewardType::Detector, detectorChanger, "border_detector_gold", "detector",
            _detectorButtonActive, &BorderCarManager::DetectorAction);
}

void BorderCarManager::OnDogButtonClick() {
    // While the captain is in use the press is dropped before BuyTool, so neither the click nor a
    // purchase starts.
    if (const CaptainController* captain = CaptainController::instance(); captain && captain->captainInUse) return;
    BuyTool(DailyReward::RewardType::DogSearch, dogChanger, "border_dog_gold", "dog", _dogButtonActive,
            &BorderCarManager::DogAction);
}

// Runs as the purchase's callback, later than BuyTool's own check, so the flag is tested again.
// The first run clears it, which keeps a repeated callback from logging the quest or starting the
// walk twice.
void BorderCarManager::DetectorAction() {
    if (!_detectorButtonActive) return;
    LogQuest(ZeltaSDK::QuestEnum::QuestID_5);
    _detectorButtonActive = false;
    StartSearch(DogRotater::SearchTool::Detector);
}

void BorderCarManager::DogAction() {
    if (!_dogButtonActive || !_hasSelectedStage) return;
    LogQuest(ZeltaSDK::QuestEnum::QuestID_3);
    _dogButtonActive = false;
    StartSearch(DogRotater::SearchTool::Dog);
}

void BorderCarManager::OnSearchLetGoClick() {
    GameManager::PlayButtonClick();
    if (Busy()) return;
    RequestLetGo(true);
}

// `stillHas` picks only the radio line and its tone. Which banner shows, and what follows it,
// depends on the tools already used.
void BorderCarManager::SetNothingFound(bool stillHas) {
    if (auto* game = GameManager::instance())
        game->ShowRadioFeedback(Localizator::Localize(stillHas ? kTextStillHas : kTextNothing, ""),
                                stillHas ? RadioFeedback::Warning : RadioFeedback::Negative);
    // Each empty search costs 0.25: from 1.0 the value goes to 0.75, 0.5 and 0.25, and the next
    // would be 0, which the setter turns into 0.1.
    if (auto* controller = _checkController.Get())
        controller->SetGameSuccessPercentage(controller->GameSuccessPercentage() - kFailedSearch);
    // One priced tool spent on this car settles it as clean; after free tools alone the player is
    // asked to try another. The value is captured by the delayed action, so the banner and its
    // follow-up cannot disagree.
    const bool clean = !_detectorButtonActive || !_dogButtonActive;
    Show(nothingFoundObj, true);
    Show(nothingFoundObjTry, !clean);
    Show(nothingFoundObjTryTxt, !clean);
    Show(nothingFoundObjClean, clean);
    Show(nothingFoundObjCleanTxt, clean);
    engine::Ref<BorderCarManager> self(this);
    StartCoroutine(MHelper::DelayedAction(kBanner, [self, clean] {
        if (self) self->AfterNothingFound(clean);
    }));
}

void BorderCarManager::AfterNothingFound(bool clean) {
    Show(nothingFoundObj, false);
    if (!clean) {
        Show(searchToolsPanel, true);
        return;
    }
    // The camera tweens are only started here; the let-go is requested at once, without waiting
    // for the second they take.
    if (auto* walk = dogRotater.Get()) walk->gameObject().SetActive(false);
    if (auto* c = cam.Get()) {
        engine::Tweens::LocalMove(*c, camCheckPos, kCameraBack);
        engine::Tweens::LocalRotate(*c, camCheckRot, kCameraBack);
    }
    LetGoAfterSearch();
}
