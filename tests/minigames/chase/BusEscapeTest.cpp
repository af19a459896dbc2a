// The bus escape played in the shipped main scene: the level its counter picks and the first
// level's tutorial, the cars' road to the bays and their bounce, the passengers' boarding and the
// one result a play reports.
#include "minigames/chase/BusEscapeFixture.h"

#include "engine/math/Quaternion.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "minigames/chase/bus_escape/AutoRoadController.h"
#include "minigames/chase/bus_escape/BusEscapeUIManager.h"
#include "minigames/chase/bus_escape/PuzzleLevelManager.h"
#include "persistence/DataModel.h"

namespace bus_escape_test {
namespace {

using C = PuzzleColorType;
using ZeltaSDK::DataModel;

// One entry to check: counter is the mission index set before the scene loads, level and tutorial
// are the board index and the tutorial flag expected from it.
struct PickRow {
    int32_t counter, level;
    bool tutorial;
};
class BusEscapePickTest : public BusEscapeTest, public ::testing::WithParamInterface<PickRow> {};

TEST_P(BusEscapePickTest, TheCounterPicksTheLevelAndLevelZeroRunsTheTutorial) {
    const PickRow row = GetParam();
    BusEscapeManager& b = Enter(row.counter);
    EXPECT_EQ(b.moddedLevelID, row.level);
    EXPECT_EQ(b.isFirstLevelTutorial, row.tutorial);
    EXPECT_EQ(BusEscapeUIManager::instance()->FirstLevelTutorial->activeSelf(), row.tutorial);
    // One board at a time may be active. A second one left on would put its cars in the scene
    // beside those of the level in play.
    for (size_t i = 0; i < b.puzzleLevelManager->levels.size(); ++i)
        EXPECT_EQ(b.puzzleLevelManager->levels[i]->gameObject().activeSelf(), static_cast<int32_t>(i) == row.level);
    EXPECT_EQ(Board().carManager->levelCars.size(), b.LevelData[static_cast<size_t>(row.level)].Cars.size());
    // The tutorial's analytics step goes with the first entry, whatever the level.
    EXPECT_TRUE(DataModel::FtueBusTutorial().Value());
    EXPECT_EQ(BusTutorialSteps(), 1u);
    EXPECT_EQ(Text(1323), BusEscapeUIManager::instance()->TextList[1]->text());
}

// With five levels the counter wraps: 5 % 5 and 10 % 5 give level 0 again, tutorial included,
// while 7 % 5 = 2 gives a level without one. A counter past the last level is therefore valid
// input.
INSTANTIATE_TEST_SUITE_P(FiveLevels, BusEscapePickTest,
                         ::testing::Values(PickRow{0, 0, true}, PickRow{5, 0, true}, PickRow{10, 0, true},
                                           PickRow{7, 2, false}));

TEST_F(BusEscapeTest, TheTutorialLeadsThroughCarsZeroToThreeThenEveryCarIsFree) {
    // Set before Enter, since the entry is where the analytics step would go out. The flag holds
    // back that step and not the tutorial, which still runs below.
    DataModel::FtueBusTutorial().SetValue(true);
    Enter(0);
    PuzzleLevel& board = Board();
    // Tap reports whether the car is moving after the press and the release, so a refused tap
    // shows as a car that stands still. The counter and the hint must not advance on it either.
    EXPECT_FALSE(Tap(1)) << "car 1 before car 0";
    EXPECT_EQ(board.touchCounter, 0);
    EXPECT_EQ(board.ShownHint(), 0);
    EXPECT_TRUE(BusEscapeUIManager::instance()->FirstLevelTutorial->activeSelf());
    EXPECT_EQ(BusTutorialSteps(), 0u) << "sent once per installation";
    for (int car = 0; car < 4; ++car) {
        SCOPED_TRACE(car);
        // Input is locked while the previous car is under way. Without this wait the wrong tap
        // below would be refused for the lock and would prove nothing about the hint.
        ASSERT_TRUE(world.StepUntil([&] { return bus->canIClick; }, 300));
        if (car < 3) {
            EXPECT_FALSE(Tap(car + 1)) << "ahead of the hint";
        }
        ASSERT_TRUE(Tap(car));
        EXPECT_FALSE(BusEscapeUIManager::instance()->FirstLevelTutorial->activeSelf());
        EXPECT_EQ(board.touchCounter, car + 1);
        // The hint runs one ahead of the car just tapped: after car 0 it shows 1, after car 2 it
        // shows 3, and after car 3 it is -1, for no hint.
        EXPECT_EQ(board.ShownHint(), car < 3 ? car + 1 : -1);
    }
    EXPECT_FALSE(bus->isFirstLevelTutorial);
    // The lock alone is not enough here: four cars have been sent to the bays, so a tap may also
    // have to wait until one is free. Car 5 is tapped with car 4 still untouched, which shows that
    // the order no longer matters.
    ASSERT_TRUE(world.StepUntil([&] { return bus->canIClick && Board().parkAreaManager->ClickAvaiable(); }, 600));
    EXPECT_TRUE(Tap(5)) << "any car after the fourth";
}

TEST_F(BusEscapeTest, ACarTakesTheFirstFreeBayAndOneLeavingUpwardsDrivesStraightToIt) {
    Enter(1);
    // Car 3 stands under the last bay.
    const float startX = Car(3).transform().position().x;
    ASSERT_TRUE(Tap(3));
    // Updated inside the wait's condition, so the car's position is sampled along the whole drive.
    // A check at the end alone would miss a detour to the left that came back to the bay.
    float leftmost = startX;
    ASSERT_TRUE(world.StepUntil(
        [&] {
            leftmost = std::min(leftmost, Car(3).transform().position().x);
            return BayOf(3) >= 0;
        },
        600));
    EXPECT_EQ(BayOf(3), 0);
    EXPECT_GT(leftmost, Layout::kBayX[0] - 0.01f) << "no leg to the road's left side";
    EXPECT_NEAR(Car(3).transform().position().x, Layout::kBayX[0], 1e-3f);
    // The marks of a parked car: blend shape 0 at its full weight of 100 and the smoke trail
    // switched off.
    EXPECT_FLOAT_EQ(Car(3).carFeatures.CarMesh->GetBlendShapeWeight(0), 100.0f);
    EXPECT_FALSE(Car(3).smokeTrail->activeSelf());
}

TEST_F(BusEscapeTest, ACarLeavingByTheLowerEdgeDrivesViaLeftDownAndLeftUp) {
    Enter(2);
    ASSERT_TRUE(Tap(5));
    const engine::Vector3 leftDown = Board().autoRoadController->LeftDown->position();
    const engine::Vector3 leftUp = Board().autoRoadController->LeftUp->position();
    // The corners in the order they are reached, 0 for LeftDown and 1 for LeftUp. A corner is
    // noted when it differs from the last one noted, so several steps within 0.05 of it count
    // once, while a drive back would show as {0, 1, 0}.
    std::vector<int> reached;
    auto near = [](engine::Vector3 a, engine::Vector3 b) { return (a - b).magnitude() < 0.05f; };
    ASSERT_TRUE(world.StepUntil(
        [&] {
            const engine::Vector3 p = Car(5).transform().position();
            if (near(p, leftDown) && (reached.empty() || reached.back() != 0)) reached.push_back(0);
            if (near(p, leftUp) && (reached.empty() || reached.back() != 1)) reached.push_back(1);
            return BayOf(5) >= 0;
        },
        900));
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
}

TEST_F(BusEscapeTest, ACarDrivingIntoAStandingCarBouncesBackAndTheStandingOneShakesBackIntoPlace) {
    Enter(2);
    PuzzleCar& blocker = Car(0);
    PuzzleCar& tapped = Car(1);
    // The poses before the crash. They are compared for exact equality later, so the bounce and
    // the shake have to end on the stored pose and not merely close to it; otherwise repeated
    // bounces could make the cars drift.
    const engine::Vector3 blockerAt = blocker.transform().localPosition();
    const engine::Quaternion blockerTurn = blocker.transform().rotation();
    const engine::Vector3 tappedAt = tapped.transform().localPosition();
    ASSERT_TRUE(Tap(1));
    // isMoving drops at the impact, before the car has returned to its cell. The click lock lasts
    // longer than that flag and covers the way back.
    ASSERT_TRUE(world.StepUntil([&] { return !tapped.isMoving; }, 120));
    EXPECT_FALSE(tapped.triggered);
    EXPECT_FALSE(bus->canIClick) << "until it is back";
    // Two looks at the same shake: 0.06 s after the impact the blocker is visibly turned, and at
    // 0.06 + 0.2 = 0.26 s both cars are back and the lock is open.
    world.StepSeconds(0.06);
    EXPECT_GT(engine::Quaternion::Angle(blocker.transform().rotation(), blockerTurn), 0.01f) << "shaking";
    world.StepSeconds(0.2);
    EXPECT_EQ(blocker.transform().localPosition(), blockerAt);
    EXPECT_EQ(blocker.transform().rotation(), blockerTurn);
    EXPECT_EQ(tapped.transform().localPosition(), tappedAt);
    EXPECT_TRUE(bus->canIClick);
    EXPECT_FALSE(tapped.smokeTrail->activeSelf());
    // A car that bounced must not leave a reservation behind, or its bay would stay closed to
    // later cars.
    for (const ParkArea& bay : Bays()) EXPECT_FALSE(bay.isFulling || bay.isFull);
    // The same car bounces again; once the blocker has gone, it drives off.
    EXPECT_TRUE(Tap(1));
    ASSERT_TRUE(world.StepUntil([&] { return bus->canIClick; }, 120));
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(world.StepUntil([&] { return bus->canIClick; }, 120));
    ASSERT_TRUE(Tap(1));
    EXPECT_TRUE(StepUntilParked(1));
}

TEST_F(BusEscapeTest, WithEveryBayFullOrReservedATapDoesNothing) {
    Enter(1);
    // isFulling marks a bay as reserved by a car on its way. Setting it by hand closes the bays
    // without driving any car; the refused tap must also leave the click lock open, or play would
    // stop here.
    for (ParkArea& bay : Bays()) bay.isFulling = true;
    EXPECT_FALSE(Tap(0));
    EXPECT_TRUE(bus->canIClick);
    // Bays 0 and 1 stay reserved, so the search for the first free bay has to pass over them and
    // end at 2.
    Bays()[2].isFulling = false;
    EXPECT_TRUE(Tap(0));
    EXPECT_TRUE(StepUntilParked(0));
    EXPECT_EQ(BayOf(0), 2);
}

// Red, Red, Blue with a red car of two seats: the reds board 0.2 s apart, the car leaves after the
// second has sat down, its bay is free once it has backed out, it is gone 1 s after it turned;
// the blue passenger waits.
TEST_F(BusEscapeTest, TwoRedsBoardTheRedCarWhichLeavesAndTheBluePassengerWaits) {
    Enter(1);
    // Car ids follow the order of this list, so car 0 is the red one and car 1 the blue one. The
    // line starts with 2 + 2 = 4 passengers, the reds in front.
    Play(MakeLevel({{C::Red, 2}, {C::Blue, 2}}, {{0, C::Red, 2, 5, 'U'}, {0, C::Blue, 0, 0, 'D'}}));
    LineManager& line = Line();
    EXPECT_EQ(line.currentPassenger, 4);
    EXPECT_EQ(line.countText->text(), "4");
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(StepUntilParked(0));
    PuzzleCar& red = Car(0);
    EXPECT_EQ(line.currentPassenger, 3) << "the first red boards on arrival";
    // The checks at 0.15 s and 0.15 + 0.1 = 0.25 s after the arrival enclose the 0.2 s between two
    // boardings: the count still reads 3 at the first and 2 at the second.
    world.StepSeconds(0.15);
    EXPECT_EQ(line.currentPassenger, 3);
    world.StepSeconds(0.1);
    EXPECT_EQ(line.currentPassenger, 2);
    EXPECT_EQ(line.FirstPeople()->puzzleColorType, C::Blue);
    ASSERT_TRUE(world.StepUntil([&] { return !Bays()[0].Car; }, 300));
    const engine::Vector3 enter = Bays()[0].AreaEnterPoint->position();
    EXPECT_LT((red.transform().position() - enter).magnitude(), 0.2f) << "freed as it backs out";
    // The bay is given up before the car is: the two passengers stay in its list until the car
    // goes back to the pool.
    EXPECT_EQ(red.carFeatures.MenList.size(), 2u);
    EXPECT_FALSE(Bays()[0].isFull || Bays()[0].isFulling);
    // 0.95 s and then 1.05 s enclose the 1 s mark. The car is read through the reference taken
    // while it was parked, not looked up again by id.
    world.StepSeconds(0.95);
    EXPECT_TRUE(red.gameObject().activeSelf());
    world.StepSeconds(0.1);
    EXPECT_FALSE(red.gameObject().activeSelf()) << "back in the pool 1 s after turning";
    EXPECT_TRUE(red.carFeatures.MenList.empty());
    EXPECT_EQ(line.currentPassenger, 2);
    EXPECT_FALSE(bus->ResultScheduled());
}

// The number of bays left on the board, and whether three cars of the wrong colours decide a loss
// there.
struct BaysRow {
    size_t bays;
    bool lost;
};
class BusEscapeBaysTest : public BusEscapeTest, public ::testing::WithParamInterface<BaysRow> {};

TEST_P(BusEscapeBaysTest, ThreeWrongCarsLoseWithThreeBaysAndWaitWithAFourthFree) {
    const BaysRow row = GetParam();
    Enter(1);
    // Red stands in front of the line, and the red car, id 3, is never tapped. Cars 0 to 2 are
    // green, yellow and purple, so none of them can take the front passenger and leave its bay.
    Play(MakeLevel({{C::Red, 2}, {C::Green, 2}, {C::Yellow, 2}, {C::Purple, 2}},
                   {{0, C::Green, 0, 5, 'U'}, {0, C::Yellow, 1, 5, 'U'}, {0, C::Purple, 3, 5, 'U'}, {0, C::Red, 0, 0, 'D'}}));
    // Done after Play, on the board now in use. With 3 bays the third arrival fills the last one
    // and loses; with 4 one stays free for the red car and the play goes on.
    Bays().resize(row.bays);
    for (int car = 0; car < 3; ++car) {
        ASSERT_TRUE(world.StepUntil([&] { return bus->canIClick; }, 300));
        ASSERT_TRUE(Tap(car));
        ASSERT_TRUE(StepUntilParked(car));
    }
    // Read right after the third car parks, so the decision has to come with the arrival itself.
    // The panel is due 2 + 1 = 3 s later: absent at 1.95 s, shown at 1.95 + 1.1 = 3.05 s.
    EXPECT_EQ(bus->ResultScheduled(), row.lost);
    world.StepSeconds(1.95);
    EXPECT_FALSE(Shown(kFail));
    world.StepSeconds(1.1);
    EXPECT_EQ(Shown(kFail), row.lost) << "2 s after the decision, 1 s of panel delay";
    // A loss leaves the mission counter where it was, so the same level is played again.
    EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex().Value(), 1);
}

INSTANTIATE_TEST_SUITE_P(ThreeAndFour, BusEscapeBaysTest, ::testing::Values(BaysRow{3, true}, BaysRow{4, false}));

TEST_F(BusEscapeTest, TheCounterRunsDownToZeroTheWinFollowsAndTheMissionRisesAfterTheEndEvent) {
    Enter(3);
    // Play swaps the level's data and leaves the mission counter at 3, which the checks on the
    // raise below rely on.
    Play(MakeLevel({{C::Red, 2}, {C::Blue, 2}}, {{0, C::Red, 2, 5, 'U'}, {0, C::Blue, 0, 0, 'D'}}));
    LineManager& line = Line();
    std::vector<int32_t> counts{line.currentPassenger};
    // Notes a count when it changes. Both waits below call it on their steps, so two passengers
    // leaving at once would show as a gap, such as 4, 2, in place of 4, 3, 2.
    auto note = [&] {
        if (line.currentPassenger != counts.back()) counts.push_back(line.currentPassenger);
    };
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(world.StepUntil([&] { note(); return bus->canIClick; }, 300));
    ASSERT_TRUE(Tap(1));
    ASSERT_TRUE(world.StepUntil([&] { note(); return line.currentPassenger == 0; }, 900));
    EXPECT_EQ(counts, (std::vector<int32_t>{4, 3, 2, 1, 0}));
    EXPECT_EQ(line.countText->text(), "0");
    // 0.15 s and 0.21 s after the last boarding enclose the 0.2 s delay before the win is decided.
    world.StepSeconds(0.15);
    EXPECT_FALSE(bus->ResultScheduled());
    world.StepSeconds(0.06);
    EXPECT_TRUE(bus->ResultScheduled()) << "0.2 s after the last boarding";
    // With nobody left the check has no front passenger to test the bays against: nothing more.
    Line().CheckGame();
    EXPECT_FALSE(world.logs().Contains("after the play's result"));
    // Measured from the decision, which is about 0.01 s old here: at 1.93 s the counter still
    // reads 3, at 2.03 s it reads 4.
    world.StepSeconds(1.92);
    EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex().Value(), 3);
    world.StepSeconds(0.1);
    EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex().Value(), 4) << "2 s after the decision";
    const auto* end = LastEvent("LevelEnd");
    ASSERT_TRUE(end);
    EXPECT_EQ(end->properties.Find("result")->Text(), "Win");
    // The end event has to be built before the counter goes up: 3 + 1 = 4, while reading it after
    // the raise would give 5.
    EXPECT_EQ(end->properties.Find("level_number")->Int(), 4) << "mission 3 before the raise, counted from 1";
    EXPECT_EQ(end->properties.Find("level_type")->Text(), "Bus");
    world.StepSeconds(0.55);
    EXPECT_FALSE(Shown(kSuccess));
    world.StepSeconds(0.2);
    EXPECT_TRUE(Shown(kSuccess)) << "0.7 s after the result";
    // The fixture's bus pointer is not cleared by the unload, so neither bus nor Line(), which
    // goes through it, may be used from here on.
    EXPECT_FALSE(engine::FindObjectOfType<BusEscapeManager>()) << "unloaded behind the panel";
}

// One result per play: a loss decided on an arrival drops the later ones (a second arrival's, and
// the win a full line would bring), with a log line each; one panel, one end event.
TEST_F(BusEscapeTest, OneResultPerPlayTheFirstDecisionWinsAndLaterOnesAreDroppedWithALogLine) {
    Enter(1);
    Play(MakeLevel({{C::Red, 2}, {C::Green, 2}}, {{0, C::Green, 0, 5, 'U'}, {0, C::Red, 1, 5, 'U'}}));
    // With a single bay the green car fills the board while red is in front, so its arrival
    // decides the loss at once.
    Bays().resize(1);
    ASSERT_TRUE(Tap(0));
    ASSERT_TRUE(StepUntilParked(0));
    ASSERT_TRUE(bus->ResultScheduled());
    // Called directly to stand for a second arrival, because no other bay is left for a real one.
    // The result already scheduled must win over both this loss and the win tried next.
    Transfer().CheckPeople(Car(0));
    EXPECT_TRUE(world.logs().Contains("[BusEscape] a loss after the play's result; dropped"));
    EXPECT_FALSE(bus->ScheduleResult(true));
    EXPECT_TRUE(world.logs().Contains("[BusEscape] a win after the play's result; dropped"));
    // Longer than the 3 s a loss needs to reach its panel, so a second result that had slipped
    // through would have had time to show.
    world.StepSeconds(4.0);
    EXPECT_TRUE(Shown(kFail));
    EXPECT_FALSE(Shown(kSuccess));
    EXPECT_EQ(EventCount("LevelEnd"), 1u);
    EXPECT_EQ(BombUIDataModel::BusCurrentMissionIndex().Value(), 1);
}

// Pinned: the arrival check decides a loss although a full car still waits in its bay; the check
// after a boarding makes the exception and waits for that car to leave.
TEST_F(BusEscapeTest, AFullCarStillInItsBayStopsTheBoardingCheckButNotTheArrivalCheck) {
    Enter(1);
    Play(MakeLevel({{C::Blue, 2}, {C::Red, 2}},
                   {{0, C::Red, 0, 5, 'U'}, {0, C::Yellow, 1, 5, 'U'}, {0, C::Purple, 3, 5, 'U'}, {0, C::Green, 4, 5, 'U'}}));
    // Parks the four cars by setting the bay state alone. No arrival runs, so no check has decided
    // anything before the two calls below. The front passenger is blue and none of the cars is.
    for (int i = 0; i < 4; ++i) {
        ParkArea& bay = Bays()[static_cast<size_t>(i)];
        bay.isFull = true;
        bay.Car = engine::Ref<PuzzleCar>(&Car(i));
    }
    // Filling the seats makes car 0 one that is about to leave and free its bay. That is the case
    // CheckGame waits for, while CheckPeople, called for the green car 3, does not.
    for (auto& seat : Car(0).carFeatures.Seats) seat.isFull = true;
    Line().CheckGame();
    EXPECT_FALSE(bus->ResultScheduled());
    Transfer().CheckPeople(Car(3));
    EXPECT_TRUE(bus->ResultScheduled());
    EXPECT_TRUE(world.logs().Contains("Lose"));
}

TEST_F(BusEscapeTest, AnEmptyPassengerPoolMakesOneMorePassengerWithAWarning) {
    Enter(1);
    BusEscapeManPool& pool = *BusEscapeManPool::instance();
    const int32_t before = pool.CreatedCount();
    // The limit is lowered to the passengers already made, so the pool may not grow by its own
    // rule. The line below asks for 2 + before, two more than exist.
    pool.MaxMenCount = before;
    Play(MakeLevel({{C::Red, 2}, {C::Blue, before}}, {{0, C::Red, 2, 5, 'U'}}));
    // The line holds at most kLineSize standing passengers, so the expected number is the smaller
    // of that and the level's total.
    EXPECT_EQ(Line().leftPeople.size(), static_cast<size_t>(std::min(before + 2, LineManager::kLineSize)));
    EXPECT_TRUE(world.logs().Contains("the passenger pool is empty; one more passenger beyond"));
    EXPECT_GT(pool.CreatedCount(), pool.MaxMenCount);
}

TEST_F(BusEscapeTest, TheCloseButtonLeavesMidPlayAndEveryCarAndPassengerIsBackInItsPool) {
    Enter(1);
    ASSERT_TRUE(Tap(4));
    ASSERT_TRUE(StepUntilParked(4));
    BusEscapeManPool& men = *BusEscapeManPool::instance();
    // Closed with a car in its bay, so passengers may be in the line, walking or seated. The last
    // check covers them together: the idle list has to be as long as the number ever made.
    bus->OnLevelClose();
    EXPECT_TRUE(Board().carManager->levelCars.empty());
    EXPECT_TRUE(Line().leftPeople.empty());
    EXPECT_EQ(Line().currentPassenger, 0);
    for (const ParkArea& bay : Bays()) EXPECT_FALSE(bay.Car || bay.isFull || bay.isFulling);
    EXPECT_EQ(men.PuzzleMen.size(), static_cast<size_t>(men.CreatedCount()));
}

TEST_F(BusEscapeTest, AClosedMidWalkPutsThePassengerOnHisWayBackInThePoolAndNoCarTakesHimLater) {
    Enter(1);
    Play(MakeLevel({{C::Red, 2}, {C::Blue, 2}}, {{0, C::Red, 2, 5, 'U'}, {0, C::Blue, 0, 0, 'D'}}));
    ASSERT_TRUE(Tap(0));
    // Returns on the step the car parks. The first red has left the line by then but has not sat
    // down, which is the state this test needs; stepping further could seat him.
    ASSERT_TRUE(StepUntilParked(0));
    PuzzleCar& red = Car(0);
    // The first red is on his way: in neither the line nor the car.
    ASSERT_EQ(Line().walkingPeople.size(), 1u);
    // Kept by reference so that he can still be checked after the close, without going through the
    // line's list.
    PuzzleMan& walker = *Line().walkingPeople[0];
    ASSERT_TRUE(walker.IsWalking());
    EXPECT_TRUE(red.carFeatures.MenList.empty());
    BusEscapeManPool& men = *BusEscapeManPool::instance();
    bus->OnLevelClose();
    EXPECT_FALSE(walker.IsWalking());
    EXPECT_FALSE(walker.gameObject().activeSelf());
    // He has to hang under the pool again as well as be inactive, so that he no longer belongs to
    // the line or the car.
    EXPECT_EQ(walker.transform().parent(), &men.transform());
    EXPECT_EQ(men.IdleCount(), men.CreatedCount());
    // His walk's tweens died with the close: nothing seats him in a car later.
    world.StepSeconds(1.0);
    EXPECT_TRUE(red.carFeatures.MenList.empty());
    EXPECT_EQ(walker.transform().parent(), &men.transform());
    EXPECT_EQ(men.IdleCount(), men.CreatedCount());
}

}  // namespace
}  // namespace bus_escape_test
