/*
 * Drives the analytics facade from first initialisation to the written log and checks what reaches
 * the local client. InitSDK opens the way to the client: calls made earlier leave no trace there,
 * and the first run of an install also sends a fixed set of base user properties. Stored data
 * outlives Restart(), which is how the tests tell a first run from a later one. A second route
 * mirrors events to the remote config service and depends on a successful fetch instead of on
 * InitSDK.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/objects/GameObject.h"
#include "progression/RankManager.h"
#include "services/ServicesFixture.h"

using namespace services_test;
using sdk::analytics::UserPropertyValue;
using ZeltaSDK::DataModel;
using Property = std::pair<std::string, UserPropertyValue>;

namespace {

// Copies names and values into plain pairs and keeps their order, so that one comparison also
// catches a property that is sent twice or out of turn.
std::vector<Property> Properties(const LocalAnalyticsClient& client) {
    std::vector<Property> out;
    for (const auto& p : client.UserProperties()) out.emplace_back(p.name, p.value);
    return out;
}

using Strings = std::vector<std::string>;

class AmplitudeManagerTest : public ServicesTest {};

TEST_F(AmplitudeManagerTest, TheFirstInitialisationSendsTheBasePropertiesOnceInOrder) {
    // An empty nickname is reported as YOU in player_name.
    DataModel::Nickname().SetValue("");
    DataModel::NumberOfActiveDays().SetValue(3);
    DataModel::TotalSessionCount().SetValue(7);
    DataModel::AvatarIndex().SetValue(2);
    // The equipped dog follows this selection even though the dog isn't owned: equipped_dog
    // becomes shepard_dog while dogs_owned still lists base_labrador_dog alone.
    DataModel::SelectedDog().SetValue(2);
    AmplitudeManager::InitSDK("the-key", "");
    EXPECT_EQ(analytics->InitKey(), "the-key");
    EXPECT_TRUE(analytics->Logging());
    EXPECT_TRUE(analytics->TracksSessionEvents());
    EXPECT_EQ(DataModel::AccountID().Value(), "20260101120000000");
    EXPECT_TRUE(DataModel::UpdatedUserPropertySet_2().Value());
    // Texts are wrapped in std::string because a bare literal is a pointer, which could convert to
    // the bool alternative of the value type.
    const std::vector<Property> expected = {
        {"current_level_number", 0},
        {"current_stadium_level", 0},
        {"current_bus_level", 0},
        {"install_date", std::string("2026-01-01")},
        {"nb_active_days", 3},
        {"total_sessions", 7},
        {"nb_skins_owned", 1},
        {"nb_dogs_owned", 1},
        {"nb_cars_owned", 1},
        {"equipped_skin", std::string("base_male_police")},
        {"equipped_dog", std::string("shepard_dog")},
        {"equipped_car", std::string("base_classic_car")},
        {"skins_owned", Strings{"base_male_police"}},
        {"dogs_owned", Strings{"base_labrador_dog"}},
        {"cars_owned", Strings{"base_classic_car"}},
        {"user_rank", std::string("Officer I")},
        {"player_name", std::string("YOU")},
        {"player_avatar", 2},
        {"player_frame", 0},
        {"ftue_status", false},
        {"first_app_version", std::string("1.0.0")},
        {"account_id", std::string("20260101120000000")},
    };
    EXPECT_EQ(Properties(*analytics), expected);

    // The next run of the same install keeps its account id and sends no base set.
    world.clock().Advance(3600);
    Restart();
    AmplitudeManager::InitSDK("the-key", "");
    EXPECT_TRUE(analytics->UserProperties().empty());
    // The clock has moved on by an hour, so an id made afresh from the current time would not
    // match.
    EXPECT_EQ(DataModel::AccountID().Value(), "20260101120000000");
}

TEST_F(AmplitudeManagerTest, AFailingInventoryStepOfTheBaseSetIsLoggedAndTheRestStillSent) {
    DataModel::SelectedCar().SetValue(99);  // no such car: the inventory properties throw
    DataModel::Nickname().SetValue("Ace");
    AmplitudeManager::InitSDK("k", "");
    // This text in the log shows that the exception was caught inside InitSDK and did not reach
    // the caller.
    EXPECT_TRUE(world.logs().Contains("BUBBLE WRAPPED"));
    EXPECT_FALSE(analytics->LastUserProperty("equipped_car").has_value());
    // The name and the account id come after the inventory in the base set, so their arrival
    // proves that the later steps ran.
    EXPECT_EQ(analytics->LastUserProperty("player_name"), UserPropertyValue(std::string("Ace")));
    EXPECT_EQ(analytics->LastUserProperty("account_id"), UserPropertyValue(std::string("20260101120000000")));
    // Never retried on a later run.
    Restart();
    AmplitudeManager::InitSDK("k", "");
    EXPECT_TRUE(analytics->UserProperties().empty());
}

TEST_F(AmplitudeManagerTest, TheRankNameComesFromTheRankManagerWhenThereIsOne) {
    auto& ranks = world.CreateObject("Ranks").AddComponent<RankManager>();
    // Rank index 1 picks the second entry, Officer II. Without a RankManager the base set reports
    // Officer I.
    ranks.rankData = {{"Officer I", 0}, {"Officer II", 40}};
    DataModel::RankIndex().SetValue(1);
    AmplitudeManager::InitSDK("k", "");
    EXPECT_EQ(analytics->LastUserProperty("user_rank"), UserPropertyValue(std::string("Officer II")));
    // InitSDK has already run, so the count is taken here to look at the new event alone.
    const size_t before = analytics->Events().size();
    AmplitudeManager::SendOperationLevelEvent(true, 0, "Bus", "5", false, "", 0);
    ASSERT_EQ(EventsSince(before).size(), 1u);
    EXPECT_EQ(EventsSince(before)[0].properties.Find("user_rank")->Text(), "Officer II");
}

TEST_F(AmplitudeManagerTest, OperationPlayTimeTotalsStopAtTheLargestValue) {
    AmplitudeManager::InitSDK("k", "");
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    for (const bool swat : {true, false}) {
        SCOPED_TRACE(swat);
        // The swat flag chooses the total: true adds to the stadium time, false to the bus time.
        // The level type stays "Bus" in both rounds and has no say in it.
        auto& total = swat ? ZeltaSDK::DataModel::StadiumTotalPlayTime() : ZeltaSDK::DataModel::BusTotalPlayTime();
        // Ten below the limit plus another kMax would overflow a 32-bit integer, so the sum has to
        // stop at kMax. The ordinary case further down adds up as usual: 100 + 20 = 120.
        total.SetValue(kMax - 10);
        // A level time clamped to the largest value (its stored start far back) must not wrap the total.
        AmplitudeManager::SendOperationLevelEvent(false, 0, "Bus", "5", swat, "Win", kMax);
        EXPECT_EQ(total.Value(), kMax);
        total.SetValue(100);
        AmplitudeManager::SendOperationLevelEvent(false, 0, "Bus", "5", swat, "Win", 20);
        EXPECT_EQ(total.Value(), 120);
    }
}

TEST_F(AmplitudeManagerTest, EverythingBeforeInitialisationIsDroppedWithoutATrace) {
    AmplitudeManager::SetUserProperty("total_sessions", 1);
    AmplitudeManager::SendAmplitudeEvent("SessionStart", {{"session_id", "1"}});
    AmplitudeManager::SendResourceChangeEvent("coin", 5, 5, "rv_watch");
    AmplitudeManager::SendBoostrapEvent(2, "intiliaze_sdk", 0.5f);
    AmplitudeManager::OnEndSession();
    EXPECT_TRUE(analytics->Calls().empty());
    AmplitudeManager::InitSDK("k", "");
    // InitSDK sends properties of its own, so the count starts after it. A growth of exactly one
    // then shows that the total_sessions value set before initialisation was not queued and
    // replayed.
    const size_t properties = analytics->UserProperties().size();
    AmplitudeManager::SetUserProperty("total_sessions", 2);
    AmplitudeManager::OnEndSession();
    EXPECT_EQ(analytics->UserProperties().size(), properties + 1);
    // Ending the session reaches the client as an upload request, and it is the last call made.
    EXPECT_EQ(analytics->Calls().back().kind, LocalAnalyticsClient::Call::Kind::UploadEvents);
}

TEST_F(AmplitudeManagerTest, TheVendorMirrorFollowsTheFetchAloneAndKeepsTheLevelNumberAsPassed) {
    using sdk::remoteconfig::Parameter;
    // Before the fetch has succeeded nothing is mirrored.
    AmplitudeManager::SendMiniGameEvent(true, "StreetCop", 0, "", 0);
    // The successful fetch opens the mirror. The mini-game start sent just before it must not turn
    // up later, which is why the expected list begins with LevelStart.
    EXPECT_TRUE(StartRemoteConfig().isSuccess);
    // A build whose analytics stays off still mirrors once the fetch has succeeded.
    AmplitudeManager::SendLevelEvent(true, 0, "StreetCop", "7", "Officer I", "", "normal", 0);
    AmplitudeManager::SendLevelEvent(false, 0, "StreetCop", "7", "Officer I", "win", "normal", 95);
    AmplitudeManager::SendMiniGameEvent(true, "StreetCop", 0, "", 0);
    AmplitudeManager::SendMiniGameEvent(false, "StreetCop", 0, "lost", 95);
    DataModel::GoldCount().SetValue(0);
    AmplitudeManager::SendResourceChangeEvent("coin", -50, 0, "pull_over_spike_gold");
    AmplitudeManager::SendDailyRewardEvent(true, DailyReward::RewardType::Robocop);
    using E = LocalRemoteConfigService::LoggedEvent;
    // Level events are mirrored with the number as passed, here 0, whereas mini-game events add
    // one and show 1. A level start has no result yet, so the empty text is mirrored as X; the end
    // carries "win". For the daily reward, true means claimed.
    const std::vector<E> expected = {
        {"LevelStart", {{"level_number", 0}, {"level_type", "StreetCop"}, {"user_rank", "Officer I"}, {"game_mode", "normal"},
                        {"result", "X"}, {"level_time", 0}}},
        {"LevelEnd", {{"level_number", 0}, {"level_type", "StreetCop"}, {"user_rank", "Officer I"}, {"game_mode", "normal"},
                      {"result", "win"}, {"level_time", 95}}},
        {"MiniGameStart", {{"minigame_name", "StreetCop"}, {"level_number", 1}}},
        {"MiniGameEnd", {{"minigame_name", "StreetCop"}, {"level_number", 1}, {"result", "lost"}, {"play_time", 95}}},
        {"ResourceChange", {{"resource_name", "coin"}, {"change_amount", -50}, {"balance", 0}, {"context", "pull_over_spike_gold"}}},
        {"DAILYREWARD", {{"item_type", "Robocop"}, {"status", "claimed"}}},
    };
    EXPECT_EQ(remote->LoggedEvents(), expected);
    // InitSDK was not called in this test, so the analytics client has to stay empty while the
    // mirror fills.
    EXPECT_TRUE(analytics->Events().empty());
    EXPECT_TRUE(analytics->UserProperties().empty());  // the resource balances included
}

TEST_F(AmplitudeManagerTest, AnalyticsJsonlHoldsEveryRecordedEventAndPropertyInOrder) {
    AmplitudeManager::InitSDK("k", "");
    AmplitudeManager::SendSessionEvent("SessionStart", {{"first_daily_session", true}, {"session_id", "4242"}});
    AmplitudeManager::SendLevelEvent(true, 0, "StreetCop", "7", "Officer I", "", "normal", 0);
    // The file is read while the client is still alive, so each record must already be on disk
    // when the call that made it returns.
    std::ifstream in(world.dataDir() / LocalAnalyticsClient::kFileName);
    std::vector<nlohmann::ordered_json> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(nlohmann::ordered_json::parse(line));
    const size_t recorded = analytics->Events().size() + analytics->UserProperties().size();
    // Each event and each property takes one line. A line too many or too few stops the test here,
    // before the lists are indexed.
    ASSERT_EQ(lines.size(), recorded);
    // Events and properties share the file but are kept in two lists. One cursor for each list
    // checks the order within its kind, however the lines are mixed.
    size_t event = 0, property = 0;
    for (const auto& line : lines) {
        if (line["type"] == "event") {
            EXPECT_EQ(line["name"], analytics->Events()[event++].name);
        } else {
            EXPECT_EQ(line["type"], "user_property");
            EXPECT_EQ(line["name"], analytics->UserProperties()[property++].name);
        }
    }
    // The level start also updates user properties. Its own event is written after them, so it is
    // the last line, with level 0 reported as 1.
    EXPECT_EQ(lines.back()["properties"]["level_number"], 1);
}

}  // namespace
