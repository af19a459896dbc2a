// The tribune's data rules and its stand: which sub-level and jersey set a mission takes, the timer's
// text, the seeded intruder draw, the seats' layout and pool, and a seat's jersey and tap.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "engine/anim/Animator.h"
#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "minigames/stadium/tribune/TribuneCleanupController.h"
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"
#include "minigames/stadium/tribune/TribuneFan.h"
#include "minigames/stadium/tribune/TribuneLevelData.h"

namespace {

using engine::Vector3;

// Each call makes new materials, so tests can tell jerseys apart by pointer. The caller keeps the
// combo alive while a raw pointer to it is in use.
std::shared_ptr<TribuneJerseyCombo> Combo(const char* name) {
    auto combo = std::make_shared<TribuneJerseyCombo>();
    combo->normalJerseyMaterial = std::make_shared<engine::Material>();
    combo->normalJerseyMaterial->name = std::string(name) + " home";
    combo->intruderJerseyMaterial = std::make_shared<engine::Material>();
    combo->intruderJerseyMaterial->name = std::string(name) + " rival";
    return combo;
}

// Expected list positions, not values. The rows in use hold 0 or 1, since they index the lists
// directly.
struct MissionRow {
    int32_t mission;
    int32_t subLevel;  // -1: the asset's own values
    int32_t combo;     // -1: none
};

// C++ keeps the sign in a remainder, so -1 % 2 is -1 and would index before the list. The lookup
// must bring it to 1, as for mission 3, while -4 gives 0. The two sub-levels differ in count, so a
// wrong pick shows.
TEST(TribuneData, AMissionTakesItsSubLevelAndComboByTheNonNegativeRemainder) {
    TribuneLevelData two;
    two.subLevels = {{10, 60.0f}, {14, 45.0f}};
    two.availableCombos = {Combo("a"), Combo("b")};
    const MissionRow rows[] = {{0, 0, 0}, {3, 1, 1}, {4, 0, 0}, {-1, 1, 1}, {-4, 0, 0}};
    for (const MissionRow& row : rows) {
        SCOPED_TRACE(row.mission);
        const TribuneLevelData::SubLevel sub = two.GetSubLevelFor(row.mission);
        EXPECT_EQ(sub.intruderCount, two.subLevels[static_cast<size_t>(row.subLevel)].intruderCount);
        // The pick is a raw pointer into the asset's own list, valid as long as the asset keeps
        // that combo.
        EXPECT_EQ(TribuneCleanupController::PickComboForMission(&two, row.mission), two.availableCombos[static_cast<size_t>(row.combo)].get());
    }
    TribuneLevelData none;
    // With no sub-levels a remainder would divide by zero, so the asset's own count and time apply
    // whatever the mission. An empty combo list and a null asset both give null.
    none.subLevels.clear();
    none.intruderCount = 7;
    none.timerSeconds = 33.0f;
    const TribuneLevelData::SubLevel own = none.GetSubLevelFor(5);
    EXPECT_EQ(own.intruderCount, 7);
    EXPECT_FLOAT_EQ(own.timerSeconds, 33.0f);
    EXPECT_EQ(TribuneCleanupController::PickComboForMission(&none, 5), nullptr);
    EXPECT_EQ(TribuneCleanupController::PickComboForMission(nullptr, 0), nullptr);

    const TribuneLevelData defaults;
    EXPECT_EQ(defaults.rows * defaults.cols, 144);
    EXPECT_EQ(defaults.GetSubLevelFor(0).intruderCount, 10);
    EXPECT_FLOAT_EQ(defaults.GetSubLevelFor(0).timerSeconds, 60.0f);
}

// Takes whole seconds: 65 splits into 1 minute and 5 seconds, each padded to two digits.
TEST(TribuneData, TheTimerReadsMinutesAndSecondsInTwoDigits) {
    const std::pair<int32_t, const char*> rows[] = {{60, "01:00"}, {65, "01:05"}, {9, "00:09"}, {0, "00:00"}, {600, "10:00"}};
    for (const auto& [seconds, text] : rows) EXPECT_EQ(TribuneCleanupController::FormatTimer(seconds), text);
}

// The draw uses the shared engine generator, so it repeats only if the same seed is set right
// before it.
TEST(TribuneStand, TheIntrudersAreADistinctDrawOfTheWantedSizeAndTheSameForTheSameSeed) {
    engine::Random::InitState(42);
    const std::set<int32_t> first = TribuneCrowdSpawner::PickRandomIntruders(144, 10);
    // A set drops duplicates, so a size of 10 shows that a repeated number does not cost an
    // intruder.
    ASSERT_EQ(first.size(), 10u) << "ten distinct seats";
    for (int32_t k : first) {
        EXPECT_GE(k, 0);
        EXPECT_LT(k, 144);
    }
    engine::Random::InitState(42);
    EXPECT_EQ(TribuneCrowdSpawner::PickRandomIntruders(144, 10), first);
    EXPECT_EQ(TribuneCrowdSpawner::PickRandomIntruders(144, 144).size(), 144u);
    // The size is held between 0 and the number of seats: 200 of 6 gives 6, while -1 wanted or 0
    // seats gives an empty set.
    EXPECT_EQ(TribuneCrowdSpawner::PickRandomIntruders(6, 200).size(), 6u);
    EXPECT_TRUE(TribuneCrowdSpawner::PickRandomIntruders(144, -1).empty());
    EXPECT_TRUE(TribuneCrowdSpawner::PickRandomIntruders(0, 3).empty());
}

// A spawner in a bare world, without the shipped scene. made counts calls of the seat factory and
// caught counts catch callbacks, so tests can tell reuse from creation and one catch from two.
class TribuneStandFixture : public ::testing::Test {
protected:
    TribuneStandFixture() {
        spawner = &world.CreateObject("Stand").AddComponent<TribuneCrowdSpawner>();
        // The spawner calls this when its pool lacks a seat. The renderer and animator are wired
        // by hand because there is no template to copy them from.
        spawner->fanPrefab = [this](engine::GameObject& parent) -> TribuneFan& {
            ++made;
            engine::GameObject& go = parent.CreateChild("Fan");
            auto& fan = go.AddComponent<TribuneFan>();
            fan.skinnedRenderers = {engine::Ref<engine::SkinnedMeshRenderer>(&go.AddComponent<engine::SkinnedMeshRenderer>())};
            fan.animator = engine::Ref<engine::Animator>(&go.AddComponent<engine::Animator>());
            return fan;
        };
        // Different on each axis, so swapped axes show up in the layout test.
        spawner->gridOriginLocal = {1, 2, 3};
    }
    // Counts over the whole pool, not just the current grid, so a seat left visible past the grid
    // is noticed.
    int Shown() const {
        int shown = 0;
        for (int32_t k = 0; k < spawner->TotalFans(); ++k) shown += spawner->Fan(k)->gameObject().activeSelf() ? 1 : 0;
        return shown;
    }

    engine::testing::World world;
    TribuneCrowdSpawner* spawner = nullptr;
    int made = 0;
    int caught = 0;
};

TEST_F(TribuneStandFixture, SeatsSitByTheLayoutFormulaAndTheLeftHalfRunsLeft) {
    TribuneLevelData data;
    data.rows = 3;
    data.cols = 4;
    auto combo = Combo("a");
    spawner->Build(&data, combo.get(), 2, [this] { ++caught; });
    ASSERT_EQ(spawner->TotalFans(), 12);
    // Centred: x from -0.75 to 0.75 around the origin's 1, z from -0.5 to 0.5 around its 3.
    struct Seat {
        int32_t k;
        Vector3 at;
        bool left;
    };
    // Seats fill row by row. Seat 7 of 4 columns is row 1, column 3: x = 1 + (3 - 1.5) * 0.5 =
    // 1.75, y = 2 + 0.3 = 2.3, and z = 3.0 as the middle row of three. Columns 0 and 1 are the
    // left half.
    const Seat seats[] = {{0, {0.25f, 2.0f, 2.5f}, true}, {1, {0.75f, 2.0f, 2.5f}, true}, {2, {1.25f, 2.0f, 2.5f}, false},
                          {7, {1.75f, 2.3f, 3.0f}, false}, {8, {0.25f, 2.6f, 3.5f}, true}};
    for (const Seat& seat : seats) {
        SCOPED_TRACE(seat.k);
        const TribuneFan& fan = *spawner->Fan(seat.k);
        const Vector3 at = fan.transform().localPosition();
        EXPECT_NEAR(at.x, seat.at.x, 1e-5f);
        EXPECT_NEAR(at.y, seat.at.y, 1e-5f);
        EXPECT_NEAR(at.z, seat.at.z, 1e-5f);
        EXPECT_EQ(fan.IsOnLeftSide(), seat.left);
    }
    // Without centring the origin is the first seat's place, and seat 7 lies three steps of 0.5 to
    // the side and one back. SeatPosition reads the flags at the call, so no rebuild is needed.
    spawner->centerHorizontal = false;
    spawner->centerDepth = false;
    EXPECT_NEAR(spawner->SeatPosition(3, 4, 7).x, 1 + 1.5f, 1e-5f);
    EXPECT_NEAR(spawner->SeatPosition(3, 4, 7).z, 3 + 0.5f, 1e-5f);
}

// Builds 20 seats and then 6 from the same pool. Fan objects are kept for the next build, so what
// an earlier round left on them has to be cleared.
TEST_F(TribuneStandFixture, ThePoolOnlyGrowsAndSeatsPastTheGridStayHidden) {
    TribuneLevelData big;
    big.rows = 4;
    big.cols = 5;
    spawner->Build(&big, nullptr, 3, [this] { ++caught; });
    EXPECT_EQ(made, 20);
    EXPECT_EQ(Shown(), 20);
    TribuneLevelData small;
    small.rows = 2;
    small.cols = 3;
    spawner->Build(&small, nullptr, 1, [this] { ++caught; });
    EXPECT_EQ(made, 20) << "seats are reused";
    // TotalFans is the size of the pool, not of the grid. A loop over it must skip inactive seats
    // to see just the current stand.
    EXPECT_EQ(spawner->TotalFans(), 20);
    EXPECT_EQ(Shown(), 6);
    int intruders = 0;
    for (int32_t k = 0; k < 6; ++k) intruders += spawner->Fan(k)->IsIntruder() ? 1 : 0;
    EXPECT_EQ(intruders, 1);
    // Some of these seats may have been intruders in the first build, and a leftover flag would
    // count people nobody can see.
    for (int32_t k = 6; k < 20; ++k) EXPECT_FALSE(spawner->Fan(k)->IsIntruder()) << k;
    spawner->Clear();
    EXPECT_EQ(Shown(), 0);
    EXPECT_EQ(spawner->TotalFans(), 20);
}

TEST_F(TribuneStandFixture, OnlyAnIntruderIsCaughtOnceAndRunsOffToHisSide) {
    TribuneLevelData data;
    data.rows = 1;
    data.cols = 2;
    auto combo = Combo("a");
    spawner->Build(&data, combo.get(), 1, [this] { ++caught; });
    // The draw decides which of the two seats is the intruder, so the test looks him up and has to
    // hold for either side.
    TribuneFan* intruder = spawner->Fan(0)->IsIntruder() ? spawner->Fan(0) : spawner->Fan(1);
    TribuneFan* supporter = intruder == spawner->Fan(0) ? spawner->Fan(1) : spawner->Fan(0);
    EXPECT_EQ(intruder->skinnedRenderers[0]->sharedMaterial(), combo->intruderJerseyMaterial);
    EXPECT_EQ(supporter->skinnedRenderers[0]->sharedMaterial(), combo->normalJerseyMaterial);
    // The idle speed is checked as a range, not as one fixed value.
    const float idle = supporter->animator->speed();
    EXPECT_GE(idle, 0.4f);
    EXPECT_LE(idle, 0.55f);

    supporter->OnTapped();
    EXPECT_EQ(caught, 0);
    EXPECT_FALSE(supporter->IsCaught());
    // Taken before the tap, because the run moves the transform itself.
    const Vector3 start = intruder->transform().localPosition();
    intruder->OnTapped();
    // A second tap with no frame between, while he is still visible, so the caught flag and not
    // his hiding has to stop it.
    intruder->OnTapped();
    EXPECT_EQ(caught, 1) << "a caught intruder running off is not caught again";
    EXPECT_FLOAT_EQ(intruder->animator->speed(), 1.0f);
    world.StepSeconds(1.0);
    EXPECT_TRUE(intruder->gameObject().activeSelf()) << "still running";
    // 1.7 s in total, past the 1.5 s run; the check before it fell at 1.0 s.
    world.StepSeconds(0.7);
    EXPECT_FALSE(intruder->gameObject().activeSelf()) << "hidden once his run of 1.5 s ends";
    // He leaves towards his own half: from x 0.75 to -4.25 on the left, or from 1.25 to 6.25 on
    // the right, and from z 3 to 5 either way. The end position stays readable after he is hidden.
    const float side = intruder->IsOnLeftSide() ? -5.0f : 5.0f;
    EXPECT_NEAR(intruder->transform().localPosition().x, start.x + side, 1e-3f);
    EXPECT_NEAR(intruder->transform().localPosition().z, start.z + 2.0f, 1e-3f);

    // Reused: back to the idle pose, neither intruder nor caught, hidden until laid out.
    intruder->ResetForReuse();
    EXPECT_FALSE(intruder->IsCaught());
    EXPECT_FALSE(intruder->IsIntruder());
    // The run may leave him turned, so a reused seat needs its rotation put back.
    EXPECT_EQ(intruder->transform().localRotation(), engine::Quaternion::identity);
}

// With no intruders all three seats take the normal jersey, which is missing here. The renderers
// keep what they had, null in this fixture. A null callback is accepted too, as there is nobody to
// catch.
TEST_F(TribuneStandFixture, AComboWithoutAJerseyLeavesTheSeatsAsTheyAre) {
    TribuneLevelData data;
    data.rows = 1;
    data.cols = 3;
    auto combo = Combo("a");
    combo->normalJerseyMaterial = nullptr;
    spawner->Build(&data, combo.get(), 0, nullptr);
    for (int32_t k = 0; k < 3; ++k) EXPECT_EQ(spawner->Fan(k)->skinnedRenderers[0]->sharedMaterial(), nullptr) << k;
    spawner->Build(&data, nullptr, 0, nullptr);
    EXPECT_EQ(Shown(), 3) << "no combo: the template look";
}

}  // namespace
