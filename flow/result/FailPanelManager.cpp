/*
 * Runs the fail panel from its showing to its closing. Show and ShowOperation store the caller's
 * callback and reset _decided; a button press sets it again and passes false for continue or true
 * for replay to the callback. Continue moves the level or the race count on, reduces the rank and
 * asks for an interstitial, while replay needs a completed rewarded video. Both paths lead to
 * HideFailScreen, which closes the panel through the Transition if there is one.
 */
#include "flow/result/FailPanelManager.h"

#include <string>
#include <utility>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/log/Expect.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "flow/boosts/BoostManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/levels/Transition.h"
#include "liveops/RaceEventManager.h"
#include "persistence/DataModel.h"
#include "progression/RankManager.h"
#include "progression/RoadmapView.h"
#include "services/ads/AdManager.h"
#include "services/analytics/AmplitudeManager.h"

namespace {

using ZeltaSDK::DataModel;
using Zelta::Events::ZeltaBus;
using Zelta::Utils::ZeltaLogger;

constexpr const char* kOnLevelEndScreen = "OnLevelEndScreen";
constexpr const char* kFailScreenReplay = "FailScreenReplay";

void ShowRank(const RankManager::RankData& rank, const engine::Ref<engine::Image>& image,
              const engine::Ref<engine::UIText>& text) {
    if (engine::Image* i = image.Get()) i->sprite = rank.icon;
    // Id 0 is the language's own name, never a rank's.
    if (engine::UIText* t = text.Get()) t->SetText(rank.localID > 0 ? Localizator::Localize(rank.localID, rank.name) : rank.name);
}

void SetLocalized(const engine::Ref<engine::UIText>& text, int id) {
    if (engine::UIText* t = text.Get()) t->SetText(Localizator::Localize(id, ""));
}

void SendRewards(MainPageManager* page) {
    // Accepts null, so callers can hand over MainPage() unchecked.
    if (page) page->SetSendRewards(false);
}

}  // namespace

MainPageManager* FailPanelManager::MainPage() const {
    // The page wired to the panel wins; the singleton is the fallback and may itself be null.
    if (MainPageManager* wired = mainPage.Get()) return wired;
    return MainPageManager::instance();
}

void FailPanelManager::Show(std::function<void(bool)> onDialogResult, bool mainLevel) {
    _onDialogResult = std::move(onDialogResult);
    // Makes both buttons live again; left set from the last showing, it would make them ignore
    // each press.
    _decided = false;
    IsOpen = true;
    SendRewards(MainPage());
    isMainLevel = mainLevel;
    levelType = mainLevel ? GameLevelType::MainLevel : GameLevelType::ChaseOrDailyLevel;
    FillRankView();
    HideEmptyHeadline();
    if (engine::UIText* replay = replayText.Get()) replay->gameObject().SetActive(true);
    ZeltaBus::Publish(kOnLevelEndScreen, false);
}

void FailPanelManager::ShowOperation(bool isShooting, std::function<void(bool)> onDialogResult) {
    _onDialogResult = std::move(onDialogResult);
    _decided = false;
    isMainLevel = false;
    levelType = isShooting ? GameLevelType::ShootLevel : GameLevelType::BombLevel;
    SendRewards(MainPage());
    // HideFailScreen reads this flag to decide whether the main menu comes next; a leftover true
    // would keep the menu from being shown.
    if (Transition* transition = Transition::instance()) transition->isFromReplay = false;
    FillRankView();
    HideEmptyHeadline();
}

void FailPanelManager::HideEmptyHeadline() {
    // Only ever hides. A headline set before the panel is shown therefore survives, and a missing
    // one leaves no blank line.
    if (engine::UIText* text = newTitle.Get(); text && text->text().empty()) text->gameObject().SetActive(false);
}

void FailPanelManager::FillRankView() {
    const RankManager* ranks = RankManager::instance();
    const int32_t index = DataModel::RankIndex().Value();
    // Checked before the rank getters are called: with 10 entries, indexes 0 to 9 pass. On a miss
    // the icons and names keep their old content, but the fixed texts below are still set.
    if (!ranks || index < 0 || index >= static_cast<int32_t>(ranks->rankData.size())) {
        ZeltaLogger::LogWarning("FailPanelManager: no rank table entry for rank " + std::to_string(index) +
                                "; the rank view is left as it is.");
    } else {
        // Both ranks are read while the panel is being filled; ReduceRank runs later, and only on
        // continue.
        ShowRank(ranks->CurrentRank(), currentRank, currentRankText);
        ShowRank(ranks->OldRank(), targetRank, targetRankText);
    }
    SetLocalized(replayText, 349);
    SetLocalized(demoteText, 1276);
    SetLocalized(infoText, 1277);
}

const std::vector<int32_t>* FailPanelManager::HeadlineIds(FailNewsTitle title) const {
    // The result points into this panel's own lists, so it must not outlive the panel. Without a
    // default case a compiler can warn about a cause that was added but not handled; a number
    // outside the enum falls through to null.
    switch (title) {
        case FailNewsTitle::Weapon: return &weaponsLocalID;
        case FailNewsTitle::Alcohol: return &alcoholLocalID;
        case FailNewsTitle::Drug: return &drugLocalID;
        case FailNewsTitle::Parking: return &parkingLocalID;
        case FailNewsTitle::Helicopter: return &heliLocalID;
        case FailNewsTitle::Motor: return &motorLocalID;
        case FailNewsTitle::Innocent: return &innocentLocalID;
        case FailNewsTitle::Injury: return &injuryLocalID;
        case FailNewsTitle::Tank: return &tankLocalID;
        case FailNewsTitle::Border: return &borderLocalID;
    }
    return nullptr;
}

void FailPanelManager::SetNewspaper(FailNewsTitle title, const std::string& specialTitle) {
    // A special title takes precedence, and the cause is then not looked at.
    std::string headline = specialTitle;
    if (headline.empty()) {
        const std::vector<int32_t>* ids = HeadlineIds(title);
        if (!ids) {
            ZeltaLogger::LogWarning("FailPanelManager: no newspaper cause " + std::to_string(static_cast<int32_t>(title)) +
                                    "; the headline is empty.");
        } else if (ids->empty()) {
            ZeltaLogger::LogWarning("FailPanelManager: no headlines for cause " +
                                    std::to_string(static_cast<int32_t>(title)) + "; the headline is empty.");
        } else {
            // The list is not empty here. The pick is used as an index directly, so the code
            // depends on the upper bound being excluded: 3 ids must give 0, 1 or 2.
            const int32_t pick = engine::Random::Range(0, static_cast<int32_t>(ids->size()));
            headline = Localizator::Localize((*ids)[static_cast<size_t>(pick)], "");
        }
    }
    ShowHeadline(headline);
}

void FailPanelManager::ShowHeadline(const std::string& headline) {
    // An empty headline leaves the paper without one rather than an empty line.
    if (engine::UIText* text = newTitle.Get()) {
        text->SetText(headline);
        // Also switches the line back on after HideEmptyHeadline or ClearNewspaper has hidden it.
        text->gameObject().SetActive(!headline.empty());
    }
}

void FailPanelManager::ClearNewspaper() { ShowHeadline(""); }

void FailPanelManager::OnContinueButtonClick() {
    // Once per showing: a second tap would skip another level and demote again.
    if (_decided) return;
    // Set before the callback runs, so a press arriving from inside it is already refused; it
    // blocks the replay button too.
    _decided = true;
    if (_onDialogResult) _onDialogResult(false);
    if (!isMainLevel) {
        if (auto* race = RaceEvent::RaceEventManager::instance()) race->IncreaseCurrentCount();
    } else {
        auto& level = DataModel::CurrentLevel();
        // A failed main level is still passed by: continuing from level 12 stores 13. Other level
        // types leave the number alone and raise the race count instead.
        level.SetValue(level.Value() + 1);
    }
    if (auto* roadmap = Zelta::Game::Component::Roadmap::RoadmapView::instance())
        roadmap->WriteLevelTypeBubbles(DataModel::CurrentLevel().Value() - 1, true);
    if (RankManager* ranks = RankManager::instance()) ranks->ReduceRank();
    engine::Ref<FailPanelManager> self(this);
    // The panel closes from the ad's callback, not here, and the Ref covers a panel that is gone
    // by then.
    ZeltaSDK::AdManager::ShowIntersititial(false, [self] {
        if (self) self->HideFailScreen();
    }, false, true);
}

void FailPanelManager::OnReplayButtonClick() {
    // One video at a time: a second request would spend a second ticket and replay twice.
    if (_decided) return;
    _decided = true;
    if (_onDialogResult) _onDialogResult(true);
    AmplitudeManager::LogAdEvent("level_fail", "replay", AdTypeParam::Rewarded);
    engine::Ref<FailPanelManager> self(this);
    ZeltaSDK::AdManager::ShowRewarded(
        [self](ZeltaSDK::RewardedResponse response) {
            // Only completion counts; the rest of the response is not used.
            if (self) self->OnReplayAnswer(response.isRewardedCompleted);
        },
        1);
}

void FailPanelManager::OnReplayAnswer(bool completed) {
    if (!completed) {
        if (InGameNotiManager* toasts = InGameNotiManager::instance()) toasts->ShowMessage(Localizator::Localize(738, ""));
        // The panel stays open after an unfinished video, so both buttons must work again: the
        // player can retry or continue.
        _decided = false;
        return;
    }
    // The Unload that closes the panel must not undo the replay.
    ZeltaBus::Publish(kFailScreenReplay, true);
    if (LevelManager* levels = engine::Expect(LevelManager::instance(), "LevelManager", this)) levels->ReplayLevel();
    // Hides the panel right away instead of waiting for the transition; the closing step below
    // repeats this without effect.
    gameObject().SetActive(false);
    HideFailScreen();
}

void FailPanelManager::HideFailScreen() {
    Transition* transition = Transition::instance();
    // Decided once and captured by the closing step, so a later change of the flag cannot split
    // the two halves. Without a transition the way leads to the main menu.
    const bool goingToMainMenu = !(transition && transition->isFromReplay);
    if (goingToMainMenu) ZeltaBus::Publish(Zelta::Events::MenuEvents::SHOW_MAINMENU);
    engine::Ref<FailPanelManager> self(this);
    auto close = [self, goingToMainMenu] {
        // Only the steps on the panel itself depend on it still existing; IsOpen and the boosts
        // are dealt with even if it is gone.
        if (self) {
            self->gameObject().SetActive(false);
            // After a replay the level is running again: its mission list stays closed.
            if (goingToMainMenu)
                if (LevelManager* levels = LevelManager::instance()) levels->AfterLevelEndMiniEventPanelOpenCheck();
            if (MainPageManager* page = self->MainPage()) page->EnableSceneButtons(true);
            self->levelType = GameLevelType::None;
            // The headline told this failure; the next one sets its own or shows none.
            self->ClearNewspaper();
        }
        IsOpen = false;
        // Boosts are told of the end only when the level is really left; a replay skips this.
        if (goingToMainMenu)
            if (BoostManager* boosts = BoostManager::instance()) boosts->OnLevelEnded(false);
    };
    if (!transition) {
        ZeltaLogger::LogError("FailPanelManager: no transition in the scene; the panel closes at once.");
        // Runs the closing step directly, as nothing else would call it and IsOpen would stay set.
        close();
        return;
    }
    // From here on the closing is the transition's job: the panel's state and IsOpen change when
    // it calls close.
    transition->Show(Transition::LoadType::Unload, close);
}
