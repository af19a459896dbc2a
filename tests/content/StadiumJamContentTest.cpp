// The seat puzzle's shipped scene: every sub-level keeps the data its code expects, the pools hold
// the most pieces a sub-level uses at once, each grid and its letters and numbers lie in the view,
// and each sub-level's recorded solution, played by taps, wins within its budget.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>

#include "engine/device/Device.h"
#include "engine/objects/GameObject.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentGet.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"
#include "minigames/stadium/stadium_jam/StadiumJamLevels.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"
#include "minigames/stadium/stadium_jam/StadiumJamScene.h"
#include "minigames/stadium/stadium_jam/StadiumJam_TutorialSelector.h"
#include "minigames/stadium/stadium_jam/StadiumJamDriver.h"
#include "persistence/ShooterUIDataModel.h"
#include "support/ProcessReset.h"

namespace {

using ZeltaSDK::ShooterUIDataModel;

// Loads the seat puzzle's scene on a fixed 1080 by 1920 portrait screen with the saved state
// cleared, so neither the device facts nor earlier progress affect a result. The real device facts
// are process-wide and are put back by the destructor.
class StadiumJamContent : public ::testing::Test {
protected:
    StadiumJamContent() : saved_(engine::Device::Facts()) {
        engine::DeviceFacts facts = saved_;
        facts.screenWidth = 1080;
        facts.screenHeight = 1920;
        engine::Device::SetFacts(facts);
        // The preferences are opened in the world's own data folder before the saved state is
        // cleared and the scene loaded, so that the scene starts without old progress.
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
        world.LoadScene(StadiumJamScene::kSceneName, StadiumJamScene::Build);
        // The scene owns the manager. The pointer is null if the scene has none, so each test
        // asserts it before calling Play, which uses it unchecked.
        manager = engine::FindObjectOfType<StadiumJamManager>();
    }
    ~StadiumJamContent() override { engine::Device::SetFacts(saved_); }

    // Builds sub-level i as the counter picks it: the first through the level's entry, later ones
    // through the restart.
    void Play(int32_t i) {
        // The index is set first, because the entry or restart that follows builds the sub-level
        // it names.
        ShooterUIDataModel::StadiumJamSubLevelIndex().SetValue(i);
        if (!entered_) manager->OnLevelInit();
        else manager->LevelReset();
        entered_ = true;
    }

    engine::DeviceFacts saved_;
    engine::testing::World world;
    StadiumJamManager* manager = nullptr;
    bool entered_ = false;
};

bool OnScreen(const engine::Camera& camera, engine::Vector3 world) {
    const engine::Vector3 p = camera.WorldToScreenPoint(world);
    // Points exactly on an edge count as visible.
    return p.x >= 0 && p.y >= 0 && p.x <= camera.pixelWidth() && p.y <= camera.pixelHeight();
}

TEST_F(StadiumJamContent, EverySubLevelKeepsItsDataInsideItsGridAndThePoolsHoldTheLargest) {
    ASSERT_NE(manager, nullptr);
    const auto& levels = manager->levelManager->levels;
    ASSERT_GE(levels.size(), 10u);
    // The other test uses one index for both the table and the scene's sub-levels, so the two
    // lists must have the same length.
    ASSERT_EQ(levels.size(), StadiumJamLevels::Table().size());
    // The level is entered once; the loop then reads the data of the sub-levels without playing
    // them.
    Play(0);
    StadiumJamPoolSystem& pools = *manager->poolManager;
    for (size_t i = 0; i < levels.size(); ++i) {
        SCOPED_TRACE("sub-level " + std::to_string(i));
        const StadiumJamSubLevel& level = *levels[i];
        const StadiumJamMovementManager& grid = *level.PathManager();
        const int32_t cols = grid.gridSize.x, rows = grid.gridSize.y, n = level.SpawnCount;
        EXPECT_LE(cols, 7);
        EXPECT_EQ(cols == 7, i == 7) << "only the wide view's sub-level is seven columns wide";
        EXPECT_GE(n, 2);
        // The lists may be longer than the number of fans but not shorter, as the loop below reads
        // the first n entries of each.
        ASSERT_GE(static_cast<int32_t>(level.positions.size()), n);
        ASSERT_GE(static_cast<int32_t>(level.charTarget.size()), n);
        ASSERT_GE(static_cast<int32_t>(level.targetVisual.size()), n);
        ASSERT_GE(static_cast<int32_t>(level.chiarLocation.size()), n);
        // Zero means no tutorial, so fan 0 can never be the tutorial fan. With n = 2, the only
        // values allowed are 0 and 1.
        EXPECT_TRUE(level.tutorialNumber == 0 || (level.tutorialNumber > 0 && level.tutorialNumber < n));
        EXPECT_EQ(level.tutorialNumber != 0, i == 0) << "the tutorial fan belongs to the first sub-level";
        EXPECT_EQ(static_cast<bool>(level.tutorialObject), level.tutorialNumber != 0);
        EXPECT_GE(level.moveCount, 1);
        EXPECT_GT(level.successMove, 0);
        std::set<std::pair<int32_t, int32_t>> starts, seats;
        bool unsolved = false;
        for (int32_t f = 0; f < n; ++f) {
            // The listed positions are offsets from the grid's origin, not world positions.
            const engine::Vector3 start = grid.originPosition + level.positions[static_cast<size_t>(f)];
            int32_t sx, sy;
            grid.CellOf(start, sx, sy);
            const auto [tx, ty] = level.charTarget[static_cast<size_t>(f)];
            EXPECT_TRUE(sx >= 0 && sy >= 0 && sx < cols && sy < rows) << "fan " << f << " starts outside";
            EXPECT_TRUE(tx >= 0 && ty >= 0 && tx < cols && ty < rows) << "fan " << f << " has its seat outside";
            // Starts on cell centres, so a walk's first step leaves from where the fan stands.
            EXPECT_EQ(start, grid.CellCenter(sx, sy)) << "fan " << f;
            // The second part of insert's result is false when the cell is already in the set,
            // which is how a duplicate shows.
            EXPECT_TRUE(starts.insert({sx, sy}).second) << "two fans start on one cell";
            // One fan away from its seat is enough; the others may start seated.
            unsolved = unsolved || sx != tx || sy != ty;
            EXPECT_TRUE(seats.insert({tx, ty}).second) << "two fans share a seat";
            // Rows count from 0 in the data and from 1 on the label, so row index 2 is shown as 3.
            EXPECT_EQ(level.targetVisual[static_cast<size_t>(f)],
                      StadiumJamEnvironmentSet::TurnToWord(tx) + std::to_string(ty + 1))
                << "the label names the seat by its column letter and row number";
            // The chair's offset has only x and z, and is added to the origin at height 0 to be
            // compared with the centre of the seat's cell.
            const auto [cx, cz] = level.chiarLocation[static_cast<size_t>(f)];
            EXPECT_EQ(grid.CellCenter(tx, ty), (engine::Vector3{grid.originPosition.x + cx, 0, grid.originPosition.z + cz}))
                << "fan " << f << "'s chair stands on its seat";
        }
        EXPECT_TRUE(unsolved) << "a sub-level starts with a fan off its seat";
        EXPECT_GE(pools.PoolSize("Ground"), static_cast<size_t>(cols * rows));
        EXPECT_GE(pools.PoolSize("Char"), static_cast<size_t>(n));
        EXPECT_GE(pools.PoolSize("Chair"), static_cast<size_t>(n));
        const StadiumJamEnvironmentGet& env = *level.envGet;
        EXPECT_TRUE(env.stadium.isNeed && env.court.isNeed && env.words.isNeed && env.numbers.isNeed)
            << "the decoration's return stops at the first kind not placed";
        EXPECT_EQ(env.words.positions.size(), static_cast<size_t>(cols));
        EXPECT_EQ(env.numbers.positions.size(), static_cast<size_t>(rows));
        // Letters and numbers come out of the same pool, so it must cover their sum: 5 columns and
        // 6 rows would need 11 pieces.
        EXPECT_GE(pools.PoolSize("Word"), env.words.positions.size() + env.numbers.positions.size());
        EXPECT_GE(pools.PoolSize("GroundDark"), env.emptySpaces.positions.size());
        EXPECT_EQ(pools.PoolSize("Stadium"), 1u);
        EXPECT_EQ(pools.PoolSize("Court"), 1u);
    }
}

TEST_F(StadiumJamContent, EachRecordedSolutionPlayedByTapsWinsWithinItsBudgetAndEveryCellIsInView) {
    ASSERT_NE(manager, nullptr);
    const auto& table = StadiumJamLevels::Table();
    stadium_jam_test::Driver play(world, *manager);
    for (size_t i = 0; i < table.size(); ++i) {
        SCOPED_TRACE("sub-level " + std::to_string(i));
        Play(static_cast<int32_t>(i));
        // Level, grid and camera are read only after the sub-level has been placed.
        ASSERT_TRUE(play.StepUntilPlaced());
        // Fetched again on each pass, because the driver's current sub-level changes with Play.
        StadiumJamSubLevel& level = play.Level();
        const engine::Camera& camera = *manager->levelCamera;
        const StadiumJamMovementManager& grid = play.Grid();
        for (int32_t x = 0; x < grid.gridSize.x; ++x)
            for (int32_t y = 0; y < grid.gridSize.y; ++y) EXPECT_TRUE(OnScreen(camera, grid.CellCenter(x, y)));
        // Unlike the fans' start offsets, these positions are used as world points, with no origin
        // added.
        for (const auto* needs : {&level.envGet->words, &level.envGet->numbers})
            for (const engine::Vector3& p : needs->positions) EXPECT_TRUE(OnScreen(camera, p)) << "a letter or number";

        const auto& solution = table[i].solution;
        ASSERT_LE(static_cast<int32_t>(solution.size()), level.moveCount);
        for (size_t s = 0; s < solution.size(); ++s) {
            SCOPED_TRACE("step " + std::to_string(s));
            // The holder counts down the moves left, so it is read before the tap to compare with
            // afterwards.
            const int32_t before = level.moveCountHolder;
            play.Send(static_cast<size_t>(solution[s].fan), solution[s].to.x, solution[s].to.y);
            int32_t x, y;
            play.CellOf(static_cast<size_t>(solution[s].fan), x, y);
            // Later steps rely on this fan standing on its new cell, so a walk that falls short
            // ends the test instead of causing a string of follow-on failures.
            ASSERT_EQ(std::make_pair(x, y), std::make_pair(solution[s].to.x, solution[s].to.y))
                << "the walk did not arrive";
            // A walk costs one move, however many cells it crosses.
            EXPECT_EQ(level.moveCountHolder, before - 1);
            // Before the last step the sub-level must be neither won nor lost. With three steps
            // this is checked after the first two; an earlier win would mean the recorded solution
            // has steps to spare.
            if (s + 1 < solution.size()) {
                ASSERT_EQ(level.result(), StadiumJamSubLevel::Result::None);
            }
        }
        EXPECT_EQ(level.result(), StadiumJamSubLevel::Result::Won);
    }
    // Only the first sub-level has a tutorial object. Playing its solution must have completed the
    // tutorial, and this must still hold after the later sub-levels were played.
    const StadiumJam_TutorialSelector* tutorial = manager->levelManager->levels[0]->tutorialObject.Get();
    ASSERT_NE(tutorial, nullptr);
    EXPECT_TRUE(tutorial->tutorialComplete);
}

}  // namespace
