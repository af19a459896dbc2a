/*
 * Runs the level manager through real scene loads in a stepped test world, with probe levels that
 * count their initialisation and note what happens to them in a shared trace. A test sets the
 * saved level number or mission, then either plays the whole screen transition with ShowAndWait or
 * calls LoadLevel directly, and steps the world until the scene is up. It then compares the
 * manager's fields, the visible panels, the saved data, the analytics events and the order of the
 * trace. Loads and unloads finish over several steps, so a test has to wait for a scene to be gone
 * before it loads the same one again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/events/ZeltaBus.h"
#include "engine/time/Time.h"
#include "flow/LevelFlowFixture.h"
#include "flow/narrator/CaptainController.h"
#include "flow/scenes/NarratorContent.h"
#include "progression/RankManager.h"

using namespace level_flow_test;
using ZeltaSDK::DataModel;
using LoadType = Transition::LoadType;

namespace {

class LevelManagerTest : public LevelFlowTest {
protected:
    // The two checks are not opposites: with just one of the two parts active both return false,
    // so a half-switched page fails whichever one a test expects.
    bool MainPageShown() const { return homeLayout->activeSelf() && bottomBar->activeSelf(); }
    bool MainPageHidden() const { return !homeLayout->activeSelf() && !bottomBar->activeSelf(); }

    // Loads the current normal level without the transition and waits for its OnLevelInit.
    ProbeLevel* LoadDirectly(std::function<void()> extraAction = nullptr) {
        // The action is moved into the manager, and the scene name is read straight after the
        // call, so LoadLevel has to settle the name before the scene has finished loading.
        levels->LoadLevel(std::move(extraAction));
        const std::string scene = levels->_loadedLevelSceneName;
        // gtest's ASSERT macros need a void function, so a timeout is recorded here and the caller
        // checks the returned pointer before using it.
        EXPECT_TRUE(world.StepUntil([&] { return Probe(scene) && Probe(scene)->initCount == 1; }, 10)) << scene;
        return Probe(scene);
    }
    // The name is copied before the unload, so the wait does not depend on what UnloadLevel does
    // to the field. Waiting until the scene is gone keeps a later Probe call from finding the old
    // level.
    void UnloadAndSettle() {
        const std::string scene = levels->_loadedLevelSceneName;
        levels->UnloadLevel();
        EXPECT_TRUE(world.StepUntil([&] { return !IsLoaded(scene); }, 10)) << scene;
    }
};

TEST_F(LevelManagerTest, APlayStartsTheLevelBehindTheCoverAndUncoversOnceItIsInitialised) {
    // Both times start away from the expected 1.0 and 0.02, so the checks below prove that the
    // load resets them.
    engine::Time::SetTimeScale(0.5f);
    engine::Time::SetFixedDeltaTime(0.01f);
    // Set on the field because the transition starts this load, so there is no LoadLevel call here
    // to pass the action to.
    levels->_singleExtraAction = [this] { trace->push_back("extra"); };

    ASSERT_TRUE(ShowAndWait(LoadType::Load));

    // Centre (screen covered) -> hide -> load -> OnLevelInit -> the extra action -> level loaded,
    // all while the cover holds; then the exit plays to its end.
    const Trace expected{"hide@Enter:end",      "hide@Enter:end",     "awake ProbeLevel_00", "init ProbeLevel_00",
                         "extra",               "level_loaded@Center", "hide@Exit:end"};
    // The full trace is compared, so a step that is missing, repeated or out of order fails. An
    // init after "level_loaded@Center", for example, would mean uncovering a level that is not
    // ready.
    EXPECT_EQ(*trace, expected);

    ProbeLevel* probe = LoadedProbe();
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(levels->GetCurrentLevel(), &probe->gameObject());
    EXPECT_TRUE(levels->IsLevelPlaying());
    EXPECT_EQ(levels->game_context, 1);
    EXPECT_EQ(levels->_loadedGameType, "normal");
    // The probe ids run as 100 plus the scene index, and level 0 of the built-in order is type 0,
    // hence 100.
    EXPECT_EQ(levels->_loadedLevelID, 100);
    EXPECT_EQ(DataModel::lastLevelType(), LoadType::Load);
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 1.0f);
    EXPECT_FLOAT_EQ(engine::Time::fixedDeltaTime(), 0.02f);
    EXPECT_TRUE(radioPanel->activeSelf());
    EXPECT_FALSE(closeButton->gameObject().activeSelf());
    EXPECT_TRUE(MainPageHidden());
    EXPECT_FALSE(charSelect->activeSelf());

    // The start analytics: the level number reported from 1, the scene as the type, the id as text.
    const auto starts = EventsNamed("LevelStart");
    ASSERT_EQ(starts.size(), 1u);
    const auto& p = starts[0].properties;
    EXPECT_EQ(p.Find("level_id")->Text(), "100");
    EXPECT_EQ(p.Find("level_number")->Int(), 1);
    EXPECT_EQ(p.Find("level_type")->Text(), "ProbeLevel_00");
    EXPECT_EQ(p.Find("user_rank")->Text(), "Officer I");  // no rank manager
    EXPECT_EQ(p.Find("game_mode")->Text(), "normal");
    EXPECT_EQ(p.Find("level_time")->Int(), 0);
    const auto miniGames = EventsNamed("MiniGameStart");
    ASSERT_EQ(miniGames.size(), 1u);
    EXPECT_EQ(miniGames[0].properties.Find("minigame_name")->Text(), "ProbeLevel_00");
    EXPECT_EQ(miniGames[0].properties.Find("level_number")->Int(), 1);

    // Leaving closes the level first, then shows the main page again.
    UnloadAndSettle();
    EXPECT_EQ(trace->back(), "close ProbeLevel_00");
    EXPECT_FALSE(levels->IsLevelPlaying());
    EXPECT_EQ(levels->game_context, 0);
    EXPECT_TRUE(MainPageShown());
    EXPECT_FALSE(radioPanel->activeSelf());

    // The extra action belonged to that load only.
    trace->clear();
    ASSERT_TRUE(ShowAndWait(LoadType::Load));
    EXPECT_EQ(std::count(trace->begin(), trace->end(), "extra"), 0);
}

// The counter starts at 0 and initsSeen at -1, so a 1 in both shows that the action ran once and
// after OnLevelInit; running before it would have recorded 0. The second load passes no action,
// and the count staying at 1 shows that the first was not kept.
TEST_F(LevelManagerTest, AnExtraActionRunsOnceRightAfterTheInitOfItsLoad) {
    int runs = 0;
    int initsSeen = -1;
    ProbeLevel* probe = LoadDirectly([&] {
        ++runs;
        initsSeen = Probe("ProbeLevel_00")->initCount;
    });
    ASSERT_NE(probe, nullptr);
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(initsSeen, 1);
    UnloadAndSettle();
    LoadDirectly();
    EXPECT_EQ(runs, 1);
}

TEST_F(LevelManagerTest, TheLevelTypeComesFromTheOrderAtTheLevelNumberAndWrapsOverTheScenes) {
    // The built-in order as the designers gave it.
    const std::vector<int32_t> shipped{0, 0, 13, 10, 10, 6, 6, 0,  13, 10, 3, 3,  5, 5, 2,  2, 13, 6,
                                       3, 1, 1,  0,  12, 9, 9, 5,  11, 4,  4, 12, 3, 13, 1, 0, 6,  2,
                                       11, 0, 1, 9,  5,  12, 4, 13, 3, 6,  2, 0,  1, 10, 9, 12, 4};
    // Checked on the static default and then on the instance, so a manager that starts with some
    // other order is caught too.
    EXPECT_EQ(LevelManager::DefaultLevelOrder(), shipped);
    EXPECT_EQ(levels->GetLevelOrder(), shipped);

    // type is the raw entry of the order, while sceneIndex is that entry after wrapping over the
    // scenes. They differ in one case, where the entry 16 becomes scene 2.
    struct Case {
        int32_t currentLevel;
        std::vector<int32_t> order;  // empty: the built-in one
        int32_t type;
        int32_t sceneIndex;
    };
    const std::vector<Case> cases{
        {53, {}, 0, 0},      // 53 modulo 53
        {2, {}, 13, 13},     //
        {54, {}, 0, 0},      // 54 modulo 53 is 1
        {0, {16, 3}, 16, 2},  // a type beyond the scenes wraps: 16 modulo 14
        {3, {16, 3}, 3, 3},  // 3 modulo 2 is 1
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("CurrentLevel " + std::to_string(c.currentLevel));
        // An empty order in a case stands for the built-in one and has to be set explicitly, since
        // the manager still holds the order of the case before.
        levels->SetLevelOrder(c.order.empty() ? shipped : c.order);
        DataModel::CurrentLevel().SetValue(c.currentLevel);
        EXPECT_EQ(levels->GetLevelOrderValue(), c.type);
        ASSERT_NE(LoadDirectly(), nullptr);
        EXPECT_EQ(levels->_currentLevelIndex, c.sceneIndex);
        EXPECT_EQ(levels->_loadedLevelSceneName, LevelName(c.sceneIndex));
        EXPECT_EQ(levels->_loadedLevelID, 100 + c.sceneIndex);
        // The next case may need the same scene, as two of these load scene 0, so it must be gone
        // first.
        UnloadAndSettle();
    }

    // The name and id properties index their own lists by the level number, without the order.
    DataModel::CurrentLevel().SetValue(15);
    // 15 modulo the 14 scenes is 1, hence the name and id of scene 1. The order {16, 3} from the
    // last case is still set, and going through it would have given type 3 instead.
    EXPECT_EQ(levels->level_name(), "ProbeLevel_01");
    EXPECT_EQ(levels->current_level_id(), 101);
}

// Items are judged one by one: "x" is no number, -1 is below zero and 99 is beyond the scenes, so
// "3,x,-1,99,5" leaves 3 and 5. If nothing usable is left the order in place stays, since an empty
// one would give the lookup by level number nothing to pick from.
TEST_F(LevelManagerTest, ARemoteOrderKeepsTheUsableItemsInTheirOrder) {
    struct Case {
        std::string text;
        std::vector<int32_t> order;  // empty: the order before stays
    };
    const std::vector<Case> cases{
        {"3,x,-1,99,5", {3, 5}},
        {" 4 ", {4}},
        {"13,14,0,0", {13, 0, 0}},  // 14 is not below the 14 scenes; duplicates stay
        {"", {}},
        {"x", {}},
        {"-2,,14", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("'" + c.text + "'");
        const std::vector<int32_t> before{1, 2};
        // Set anew for each text, so an order accepted in one case cannot pass for the untouched
        // one in the next.
        levels->SetLevelOrder(before);
        levels->LoadLevelsFromFirebase(c.text);
        EXPECT_EQ(levels->GetLevelOrder(), c.order.empty() ? before : c.order);
    }
}

TEST_F(LevelManagerTest, AGrantedReplayReloadsTheSameLevelAndItsUnloadTransitionSkipsOnUnloadOnce) {
    DataModel::CurrentLevel().SetValue(2);  // type 13
    ASSERT_TRUE(ShowAndWait(LoadType::Load));
    ASSERT_NE(LoadedProbe(), nullptr);
    // Taken after the first start, as the baseline that the replay must not raise. It serves for
    // both event names because a normal start sends one LevelStart and one MiniGameStart.
    const size_t startsBefore = EventsNamed("LevelStart").size();

    // The level fails; the result flow unloads it before the fail panel opens.
    Zelta::Events::ZeltaBus::Publish("OnLevelEndScreen", false);
    LoadedProbe()->ReportFail(0.0f, true);
    // The scene has to be gone here, otherwise the probe found after the replay could be the
    // failed level and not a new one.
    ASSERT_TRUE(world.StepUntil([] { return !IsLoaded("ProbeLevel_13"); }, 30));

    // The replay is granted: the marker, the reload, then the panel's Unload transition. The level is
    // ready before that transition has covered the screen; the panel's closing step still runs.
    Zelta::Events::ZeltaBus::Publish("FailScreenReplay", true);
    levels->ReplayLevel();
    int panelClosed = 0;
    // Shown while the reload is still under way, so the transition has to leave the new level
    // alone and yet run the callback it was given.
    transition->Show(LoadType::Unload, [&] { ++panelClosed; });
    ASSERT_TRUE(StepUntilUncovered());
    EXPECT_EQ(panelClosed, 1);

    ProbeLevel* replayed = Probe("ProbeLevel_13");
    ASSERT_NE(replayed, nullptr);
    // The failed scene was unloaded above, so a count of 1 belongs to a fresh level that was
    // initialised once.
    EXPECT_EQ(replayed->initCount, 1);
    EXPECT_EQ(levels->_loadedGameType, "normal");
    EXPECT_EQ(levels->_loadedLevelID, 113);
    EXPECT_EQ(levels->game_context, 1);
    EXPECT_TRUE(radioPanel->activeSelf());
    EXPECT_FALSE(closeButton->gameObject().activeSelf());
    EXPECT_EQ(EventsNamed("LevelStart").size(), startsBefore);
    EXPECT_EQ(EventsNamed("MiniGameStart").size(), startsBefore);
    EXPECT_EQ(unloadEventCount, 0);
    // The transition uses up the replay marker. Were it left set, the next ordinary Unload would
    // skip onUnload as well.
    EXPECT_FALSE(transition->isFromReplay);

    // Once only: the next Unload runs onUnload.
    ASSERT_TRUE(ShowAndWait(LoadType::Unload));
    EXPECT_EQ(unloadEventCount, 1);
}

TEST_F(LevelManagerTest, AChaseLoadUnloadsTheLevelWhenIncrementalAndMarksTheChoiceInLevel) {
    struct Case {
        int32_t index;
        bool incremental;
    };
    for (const Case c : {Case{1, true}, Case{2, false}}) {
        SCOPED_TRACE("chase " + std::to_string(c.index));
        // Both rounds begin with a normal level running, because what happens to that level is the
        // difference between them.
        ASSERT_TRUE(ShowAndWait(LoadType::Load));
        const size_t startsBefore = EventsNamed("LevelStart").size();
        EXPECT_FALSE(chase->isInLevel);
        // Emptied after the normal load, so the closes counted below come from the chase load
        // alone.
        trace->clear();

        // The transition is told just the load type, so the index and the unload choice must be in
        // the manager before it is shown.
        levels->SetCatchLevelData(c.index, c.incremental);
        EXPECT_EQ(levels->catchIndex, c.index);
        EXPECT_EQ(levels->incremaent, c.incremental);
        ASSERT_TRUE(ShowAndWait(LoadType::Catch));

        ASSERT_NE(Probe(ChaseName(c.index)), nullptr);
        EXPECT_EQ(Probe(ChaseName(c.index))->initCount, 1);
        // With the incremental choice the normal level is closed and unloaded; without it both
        // scenes stay loaded side by side.
        EXPECT_EQ(IsLoaded("ProbeLevel_00"), !c.incremental);
        const auto closes = std::count(trace->begin(), trace->end(), "close ProbeLevel_00");
        EXPECT_EQ(closes, c.incremental ? 1 : 0);
        EXPECT_EQ(levels->_loadedGameType, "catch");
        // Chase ids run as 200 plus the chase index, so the two rounds expect 201 and 202.
        EXPECT_EQ(levels->_loadedLevelID, 200 + c.index);
        EXPECT_EQ(levels->_currentLevelIndex, 0);  // still the normal level's
        EXPECT_TRUE(chase->isInLevel);
        EXPECT_TRUE(MainPageHidden());
        EXPECT_EQ(EventsNamed("LevelStart").size(), startsBefore);  // a chase sends no start
        // Unlike an operation, a chase does not record itself as the last level type, so the Load
        // from before it remains.
        EXPECT_EQ(DataModel::lastLevelType(), LoadType::Load);

        levels->UnloadLevel();
        EXPECT_FALSE(chase->isInLevel);
        EXPECT_TRUE(MainPageShown());
        ASSERT_TRUE(world.StepUntil([&] { return !IsLoaded(ChaseName(c.index)); }, 10));
        // Without the incremental unload the chase choice unloads the level itself; here the test does.
        if (IsLoaded("ProbeLevel_00")) {
            engine::SceneManager::UnloadSceneAsync("ProbeLevel_00");
            world.Step();
        }
    }
}

TEST_F(LevelManagerTest, OnlyANormalLevelGetsTheNarratorsIntroductionOfItsType) {
    // The narrator as the main scene places it.
    MainSceneNew::BuildNarrator(*engine::SceneManager::GetSceneByName(kMainScene));
    // The new narrator objects get a step to come up before the instance is asked for.
    world.Step();
    CaptainController* captain = CaptainController::instance();
    ASSERT_NE(captain, nullptr);
    // One mark for each of the 14 level types, all unset, so no introduction is held back as
    // already given.
    DataModel::IsCaptainShowedLevels().SetValue(std::make_shared<std::vector<bool>>(14, false));
    // Level 19 of the built-in order is type 1. Nothing normal has been loaded before the last case,
    // so the index of the last normal level still reads 0.
    DataModel::CurrentLevel().SetValue(19);
    struct Case {
        const char* label;
        LoadType type;
        std::vector<int32_t> lines;  // the narrator's active and queued lines
        std::vector<bool> introduced;
    };
    std::vector<bool> none(14, false);
    std::vector<bool> pullOver = none;
    // The marks are indexed by level type, so introducing type 1 sets the second entry.
    pullOver[1] = true;
    // The normal level has to come last: it sets its mark and queues a line, and either would
    // spoil the empty result expected of the others. An operation wrongly treated as a normal
    // level would show up as mark 0 or mark 1.
    const std::vector<Case> cases{
        {"the stadium operation", LoadType::OperationShoot, {}, none},
        {"the bus operation", LoadType::OperationBomb, {}, none},
        {"the tribune mission", LoadType::OperationTribune, {}, none},
        {"a chase", LoadType::Catch, {}, none},
        {"a normal level of type 1", LoadType::Load, {891}, pullOver},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(ShowAndWait(c.type));
        ASSERT_NE(LoadedProbe(), nullptr);
        std::vector<int32_t> lines;
        // The line being spoken is held outside the queue, and is read only while the narrator is
        // in use. Taking it first gives the lines in speaking order.
        if (captain->captainInUse) lines.push_back(captain->activeQueue.localID);
        for (const CaptainData& line : captain->captainQueue) lines.push_back(line.localID);
        EXPECT_EQ(lines, c.lines);
        EXPECT_EQ(*DataModel::IsCaptainShowedLevels().Value(), c.introduced);
        UnloadAndSettle();
    }
}

TEST_F(LevelManagerTest, OperationLoadsPickTheirSceneAndIdAndShowTheCloseButton) {
    for (const char* name : {"ProbeStadium_A", "ProbeStadium_B", "ProbeStadium_C", "ProbeBusTwo", "ProbeRescue"})
        RegisterProbe(name);
    // The stadium mission index wraps over the listed scenes, so 7 of 3 is entry 1,
    // ProbeStadium_B. With none listed the second operation name is used instead, here
    // ProbeRescue.
    struct Case {
        const char* label;
        LoadType type;
        std::vector<std::string> stadiumScenes;
        std::string busScene;
        int32_t stadiumMission;
        std::string scene;
        std::string gameType;
        int32_t id;
    };
    const std::vector<Case> cases{
        {"stadium mission 7 of 3", LoadType::OperationShoot, {"ProbeStadium_A", "ProbeStadium_B", "ProbeStadium_C"},
         "bus_escape", 7, "ProbeStadium_B", "stadium", 4000},
        {"the seat puzzle listed as the one stadium mission", LoadType::OperationShoot, {"stadium_jam"}, "bus_escape", 7,
         "stadium_jam", "stadium", 4000},
        {"no stadium missions listed", LoadType::OperationShoot, {}, "bus_escape", 7, "ProbeRescue", "stadium", 4000},
        {"bus", LoadType::OperationBomb, {}, "bus_escape", 0, "bus_escape", "bus", 3000},
        {"another bus scene keeps the id", LoadType::OperationBomb, {}, "ProbeBusTwo", 0, "ProbeBusTwo", "bus", 77},
        {"tribune", LoadType::OperationTribune, {}, "bus_escape", 0, "TribuneCleanup", "tribune", 6000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        levels->stadiumMissionScenes = c.stadiumScenes;
        levels->operationLevelNames = {c.busScene, "ProbeRescue"};
        ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().SetValue(c.stadiumMission);
        // A planted id, so that a load which sets none can be seen: the unknown bus scene must
        // leave the 77 in place.
        levels->_loadedLevelID = 77;
        // Switched on beforehand, so that finding it off proves the operation load turned it off.
        radioPanel->SetActive(true);

        ASSERT_TRUE(ShowAndWait(c.type));
        ASSERT_NE(Probe(c.scene), nullptr);
        EXPECT_EQ(Probe(c.scene)->initCount, 1);
        EXPECT_EQ(levels->_loadedLevelSceneName, c.scene);
        EXPECT_EQ(levels->_loadedGameType, c.gameType);
        EXPECT_EQ(levels->_loadedLevelID, c.id);
        EXPECT_EQ(levels->game_context, 1);
        EXPECT_EQ(DataModel::lastLevelType(), c.type);
        EXPECT_FALSE(radioPanel->activeSelf());
        EXPECT_TRUE(closeButton->gameObject().activeSelf());
        EXPECT_TRUE(MainPageHidden());
        EXPECT_TRUE(EventsNamed("LevelStart").empty());  // operations send their own

        // A replay of an operation keeps the close button and not the radio.
        levels->UnloadLevel();
        ASSERT_TRUE(world.StepUntil([&] { return !IsLoaded(c.scene); }, 10));
        levels->ReplayLevel();
        ASSERT_TRUE(world.StepUntil([&] { return Probe(c.scene) != nullptr; }, 10));
        EXPECT_EQ(levels->_loadedLevelID, c.id);
        EXPECT_FALSE(radioPanel->activeSelf());
        EXPECT_TRUE(closeButton->gameObject().activeSelf());
        levels->UnloadLevel();
        ASSERT_TRUE(world.StepUntil([&] { return !IsLoaded(c.scene); }, 10));
    }
    // The last case left the mission list empty, so stadium_jam counts as a stadium scene without
    // being listed. Other scenes count through the list, as the next lines show.
    EXPECT_TRUE(levels->IsStadiumMissionScene("stadium_jam"));
    levels->stadiumMissionScenes = {"ProbeStadium_A"};
    EXPECT_TRUE(levels->IsStadiumMissionScene("ProbeStadium_A"));
    EXPECT_FALSE(levels->IsStadiumMissionScene("bus_escape"));
}

TEST_F(LevelManagerTest, TheCloseButtonLeavesTheOperationAndReportsItsPlayTime) {
    struct Case {
        const char* label;
        LoadType type;
        bool successShowing;
        std::string scene;
        std::string gameMode;
        int32_t levelNumber;  // the mission index plus one
        std::string id;
    };
    // The two mission indices differ on purpose: 4 is reported as level 5 and 8 as level 9, so a
    // mix-up between stadium and bus would show in the number.
    ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().SetValue(4);
    ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().SetValue(8);
    // The tribune has its own scene and id 6000, but takes its mode and level number from the bus,
    // hence "bus" and 9.
    const std::vector<Case> cases{
        {"stadium, no panel", LoadType::OperationShoot, false, "stadium_jam", "stadium", 5, "4000"},
        {"bus over its success panel", LoadType::OperationBomb, true, "bus_escape", "bus", 9, "3000"},
        {"tribune reports as a bus", LoadType::OperationTribune, false, "TribuneCleanup", "bus", 9, "6000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        ASSERT_TRUE(ShowAndWait(c.type));
        ASSERT_NE(Probe(c.scene), nullptr);
        // 75.9 s on the device clock since the level's start, from a whole second.
        world.clock().SetUtcNow(engine::DateTime(2026, 1, 1, 13, 0, 0, engine::DateTimeKind::Utc));
        // Written after the load, since loading a level stores its own start time and would
        // overwrite it.
        DataModel::LastLevelTime().SetValue(engine::DateTime::Now());
        world.clock().Advance(75.9);
        successPanel->SetActive(c.successShowing);
        // Both flags are raised even where no panel shows, so the checks below prove that the
        // button clears them in each case.
        SuccessPanelManager::IsOpen = true;
        FailPanelManager::IsOpen = true;
        const size_t endsBefore = EventsNamed("LevelEnd").size();
        trace->clear();

        ASSERT_TRUE(closeButton->Press());

        EXPECT_FALSE(closeButton->gameObject().activeSelf());
        EXPECT_FALSE(successPanel->activeSelf());
        // A showing success panel closes through the transition, which is on its way in.
        EXPECT_EQ(*trace, (Trace{"close " + c.scene, c.successShowing ? "show@Enter" : "show@off"}));
        EXPECT_FALSE(SuccessPanelManager::IsOpen);
        EXPECT_FALSE(FailPanelManager::IsOpen);
        EXPECT_FALSE(levels->IsLevelPlaying());
        EXPECT_EQ(levels->game_context, 0);
        EXPECT_TRUE(MainPageShown());
        const auto ends = EventsNamed("LevelEnd");
        ASSERT_EQ(ends.size(), endsBefore + 1);
        const auto& p = ends.back().properties;
        EXPECT_EQ(p.Find("result")->Text(), "back_button");
        EXPECT_EQ(p.Find("game_mode")->Text(), c.gameMode);
        EXPECT_EQ(p.Find("level_type")->Text(), c.scene);
        EXPECT_EQ(p.Find("level_id")->Text(), c.id);
        EXPECT_EQ(p.Find("level_number")->Int(), c.levelNumber);
        // The 75.9 seconds are reported as whole seconds with the fraction cut off; rounding would
        // have given 76.
        EXPECT_EQ(p.Find("level_time")->Int(), 75);
        ASSERT_TRUE(world.StepUntil([&] { return !IsLoaded(c.scene); }, 10));
    }
}

TEST_F(LevelManagerTest, ALevelThatCannotStartBringsThePlayerBackToTheMainPage) {
    struct Case {
        const char* label;
        std::function<void()> arrange;
        LoadType type;
        std::string logged;  // the scene the error names
    };
    // The cases run in order and their changes stay, so the second puts the name of scene 0 back
    // before it spoils the scene itself.
    const std::vector<Case> cases{
        {"missing scene",
         [this] { levels->levelNames[0] = "NoSuchLevel"; },
         LoadType::Load, "NoSuchLevel"},
        {"first root without ILevel",
         [this] {
             levels->levelNames[0] = "ProbeLevel_00";
             // Decor is made first and so is the first root. The level sits on the second root,
             // and the start must fail even though the scene does hold an ILevel.
             RegisterScene("ProbeLevel_00", [shared = trace](engine::Scene& scene) {
                 scene.CreateGameObject("Decor");
                 auto& probe = scene.CreateGameObject("Level").AddComponent<ProbeLevel>();
                 probe.sceneName = "ProbeLevel_00";
                 probe.trace = shared;
             });
         },
         LoadType::Load, "ProbeLevel_00"},
        {"missing chase scene",
         [this] {
             levels->catchLevelNames[0] = "NoSuchChase";
             // Without the incremental unload, the failed chase is the one thing this case tests.
             levels->SetCatchLevelData(0, false);
         },
         LoadType::Catch, "NoSuchChase"},
        {"missing operation scene",
         [this] { levels->operationLevelNames[0] = "NoSuchBus"; },
         LoadType::OperationBomb, "NoSuchBus"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label);
        c.arrange();
        world.logs().Clear();
        trace->clear();

        ASSERT_TRUE(ShowAndWait(c.type));

        EXPECT_TRUE(world.logs().Contains("'" + c.logged + "'"));
        EXPECT_FALSE(world.logs().Texts(engine::LogLevel::Error).empty());
        // rfind with position 0 matches only at the start of the text, so this counts entries that
        // begin with "init". In the second case a probe does exist in the scene, and it must still
        // not be initialised.
        EXPECT_EQ(std::count_if(trace->begin(), trace->end(), [](const std::string& t) { return t.rfind("init", 0) == 0; }),
                  0);
        // The exit's own hide message, then the menu is shown again.
        ASSERT_GE(trace->size(), 2u);
        // The order matters: the transition's exit hides the message first and the menu's show
        // comes after it. The other way round the message would end up hidden over the open menu.
        EXPECT_EQ((*trace)[trace->size() - 2], "hide@Exit:end");
        EXPECT_EQ(trace->back(), "show@off");
        EXPECT_FALSE(levels->IsLevelPlaying());
        EXPECT_EQ(levels->game_context, 0);
        EXPECT_TRUE(MainPageShown());
        EXPECT_FALSE(radioPanel->activeSelf());
        EXPECT_FALSE(closeButton->gameObject().activeSelf());
        EXPECT_FALSE(chase->isInLevel);
        // Gives the unload time to finish. This matters for the scene without a usable level,
        // which did load and has to be removed again.
        world.Step(2);
        EXPECT_FALSE(IsLoaded(c.logged));
    }

    // The game stays usable: with its scene back, the next play starts the level.
    RegisterProbe("ProbeLevel_00");
    // The scene was registered in its broken form above, so both the scene and its name are
    // restored before the last play.
    levels->levelNames[0] = "ProbeLevel_00";
    ASSERT_TRUE(ShowAndWait(LoadType::Load));
    ASSERT_NE(Probe("ProbeLevel_00"), nullptr);
    EXPECT_EQ(Probe("ProbeLevel_00")->initCount, 1);
}

TEST_F(LevelManagerTest, TheRankNameComesFromTheRankTableWithTheFirstRankAsFallback) {
    auto& ranks = world.CreateObject("Ranks").AddComponent<RankManager>();
    ranks.rankData = {{"Officer I", 0}, {"Officer II", 100}};
    levels->rankManager = ranks;
    DataModel::RankIndex().SetValue(1);
    EXPECT_EQ(levels->CurrentRankName(), "Officer II");
    // The table has two entries, so index 5 has none and the first rank's name is given in place
    // of a read past the end.
    DataModel::RankIndex().SetValue(5);  // beyond the table
    EXPECT_EQ(levels->CurrentRankName(), "Officer I");
}

TEST_F(LevelManagerTest, TheHomeLayoutIsSwitchedOffEveryThirtiethFrameWhileALevelPlays) {
    // Ninety frames take in three multiples of 30, so the periodic check has come round and left
    // the page alone with no level loaded.
    world.Step(90);
    EXPECT_TRUE(homeLayout->activeSelf());  // no level

    ASSERT_NE(LoadDirectly(), nullptr);
    EXPECT_FALSE(homeLayout->activeSelf());
    homeLayout->SetActive(true);  // something turned it on during the level
    int64_t offAt = -1;
    // Forty steps are more than one period of 30, so a multiple is sure to fall within them
    // wherever the count stands now. If the layout stays on, offAt keeps its -1 and the assertion
    // below fails.
    for (int i = 0; i < 40 && offAt < 0; ++i) {
        world.Step();
        if (!homeLayout->activeSelf()) offAt = engine::Time::frameCount();
    }
    ASSERT_GT(offAt, 0);
    EXPECT_EQ(offAt % 30, 0);
}

TEST_F(LevelManagerTest, TheTutorialMarksAndTheLevelStartTimeAreKeptInTheSave) {
    engine::DateTime initAt;
    // Level number 2 is type 13 in the built-in order, so this scene belongs to the last load
    // below and initAt holds the time of that load.
    RegisterScene("ProbeLevel_13", [&initAt](engine::Scene& scene) {
        auto& probe = scene.CreateGameObject("ProbeLevel_13").AddComponent<ProbeLevel>();
        probe.onInit = [&initAt] { initAt = engine::DateTime::Now(); };
    });
    const auto funnelSteps = [this] {
        std::vector<std::string> steps;
        for (const auto& e : EventsNamed("FTUE")) steps.push_back(e.properties.Find("tutorial_step_name")->Text());
        return steps;
    };
    // Level 1 is loaded twice to show that its funnel step is sent once. The saved number counts
    // from 0, so 1 is reported as level 2 and 2 as level 3.
    for (int32_t level : {1, 1, 2}) {
        DataModel::CurrentLevel().SetValue(level);
        world.Step(7);  // the clock moves between the loads
        ASSERT_NE(LoadDirectly(), nullptr);
        UnloadAndSettle();
    }
    EXPECT_EQ(funnelSteps(), (std::vector<std::string>{"level_2_start", "level_3_start"}));
    const auto funnel = EventsNamed("FTUE");
    ASSERT_EQ(funnel.size(), 2u);
    EXPECT_EQ(funnel[0].properties.Find("tutorial_nb")->Int(), 7);
    EXPECT_EQ(funnel[0].properties.Find("tutorial_name")->Text(), "Level 2 Start");
    EXPECT_EQ(funnel[0].properties.Find("tutorial_step_nb")->Int(), 1);
    EXPECT_EQ(funnel[1].properties.Find("tutorial_nb")->Int(), 8);
    EXPECT_EQ(funnel[1].properties.Find("tutorial_name")->Text(), "Level 3 Start");

    // Reopening makes the checks below read what was written to the save, not values still held in
    // memory.
    ReopenStore();
    EXPECT_TRUE(DataModel::FtueLevel2Start().Value());
    EXPECT_TRUE(DataModel::FtueLevel3Start().Value());
    // The save keeps whole seconds of the local time at the last level's load.
    const int64_t ticks = initAt.Ticks();
    // Subtracting the remainder cuts the time down to its whole second: a load at 12.7 seconds is
    // expected back as 12.
    EXPECT_EQ(DataModel::LastLevelTime().Value().Ticks(), ticks - ticks % engine::TimeSpan::TicksPerSecond);
}

}  // namespace
