// The shipped bus-escape levels: each can be won. The line agrees with the totals and the seats of
// each colour equal its passengers; every level has its board; and the recorded tap order of each,
// played through the game with a finger on the cars, wins without the passenger pool running dry.
#include "minigames/chase/BusEscapeFixture.h"

#include <map>

#include "engine/json/Json.h"
#include "engine/resources/Resources.h"
#include "minigames/chase/bus_escape/BusEscapeManPool.h"
#include "minigames/chase/bus_escape/PuzzleLevelManager.h"

namespace bus_escape_test {
namespace {

// The tap order stored beside each level for these tests.
struct Solutions {
    struct Level {
        std::vector<int32_t> solution;
        template <class F>
        static void JsonFields(F& field) {
            field("solution", &Level::solution);
        }
    };
    std::vector<Level> levels;
    template <class F>
    static void JsonFields(F& field) {
        field("levels", &Solutions::levels);
    }
};

std::vector<int32_t> SolutionOf(size_t level) {
    const auto asset = engine::Resources::Load(kLevelsResource);
    if (!asset) return {};
    const auto all = engine::Json::FromJson<Solutions>(asset->text);
    return all && level < all->levels.size() ? all->levels[level].solution : std::vector<int32_t>{};
}

constexpr size_t kShippedLevels = 5;

class BusEscapeLevelsTest : public BusEscapeTest, public ::testing::WithParamInterface<size_t> {};

TEST_P(BusEscapeLevelsTest, TheLevelAddsUpAndItsRecordedTapsWin) {
    const size_t index = GetParam();
    BusEscapeManager& b = Enter(static_cast<int32_t>(index));
    ASSERT_EQ(b.LevelData.size(), kShippedLevels);
    ASSERT_EQ(b.puzzleLevelManager->levels.size(), kShippedLevels) << "a board per level";
    const BusEscapeLevelDataSc& level = b.LevelData[index];

    std::map<PuzzleColorType, int> line, totals, seats;
    for (const auto& run : level.mens) line[run.ColorType] += run.PeopleCount;
    for (const auto& total : level.PeopleCounts) {
        EXPECT_EQ(totals.count(total.ColorType), 0u) << "one total per colour";
        totals[total.ColorType] += total.PeopleCount;
    }
    for (const auto& car : level.Cars) {
        ASSERT_GE(car.CarModel, 0);
        ASSERT_LE(car.CarModel, 2);
        seats[car.ColorType] += Layout::kSeats[static_cast<size_t>(car.CarModel)];
    }
    EXPECT_EQ(line, totals);
    EXPECT_EQ(seats, totals);
    for (const auto& [color, count] : totals) {
        EXPECT_NE(color, PuzzleColorType::Null);
        EXPECT_LE(static_cast<int>(color), kColorCount);
    }

    // Standing cars touch no edge.
    world.StepSeconds(0.5);
    for (const auto& car : Board().carManager->levelCars) EXPECT_FALSE(car->triggered) << car->carFeatures.CarID;

    const std::vector<int32_t> taps = SolutionOf(index);
    ASSERT_EQ(taps.size(), level.Cars.size()) << "every car once";
    for (int32_t id : taps) {
        SCOPED_TRACE(id);
        ASSERT_TRUE(world.StepUntil([&] { return b.canIClick && Board().parkAreaManager->ClickAvaiable(); }, 900));
        ASSERT_TRUE(Tap(id));
        world.StepSeconds(3.0);
        ASSERT_FALSE(b.ResultScheduled() && !Line().isWin) << "lost: " << b.LevelStatusLine();
    }
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 900)) << b.LevelStatusLine();
    EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex().Value(), static_cast<int32_t>(index) + 1);
    EXPECT_FALSE(world.logs().Contains("the passenger pool is empty"));
    EXPECT_FALSE(world.logs().Contains("no idle car of model"));
}

INSTANTIATE_TEST_SUITE_P(Shipped, BusEscapeLevelsTest, ::testing::Range<size_t>(0, kShippedLevels));

}  // namespace
}  // namespace bus_escape_test
