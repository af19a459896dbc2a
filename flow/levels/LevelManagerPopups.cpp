// LevelManager: what is due on the main page after a level, and the main page's feature buttons.
#include <algorithm>
#include <string>

#include "core/runtime/ZeltaLogger.h"
#include "core/servertime/ZeltaDateUtils.h"
#include "engine/objects/GameObject.h"
#include "flow/boosts/BoostManager.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/currency/ResourceManager.h"
#include "liveops/AdLadderUIController.h"
#include "liveops/BombUIManager.h"
#include "liveops/ShooterUIManager.h"
#include "persistence/DataModel.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/notifications/LocalNotiManager.h"

using Zelta::SDK::Notification::LocalNotiManager;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::DataModel;

namespace {
// At index 12, CallRankupPopup computes 13 > 12 and returns; at index 11, 12 > 12 is false, so the
// step to the last rank can still be filed.
constexpr int32_t kLastRankIndex = 12;
constexpr const char* kBusEscapeScene = "bus_escape";

// Null means the request is lost and a warning has been logged, so callers test the pointer and
// carry on without a message of their own.
MainPageOrganizator* Queue() {
    MainPageOrganizator* queue = MainPageOrganizator::instance();
    if (!queue) ZeltaLogger::LogWarning("[LevelManager] No main page queue; the request is dropped.");
    return queue;
}
}  // namespace

// Collects what is due on the main page after a level. It acts once per level number in a row:
// level 0 and the number handled last both return at once, so returning to the page without
// finishing a level asks for nothing twice.
void LevelManager::CallPopups() {
    const int32_t level = DataModel::CurrentLevel().Value();
    if (level == 0 || level == _lastPopupsProcessedLevel) return;
    // Recorded before the work starts, so a nested call for the same level already stops at the
    // check above.
    _lastPopupsProcessedLevel = level;

    if (BoostManager* boosts = BoostManager::instance()) boosts->OnLevelEnded(true);
    CallNotificationPopup();
    // Server time is read on the first pass and kept while the flag stays set. It has to come
    // before CheckDailyReward, which compares the last claim with _dateTimeNow.
    if (!_gotOnlineTime) {
        _gotOnlineTime = true;
        _dateTimeNow = Zelta::Utils::ZeltaDateUtils::GetServerTime();
    }
    CheckDailyReward();

    // Several tutorials can be requested in one pass, and they reach the queue in the order of
    // these blocks. At level 11 with both flags unset, the road map is sent ahead of the quests.
    if (level > 0 && !DataModel::RoadMapTutorialShowed().Value()) {
        // The analytics step has its own saved flag, apart from the tutorial's, so the event is
        // sent once per save.
        if (!DataModel::FtueMainRoadmapShow().Value()) {
            DataModel::FtueMainRoadmapShow().SetValue(true);
            AmplitudeManager::SendFTUEEvent(5, "Main Menu", 1, "mainmenu_rank_tutorial", false);
        }
        if (MainPageOrganizator* queue = Queue()) queue->SendTutorialRequest(TutorialTypes::RoadMap);
        DataModel::RoadMapTutorialShowed().SetValue(true);
    }
    // Level 11 is the first to pass this check.
    if (level > 10 && !DataModel::QuestTutorialShowed().Value()) {
        DataModel::QuestTutorialShowed().SetValue(true);
        if (MainPageOrganizator* queue = Queue()) queue->SendTutorialRequest(TutorialTypes::Quests);
    }
    // The two mini-event tutorials depend on whether their event is on, not on a level number, so
    // they can come up after any level but 0.
    if (BombUIManager::State() && !DataModel::BombTutorialShowed().Value()) {
        if (MainPageOrganizator* queue = Queue()) queue->SendTutorialRequest(TutorialTypes::Bomb);
        DataModel::BombTutorialShowed().SetValue(true);
    }
    if (ShooterUIManager::State() && !DataModel::ShooterTutorialShowed().Value()) {
        if (MainPageOrganizator* queue = Queue()) queue->SendTutorialRequest(TutorialTypes::Swat);
        DataModel::ShooterTutorialShowed().SetValue(true);
    }
}

void LevelManager::AfterLevelEndMiniEventPanelOpenCheck() {
    // The level's load emptied the queue; ceremonies still owed are filed again.
    if (MainPageOrganizator* queue = MainPageOrganizator::instance()) queue->FileOwedRankUps();
    // The name of the loaded scene decides which mini-event panel opens again, by way of that
    // event's own button handler. Any other scene opens none.
    if (IsStadiumMissionScene(_loadedLevelSceneName)) {
        if (ShooterUIManager* stadium = ShooterUIManager::instance()) stadium->OnShooterBtnClick();
    } else if (_loadedLevelSceneName == kBusEscapeScene) {
        if (BombUIManager* bus = BombUIManager::instance()) bus->OnBombBtnClick();
    }
}

// Files at most one rank-up per call, and does not advance the rank index itself. The entry at the
// current index is the experience needed to leave that rank: at index 3 with an entry of 500, a
// player with 499 gets nothing and one with 500 is owed a ceremony.
void LevelManager::CallRankupPopup() {
    const int32_t rankIndex = DataModel::RankIndex().Value();
    if (rankIndex + 1 > kLastRankIndex) return;
    const auto& thresholds = DataModel::RankXPs().Value();
    // The null test must come first, because the size is read through the same pointer; the sign
    // is tested before the cast to an unsigned type.
    if (!thresholds || rankIndex < 0 || static_cast<size_t>(rankIndex) >= thresholds->size()) {
        ZeltaLogger::LogWarning("[LevelManager] RankXPs has no entry for rank " + std::to_string(rankIndex) +
                                "; no rank-up is filed.");
        return;
    }
    if (ResourceManager::GetExperienceCount() < (*thresholds)[static_cast<size_t>(rankIndex)]) return;
    // Kept in the save with the grant, so that a ceremony not yet ended comes again after a restart.
    ZeltaSDK::ZeltaInt& owed = DataModel::RankUpCeremoniesOwed();
    // A negative saved count is treated as zero before adding: -2 becomes 1, and 2 becomes 3.
    owed.SetValue(std::max(owed.Value(), 0) + 1);
    // Without a queue the count has still been raised, so AfterLevelEndMiniEventPanelOpenCheck can
    // file the ceremony later.
    if (MainPageOrganizator* queue = Queue()) queue->FileOwedRankUps();
}

// Asks for notification permission the first time it runs at level 2 or above, then again on
// multiples of nine while permission is missing. A player who refuses at level 2 is left alone
// until level 9, then asked at 18.
void LevelManager::CallNotificationPopup() {
    const int32_t level = DataModel::CurrentLevel().Value();
    if (level < 2) return;
    LocalNotiManager* notifications = LocalNotiManager::instance();
    // A missing manager counts as not authorised, which is why the pointer is tested again before
    // each request.
    const bool authorised = notifications && notifications->IsPermissionAuthorized();
    if (!DataModel::ShowedNotifPopup().Value()) {
        if (!authorised) {
            ZeltaLogger::LogWarning("[NOTIF] User Ask User for Notfi Permission");
            if (notifications) notifications->RequestPermission();
        }
        // Set also when permission was already there, so the first-time step is used up either
        // way, and the return keeps a second request out of the same call.
        DataModel::ShowedNotifPopup().SetValue(true);
        return;
    }
    if (level > 2 && level % 9 == 0 && !authorised) {
        ZeltaLogger::LogWarning("[NOTIF] User Unauthorized Notif, Ask Again");
        if (notifications) notifications->RequestPermission();
    }
}

// Relies on _dateTimeNow, which CallPopups fills just before calling this.
void LevelManager::CheckDailyReward() {
    if (DataModel::CurrentLevel().Value() < 2) return;
    // The calendar's own rule: a new day has begun when the day or the month differs. Comparing the
    // day alone misses a claim made on the same day number a month earlier.
    const engine::DateTime claimed = DataModel::DailyRewardTimer().Value();
    if (claimed.Day() == _dateTimeNow.Day() && claimed.Month() == _dateTimeNow.Month()) return;
    if (MainPageOrganizator* queue = Queue()) queue->SendDailyRewardOpenRequest();
}

// The click and the analytics event come before the queue is looked up, so the tap is counted even
// when the request is dropped.
void LevelManager::CallLuckySpinnerPopup(bool overrideIsHomePage) {
    GameManager::PlayButtonClick();
    AmplitudeManager::SendSessionEvent("ButtonPressed",
                                       AmplitudeManager::Params{{"button_name", "lucky_spinner"}, {"context", "main_menu"}});
    if (MainPageOrganizator* queue = Queue()) queue->SendPopupRequest(PopupType::LuckySpinner, overrideIsHomePage);
}

void LevelManager::CallAdLadderPopup() {
    GameManager::PlayButtonClick();
    AmplitudeManager::SendSessionEvent("ButtonPressed",
                                       AmplitudeManager::Params{{"button_name", "ad_ladder"}, {"context", "main_menu"}});
    // Unlike the lucky spinner, this panel is opened directly and does not wait its turn in the
    // main page queue.
    engine::GameObject* panel = adLadderPanel.Get();
    if (!panel) {
        ZeltaLogger::LogWarning(
            "[LevelManager] CallAdLadderPopup: adLadderPanel reference is not assigned in the Inspector.", this);
        return;
    }
    if (AdLadderUIController* ladder = panel->GetComponent<AdLadderUIController>()) ladder->Show();
    else ZeltaLogger::LogWarning("[LevelManager] CallAdLadderPopup: the panel has no ad-ladder controller.", this);
}
