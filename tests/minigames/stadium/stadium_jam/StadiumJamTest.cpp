// The seat puzzle in the shipped main scene, entered as the stadium mission list enters it: the
// sub-level a counter plays, the tutorial, the selection, walks and the walkability they leave,
// the result (one per build) with its panels, counters and analytics, and the display.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Material.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "minigames/stadium/stadium_jam/SelectiveManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamDriver.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"
#include "minigames/stadium/stadium_jam/StadiumJamEventManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"
#include "minigames/stadium/stadium_jam/StadiumJamScene.h"
#include "minigames/stadium/stadium_jam/StadiumJamWordPooled.h"
#include "minigames/stadium/stadium_jam/StadiumJam_TutorialSelector.h"
#include "minigames/stadium/stadium_jam/StadiumJam_UIManager.h"
#include "persistence/ShooterUIDataModel.h"

namespace stadium_jam_test {
namespace {

using ZeltaSDK::ShooterUIDataModel;
using Result = StadiumJamSubLevel::Result;
using ZeltaSDK::DataModel;

class StadiumJamTest : public result_panels_test::ResultPanelsTest {
protected:
    StadiumJamTest() {
        engine::SceneRegistry::Register(StadiumJamScene::kSceneName, StadiumJamScene::Build);
        world.StepSeconds(1.0);
    }

    // The stadium list's play step: the operation load of the shooting kind.
    StadiumJamManager& Enter(int32_t subLevelCounter, int32_t missionCounter = 0) {
        ShooterUIDataModel::StadiumJamSubLevelIndex().SetValue(subLevelCounter);
        ShooterUIDataModel::StadCurrentMissionIndex().SetValue(missionCounter);
        transition->Show(Transition::LoadType::OperationShoot, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        manager = engine::FindObjectOfType<StadiumJamManager>();
        if (!manager) throw std::runtime_error("the seat puzzle did not load");
        play = std::make_unique<Driver>(world, *manager);
        EXPECT_TRUE(play->StepUntilPlaced());
        return *manager;
    }
    void Restart() {
        engine::Button* restart = manager->uiManager->gameObject().GetComponentInChildren<engine::Button>();
        ASSERT_NE(restart, nullptr);
        ASSERT_TRUE(restart->Press());
        ASSERT_TRUE(play->StepUntilPlaced());
    }
    std::vector<sdk::analytics::LocalAnalyticsClient::Event> Events(const std::string& name) const {
        std::vector<sdk::analytics::LocalAnalyticsClient::Event> out;
        for (const auto& e : analytics->Events())
            if (e.name == name && e.properties.Find("game_mode") && e.properties.Find("game_mode")->Text() == "stadium")
                out.push_back(e);
        return out;
    }
    StadiumJamSubLevel& Level() const { return play->Level(); }
    static size_t Count(const engine::GameObject& go) {
        size_t n = 1;
        for (size_t i = 0; i < go.childCount(); ++i) n += Count(*go.GetChild(i));
        return n;
    }
    bool Walkable(int32_t x, int32_t y) const { return play->Grid().IsWalkable(x, y); }
    std::string MaterialOf(size_t fan) const {
        auto material = play->Fan(fan).renderer->sharedMaterial();
        return material ? material->name : "";
    }
    StadiumJam_UIManager& Ui() const { return *manager->uiManager; }

    StadiumJamManager* manager = nullptr;
    std::unique_ptr<Driver> play;
};

TEST(StadiumJamSubLevelOrder, CountersPlayEverySubLevelOnceThenTheThirdToTheLastOverAndOver) {
    struct Case {
        int32_t counter, count, subLevel;
    };
    for (const Case c : {Case{0, 10, 0}, Case{9, 10, 9}, Case{10, 10, 2}, Case{11, 10, 3}, Case{17, 10, 9},
                         Case{18, 10, 2}, Case{25, 10, 9}, Case{26, 10, 2}, Case{3, 3, 2}, Case{4, 3, 2},
                         // Fewer than three: the counter wraps over them all; none: no sub-level.
                         Case{2, 2, 0}, Case{3, 2, 1}, Case{5, 1, 0}, Case{0, 0, -1}, Case{4, 0, -1},
                         // A counter below 0 plays the first.
                         Case{-3, 10, 0}}) {
        SCOPED_TRACE(std::to_string(c.counter) + " of " + std::to_string(c.count));
        EXPECT_EQ(StadiumJamManager::SubLevelFor(c.counter, c.count), c.subLevel);
    }
}

TEST(StadiumJamLetters, ColumnsReadAToGAndAnythingElseA) {
    const std::vector<std::string> expected{"A", "B", "C", "D", "E", "F", "G", "A"};
    for (int32_t t = 0; t < 8; ++t) EXPECT_EQ(StadiumJamEnvironmentSet::TurnToWord(t), expected[static_cast<size_t>(t)]);
    EXPECT_EQ(StadiumJamEnvironmentSet::TurnToWord(-1), "A");
}

TEST_F(StadiumJamTest, TheCounterPicksTheSubLevelTheEighthIsSeenWiderAndEveryBuildSendsAStartEvent) {
    Enter(10);
    EXPECT_EQ(manager->levelIndex, 2);
    EXPECT_EQ(Ui().levelText->text(), "LEVEL 3");
    EXPECT_TRUE(Ui().moveObject->activeSelf());
    EXPECT_FALSE(Ui().tutorialObject->activeSelf()) << "no hint after the second sub-level";
    EXPECT_FLOAT_EQ(manager->levelCamera->orthographicSize(), 13.0f);

    // Pieces come from the pools: a rebuild, even of a larger sub-level, makes no scene object.
    const size_t objects = Count(manager->gameObject());
    ShooterUIDataModel::StadiumJamSubLevelIndex().SetValue(7);
    Restart();
    EXPECT_EQ(Count(manager->gameObject()), objects);
    EXPECT_EQ(Ui().levelText->text(), "LEVEL 8");
    EXPECT_FLOAT_EQ(manager->levelCamera->orthographicSize(), 14.5f);
    EXPECT_FLOAT_EQ(manager->detectionCamera->orthographicSize(), 14.5f);
    ShooterUIDataModel::StadiumJamSubLevelIndex().SetValue(8);
    Restart();
    EXPECT_FLOAT_EQ(manager->levelCamera->orthographicSize(), 13.0f);
    EXPECT_FLOAT_EQ(manager->detectionCamera->orthographicSize(), 13.0f);

    const auto starts = Events("LevelStart");
    ASSERT_EQ(starts.size(), 3u);
    for (const auto& e : starts) {
        EXPECT_EQ(e.properties.Find("level_type")->Text(), "Stadium");
        EXPECT_EQ(e.properties.Find("level_id")->Text(), "4000");
        EXPECT_EQ(e.properties.Find("level_number")->Int(), 1);
    }
    EXPECT_TRUE(Events("LevelEnd").empty());
    EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex().Value(), 0) << "a restart counts nothing";
    // Exactly one sub-level stands; the others wait inactive.
    int active = 0;
    for (const auto& level : manager->levelManager->levels) active += level->gameObject().activeSelf() ? 1 : 0;
    EXPECT_EQ(active, 1);
}

TEST_F(StadiumJamTest, TheTutorialLetsOnlyItsFanGoToItsSeatAndStaysDoneAcrossARestart) {
    Enter(0);
    StadiumJam_TutorialSelector& tutorial = *Level().tutorialObject;
    SelectiveManager& selection = *manager->selectiveManager;
    EXPECT_TRUE(tutorial.hand1->activeSelf());
    EXPECT_TRUE(tutorial.speechBallon->activeSelf());
    EXPECT_FALSE(tutorial.hand2->activeSelf());
    EXPECT_EQ(tutorial.infoText->text(), Text(1322));
    EXPECT_FALSE(Ui().moveObject->activeSelf());
    StadiumJamEventManager::InvokeUpdateUI(5);
    EXPECT_FALSE(Ui().moveObject->activeSelf()) << "the first sub-level never shows the counter";

    play->PressFan(0);
    EXPECT_FALSE(selection.IsSelected()) << "only the tutorial fan answers";
    play->PressFan(1);
    EXPECT_EQ(selection.SelectedCharMovements(), &play->Fan(1));
    EXPECT_FALSE(tutorial.hand1->activeSelf());
    EXPECT_TRUE(tutorial.hand2->activeSelf());
    EXPECT_FALSE(tutorial.speechBallon->activeSelf());
    // Any other cell than its seat moves nothing and spends nothing.
    play->TapCell(1, 1);
    play->TapCell(0, 0);
    EXPECT_FALSE(play->Fan(1).IsMoving());
    EXPECT_EQ(Level().moveCountHolder, 3);

    // A restart before the tutorial move starts the tutorial over, and its fan answers again.
    Restart();
    EXPECT_EQ(tutorial.clickCount, 0);
    EXPECT_TRUE(tutorial.hand1->activeSelf());
    EXPECT_FALSE(tutorial.hand2->activeSelf());
    play->PressFan(1);
    EXPECT_EQ(selection.SelectedCharMovements(), &play->Fan(1));

    play->TapCell(2, 2);
    CharMovements& walker = play->Fan(1);
    ASSERT_TRUE(walker.IsMoving());
    EXPECT_EQ(Level().moveCountHolder, 2);
    EXPECT_TRUE(tutorial.tutorialComplete);
    EXPECT_TRUE(Level().tutorialComplete);
    EXPECT_FALSE(tutorial.gameObject().activeSelf());
    EXPECT_TRUE(Walkable(0, 1)) << "the start cell is freed";
    EXPECT_TRUE(Walkable(2, 2)) << "the tutorial walk reserves nothing";
    EXPECT_EQ(selection.SelectedCharMovements(), &walker) << "the tutorial walk keeps the selection";

    // A restart in the middle of the walk: the fans come back standing, the tutorial stays done.
    world.StepSeconds(0.2);
    Restart();
    for (size_t i = 0; i < 2; ++i) {
        EXPECT_FALSE(play->Fan(i).IsMoving());
        EXPECT_FALSE(play->Fan(i).pathVectorList.has_value());
    }
    int32_t x, y;
    play->CellOf(1, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(0, 1));
    EXPECT_FALSE(tutorial.hand1->activeSelf());
    EXPECT_FALSE(tutorial.speechBallon->activeSelf());
    EXPECT_EQ(Level().moveCountHolder, 3);
    play->PressFan(0);
    EXPECT_EQ(selection.SelectedCharMovements(), &play->Fan(0)) << "with the tutorial done every fan answers";

    play->Send(1, 2, 2);
    EXPECT_EQ(Level().result(), Result::Won);
    world.StepSeconds(0.9);
    EXPECT_FALSE(Shown(kSuccess));
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 60));
    EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex().Value(), 1);
    EXPECT_EQ(ShooterUIDataModel::StadiumJamSubLevelIndex().Value(), 1);
}

TEST_F(StadiumJamTest, TheTutorialSeatNoRouteReachesIsAFailedTap) {
    Enter(0);
    play->PressFan(1);
    // Walls round the seat in the top-right corner.
    play->Grid().PathFinding()->GetNode(1, 2)->SetIsWalkable(false);
    play->Grid().PathFinding()->GetNode(2, 1)->SetIsWalkable(false);
    play->TapCell(2, 2);
    EXPECT_FALSE(play->Fan(1).IsMoving());
    EXPECT_FALSE(play->Fan(1).pathVectorList.has_value());
    EXPECT_EQ(Level().moveCountHolder, 3);
    EXPECT_FALSE(Level().tutorialObject->tutorialComplete);
    EXPECT_FALSE(Walkable(0, 1)) << "the fan still holds its cell";
    EXPECT_EQ(Level().result(), Result::None);
}

TEST_F(StadiumJamTest, ALastMoveThatSeatsEveryFanWinsOnceAndAFailedTapSpendsNothing) {
    Enter(1, 4);
    StadiumJamSubLevel& level = Level();
    EXPECT_EQ(Ui().levelText->text(), "LEVEL 2");
    EXPECT_EQ(Ui().moveText->text(), "3");
    // Fan 0 (A1) sent off the grid: no route, no move spent, the selection stays.
    play->PressFan(0);
    play->Press({20, 20});
    EXPECT_FALSE(play->Fan(0).IsMoving());
    EXPECT_EQ(level.moveCountHolder, 3);
    EXPECT_EQ(manager->selectiveManager->SelectedCharMovements(), &play->Fan(0));
    EXPECT_EQ(level.result(), Result::None) << "the failed tap ran the test with nothing changed";

    play->Send(0, 1, 1);
    play->Send(1, 0, 0);
    EXPECT_EQ(level.moveCountHolder, 1);
    play->Send(0, 2, 0);
    EXPECT_EQ(level.moveCountHolder, 0);
    EXPECT_EQ(level.result(), Result::Won) << "the win test comes before the fail test";
    EXPECT_FALSE(manager->selectiveManager->IsSelected());
    // A late stop (a fan still walking at the result) decides nothing more.
    level.CheckStatus();
    play->PressFan(1);
    play->TapCell(1, 2);
    EXPECT_FALSE(play->Fan(1).IsMoving()) << "no walk starts after the result";

    // The happy effect of the seated fan 0.5 s after its stop.
    world.StepSeconds(0.55);
    bool happy = false;
    for (size_t k = 0; k < 3; ++k) happy = happy || play->Fan(0).effects[k]->gameObject().activeSelf();
    EXPECT_TRUE(happy);
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 120));
    world.StepSeconds(2.0);
    EXPECT_FALSE(Shown(kFail));
    const auto ends = Events("LevelEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].properties.Find("result")->Text(), "Win");
    EXPECT_EQ(ends[0].properties.Find("level_number")->Int(), 5);
    EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex().Value(), 5);
    EXPECT_EQ(ShooterUIDataModel::StadiumJamSubLevelIndex().Value(), 2);
    EXPECT_FALSE(engine::FindObjectOfType<StadiumJamManager>()) << "unloaded behind the panel";
}

TEST_F(StadiumJamTest, SpendingTheBudgetLosesOnceAfterTwoSecondsCountsNothingAndReportsTheLevelTime) {
    Enter(1, 2);
    play->Send(0, 1, 1);
    play->Send(0, 1, 2);
    EXPECT_EQ(Ui().moveText->text(), "1");
    DataModel::LastLevelTime().SetValue(engine::DateTime::Now());
    // 75 s, and the last walk of one cell (a quarter of a second) ends the level.
    world.clock().Advance(75.0);
    play->Send(0, 0, 2);
    EXPECT_EQ(Level().result(), Result::Lost);
    EXPECT_EQ(Ui().moveText->text(), "0");
    // Seating both fans afterwards does not turn the loss into a win.
    play->Fan(0).IsCorrect = true;
    play->Fan(1).IsCorrect = true;
    Level().CheckStatus();
    world.StepSeconds(1.9);
    EXPECT_FALSE(Shown(kFail));
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 60));
    world.StepSeconds(1.5);
    EXPECT_FALSE(Shown(kSuccess));
    const auto ends = Events("LevelEnd");
    ASSERT_EQ(ends.size(), 1u);
    EXPECT_EQ(ends[0].properties.Find("result")->Text(), "Lose");
    EXPECT_EQ(ends[0].properties.Find("level_time")->Int(), 75);
    EXPECT_EQ(ShooterUIDataModel::StadCurrentMissionIndex().Value(), 2);
    EXPECT_EQ(ShooterUIDataModel::StadiumJamSubLevelIndex().Value(), 1);
}

TEST_F(StadiumJamTest, ABudgetOfZeroStillAllowsOneMoveWhoseStopFails) {
    Enter(1);
    Level().moveCount = 0;
    Restart();
    EXPECT_EQ(Level().moveCountHolder, 0);
    play->Send(0, 1, 1);
    int32_t x, y;
    play->CellOf(0, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(1, 1)) << "the walk happened";
    EXPECT_EQ(Level().moveCountHolder, 0);
    EXPECT_EQ(Level().result(), Result::Lost);
}

TEST_F(StadiumJamTest, FansAllOnTheirSeatsDecideNothingUntilOneStops) {
    Enter(1);
    StadiumJamSubLevel& level = Level();
    for (size_t i = 0; i < 2; ++i) {
        const auto [tx, ty] = level.charTarget[i];
        level.positions[i] = {2.0f * tx + 1.0f, 0.0f, 2.0f * ty + 1.0f};
    }
    Restart();
    world.StepSeconds(1.0);
    EXPECT_TRUE(play->Fan(0).IsCorrect && play->Fan(1).IsCorrect);
    EXPECT_EQ(level.result(), Result::None);
    // Off the grid there is no route: the fan stops where it stands, on its seat, and that stop wins.
    play->PressFan(0);
    play->Press({20, 20});
    EXPECT_EQ(level.result(), Result::Won);
    EXPECT_EQ(level.moveCountHolder, 3);
}

TEST_F(StadiumJamTest, SelectionWalksAndTheCellsTheyHold) {
    Enter(2);
    SelectiveManager& selection = *manager->selectiveManager;
    for (auto [x, y] : {std::pair{0, 0}, std::pair{1, 0}, std::pair{2, 0}}) EXPECT_FALSE(Walkable(x, y));
    EXPECT_TRUE(Walkable(3, 3));
    EXPECT_EQ(MaterialOf(0), "fan_unselected");

    play->PressFan(0);
    EXPECT_EQ(MaterialOf(0), "fan_selected");
    play->PressFan(1);
    EXPECT_EQ(selection.SelectedCharMovements(), &play->Fan(1));
    EXPECT_EQ(selection.PreSelected(), &play->Fan(0));
    EXPECT_EQ(MaterialOf(0), "fan_unselected") << "the fan left behind shows its state again";
    EXPECT_EQ(MaterialOf(1), "fan_selected");
    play->PressFan(1);
    EXPECT_EQ(selection.SelectedCharMovements(), &play->Fan(1));

    // A press on a fan selects it without sending the fan selected before toward it.
    play->PressFan(0);
    EXPECT_FALSE(play->Fan(1).IsMoving());
    EXPECT_EQ(selection.SelectedCharMovements(), &play->Fan(0));

    play->TapCell(3, 3);
    ASSERT_TRUE(play->Fan(0).IsMoving());
    EXPECT_TRUE(Walkable(0, 0)) << "the start cell is freed";
    EXPECT_FALSE(Walkable(3, 3)) << "the destination is reserved";
    EXPECT_FALSE(selection.IsSelected());
    EXPECT_EQ(selection.preHolder, &play->Fan(0));
    EXPECT_EQ(Level().moveCountHolder, 2);
    // With no fan selected a floor tap does nothing.
    play->TapCell(0, 3);
    EXPECT_EQ(Level().moveCountHolder, 2);
    // Another fan may walk while the first still does; only the selected fan's walk blocks taps.
    play->PressFan(1);
    play->TapCell(0, 3);
    EXPECT_TRUE(play->Fan(1).IsMoving());
    ASSERT_TRUE(play->StepUntilStill());
    EXPECT_FALSE(Walkable(3, 3));
    EXPECT_FALSE(Walkable(0, 3));
    EXPECT_TRUE(Walkable(1, 0));
    EXPECT_TRUE(play->Fan(0).IsCorrect);
    EXPECT_TRUE(play->Fan(1).IsCorrect);
    EXPECT_EQ(MaterialOf(0), "fan_correct");
    EXPECT_EQ(Level().result(), Result::None) << "the third fan is still off its seat";
    // On its seat the fan stands in the chair's trigger and sits; the one left off its seat stands.
    EXPECT_TRUE(play->Fan(0).canSit);
    EXPECT_FALSE(play->Fan(2).canSit);
    world.StepSeconds(1.0);
    EXPECT_TRUE(play->Fan(2).animator->GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_TRUE(play->Fan(0).animator->GetCurrentAnimatorStateInfo(0).IsName("Sit") ||
                play->Fan(0).animator->GetCurrentAnimatorStateInfo(0).IsName("Flag"));
    // The walks' footsteps, one about every 0.15 s, each at its own pitch, on the scene's sources.
    size_t steps = 0;
    for (auto* source : manager->gameObject().Find("Sounds")->GetComponentsInChildren<engine::AudioSource>(true))
        for (const auto& event : source->history()) steps += event.clip == "stadium_footstep" ? 1 : 0;
    EXPECT_GE(steps, 4u) << "two walks of three cells and more";
}

TEST_F(StadiumJamTest, AWalkAtALowFrameRateLandsOnEachPointInsteadOfCirclingIt) {
    Enter(2);
    play->PressFan(0);
    play->TapCell(3, 3);
    ASSERT_TRUE(play->Fan(0).IsMoving());
    // 0.045 s frames: steps of 0.45 would pass each point by 0.25, beyond the 0.1 that counts as there.
    for (int frame = 0; frame < 200 && play->Fan(0).IsMoving(); ++frame) world.StepFrame(0.045);
    ASSERT_FALSE(play->Fan(0).IsMoving());
    int32_t x, y;
    play->CellOf(0, x, y);
    EXPECT_EQ(std::make_pair(x, y), std::make_pair(3, 3));
    EXPECT_EQ(play->Fan(0).GetPosition(), play->Grid().CellCenter(3, 3));
}

TEST_F(StadiumJamTest, TheSecondSubLevelPulsesItsCounterForFourSecondsAndTheGridIsLettered) {
    Enter(1);
    // The hint shows while the counter pulses; 8 half-second loops, then both settle.
    EXPECT_TRUE(Ui().tutorialObject->activeSelf());
    EXPECT_EQ(Ui().moveTextInfo->text(), Text(1321));
    EXPECT_GT(Ui().moveObject->transform().localScale().x, 1.0f);
    world.StepSeconds(4.2);
    EXPECT_FALSE(Ui().tutorialObject->activeSelf());
    EXPECT_EQ(Ui().moveObject->transform().localScale(), engine::Vector3::one);

    StadiumJamEnvironmentSet& set = *manager->levelManager->envSet;
    std::vector<std::string> letters, numbers;
    for (const auto& word : set.words) letters.push_back(word->GetComponent<StadiumJamWordPooled>()->textMesh->text());
    for (const auto& word : set.numbers) numbers.push_back(word->GetComponent<StadiumJamWordPooled>()->textMesh->text());
    EXPECT_EQ(letters, (std::vector<std::string>{"A", "B", "C"}));
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3"}));
    EXPECT_EQ(play->Fan(0).Label(), "C1");

    // A restart hands the decoration back and places it again from the same pools.
    Restart();
    size_t placed = 0;
    for (const auto& word : set.words) placed += word->activeInHierarchy() ? 1 : 0;
    EXPECT_EQ(placed, 3u);
    engine::GameObject* pool = manager->poolManager->gameObject().Find("WordClone");
    ASSERT_NE(pool, nullptr);
    size_t shownInPool = 0;
    for (size_t i = 0; i < pool->childCount(); ++i) shownInPool += pool->GetChild(i)->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownInPool, 0u) << "every letter and number in use stands beside the grid";
}

}  // namespace
}  // namespace stadium_jam_test
