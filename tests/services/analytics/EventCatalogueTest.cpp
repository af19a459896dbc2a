/*
 * Pins down the name and parameters of the events that the analytics facade builds, together with
 * the user properties and stored totals that change along with them. The fixture initialises
 * analytics and picks a fixed outfit, and Run() captures what a single call adds to the client's
 * event list. Events are compared as name and parameter pairs, mostly through one table of calls
 * and expected results. The remaining tests follow state that lasts from call to call: frame-rate
 * sampling, play-time totals and the closing of the tutorial funnel.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/IslandDataModel.h"
#include "persistence/ShooterUIDataModel.h"
#include "services/ServicesFixture.h"
#include "services/telemetry/FpsCounter.h"

using namespace services_test;
using sdk::analytics::UserPropertyValue;
using ZeltaSDK::DataModel;
using Params = AmplitudeManager::Params;

namespace {

// A copy of one recorded event, reduced to what the tests compare.
struct Sent {
    std::string name;
    Params params;
};

// GoogleTest finds this function through the namespace of Sent and uses it in failure messages, so
// it must stay beside the type. Printing the kind of each value tells the number 1 from the text
// "1", which would look the same otherwise.
void PrintTo(const Sent& s, std::ostream* os) {
    *os << s.name << " {";
    for (const auto& [k, v] : s.params) {
        *os << " " << k << ":" << v.KindName() << "=";
        std::visit([&](const auto& x) { *os << x; }, v.Get());
    }
    *os << " }";
}
// EXPECT_EQ on vectors of Sent needs this operator.
bool operator==(const Sent& a, const Sent& b) { return a.name == b.name && a.params == b.params; }

class EventCatalogueTest : public ServicesTest {
protected:
    EventCatalogueTest() {
        AmplitudeManager::InitSDK("k", "");
        // These indices supply the outfit in the level events: character 10 is mertle_referee, dog
        // 2 is shepard_dog and car 5 is batman_car.
        DataModel::SelectedCharacter().SetValue(10);
        DataModel::SelectedDog().SetValue(2);
        DataModel::SelectedCar().SetValue(5);
    }
    // Notes the event count, makes the call and copies what was added since. Events from setup or
    // from earlier calls stay out of the result, and a call that sends nothing gives an empty
    // vector.
    std::vector<Sent> Run(const std::function<void()>& send) {
        const size_t before = analytics->Events().size();
        send();
        std::vector<Sent> out;
        for (const auto& e : EventsSince(before)) out.push_back({e.name, e.properties});
        return out;
    }
};

// Every event the facade builds: its name, and its parameters with their order and types.
TEST_F(EventCatalogueTest, EveryBuilderSendsItsEventWithTheCatalogueParameters) {
    // The recorder is in the scene from the start, but no frame is stepped in this test, so it has
    // nothing to report.
    auto& recorder = world.CreateObject("Fps").AddComponent<FpsCounter>();
    // The levels in the table are passed as 0 and reported as 1, since level_number is the index
    // plus one.
    const Params level{{"level_id", "7"},          {"level_number", 1},
                       {"level_type", "StreetCop"}, {"user_rank", "Officer I"},
                       {"game_mode", "normal"},     {"equipped_skin", "mertle_referee"},
                       {"equipped_dog", "shepard_dog"}, {"equipped_car", "batman_car"}};
    // Takes the parameters by value, so the shared base set stays unchanged for the other rows.
    auto withTime = [](Params p, int32_t t) {
        p.Set("level_time", t);
        return p;
    };
    // Nothing sampled yet: the frame-rate fields are left out.
    auto endOf = [](Params p, const char* result) {
        p.Set("result", result);
        return p;
    };
    // Operation events have the same fields as level events, so the bus set starts from a copy and
    // overwrites what differs. Mission index 3 becomes level_number 4. No RankManager is added to
    // this scene, and the rank is then sent as "-".
    Params bus = withTime(level, 95);
    bus.Set("level_id", "12");
    bus.Set("level_number", 4);
    bus.Set("level_type", "Bus");
    bus.Set("user_rank", "-");
    bus.Set("game_mode", "bus");
    // The stadium set differs from the bus set in level type and game mode alone.
    Params stadium = bus;
    stadium.Set("level_type", "Stadium");
    stadium.Set("game_mode", "stadium");

    // The expected part is a list so that a row can also state that its call sends nothing.
    struct Row {
        const char* what;
        std::function<void()> send;
        std::vector<Sent> expected;
    };
    // The rows share one fixture and run from top to bottom. The bus row counts on the level end
    // before it to have stopped the recorder, so moving rows can change what they test. Several
    // values are sent as text although they look like flags or numbers: tutorial_end is "FALSE",
    // and race position 2 becomes "2.". A level or operation start leaves out the result, while
    // its level_time is sent as passed, 95 for the stadium start.
    const std::vector<Row> rows = {
        {"level start", [] { AmplitudeManager::SendLevelEvent(true, 0, "StreetCop", "7", "Officer I", "", "normal", 0); },
         {{"LevelStart", withTime(level, 0)}}},
        {"level end with the recorder (no sample yet)",
         [&] {
             // Sampling is switched on but no time passes, so the level end has no average or
             // lowest rate to add.
             recorder.SetFpsRecording(true);
             AmplitudeManager::SendLevelEvent(false, 0, "StreetCop", "7", "Officer I", "win", "normal", 95);
         },
         {{"LevelEnd", endOf(withTime(level, 95), "win")}}},
        {"bus operation end (the recorder stopped at the last level's end)",
         [] { AmplitudeManager::SendOperationLevelEvent(false, 3, "Bus", "12", false, "Win", 95); },
         {{"LevelEnd", endOf(bus, "Win")}}},
        {"stadium operation start",
         [] { AmplitudeManager::SendOperationLevelEvent(true, 3, "Stadium", "12", true, "", 95); },
         {{"LevelStart", stadium}}},
        {"mini-game start", [] { AmplitudeManager::SendMiniGameEvent(true, "StreetCop", 0, "", 0); },
         {{"MiniGameStart", {{"minigame_name", "StreetCop"}, {"level_number", 1}}}}},
        {"mini-game end", [] { AmplitudeManager::SendMiniGameEvent(false, "StreetCop", 4, "lost", 95); },
         {{"MiniGameEnd", {{"minigame_name", "StreetCop"}, {"level_number", 5}, {"result", "lost"}, {"play_time", 95}}}}},
        {"resource change", [] { AmplitudeManager::SendResourceChangeEvent("coin", -50, 0, "pull_over_spike_gold"); },
         {{"ResourceChange", {{"resource_name", "coin"}, {"change_amount", -50}, {"balance", 0}, {"context", "pull_over_spike_gold"}}}}},
        {"funnel step", [] { AmplitudeManager::SendFTUEEvent(1, "Character Selection", 2, "character_select_ok_pressed", true); },
         {{"FTUE", {{"tutorial_nb", 1}, {"tutorial_name", "Character Selection"}, {"tutorial_step_nb", 2},
                    {"tutorial_step_name", "character_select_ok_pressed"}, {"tutorial_end", "FALSE"}}}}},
        {"daily reward used", [] { AmplitudeManager::SendDailyRewardEvent(false, DailyReward::RewardType::TowCar); },
         {{"DAILYREWARD", {{"item_type", "TowCar"}, {"status", "used"}}}}},
        {"bootstrap", [] { AmplitudeManager::SendBoostrapEvent(1, "get_sdk_config", 0.0f); },
         {{"Bootstrap", {{"bootstrap_step_nb", 1}, {"bootstrap_step_name", "get_sdk_config"}, {"duration", 0.0f}}}}},
        {"avatar", [] { AmplitudeManager::AvatarChangeEvents(4, 2); },
         {{"AvatarChange", {{"avatar_name", 4}, {"frame_name", 2}}}}},
        {"name", [] { AmplitudeManager::NameChange("YOU", "Ace"); }, {{"NameChange", {{"old_name", "YOU"}, {"new_name", "Ace"}}}}},
        {"character selection", [] { AmplitudeManager::CharacterSelectionEvent("female", "white"); },
         {{"CharacterSelection", {{"character_gender", "female"}, {"character_skin", "white"}}}}},
        {"inventory", [] { AmplitudeManager::InventoryChangeEvents(10, 2, 5, 3); },
         {{"Inventory", {{"character", "mertle_referee"}, {"dog", "shepard_dog"}, {"car", "batman_car"}}}}},
        {"rank up", [] { AmplitudeManager::RankUpEvent("Officer II"); }, {{"RankUp", {{"Rank", "Officer II"}}}}},
        {"race", [] { AmplitudeManager::RaceEvents("coin", 300, 2); },
         {{"Race", {{"reward_type", "coin"}, {"reward_amount", 300}, {"ranking", "2."}}}}},
        {"island",
         [] {
             ZeltaSDK::IslandDataModel::CurrentIslandIndex().SetValue(3);
             // The call is given the stored item itself, and its value 3 is sent as the text "3".
             AmplitudeManager::IslandEvent(ZeltaSDK::IslandDataModel::CurrentIslandIndex(), "New York", "2/5");
         },
         {{"Island", {{"island_number", "3"}, {"island_name", "New York"}, {"island_progress", "2/5"}}}}},
        {"level special", [] { AmplitudeManager::SendAdSpecialEvent("LevelSpecial", "street_cop", "false"); },
         {{"LevelSpecial", {{"street_cop", "false"}}}}},
        {"caller-built session event",
         [] { AmplitudeManager::SendSessionEvent("ButtonPressed", {{"button_name", "lucky_spinner"}, {"context", "main_menu"}}); },
         {{"ButtonPressed", {{"button_name", "lucky_spinner"}, {"context", "main_menu"}}}}},
        {"wanted poster and daily quest send nothing",
         [] {
             AmplitudeManager::WantedPosterEvent("coin", 10, "Joe", 1, true);
             AmplitudeManager::DailyQuestEvents("coin", 10, "quest");
         },
         {}},
    };
    for (const Row& row : rows) {
        // Names the row in a failure message, since the comparison line is the same for all of
        // them.
        SCOPED_TRACE(row.what);
        EXPECT_EQ(Run(row.send), row.expected);
    }
    EXPECT_FALSE(recorder.isRecorderActive);  // the level end stopped its sampling
}

TEST_F(EventCatalogueTest, ALevelEndSendsTheFrameRatesOnlyWhenTheLevelWasSampled) {
    // Sends one lost level end and returns its parameters. The count is checked with EXPECT
    // because ASSERT cannot be used in a function that returns a value; the fallback to empty
    // parameters keeps a failed count from reading past the end.
    auto lostEnd = [&] {
        const auto sent = Run([] { AmplitudeManager::SendLevelEvent(false, 0, "StreetCop", "7", "Officer I", "lost", "normal", 3); });
        EXPECT_EQ(sent.size(), 1u);
        return sent.empty() ? Params{} : sent[0].params;
    };
    // No recorder in the scene.
    Params end = lostEnd();
    // The result is sent even when there are no frame rates to go with it.
    EXPECT_EQ(end.Find("result")->Text(), "lost");
    EXPECT_EQ(end.Find("average_fps"), nullptr);
    EXPECT_EQ(end.Find("lowest_fps"), nullptr);

    auto& recorder = world.CreateObject("Fps").AddComponent<FpsCounter>();
    // Never started (a level loaded without a recording), then started but ended within its first
    // half second: nothing measured either time.
    EXPECT_EQ(lostEnd().Find("average_fps"), nullptr);
    recorder.SetFpsRecording(true);
    // Twenty frames at 60 frames a second are about a third of a second, which is too short for a
    // first sample.
    world.Step(20);
    end = lostEnd();
    EXPECT_EQ(end.Find("average_fps"), nullptr);
    EXPECT_EQ(end.Find("lowest_fps"), nullptr);

    // One second at 60 frames a second: two samples of 60.
    recorder.SetFpsRecording(true);
    // Samples are taken each half second, so one second gives two of them. Both are 60, which
    // makes the average and the lowest rate equal.
    world.StepSeconds(1.0);
    end = lostEnd();
    // Stops the test when the field is absent, because the next lines dereference the pointer.
    ASSERT_NE(end.Find("average_fps"), nullptr);
    EXPECT_FLOAT_EQ(end.Find("average_fps")->Float(), 60.0f);
    EXPECT_FLOAT_EQ(end.Find("lowest_fps")->Float(), 60.0f);
    // The next level end without a new recording (the tribune's) does not repeat them.
    EXPECT_EQ(lostEnd().Find("average_fps"), nullptr);
}

TEST_F(EventCatalogueTest, LevelAndResourceEventsKeepTheirUserPropertiesCurrent) {
    DataModel::CurrentLevel().SetValue(0);
    // The mission indices are stored from zero and reported from one: 2 becomes stadium level 3,
    // and 4 becomes bus level 5. An ordinary level event refreshes these two as well.
    ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().SetValue(2);
    ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().SetValue(4);
    AmplitudeManager::SendLevelEvent(true, 0, "StreetCop", "7", "Officer I", "", "normal", 0);
    EXPECT_EQ(analytics->LastUserProperty("current_level_number"), UserPropertyValue(1));
    EXPECT_EQ(analytics->LastUserProperty("current_stadium_level"), UserPropertyValue(3));
    EXPECT_EQ(analytics->LastUserProperty("current_bus_level"), UserPropertyValue(5));

    // Operation play time is added on starts and ends alike; a bus win names the finished mission.
    AmplitudeManager::SendOperationLevelEvent(true, 6, "Bus", "1", false, "", 95);
    AmplitudeManager::SendOperationLevelEvent(false, 6, "Bus", "1", false, "Win", 95);
    // The start and the end add 95 seconds each, so the total is 190. The user property is in
    // minutes, and 190 / 60 gives 3.
    EXPECT_EQ(DataModel::BusTotalPlayTime().Value(), 190);
    EXPECT_EQ(analytics->LastUserProperty("bus_playtime"), UserPropertyValue(3));
    // The win was sent with mission index 6, so the property becomes 7 and replaces the 5 taken
    // from the stored index earlier.
    EXPECT_EQ(analytics->LastUserProperty("current_bus_level"), UserPropertyValue(7));
    // A stadium loss still adds its time, and 130 seconds are reported as 2 minutes. It must leave
    // the bus level at 7.
    AmplitudeManager::SendOperationLevelEvent(false, 1, "Stadium", "1", true, "Lose", 130);
    EXPECT_EQ(analytics->LastUserProperty("stadium_playtime"), UserPropertyValue(2));
    EXPECT_EQ(analytics->LastUserProperty("current_bus_level"), UserPropertyValue(7));

    DataModel::GoldCount().SetValue(20);
    DataModel::DiamondCount().SetValue(3);
    DataModel::OwnedSkipItCount().SetValue(1);
    // The change concerns diamonds alone, yet all three balances are sent again from the stored
    // counts.
    AmplitudeManager::SendResourceChangeEvent("diamond", 1, 3, "rv_watch");
    EXPECT_EQ(analytics->LastUserProperty("current_gold_balance"), UserPropertyValue(20));
    EXPECT_EQ(analytics->LastUserProperty("current_gem_balance"), UserPropertyValue(3));
    EXPECT_EQ(analytics->LastUserProperty("current_skipad_balance"), UserPropertyValue(1));

    // An inventory change refreshes the owned lists.
    DataModel::InventoryStates().SetItem(2, 5, true);
    AmplitudeManager::InventoryChangeEvents(0, 0, 5, 0);
    using Strings = std::vector<std::string>;
    EXPECT_EQ(analytics->LastUserProperty("cars_owned"), UserPropertyValue(Strings{"base_classic_car", "batman_car"}));
    EXPECT_EQ(analytics->LastUserProperty("nb_cars_owned"), UserPropertyValue(2));
    EXPECT_EQ(analytics->LastUserProperty("equipped_car"), UserPropertyValue(std::string("batman_car")));
}

TEST_F(EventCatalogueTest, TheFunnelClosesForGoodWithTheFirstStepOfTutorialEleven) {
    // Sends one funnel step with the end flag always false, so that any closing must come from the
    // tutorial number.
    auto funnel = [&](int32_t nb, int32_t step) {
        return Run([=] { AmplitudeManager::SendFTUEEvent(nb, "T", step, "s", false); });
    };
    ASSERT_EQ(funnel(9, 1).size(), 1u);
    EXPECT_EQ(analytics->LastUserProperty("ftue_status"), UserPropertyValue(false));
    const auto last = funnel(11, 1);
    ASSERT_EQ(last.size(), 1u);
    // The tutorial number decides this value, not the flag passed in: tutorial 11 gives TRUE with
    // the flag false, while the table above has tutorial 1 giving FALSE with the flag true.
    EXPECT_EQ(last[0].params.Find("tutorial_end")->Text(), "TRUE");
    EXPECT_EQ(analytics->LastUserProperty("ftue_status"), UserPropertyValue(true));
    // The step that closed the funnel was still sent, but a second step of the same tutorial is
    // not.
    EXPECT_TRUE(funnel(11, 2).empty());
    // Closed on later runs too, and the flag is kept even before initialisation.
    Restart();
    AmplitudeManager::InitSDK("k", "");
    EXPECT_TRUE(funnel(2, 1).empty());
    // Clears the stored flag first, since the true value left by the steps above would make the
    // last check pass by itself.
    DataModel::IsLastFtueShowed().SetValue(false);
    Restart();
    AmplitudeManager::SendFTUEEvent(11, "Bus Level 1", 1, "bus_level_1_tutorial", false);
    EXPECT_TRUE(DataModel::IsLastFtueShowed().Value());
}

}  // namespace
