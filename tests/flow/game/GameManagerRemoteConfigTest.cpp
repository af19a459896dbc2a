/*
 * Feeds remote configuration values to the game manager and reads back what each key changed in
 * the data models, the scene objects, the analytics client and the log. The usual step applies a
 * quiet base set with one key altered, then checks the target and the warnings that name the key.
 * A good value goes in first, so that a later unusable or missing one can be seen to leave it in
 * place. Targets carry over from one Apply to the next within a test, which makes the order of
 * steps part of the check, and the log is cleared before messages are counted.
 */
#include <gtest/gtest.h>

#include <fmt/format.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "flow/RemoteConfigFixture.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/CheatPasswordHash.h"
#include "persistence/DataModel.h"
#include "persistence/ShooterUIDataModel.h"

using namespace remote_config_test;
using ZeltaSDK::BombUIDataModel;
using ZeltaSDK::DataModel;
using ZeltaSDK::RaceEventDataModel;
using ZeltaSDK::ShooterUIDataModel;
using ZeltaSDK::TribuneUIDataModel;
using Type = DailyReward::RewardType;

namespace {

// A null array reads as an empty list, so a comparison fails with printable values instead of
// dereferencing null. The result is a copy: a list taken before an Apply keeps the old values and
// can serve as the reference afterwards.
std::vector<int32_t> Ints(const ZeltaSDK::Array<int32_t>& array) { return array ? *array : std::vector<int32_t>{}; }
std::vector<bool> Bools(const ZeltaSDK::Array<bool>& array) { return array ? *array : std::vector<bool>{}; }
// Copies the outer list and its rows, treating a null outer list or a null row as empty, so that
// shape and values can be compared in one step.
std::vector<std::vector<int32_t>> Rows(const ZeltaSDK::Array2D<int32_t>& rows) {
    std::vector<std::vector<int32_t>> out;
    if (rows)
        for (const auto& row : *rows) out.push_back(Ints(row));
    return out;
}
template <class T>
std::string Text(const T& value) {
    // Gives a target the spelling used in the `expected` column: a bool becomes true or false, so
    // the remote text 1 is expected back as true, and a whole float has no fraction, so 45 seconds
    // reads 45.
    return fmt::format("{}", value);
}

// ---- every row of the table that holds one scalar ---------------------------------------------------

struct ScalarRow {
    const char* key;
    const char* good;        // applied first; the target then reads `expected`
    const char* expected;
    std::vector<const char*> bad;  // each keeps `expected`, with one warning naming the key
    // Called afresh after every Apply of the row, so it has to look up the live value and not one
    // captured when the table was built.
    std::function<std::string()> read;
    bool secret = false;  // the value never reaches the log
};

// Whole numbers out of range are refused, never cut to 32 bits (4294967309 would cut to 13).
const std::vector<const char*> kLevelBad = {"30.5", "abc", "", "-1", "2147483647", "4294967309"};
// The text 1 does not belong here: the is_shooter_free row takes it as true.
const std::vector<const char*> kBoolBad = {"maybe", ""};
const std::vector<const char*> kLinkBad = {"http://zelta-games.example/page", "https://evil.example/page",
                                           "https://zelta-games.example@evil.example/page",
                                           "https://zelta-games.example.evil.example/page", "javascript:alert(1)",
                                           " https://zelta-games.example/page", ""};
// A fraction is refused even though ads_time is read back as a float. section1_level_count shares
// this list because the same four texts are unusable as a count.
const std::vector<const char*> kSecondsBad = {"30.5", "-5", "", "abc"};

TEST_F(RemoteConfigTest, EveryScalarRowTakesAUsableValueAndKeepsItsValueWhenTheNextOneIsMissingOrUnusable) {
    // Limits differ by row: 24 is refused as the target hour, 0 as the check interval. 4294967300
    // and 4294967296 are 2^32 + 4 and 2^32, which would pass as 4 and 0 if cut to 32 bits. The
    // cooldown reads -100 when no override is set, so an absent one cannot be taken for 12.5. Some
    // readers capture `this` to reach the main page, which is why the table is built inside the
    // test.
    const std::vector<ScalarRow> rows = {
        {"wanted_show_level", "12", "12", kLevelBad, [] { return Text(DataModel::ShowWantedButtonLevelIndex().Value()); }},
        {"race_showlevel", "7", "7", kLevelBad, [] { return Text(RaceEventDataModel::CheckCount().Value()); }},
        {"link_discord", "https://discord.gg/zelta", "https://discord.gg/zelta", kLinkBad,
         [] { return DataModel::DiscordLink().Value(); }},
        {"link_instagram", "https://www.instagram.com/zelta", "https://www.instagram.com/zelta", kLinkBad,
         [] { return DataModel::InstagramLink().Value(); }},
        {"link_tiktok", "https://www.tiktok.com/@zelta", "https://www.tiktok.com/@zelta", kLinkBad,
         [] { return DataModel::TiktokLink().Value(); }},
        // Stored as its hash only: the row reads back whether the text opens the panel.
        {"cheat_password", "Owl Cap-77", "opens", {"", "   "},
         [] { return ZeltaSDK::CheatPasswordHash::Matches("Owl Cap-77", DataModel::CheatPassword().Value()) ? "opens" : "locked"; }, true},
        {"is_bomb_free", "true", "true", kBoolBad, [] { return Text(BombUIDataModel::BusMissionIsFree().Value()); }},
        {"is_shooter_free", "1", "true", kBoolBad, [] { return Text(ShooterUIDataModel::StadMissionIsFree().Value()); }},
        {"remote_privacy", "https://zelta-games.example/privacy-v2", "https://zelta-games.example/privacy-v2", kLinkBad,
         [] { return DataModel::RemotePrivacyPolicy().Value(); }},
        {"remote_tos", "https://zelta-games.example/tos-v2", "https://zelta-games.example/tos-v2", kLinkBad,
         [] { return DataModel::RemoteTermOfUse().Value(); }},
        {"bomb_show_level", "4", "4", kLevelBad, [] { return Text(BombUIDataModel::BusMissionShowLevelIndex().Value()); }},
        {"swat_show_level", "6", "6", kLevelBad, [] { return Text(ShooterUIDataModel::StadMissionShowLevelIndex().Value()); }},
        {"lucky_spinner_show_level", "3", "3", kLevelBad, [] { return Text(DataModel::LuckySpinnerShowLevelIndex().Value()); }},
        {"lucky_spinner_cooldown_hours", "12.5", "12.5", {"abc", "-1", "", "1e9"},
         [] { return Text(LuckySpinnerRemoteOverrides::CooldownHours.value_or(-100.0f)); }},
        {"lucky_spinner_table", R"({"tiers":[]})", R"({"tiers":[]})", {"", "[1]", "{\"tiers\"", "{}"},
         [] { return LuckySpinnerRemoteOverrides::TableJson; }},
        {"lucky_spinner_show_next_on_cooldown", "true", "true", kBoolBad,
         [] { return LuckySpinnerRemoteOverrides::ShowNextOnCooldown ? Text(*LuckySpinnerRemoteOverrides::ShowNextOnCooldown) : "unset"; }},
        {"tribune_show_level", "5", "5", kLevelBad, [] { return Text(TribuneUIDataModel::TribuneMissionShowLevelIndex().Value()); }},
        {"is_tribune_free", "true", "true", kBoolBad, [] { return Text(TribuneUIDataModel::TribuneMissionIsFree().Value()); }},
        {"crosspromo_showlevel", "40", "40", kLevelBad, [this] { return Text(mainPage->CrossPromoShowLevel()); }},
        {"crosspromo_link", "https://play.google.com/store/apps/details?id=x.y", "https://play.google.com/store/apps/details?id=x.y",
         kLinkBad, [this] { return mainPage->CrossPromoLink(); }},
        {"noti_target_hour", "8", "8", {"24", "-1", "8.5"}, [] { return Text(DataModel::NotiTargetHour().Value()); }},
        {"noti_check_every_hour", "12", "12", {"0", "-3", "9000"}, [] { return Text(DataModel::NotiCheckEveryHour().Value()); }},
        {"ads_time", "45", "45", kSecondsBad, [] { return Text(DataModel::AdsTime().Value()); }},
        {"mission_ads_time", "25", "25", kSecondsBad, [] { return Text(DataModel::MissionAdsTime().Value()); }},
        {"ad_starts_from", "3", "3", {"30.5", "4294967300"}, [] { return Text(DataModel::AdsStartsFrom().Value()); }},
        {"show_ads_inlevel", "1", "1", {"yes", "4294967296"}, [] { return Text(DataModel::InLevelAds().Value()); }},
        {"rateme_show_level", "4", "4", kLevelBad, [] { return Text(DataModel::RateMeShowLevel().Value()); }},
        {"section1_ads_time", "35", "35", kSecondsBad, [] { return Text(DataModel::Section1AdsTime().Value()); }},
        {"section2_ads_time", "25", "25", kSecondsBad, [] { return Text(DataModel::Section2AdsTime().Value()); }},
        {"section1_level_count", "12", "12", kSecondsBad, [] { return Text(DataModel::Section1LevelCount().Value()); }},
        {"showad_after_endgame", "true", "true", kBoolBad, [] { return Text(DataModel::IsAfterEndGameAdActive().Value()); }},
        {"showbanner_atbeginning", "true", "true", kBoolBad, [] { return Text(DataModel::ShowBannerAtBeggining().Value()); }},
        {"is_interstitial_on_button", "true", "true", kBoolBad,
         [] { return Text(DataModel::OnNextLevelButtonClickInterstitialAd().Value()); }},
        {"Island_Building_Complete_Cup_Amount", "8", "8", {"0", "-2", "30.5"},
         [] { return Text(DataModel::IslandBuildingCompleteCupAmount().Value()); }},
        {"Island_Building_Complete_Gold_Amount", "9", "9", {"-1", "x"},
         [] { return Text(DataModel::IslandBuildingCompleteGoldAmount().Value()); }},
        {"Success_Given_Badge_Amount", "70", "70", {"-1", "70.5"}, [] { return Text(DataModel::SuccessGivenBadgeBaseAmount().Value()); }},
        {"mediation_debugger_enabled", "true", "true", kBoolBad, [] { return Text(DataModel::MediationDebuggerEnabled().Value()); }},
    };
    auto logged = [this](const std::string& text) {
        for (const auto& entry : world.logs().entries)
            if (entry.text.find(text) != std::string::npos) return true;
        return false;
    };

    for (const ScalarRow& row : rows) {
        SCOPED_TRACE(row.key);
        world.logs().Clear();
        // The base set must raise no warning of its own, or the counts below would be off.
        // Expecting an empty list after the good value checks that for every row.
        Apply(With(Quiet(), row.key, row.good));
        EXPECT_EQ(row.read(), row.expected);
        // The streamed text is evaluated only when the expectation fails, so front() is not called
        // on an empty list.
        EXPECT_TRUE(Warnings().empty()) << Warnings().front();

        for (const char* bad : row.bad) {
            SCOPED_TRACE(std::string("bad value '") + bad + "'");
            world.logs().Clear();
            // Applied on top of the good value, so reading `expected` again means that the row
            // left its target alone. The two counts together say that there is one warning in all
            // and that it names this key.
            Apply(With(Quiet(), row.key, bad));
            EXPECT_EQ(row.read(), row.expected);
            EXPECT_EQ(Warnings().size(), 1u);
            EXPECT_EQ(WarningsNaming(row.key), 1u);
        }

        world.logs().Clear();
        // A missing key keeps the target just as an unusable value does; the wording of the
        // warning is what tells the two apart.
        Apply(Without(Quiet(), row.key));
        EXPECT_EQ(row.read(), row.expected);
        ASSERT_EQ(Warnings().size(), 1u);
        EXPECT_NE(Warnings().front().find("missing"), std::string::npos);
        if (row.secret) {
            EXPECT_FALSE(logged(row.good));
        }
    }
}

// ---- the JSON tables ---------------------------------------------------------------------------------

TEST_F(RemoteConfigTest, TheEconomyTableReplacesRewardsAndRankThresholdsOnlyWhenWholeAndSound) {
    // Thirteen thresholds. They live in two places, the stored model and xpToActivate in the rank
    // table, and a refused table must leave both as they were.
    const std::vector<int32_t> shipped = {0, 40, 100, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000};
    Apply(Quiet());
    EXPECT_EQ(Ints(DataModel::RankXPs().Value()), shipped);

    // A table without a key it applies would write the record's own default there over the stored
    // value: it is unusable, and the stored rewards and thresholds stay.
    for (const char* partial : {"{}", R"({"successGoldReward":175})",
                                R"({"successGoldReward":1,"successDiamondReward":1,"successXPReward":1})"}) {
        SCOPED_TRACE(partial);
        world.logs().Clear();
        // The third table has all three rewards and lacks only rankXPTargets. Its gold reward of 1
        // must still not arrive, so a table counts as a whole and is not applied key by key.
        Apply(With(Quiet(), "game_economy", partial));
        EXPECT_EQ(DataModel::SuccessGoldReward().Value(), 150);
        EXPECT_EQ(Ints(DataModel::RankXPs().Value()), shipped);
        for (size_t i = 0; i < 13; ++i) EXPECT_EQ(ranks->rankData[i].xpToActivate, shipped[i]) << i;
        EXPECT_EQ(WarningsNaming("game_economy"), 1u);
    }

    // Equal neighbours are accepted, 50 after 50 here: thresholds need not rise at every step.
    Apply(With(Quiet(), "game_economy", R"({"successGoldReward":220,"successDiamondReward":2,"successXPReward":15,)"
                                        R"("rankXPTargets":[0,50,50,90,130,170,210,260,310,370,430,500,600]})"));
    const std::vector<int32_t> remote = {0, 50, 50, 90, 130, 170, 210, 260, 310, 370, 430, 500, 600};
    EXPECT_EQ(DataModel::SuccessGoldReward().Value(), 220);
    EXPECT_EQ(DataModel::SuccessXPReward().Value(), 15);
    EXPECT_EQ(Ints(DataModel::RankXPs().Value()), remote);
    EXPECT_EQ(ranks->rankData[12].xpToActivate, 600);

    struct Case {
        const char* what;
        const char* json;
    };
    const Case unusable[] = {
        {"empty text", ""},
        {"JSON null", "null"},
        {"not JSON", "{gold"},
        {"a fraction for an int", R"({"successGoldReward":30.5})"},
        {"a negative reward", R"({"successGoldReward":-10})"},
        {"twelve thresholds", R"({"rankXPTargets":[0,40,60,80,100,120,140,180,200,250,300,350]})"},
        {"a falling threshold", R"({"rankXPTargets":[0,40,60,50,100,120,140,180,200,250,300,350,400]})"},
        {"a negative threshold", R"({"rankXPTargets":[-5,40,60,80,100,120,140,180,200,250,300,350,400]})"},
    };
    for (const Case& c : unusable) {
        SCOPED_TRACE(c.what);
        world.logs().Clear();
        // The targets hold 220 and `remote` at this point, not the shipped 150 and `shipped`. A
        // row that fell back to its defaults would therefore fail here, just like one that wrote
        // the bad value.
        Apply(With(Quiet(), "game_economy", c.json));
        EXPECT_EQ(DataModel::SuccessGoldReward().Value(), 220);  // every target of the row kept
        EXPECT_EQ(Ints(DataModel::RankXPs().Value()), remote);
        EXPECT_EQ(WarningsNaming("game_economy"), 1u);
    }
}

TEST_F(RemoteConfigTest, TheToolLocksAreReplacedClearedByAnEmptyOrNullValueAndKeptOtherwise) {
    // Two entries name the same tool and the lookup returns the one listed first, so tazer opens
    // at 7 and not at 1. A left out btnLevelEnabled counts as true, as tazer shows, and a tool
    // without an entry has no state, as VID_MOTO shows.
    Apply(With(Quiet(), "lockvidBtn_enabled",
               R"([{"btnName":"tazer","leveltoActive":7},{"btnName":"dog","btnLevelEnabled":false},{"btnName":"tazer","leveltoActive":1}])"));
    // The state is dereferenced on the next lines, so an absent one has to stop the test here.
    ASSERT_TRUE(game->GetVideoButtonState(GameManager::VID_TAZER));
    EXPECT_EQ(game->GetVideoButtonState(GameManager::VID_TAZER)->leveltoActive, 7);  // the first entry
    EXPECT_TRUE(game->GetVideoButtonState(GameManager::VID_TAZER)->btnLevelEnabled);
    EXPECT_FALSE(game->GetVideoButtonState(GameManager::VID_DOG)->btnLevelEnabled);
    EXPECT_FALSE(game->GetVideoButtonState(GameManager::VID_MOTO));

    // 2147483647 fits the type but is refused as a level, as in the scalar rows. The last text is
    // a sound entry that lacks the list around it.
    for (const char* kept : {R"([{"btnName":"tazer","leveltoActive":-1}])", R"([{"btnName":"tazer","leveltoActive":2147483647}])",
                             "[{", R"({"btnName":"tazer"})"}) {
        SCOPED_TRACE(kept);
        world.logs().Clear();
        Apply(With(Quiet(), "lockvidBtn_enabled", kept));
        ASSERT_TRUE(game->GetVideoButtonState(GameManager::VID_TAZER));
        EXPECT_EQ(game->GetVideoButtonState(GameManager::VID_TAZER)->leveltoActive, 7);
        EXPECT_EQ(WarningsNaming("lockvidBtn_enabled"), 1u);
    }
    // For this row absence and emptiness are different answers: a missing key keeps the locks,
    // while a key sent as null or as empty text clears them below.
    Apply(Without(Quiet(), "lockvidBtn_enabled"));
    EXPECT_TRUE(game->GetVideoButtonState(GameManager::VID_TAZER));

    for (const char* cleared : {"null", ""}) {
        SCOPED_TRACE(cleared);
        // Applied before each clearing so that the second pass starts from the base configuration
        // and not from what the first pass left behind.
        Apply(Quiet());
        world.logs().Clear();
        Apply(With(Quiet(), "lockvidBtn_enabled", cleared));
        EXPECT_FALSE(game->GetVideoButtonState(GameManager::VID_TAZER));
        // Clearing is a proper use of this key and raises no warning, unlike the refused tables
        // above.
        EXPECT_TRUE(Warnings().empty());
    }
}

TEST_F(RemoteConfigTest, ToolPricesAreReplacedWholeAndANegativePriceKeepsThem) {
    // The remote list takes the place of the stored one and is not merged into it, hence a size of
    // exactly 1 afterwards.
    Apply(With(Quiet(), "button_gold_amount", R"([{"buttonID":"tow_car","amount":90}])"));
    const auto& prices = DataModel::RvButtonChangeVals().rvMoneyChangeValues;
    ASSERT_EQ(prices->size(), 1u);
    EXPECT_EQ((*prices)[0].buttonID, "tow_car");
    EXPECT_EQ((*prices)[0].amount, 90);

    // Null and empty text keep the prices and raise a warning here, whereas the tool locks take
    // the same two texts as an order to clear. The two rows must not share that rule.
    for (const char* kept : {R"([{"buttonID":"tow_car","amount":-50}])", "null", "", "[1]"}) {
        SCOPED_TRACE(kept);
        world.logs().Clear();
        Apply(With(Quiet(), "button_gold_amount", kept));
        // Looked up again after each Apply, so that the check reads the current list and not a
        // reference taken earlier.
        const auto& now = DataModel::RvButtonChangeVals().rvMoneyChangeValues;
        ASSERT_EQ(now->size(), 1u);
        EXPECT_EQ((*now)[0].amount, 90);
        EXPECT_EQ(WarningsNaming("button_gold_amount"), 1u);
    }
}

TEST_F(RemoteConfigTest, TheLoginCalendarTakesTablesOfAnyLengthOfKnownRewards) {
    // The calendar has seven days before this test applies anything, so the fourteen below show
    // that its length is not fixed.
    EXPECT_EQ(game->DailyRewards().size(), 7u);
    EXPECT_EQ(game->DailyRewards()[1].rewardType, Type::Heli);

    std::string fourteen = "[";
    // Types cycle through 0 to 11: day 13 gives 13 % 12 = 1, which is Diamond, with amount 13 + 1
    // = 14. Doubled braces are how fmt writes a literal one, and the comma precedes every entry
    // but the first.
    for (int day = 0; day < 14; ++day) fourteen += fmt::format("{}{{\"rewardType\":{},\"rewardAmount\":{}}}", day ? "," : "", day % 12, day + 1);
    fourteen += "]";
    Apply(With(Quiet(), "daily_reward", fourteen));
    ASSERT_EQ(game->DailyRewards().size(), 14u);
    EXPECT_EQ(game->DailyRewards()[13].rewardType, Type::Diamond);
    EXPECT_EQ(game->DailyRewards()[13].rewardAmount, 14);

    // Types 0 to 11 and amounts from 1 up were accepted above, so 12, -1 and an amount of 0 each
    // lie just outside. An empty list does not clear the calendar; it is refused like the rest.
    for (const char* kept : {"[]", R"([{"rewardType":12,"rewardAmount":1}])", R"([{"rewardType":-1,"rewardAmount":1}])",
                             R"([{"rewardType":0,"rewardAmount":0}])", "[null]", "null", ""}) {
        SCOPED_TRACE(kept);
        world.logs().Clear();
        Apply(With(Quiet(), "daily_reward", kept));
        EXPECT_EQ(game->DailyRewards().size(), 14u);
        EXPECT_EQ(WarningsNaming("daily_reward"), 1u);
    }
}

TEST_F(RemoteConfigTest, TheNarratorFlagsOnlyEverTurnTrueAndTheLoopStopsAtTheShorterArray) {
    // Stored: roadMap false, crimeboard false, the island flags true; levels F F T T F T T F F F F F F F.
    Apply(With(Quiet(), "captain_showplace", R"({"roadMap":true,"islandState":true,"levels":[true,false]})"));
    // The remote flag is the reverse of the stored one: true means the line may still be shown,
    // false means it counts as shown. The result is therefore "stored or not remote", which can
    // turn a stored flag true but not back to false.
    EXPECT_FALSE(DataModel::IsCaptainShowedRoadMap().Value());   // may still show
    EXPECT_TRUE(DataModel::IsCaptainShowedCrimeboard().Value()); // left out: shown for good
    EXPECT_TRUE(DataModel::IsCaptainShowedIslandState().Value()); // already shown stays shown
    // The remote levels [true,false] reach the first two entries only. Entry 0 stays false, entry
    // 1 turns true, and entries 2 to 13 keep their stored values because the remote list ends
    // before them.
    EXPECT_EQ(Bools(DataModel::IsCaptainShowedLevels().Value()),
              (std::vector<bool>{false, true, true, true, false, true, true, false, false, false, false, false, false, false}));

    // An empty object is no table: it would mark every line shown for good. It changes nothing.
    world.logs().Clear();
    Apply(With(Quiet(), "captain_showplace", "{}"));
    EXPECT_EQ(WarningsNaming("captain_showplace"), 1u);
    EXPECT_FALSE(DataModel::IsCaptainShowedRoadMap().Value());
    EXPECT_EQ(Bools(DataModel::IsCaptainShowedLevels().Value()),
              (std::vector<bool>{false, true, true, true, false, true, true, false, false, false, false, false, false, false}));

    // The level list alone marks its own lines; the 14th level has no remote entry and stays.
    Apply(With(Quiet(), "captain_showplace", R"({"levels":[false,false,false,false,false,false,false,false,false,false,false,false,false]})"));
    std::vector<bool> expected(13, true);
    expected.push_back(false);
    EXPECT_EQ(Bools(DataModel::IsCaptainShowedLevels().Value()), expected);

    // A longer remote array never reaches past the stored one.
    Apply(With(Quiet(), "captain_showplace", R"({"levels":[false,false,false,false,false,false,false,false,false,false,false,false,false,false,false,false]})"));
    // Sixteen entries were sent. Comparing the whole vector also shows that the stored list did
    // not grow beyond its fourteen.
    EXPECT_EQ(Bools(DataModel::IsCaptainShowedLevels().Value()), std::vector<bool>(14, true));

    // The number 1 passes as a flag in the is_shooter_free row, but inside this table it is no
    // boolean and makes the whole table unusable.
    for (const char* kept : {"", "null", R"({"roadMap":1})"}) {
        SCOPED_TRACE(kept);
        world.logs().Clear();
        Apply(With(Quiet(), "captain_showplace", kept));
        EXPECT_EQ(WarningsNaming("captain_showplace"), 1u);
    }
}

// The rewards of missions 0, 1 and 25 of one list, as the tribune reads them (past the last, the last).
std::vector<int32_t> Missions(int32_t (*reward)(int32_t)) { return {reward(0), reward(1), reward(25)}; }
// These four wrappers read through the tribune's own getters and not from the stored lists, so one
// comparison covers the stored list, the built-in fallback and the rule for missions past the end.
std::vector<int32_t> Coin() { return Missions(&TribuneUIDataModel::GetCoinRewardForMission); }
std::vector<int32_t> Diamond() { return Missions(&TribuneUIDataModel::GetDiamondRewardForMission); }
std::vector<int32_t> Badge() { return Missions(&TribuneUIDataModel::GetBadgeRewardForMission); }
std::vector<int32_t> XP() { return Missions(&TribuneUIDataModel::GetXPRewardForMission); }
using V = std::vector<int32_t>;

TEST_F(RemoteConfigTest, TribuneRewardsTakeArraysOrSingleNumbersMemberByMember) {
    Apply(With(Quiet(), "tribune_rewards", "{}"));  // nothing to replace: the built-in lists
    EXPECT_EQ(Coin(), (V{100, 120, 300}));
    EXPECT_EQ(Diamond(), (V{1, 1, 1}));

    // A single number stands for every mission, so 500 is read at 0, 1 and 25. A list repeats its
    // last item, so [10,20] gives 20 at mission 25. Members left out, diamond and badge here, keep
    // what they had.
    Apply(With(Quiet(), "tribune_rewards", R"({"coin":500,"xp":[10,20]})"));
    EXPECT_EQ(Coin(), (V{500, 500, 500}));
    EXPECT_EQ(XP(), (V{10, 20, 20}));
    EXPECT_EQ(Diamond(), (V{1, 1, 1}));
    EXPECT_EQ(Badge(), (V{50, 50, 50}));

    // null, an empty array and another kind give nothing; a negative member is refused alone.
    world.logs().Clear();
    // None of the four members changes its list, yet only two warnings are expected, so being
    // ignored does not always mean being reported. The 5 in xp is not rescued: one negative number
    // refuses that member's whole list.
    Apply(With(Quiet(), "tribune_rewards", R"({"coin":null,"diamond":[],"badge":"75","xp":[-1,5]})"));
    EXPECT_EQ(Coin(), (V{500, 500, 500}));
    EXPECT_EQ(Diamond(), (V{1, 1, 1}));
    EXPECT_EQ(Badge(), (V{50, 50, 50}));
    EXPECT_EQ(XP(), (V{10, 20, 20}));
    EXPECT_EQ(WarningsNaming("tribune_rewards"), 2u);

    // A member that does not parse stops the members after it, in the order coin, diamond, badge, xp.
    world.logs().Clear();
    // The text lists xp first, but the members are taken in their fixed order. Coin and diamond
    // are applied, then badge fails at "x" and keeps 50 without taking its leading 1, and xp is
    // not reached although [9] is sound.
    Apply(With(Quiet(), "tribune_rewards", R"({"xp":[9],"coin":[7,8],"badge":[1,"x"],"diamond":[3]})"));
    EXPECT_EQ(Coin(), (V{7, 8, 8}));
    EXPECT_EQ(Diamond(), (V{3, 3, 3}));
    EXPECT_EQ(Badge(), (V{50, 50, 50}));
    EXPECT_EQ(XP(), (V{10, 20, 20}));
    // Must stop the test if it fails, because the next lines index the first error.
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("[GameManager] tribune_rewards JSON parse failed: "), std::string::npos);
    EXPECT_NE(Errors()[0].find(". Default değerler kullanılıyor."), std::string::npos);

    // Here the whole text is unusable and not just one member. Coin still reads 7, 8, 8 from the
    // last table and not the built-in 100, 120, 300. The report goes out as an error, so Errors()
    // is counted and not the warnings.
    for (const char* kept : {"[1,2]", "{coin"}) {
        world.logs().Clear();
        Apply(With(Quiet(), "tribune_rewards", kept));
        EXPECT_EQ(Coin(), (V{7, 8, 8}));
        EXPECT_EQ(Errors().size(), 1u) << kept;
    }
}

TEST_F(RemoteConfigTest, AfterTheTribuneRowTheTribuneButtonAndEverySpinnerGateRefresh) {
    // Set before the Apply, because the refresh that runs inside it compares this level with the
    // new limits.
    DataModel::CurrentLevel().SetValue(4);
    Apply(With(With(Quiet(), "tribune_show_level", "5"), "lucky_spinner_show_level", "3"));
    EXPECT_TRUE(tribuneLock->activeSelf());  // 4 < 5: locked
    // The label shows the limit plus one, so 5 reads as 6.
    EXPECT_EQ(tribuneLevelText->text(), "Lvl. 6");
    for (int i = 0; i < 2; ++i) {  // the inactive gate too
        EXPECT_TRUE(gateContent[i]->activeSelf()) << i;
        EXPECT_FALSE(gateLock[i]->activeSelf()) << i;
    }

    // Both results are reversed to show that the refresh can lock as well as unlock. The tribune
    // limit now equals the level, and 4 against 4 is already open; the spinner limit of 9 lies
    // above it, so both gates lock.
    Apply(With(With(Quiet(), "tribune_show_level", "4"), "lucky_spinner_show_level", "9"));
    EXPECT_FALSE(tribuneLock->activeSelf());
    for (int i = 0; i < 2; ++i) {
        EXPECT_FALSE(gateContent[i]->activeSelf()) << i;
        EXPECT_TRUE(gateLock[i]->activeSelf()) << i;
    }
}

TEST_F(RemoteConfigTest, FenceAndIslandTablesAreReplacedOnlyInTheShapeTheirReadersNeed) {
    std::string fence = "[";
    // Gives each of the fourteen rows its own numbers, the last one running from 60 to 73, so a
    // lost or swapped row would show. The text 60 occurs once, in the first row, which lets the
    // replacements below find it.
    for (int row = 0; row < 14; ++row) fence += fmt::format("{}[{},{},{},{},{}]", row ? "," : "", row + 1, row + 2, row + 3, row + 4, 60 + row);
    fence += "]";
    Apply(With(Quiet(), "fence_level_datas", fence));
    const auto fenceRows = Rows(DataModel::FenceLevelDatas().Value());
    ASSERT_EQ(fenceRows.size(), 14u);
    EXPECT_EQ(fenceRows[13], (std::vector<int32_t>{14, 15, 16, 17, 73}));

    // Cuts the text before the last row begins and closes the list again. All thirteen remaining
    // rows are sound, so the count alone is what gets this table refused.
    const std::string thirteen = fence.substr(0, fence.rfind(",[")) + "]";
    for (const char* kept : {"[[1,2,3,4,5]]", "[]", "", "null"}) {
        SCOPED_TRACE(kept);
        world.logs().Clear();
        Apply(With(Quiet(), "fence_level_datas", kept));
        EXPECT_EQ(Rows(DataModel::FenceLevelDatas().Value()), fenceRows);
        EXPECT_EQ(WarningsNaming("fence_level_datas"), 1u);
    }
    // The HUD shows twice a distance: one past half the int range would overflow there.
    for (const std::string& kept : {thirteen, std::string(fence).replace(fence.find("60"), 2, "0"),
                                    std::string(fence).replace(fence.find("60"), 2, "2147483647"),
                                    std::string(fence).replace(fence.find("60"), 2, "1073741824")}) {
        world.logs().Clear();
        // 1073741824 doubled is 2147483648, one more than an int32 can hold, while 1073741823
        // doubles to 2147483646 and is accepted at the end of this test. At the other end a
        // distance of 0 is refused.
        Apply(With(Quiet(), "fence_level_datas", kept));
        EXPECT_EQ(Rows(DataModel::FenceLevelDatas().Value()), fenceRows) << kept;
        EXPECT_EQ(WarningsNaming("fence_level_datas"), 1u);
    }

    const std::string five = R"([{"rewardType":1,"amount":10},{"rewardType":0,"amount":1},{"rewardType":2,"amount":3},)"
                             R"({"rewardType":1,"amount":20},{"rewardType":0,"amount":2}])";
    // Two rows are enough for this table, unlike the fence distances, where thirteen are refused.
    // In the second row the third reward has type 2, read back as Badge, and the fourth has amount
    // 20.
    Apply(With(Quiet(), "fence_level_rewards", "[" + five + "," + five + "]"));
    ASSERT_EQ(DataModel::FenceRewardsList().size(), 2u);
    EXPECT_EQ((*DataModel::FenceRewardsList()[1].fenceRewards)[2].rewardType, FenceRewardType::Badge);
    EXPECT_EQ((*DataModel::FenceRewardsList()[1].fenceRewards)[3].amount, 20);
    // The last three texts are derived from `five`. The substr call takes the first object alone,
    // which gives a row of one reward. The first ":2," is the type of the third reward and becomes
    // 3, an unknown type. The first ":10" is the amount of the first reward and becomes -1.
    for (const std::string& kept : {std::string("[]"), std::string("null"), std::string(""), "[[" + five.substr(1, five.find('}')) + "]]",
                                    "[" + std::string(five).replace(five.find(":2,"), 3, ":3,") + "]",
                                    "[" + std::string(five).replace(five.find(":10"), 3, ":-1") + "]"}) {
        SCOPED_TRACE(kept);
        world.logs().Clear();
        Apply(With(Quiet(), "fence_level_rewards", kept));
        EXPECT_EQ(DataModel::FenceRewardsList().size(), 2u);
        EXPECT_EQ(WarningsNaming("fence_level_rewards"), 1u);
    }
    world.logs().Clear();
    // A type written as text fails while the JSON is being read, so it is reported as an error
    // carrying the parse message, where the unusable tables above gave a warning. The two stored
    // rows stay either way.
    Apply(With(Quiet(), "fence_level_rewards", R"([[{"rewardType":"gold"}]])"));
    EXPECT_EQ(DataModel::FenceRewardsList().size(), 2u);
    ASSERT_EQ(Errors().size(), 1u);
    EXPECT_NE(Errors()[0].find("JSON Parse Hatası: "), std::string::npos);

    // Six islands of five areas at least; every price at least one badge.
    Apply(With(Quiet(), "island_building_datas", "[[1,2,3,4,5,6],[7,7,7,7,7],[8,8,8,8,8],[9,9,9,9,9],[10,10,10,10,10],[11,11,11,11,11]]"));
    const auto islands = Rows(DataModel::IslandAreaPrices().Value());
    ASSERT_EQ(islands.size(), 6u);
    // Five prices are the minimum and not the exact size: the sixth price of this island is kept.
    EXPECT_EQ(islands[0], (std::vector<int32_t>{1, 2, 3, 4, 5, 6}));
    // In turn: one island too few, an island one price short, a price of 0, and two prices that
    // are too large. Five times 429496730 is 2147483650, past the int32 limit of 2147483647,
    // whereas five times 429496729 is 2147483645 and fits.
    for (const char* kept : {"[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5]]",
                             "[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4]]",
                             "[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,0]]",
                             // An island's five prices are summed: a fifth of the int range at most.
                             "[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,2147483647]]",
                             "[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,429496730]]", "", "null"}) {
        SCOPED_TRACE(kept);
        world.logs().Clear();
        Apply(With(Quiet(), "island_building_datas", kept));
        EXPECT_EQ(Rows(DataModel::IslandAreaPrices().Value()), islands);
        EXPECT_EQ(WarningsNaming("island_building_datas"), 1u);
    }
    // The largest values each use can take are taken.
    std::string widest = "[";
    // Pins both limits from the accepting side: the distance and the price used from here on are
    // each exactly one below a value refused above.
    for (int row = 0; row < 14; ++row) widest += fmt::format("{}[1,2,3,4,1073741823]", row ? "," : "");
    Apply(With(Quiet(), "fence_level_datas", widest + "]"));
    EXPECT_EQ(Rows(DataModel::FenceLevelDatas().Value())[0][4], 1073741823);
    Apply(With(Quiet(), "island_building_datas",
               "[[429496729,429496729,429496729,429496729,429496729],[7,7,7,7,7],[8,8,8,8,8],[9,9,9,9,9],[10,10,10,10,10],[11,11,11,11,11]]"));
    EXPECT_EQ(Rows(DataModel::IslandAreaPrices().Value())[0][4], 429496729);
}

TEST_F(RemoteConfigTest, TheCrossPromotionButtonShowsFromItsLevelAndOnlyWithALink) {
    std::vector<std::string> opened;
    // Collects the addresses, so that a click can be judged by what it asked to open.
    engine::Application::SetUrlHandler([&](const std::string& url) { opened.push_back(url); });

    // No link yet (none stored, the remote one refused): never shown, never opened.
    Apply(With(With(Quiet(), "crosspromo_showlevel", "0"), "crosspromo_link", ""));
    // The level condition is met, 0 against 0, so the missing link alone hides the button. The
    // click method is then called directly to show that it does nothing without a link, even when
    // the button's visibility is bypassed.
    EXPECT_FALSE(crossPromoButton->activeSelf());
    mainPage->OnCrossPromoBtnClick();
    EXPECT_TRUE(opened.empty());

    // The base set supplies a link this time, so only the level holds the button back: 0 is below
    // 2.
    Apply(With(Quiet(), "crosspromo_showlevel", "2"));
    EXPECT_FALSE(crossPromoButton->activeSelf());  // CurrentLevel 0
    DataModel::CurrentLevel().SetValue(2);
    // Applied once more so that visibility is worked out with the new level. Reaching the limit is
    // enough, 2 against 2.
    Apply(With(Quiet(), "crosspromo_showlevel", "2"));
    EXPECT_TRUE(crossPromoButton->activeSelf());
    mainPage->OnCrossPromoBtnClick();
    // One address in all, so the earlier click without a link added nothing.
    EXPECT_EQ(opened, (std::vector<std::string>{Shipped()["crosspromo_link"]}));
}

// ---- analytics and the version lists ----------------------------------------------------------------

TEST_F(RemoteConfigTest, VersionListsAreTrimmedForAnalyticsAndTakenAsWrittenForTheBuildSwitches) {
    // This version appears in all three lists, with a space before it in the first two. The
    // analytics list trims its entries, so it matches and analytics stays off. The ad list
    // compares them as written and does not match. The cheat list has no space there and matches.
    SetAppVersion("1.3.0");
    Values values = Shipped();
    values["amplitute_vers"] = "1.2.0, 1.3.0";
    values["ad_deactive_builds_android"] = "1.2.0, 1.3.0";
    values["cheat_deactive_builds_android"] = "1.3.0,1.4.0";
    Apply(values);
    EXPECT_FALSE(AmplitudeManager::isInit());
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_FALSE(DataModel::IsAdDeactiveActive().Value());  // " 1.3.0" is not "1.3.0"
    EXPECT_TRUE(DataModel::CheatPanel().Value());

    // Without the keys the build lists are empty.
    Apply(Without(Without(values, "ad_deactive_builds_android"), "cheat_deactive_builds_android"));
    // The panel was on after the previous Apply, so a missing key resets this flag, unlike the
    // scalar rows, where a missing key keeps the old value.
    EXPECT_FALSE(DataModel::CheatPanel().Value());
    // The same two versions without the space: the entry now equals the running version as
    // written.
    values["ad_deactive_builds_android"] = "1.2.0,1.3.0";
    Apply(values);
    EXPECT_TRUE(DataModel::IsAdDeactiveActive().Value());
}

TEST_F(RemoteConfigTest, AnalyticsStartsWithTheRemoteKeyAndReportsTheSession) {
    SetAppVersion("1.3.0");
    // The list names a version other than the running one, so analytics is not held back and
    // starts with the key from the same configuration.
    Apply(With(With(Shipped(), "amplitute_vers", "1.2.0"), "ABTestGroup", "B"));
    ASSERT_TRUE(AmplitudeManager::isInit());
    EXPECT_EQ(analytics->InitKey(), Shipped()["amplitude_key"]);

    const auto& events = analytics->Events();
    // Without a step the first event of that name is returned. With one, the property is
    // dereferenced unchecked, so events searched that way must carry bootstrap_step_nb; testing
    // the name first keeps other events out of that comparison. The result points into the
    // client's own event list and is not a copy.
    auto find = [&](const std::string& name, int32_t step = -1) -> const sdk::analytics::LocalAnalyticsClient::Event* {
        for (const auto& e : events)
            if (e.name == name && (step < 0 || *e.properties.Find("bootstrap_step_nb") == sdk::analytics::EventValue(step))) return &e;
        return nullptr;
    };
    const auto* session = find("SessionStart");
    ASSERT_NE(session, nullptr);
    // Compares the complete set of properties, so an extra one would fail as well. The session id
    // is text, not a number.
    EXPECT_EQ(session->properties, (AmplitudeManager::Params{{"first_daily_session", true}, {"session_id", "4242"}}));
    const auto* config = find("Bootstrap", 1);
    ASSERT_NE(config, nullptr);
    EXPECT_EQ(*config->properties.Find("bootstrap_step_name"), sdk::analytics::EventValue("get_sdk_config"));
    EXPECT_NE(find("Bootstrap", 4), nullptr);  // pass_menu_completed: CurrentLevel 0
    EXPECT_EQ(analytics->LastUserProperty("app_version"), sdk::analytics::UserPropertyValue(std::string("1.3.0")));
    EXPECT_EQ(analytics->LastUserProperty("ab_test_group"), sdk::analytics::UserPropertyValue(std::string("B")));
    // The vendor calls, watched in order, then the level manager of the last step.
    const auto calls = WatchedCalls();
    // The full sequence is compared, so an added, missing or swapped call fails. After a failed
    // fetch only the last of these entries is expected, as checked further down.
    const std::vector<std::string> expected = {"GameManager_InitSDK", "GameManager_Init", "GameManager_FetchVariants",
                                               "GameManager_RoadmapPresenter_Setup", "GameManager-LevelManager_INIT"};
    EXPECT_EQ(calls, expected);
}

TEST_F(RemoteConfigTest, WithoutAnAnalyticsKeyAnalyticsStaysOffAndTheOtherRowsGoOn) {
    // Empty and blank keys are treated alike. Sending ads_time in the same configuration, with 44
    // read back, shows that the refused key does not end the run for the other rows.
    for (const char* key : {"", "  "}) {
        world.logs().Clear();
        Apply(With(With(Shipped(), "amplitude_key", key), "ads_time", "44"));
        EXPECT_FALSE(AmplitudeManager::isInit());
        EXPECT_EQ(WarningsNaming("amplitude_key"), 1u);
        EXPECT_EQ(DataModel::AdsTime().Value(), 44.0f);
    }
    world.logs().Clear();
    // Leaving the key out ends in the same state as a blank one: analytics off and one warning.
    Apply(Without(Shipped(), "amplitude_key"));
    EXPECT_FALSE(AmplitudeManager::isInit());
    EXPECT_EQ(WarningsNaming("amplitude_key"), 1u);
}

// ---- the whole callback --------------------------------------------------------------------------

TEST_F(RemoteConfigTest, TheShippedConfigurationAppliesEveryRowWithoutAWarning) {
    const ZeltaSDK::RemoteConfigResponse response = StartRemoteConfig();  // served by the stand-in
    ASSERT_TRUE(response.isSuccess);
    // Drops whatever starting the service logged, so that only the handling of the response is
    // judged.
    world.logs().Clear();
    game->SetFirebaseRemoteConfigDatas(response);
    EXPECT_TRUE(Warnings().empty()) << Warnings().front();
    EXPECT_TRUE(Errors().empty()) << Errors().front();

    // A quiet log alone would not prove that anything was applied, so the checks from here on
    // sample results from different kinds of row: tool locks, calendar, fence and tribune rewards,
    // spinner, cross-promotion, level order and the first screen.
    EXPECT_TRUE(AmplitudeManager::isInit());
    EXPECT_EQ(game->GetVideoButtonState(GameManager::VID_DETECTOR)->leveltoActive, 4);
    EXPECT_EQ(game->DailyRewards().size(), 7u);
    EXPECT_EQ(DataModel::FenceRewardsList().size(), 14u);
    EXPECT_EQ(Ints(TribuneUIDataModel::TribuneBadgeRewards().Value()), (std::vector<int32_t>{50, 60, 75}));
    EXPECT_FALSE(LuckySpinnerRemoteOverrides::TableJson.empty());
    EXPECT_EQ(LuckySpinnerRemoteOverrides::CooldownHours, std::optional<float>(24.0f));
    EXPECT_FALSE(mainPage->CrossPromoLink().empty());
    EXPECT_EQ(levels->levelOrder.size(), 53u);
    EXPECT_TRUE(homeLayout->activeSelf());
}

TEST_F(RemoteConfigTest, AFailedFetchAppliesNothingAndStillShowsTheFirstScreen) {
    // Leaves recognisable values behind, such as a calendar of one day, so that both a reset and a
    // replacement by the failed fetch would be noticed.
    Apply(With(With(With(Quiet(), "ads_time", "44"), "link_discord", "https://discord.gg/zelta"), "daily_reward",
               R"([{"rewardType":1,"rewardAmount":3}])"));
    // Hidden by hand so that finding it active later proves the callback's last step ran. The end
    // of each pass hides it again for the same reason.
    homeLayout->SetActive(false);

    // The failure is tried in two ways: handed to the callback directly, then produced by the
    // scripted service, so that a real failed response is handled like the made-up one.
    for (bool throughTheStandIn : {false, true}) {
        SCOPED_TRACE(throughTheStandIn);
        std::optional<ZeltaSDK::RemoteConfigResponse> response;
        if (throughTheStandIn) {
            // The task completes as Succeeded while the outcome is Error. The response must still
            // come back with isSuccess false.
            remote->ScriptFetch({services_test::LocalRemoteConfigService::FetchScript::Outcome::Error,
                                 engine::TaskStatus::Succeeded, {}, 0});
            response = StartRemoteConfig();
            ASSERT_FALSE(response->isSuccess);
        }
        world.logs().Clear();
        // The list of watched calls keeps growing across passes, so its length is noted and only
        // the calls added afterwards are compared.
        const size_t watchedBefore = WatchedCalls().size();
        if (response)
            game->SetFirebaseRemoteConfigDatas(*response);
        else
            ApplyFailed();

        // A failed fetch is reported once as a whole, not once for each row that went without a
        // value.
        EXPECT_EQ(Warnings().size(), 1u);
        EXPECT_EQ(DataModel::AdsTime().Value(), 44.0f);
        EXPECT_EQ(DataModel::DiscordLink().Value(), "https://discord.gg/zelta");
        ASSERT_EQ(game->DailyRewards().size(), 1u);
        EXPECT_FALSE(AmplitudeManager::isInit());
        // The last step only: the home layout, then the level manager (no roadmap set-up).
        EXPECT_TRUE(homeLayout->activeSelf());
        const auto watched = WatchedCalls();
        EXPECT_EQ(std::vector<std::string>(watched.begin() + static_cast<std::ptrdiff_t>(watchedBefore), watched.end()),
                  (std::vector<std::string>{"GameManager-LevelManager_INIT"}));
        homeLayout->SetActive(false);
    }
}

TEST_F(RemoteConfigTest, EveryRowUnusableAtOnceKeepsEveryTargetAndEachIsReportedOnItsOwn) {
    Apply(Quiet());
    // References taken from a sound run. The lists are copies, so a row that altered the store
    // could not alter what it is compared with.
    const float adsTime = DataModel::AdsTime().Value();
    const std::string discord = DataModel::DiscordLink().Value();
    const auto rankXPs = Ints(DataModel::RankXPs().Value());
    const auto fence = Rows(DataModel::FenceLevelDatas().Value());

    Values broken;
    for (const auto& [key, value] : Quiet()) broken[key] = "{";  // neither a number, a flag, an address nor JSON
    // This row takes a list of versions, and naming the running one keeps analytics off for the
    // run.
    broken["amplitute_vers"] = engine::Application::version();
    homeLayout->SetActive(false);
    world.logs().Clear();
    Apply(broken);

    EXPECT_EQ(DataModel::AdsTime().Value(), adsTime);
    EXPECT_EQ(DataModel::DiscordLink().Value(), discord);
    EXPECT_EQ(Ints(DataModel::RankXPs().Value()), rankXPs);
    EXPECT_EQ(Rows(DataModel::FenceLevelDatas().Value()), fence);
    // Every checked key reports itself (the level order names each bad item itself).
    for (const auto& [key, value] : broken) {
        // These keys are left out because one warning with their name is not what "{" leads to.
        // The tribune and fence reward rows, for example, report unreadable JSON as an error, and
        // amplitute_vers was given a usable value above.
        if (key == "amplitute_vers" || key == "amplitude_key" || key == "ABTestGroup" || key == "cheat_password" || key == "ad_deactive_builds_android" ||
            key == "cheat_deactive_builds_android" || key == "roadmap_level_arrange" || key == "tribune_rewards" ||
            key == "fence_level_rewards")
            continue;
        EXPECT_EQ(WarningsNaming(key), 1u) << key;
    }
    // The last step is reached even when the rows before it were refused, so the player still gets
    // the first screen.
    EXPECT_TRUE(homeLayout->activeSelf());
}

TEST_F(RemoteConfigTest, PersistedRowsAreReadBackByTheNextRun) {
    // The values are picked so that a read-back can be told from the shipped state: a gold reward
    // of 175 and not 150, and a final fence row of nines after thirteen identical rows, which
    // index 13 picks out.
    Values values = Quiet();
    values["ads_time"] = "41";
    values["noti_target_hour"] = "7";
    values["cheat_password"] = "Owl Cap-77";
    values["link_instagram"] = "https://www.instagram.com/zelta";
    values["is_bomb_free"] = "true";
    values["race_showlevel"] = "8";
    values["tribune_rewards"] = R"({"coin":[11,12]})";
    values["game_economy"] = R"({"successGoldReward":175,"successDiamondReward":1,"successXPReward":10,)"
                             R"("rankXPTargets":[0,40,60,80,100,120,140,180,200,250,300,350,400]})";
    values["captain_showplace"] = R"({"crimeboard":false})";
    values["fence_level_datas"] = "[[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],"
                                  "[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[1,2,3,4,5],[9,9,9,9,9]]";
    values["island_building_datas"] = "[[3,3,3,3,3],[4,4,4,4,4],[5,5,5,5,5],[6,6,6,6,6],[7,7,7,7,7],[8,8,8,8,8]]";
    values["Island_Building_Complete_Cup_Amount"] = "6";
    Apply(values);

    // Everything below is read after the store has been opened again, so it shows what was saved
    // and not what the callback left in memory.
    ReopenStore();
    EXPECT_EQ(DataModel::AdsTime().Value(), 41.0f);
    EXPECT_EQ(DataModel::NotiTargetHour().Value(), 7);
    EXPECT_TRUE(ZeltaSDK::CheatPasswordHash::Matches("Owl Cap-77", DataModel::CheatPassword().Value()));
    // Only the hash is kept: the typed text still matches it but must not occur inside it.
    EXPECT_EQ(DataModel::CheatPassword().Value().find("Owl Cap-77"), std::string::npos);
    EXPECT_EQ(DataModel::InstagramLink().Value(), "https://www.instagram.com/zelta");
    EXPECT_TRUE(BombUIDataModel::BusMissionIsFree().Value());
    EXPECT_EQ(RaceEventDataModel::CheckCount().Value(), 8);
    // A list shorter than the built-in one reads the same after the save is read again.
    EXPECT_EQ(Coin(), (V{11, 12, 12}));
    EXPECT_EQ(DataModel::SuccessGoldReward().Value(), 175);
    EXPECT_EQ(Ints(DataModel::RankXPs().Value()),
              (std::vector<int32_t>{0, 40, 60, 80, 100, 120, 140, 180, 200, 250, 300, 350, 400}));
    // Sent as false and stored as true, because a remote false marks the line as shown.
    EXPECT_TRUE(DataModel::IsCaptainShowedCrimeboard().Value());
    EXPECT_EQ(Rows(DataModel::FenceLevelDatas().Value())[13], (std::vector<int32_t>{9, 9, 9, 9, 9}));
    EXPECT_EQ(Rows(DataModel::IslandAreaPrices().Value())[5], (std::vector<int32_t>{8, 8, 8, 8, 8}));
    EXPECT_EQ(DataModel::IslandBuildingCompleteCupAmount().Value(), 6);
}

}  // namespace
