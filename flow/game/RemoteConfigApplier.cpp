// RemoteConfigApplier: the key table in its order and the analytics start. The JSON tables are in
// RemoteConfigApplierTables.cpp.
#include <algorithm>
#include <cctype>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/runtime/BubbleWrap.h"
#include "core/runtime/DebugUtils.h"
#include "core/runtime/ZeltaLogger.h"
#include "engine/json/Json.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/runtime/Application.h"
#include "flow/game/GameEconomy.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/game/RemoteConfigReader.h"
#include "flow/loading/SplashScreen.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/game/GameEconomy.h"
#include "flow/game/GameManager.h"
#include "flow/game/RemoteConfigApplier.h"
#include "flow/levels/LevelManager.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/game/RemoteConfigReader.h"
#include "flow/loading/SplashScreen.h"
#include "liveops/LuckySpinnerMainButtonGate.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/CheatPasswordHash.h"
#include "persistence/DataModel.h"
#include "persistence/RaceEventDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "persistence/TribuneUIDataModel.h"
#include "progression/RankManager.h"
#include "progression/RoadmapPresenter.h"
#include "services/ZeltaSDKManager.h"
#include "services/analytics/AmplitudeManager.h"
#include "services/experiments/AmplitudeExperimentManager.h"

namespace {

using Zelta::Game::Utils::DebugUtils;
using Zelta::Utils::ZeltaLogger;
using ZeltaSDK::BombUIDataModel;
using ZeltaSDK::DataModel;
using ZeltaSDK::RaceEventDataModel;
using ZeltaSDK::ShooterUIDataModel;
using ZeltaSDK::TribuneUIDataModel;

constexpr std::string_view kWatchPrefix = "GameManager_";
constexpr int32_t kIntMax = RemoteConfigReader::kIntMax;
// Level numbers are shown to the player plus one.
constexpr int32_t kLevelMax = kIntMax - 1;
// Hour counts go into date arithmetic; a year is far beyond any real pacing and keeps it in range.
constexpr int32_t kHoursMax = 24 * 365;

// Writes the value when there is one; nothing keeps the stored value.
template <class Persisted, class V>
void StoreIfUsable(Persisted& target, const std::optional<V>& value) {
    // An empty optional means that the reader found nothing it could use, so a missing key and a
    // refused value end the same way: the last stored value stays in force.
    if (value) target.SetValue(*value);
}

// The items of a comma-separated list, trimmed of white space or kept as they are.
std::vector<std::string> SplitList(std::string_view text, bool trim) {
    // Empty items are kept, unlike in LinkAllowList::Hosts(): "a,,b" gives three items, "a," gives
    // two, and an empty text gives one empty item.
    std::vector<std::string> items;
    size_t start = 0;
    while (true) {
        const size_t comma = text.find(',', start);
        std::string_view item = text.substr(start, comma == std::string_view::npos ? std::string_view::npos : comma - start);
        if (trim) {
            while (!item.empty() && std::isspace(static_cast<unsigned char>(item.front()))) item.remove_prefix(1);
            while (!item.empty() && std::isspace(static_cast<unsigned char>(item.back()))) item.remove_suffix(1);
        }
        items.emplace_back(item);
        // The last item has no comma behind it, so the test comes after the item is stored;
        // testing earlier would lose it.
        if (comma == std::string_view::npos) return items;
        start = comma + 1;
    }
}

// Whether the running app version is an item of the key's list; a missing key is an empty list.
bool VersionListed(const RemoteConfigReader& remote, const std::string& key, bool trim) {
    // A missing key gives false, not "no value". The rows that store this result directly
    // therefore overwrite the stored flag with false when the key is absent, unlike the rows that
    // go through StoreIfUsable.
    const auto* value = remote.Find(key);
    if (!value) return false;
    const std::string version = engine::Application::version();
    // The whole item must equal the version: "1.2" does not match an entry "1.2.1". Without
    // trimming, an entry written with a blank after the comma does not match either.
    for (const std::string& item : SplitList(value->StringValue(), trim))
        if (item == version) return true;
    return false;
}

// The main page waits inside the home layout, which stays hidden (so never woken) until this step.
MainPageManager* MainPage() {
    // The instance is tried first and the search through the scene is the fallback for a page that
    // has not registered itself yet. The result can still be null, so the callers test it.
    if (MainPageManager* page = MainPageManager::instance()) return page;
    return engine::FindObjectOfType<MainPageManager>(true);
}

}  // namespace

// Runs the rows in the order written, and that order matters in places: rows that refresh a button
// or a page come after the rows that store the values they read. A new key belongs before the
// refresh that depends on it.
void RemoteConfigApplier::Apply(const RemoteConfigReader& remote) {
    // Each row on its own: an error is logged and the next row goes on.
    auto row = [](const std::function<void()>& apply) { BubbleWrap::Execute(apply); };

    // Comes first, so the analytics start is attempted before the other rows change stored values.
    // When it ends early for a listed app version, only this row ends and the rest still run.
    row([&] { ApplyAnalyticsStart(remote); });
    row([&] { ApplyVideoButtonStates(remote); });
    row([&] { ApplyButtonGoldAmounts(remote); });
    // Declared outside the rows because two of them share it. If the economy row fails or yields
    // nothing it stays empty, and the rank targets below are left alone.
    std::optional<GameEconomy> economy;
    row([&] { economy = ApplyGameEconomy(remote); });
    // The bounds belong to the rule of each row: a level below 0 or above kLevelMax is not stored,
    // and the former value remains.
    row([&] { StoreIfUsable(DataModel::ShowWantedButtonLevelIndex(), remote.Int("wanted_show_level", 0, kLevelMax)); });
    row([&] {
        if (economy) ApplyRankTargets(*economy);
    });
    row([&] { ApplyDailyRewards(remote); });
    row([&] { ApplyCaptainShowplace(remote); });
    // As with the other show levels, 0 is accepted and is the lowest value.
    row([&] { StoreIfUsable(RaceEventDataModel::CheckCount(), remote.Int("race_showlevel", 0, kLevelMax)); });
    // Link rows go through the reader's Link and not its Text, so that an address is checked
    // before it replaces the stored one.
    row([&] { StoreIfUsable(DataModel::DiscordLink(), remote.Link("link_discord")); });
    row([&] { StoreIfUsable(DataModel::InstagramLink(), remote.Link("link_instagram")); });
    row([&] { StoreIfUsable(DataModel::TiktokLink(), remote.Link("link_tiktok")); });
    // An empty password would open the developer panel on an empty submit. Only its hash is kept.
    row([&] {
        if (auto password = remote.NonBlank("cheat_password"))
            DataModel::CheatPassword().SetValue(
                ZeltaSDK::CheatPasswordHash::Keep(DataModel::CheatPassword().Value(), *password));
    });
    row([&] { StoreIfUsable(BombUIDataModel::BusMissionIsFree(), remote.Bool("is_bomb_free")); });
    row([&] { StoreIfUsable(ShooterUIDataModel::StadMissionIsFree(), remote.Bool("is_shooter_free")); });
    row([&] { StoreIfUsable(DataModel::RemotePrivacyPolicy(), remote.Link("remote_privacy")); });
    row([&] { StoreIfUsable(DataModel::RemoteTermOfUse(), remote.Link("remote_tos")); });
    row([&] { StoreIfUsable(BombUIDataModel::BusMissionShowLevelIndex(), remote.Int("bomb_show_level", 0, kLevelMax)); });
    row([&] { StoreIfUsable(ShooterUIDataModel::StadMissionShowLevelIndex(), remote.Int("swat_show_level", 0, kLevelMax)); });
    row([&] { StoreIfUsable(DataModel::LuckySpinnerShowLevelIndex(), remote.Int("lucky_spinner_show_level", 0, kLevelMax)); });
    // This value and the spinner's table go to LuckySpinnerRemoteOverrides and not to DataModel.
    // The accepted range is 0 to 8760 hours (24 times 365), and fractions are allowed.
    row([&] {
        if (auto hours = remote.Float("lucky_spinner_cooldown_hours", 0.0, kHoursMax))
            LuckySpinnerRemoteOverrides::CooldownHours = *hours;
    });
    row([&] {
        // The spinner reads the table itself; here it only has to be a JSON object.
        constexpr const char* kKey = "lucky_spinner_table";
        const auto table = remote.Text(kKey);
        if (!table) return;
        // With exceptions switched off, text that is not JSON comes back as a discarded value. The
        // next test catches that together with valid JSON of another kind, such as an array or a
        // number.
        const auto parsed = engine::Json::Value::parse(*table, nullptr, false);
        if (parsed.is_discarded() || !parsed.is_object()) {
            RemoteConfigReader::Unusable(kKey, "not a JSON object");
            return;
        }
        // Without tiers it holds no table: the asset's would be played as if the remote one said so.
        if (!parsed.contains("tiers")) {
            RemoteConfigReader::Unusable(kKey, "an object without \"tiers\"");
            return;
        }
        LuckySpinnerRemoteOverrides::TableJson = *table;
    });
    // Tested for presence first and then dereferenced: a remote false is a real value and must be
    // written, while a missing key must leave the override alone.
    row([&] {
        if (auto show = remote.Bool("lucky_spinner_show_next_on_cooldown")) LuckySpinnerRemoteOverrides::ShowNextOnCooldown = *show;
    });
    row([&] { StoreIfUsable(TribuneUIDataModel::TribuneMissionShowLevelIndex(), remote.Int("tribune_show_level", 0, kLevelMax)); });
    row([&] { StoreIfUsable(TribuneUIDataModel::TribuneMissionIsFree(), remote.Bool("is_tribune_free")); });
    row([&] { ApplyTribuneRewards(remote); });
    // Stands after the rows for the spinner and tribune show levels, so the buttons are judged by
    // the new values. It runs even when none of those keys came. The gates are searched for with
    // true because they can sit in a layout that is still hidden.
    row([] {
        if (auto* tribune = TribuneUIManager::instance()) tribune->ButtonCheck();
        for (auto* gate : engine::FindObjectsOfType<LuckySpinnerMainButtonGate>(true)) gate->Refresh();
    });
    // Has to run before the link row below, whose SetCrossPromo call sets up the promotion with
    // the level already in place.
    row([&] {
        const auto level = remote.Int("crosspromo_showlevel", 0, kLevelMax);
        if (auto* page = MainPage(); page && level) page->SetCrossPromoShowLevel(*level);
    });
    // SetCrossPromo is called with or without a usable link: the page then goes on with the link
    // it has, and a new show level from the row above still takes effect.
    row([&] {
        const auto link = remote.Link("crosspromo_link");
        auto* page = MainPage();
        if (!page) return;
        if (link) page->SetCrossPromoLink(*link);
        page->SetCrossPromo();
    });
    // An hour of the day, so 23 is the highest value; 24 is refused.
    row([&] { StoreIfUsable(DataModel::NotiTargetHour(), remote.Int("noti_target_hour", 0, 23)); });
    // Starts at 1, because an interval of zero hours would not move forward. The upper end is one
    // year of hours.
    row([&] { StoreIfUsable(DataModel::NotiCheckEveryHour(), remote.Int("noti_check_every_hour", 1, kHoursMax)); });
    row([&] { StoreIfUsable(DataModel::AdsTime(), remote.IntAsFloat("ads_time", 0, kIntMax)); });
    row([&] { StoreIfUsable(DataModel::MissionAdsTime(), remote.IntAsFloat("mission_ads_time", 0, kIntMax)); });
    row([&] { StoreIfUsable(DataModel::AdsStartsFrom(), remote.Int("ad_starts_from")); });
    row([&] { StoreIfUsable(DataModel::InLevelAds(), remote.Int("show_ads_inlevel")); });
    row([&] { StoreIfUsable(DataModel::RateMeShowLevel(), remote.Int("rateme_show_level", 0, kLevelMax)); });
    // The levels are rearranged before the roadmap is set up again, so the roadmap is built from
    // the new order. Start() has already set it up once with the former order. A blank text
    // changes nothing, and a missing level manager does not stop the presenter's setup.
    row([&] {
        constexpr const char* kKey = "roadmap_level_arrange";
        const auto order = remote.NonBlank(kKey);
        if (!order) return;
        if (auto* levels = LevelManager::instance()) levels->LoadLevelsFromFirebase(*order);
        if (auto* presenter = game_.roadmapPresenter.Get())
            DebugUtils::MonitorAction(ZELTA_METHOD(presenter->Setup), "GameManager_RoadmapPresenter_");
    });
    row([&] { StoreIfUsable(DataModel::Section1AdsTime(), remote.IntAsFloat("section1_ads_time", 0, kIntMax)); });
    row([&] { StoreIfUsable(DataModel::Section2AdsTime(), remote.IntAsFloat("section2_ads_time", 0, kIntMax)); });
    row([&] { StoreIfUsable(DataModel::Section1LevelCount(), remote.IntAsFloat("section1_level_count", 0, kIntMax)); });
    row([&] { StoreIfUsable(DataModel::IsAfterEndGameAdActive(), remote.Bool("showad_after_endgame")); });
    row([&] { StoreIfUsable(DataModel::ShowBannerAtBeggining(), remote.Bool("showbanner_atbeginning")); });
    row([&] { ApplyFenceLevelDatas(remote); });
    row([&] { ApplyFenceLevelRewards(remote); });
    row([&] { ApplyIslandBuildingDatas(remote); });
    row([&] { StoreIfUsable(DataModel::OnNextLevelButtonClickInterstitialAd(), remote.Bool("is_interstitial_on_button")); });
    // The lowest cup reward is 1, while the gold reward in the next row may be 0.
    row([&] {
        StoreIfUsable(DataModel::IslandBuildingCompleteCupAmount(), remote.Int("Island_Building_Complete_Cup_Amount", 1, kIntMax));
    });
    row([&] {
        StoreIfUsable(DataModel::IslandBuildingCompleteGoldAmount(), remote.Int("Island_Building_Complete_Gold_Amount", 0, kIntMax));
    });
    row([&] { StoreIfUsable(DataModel::SuccessGivenBadgeBaseAmount(), remote.Int("Success_Given_Badge_Amount", 0, kIntMax)); });
    // The build lists are compared item by item as written, blanks included.
    row([&] { DataModel::IsAdDeactiveActive().SetValue(VersionListed(remote, "ad_deactive_builds_android", false)); });
    row([&] { DataModel::CheatPanel().SetValue(VersionListed(remote, "cheat_deactive_builds_android", false)); });
    row([&] { StoreIfUsable(DataModel::MediationDebuggerEnabled(), remote.Bool("mediation_debugger_enabled")); });
}

// Works in three stages: it leaves early for app versions on the list, then starts analytics with
// the remote key, then sends what needs a running analytics. The stages after the early return are
// guarded separately, so a failed start does not prevent the later checks.
void RemoteConfigApplier::ApplyAnalyticsStart(const RemoteConfigReader& remote) {
    // This list is trimmed, unlike the build lists in Apply: "1.0, 1.1" matches version 1.1 here.
    // A listed version gets neither the start nor the group event at the end.
    if (VersionListed(remote, "amplitute_vers", true)) {
        ZeltaLogger::Log("Analytics stays off for this app version (\"amplitute_vers\").");
        return;
    }

    // An error inside ends only this block. Both returns in it also leave only the lambda, so the
    // group event below is still tried without a key.
    BubbleWrap::Execute([&] {
        constexpr const char* kKey = "amplitude_key";
        constexpr std::string_view kOff = "analytics is not started in this run";
        const auto* value = remote.Find(kKey);
        if (!value) {
            RemoteConfigReader::Missing(kKey, kOff);
            return;
        }
        const std::string key = value->StringValue();
        // Only tests whether something other than white space is there; the key is passed on
        // exactly as it came.
        if (key.find_first_not_of(" \t\r\n") == std::string::npos) {
            RemoteConfigReader::Unusable(kKey, "empty", kOff);
            return;
        }
        // The order matters: analytics is initialised first, then the experiments with the same
        // key, and only then are the variants requested. The empty function means that nothing
        // here waits for their arrival.
        DebugUtils::MonitorAction(ZELTA_METHOD(AmplitudeManager::InitSDK), key, std::string(), kWatchPrefix);
        DebugUtils::MonitorAction(ZELTA_METHOD(AmplitudeExperimentManager::Init), key, kWatchPrefix);
        DebugUtils::MonitorAction(ZELTA_METHOD(AmplitudeExperimentManager::FetchVariants), std::function<void()>(),
                                  kWatchPrefix);

        // Sent after InitSDK, so that the property and the two events below go to an analytics
        // that has been given its key.
        AmplitudeManager::SetUserProperty("app_version", engine::Application::version());
        AmplitudeManager::SendBoostrapEvent(1, "get_sdk_config", 0.0f);
        // The session event is sent even without the service layer: it then says that this is not
        // the first daily session and carries an empty session id.
        const ZeltaSDKManager* sdk = ZeltaSDKManager::instance();
        AmplitudeManager::SendSessionEvent("SessionStart",
                                           AmplitudeManager::Params{{"first_daily_session", sdk && sdk->isFirstSession},
                                                                    {"session_id", sdk ? sdk->sessionID : std::string()}});
    });
    // Asks analytics itself instead of trusting that the block above got through, since that block
    // can end early or fail halfway. With analytics running, the start properties are sent again.
    if (AmplitudeManager::isInit()) BubbleWrap::Execute([&] { game_.SendStartUserPropertiesToStartedAnalytics(); });

    // Does not depend on the isInit test above. A missing key is skipped without a message,
    // because the group is optional.
    if (const auto* group = remote.Find("ABTestGroup")) {
        try {
            AmplitudeManager::SendRemoteGroupEvent(group->StringValue());
        } catch (...) {
            // The experiment group is a nicety: analytics without it is still complete.
        }
    }
}

