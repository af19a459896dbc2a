// The car-plate check played in the real scene: variants by counter, the chase, the roadside talk,
// the ram's payment, the reading bar and the road.
#include <cmath>
#include <ostream>
#include <map>
#include <set>
#include <regex>
#include <string>
#include <tuple>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/physics/Collider.h"
#include "flow/toasts/InGameNotiManager.h"
#include "liveops/DailyReward.h"
#include "engine/input/Input.h"
#include "minigames/traffic/carplate/CarPlateLevelFixture.h"
#include "minigames/traffic/carplate/CastRayPointDrag.h"
#include "minigames/traffic/carplate/RoadPlacementSystemManager.h"
#include "minigames/shared/PressRecorder.h"

namespace carplate_test {
namespace {

int Scaled(int base, float share) { return static_cast<int>(std::nearbyint(static_cast<float>(base) * share)); }

TEST_F(CarPlateLevelTest, TheCounterPicksTheVariantAndTheCloseAdvancesIt) {
    DataModel::CarPlateSearchLevelData().SetValue(5);
    Enter();
    EXPECT_EQ(CarPlateLevelManager::Instance()->currentLevel, 1);
    // Variant 1 opens with the smuggler; his rows are localised from their ids.
    EXPECT_EQ(Level().GetCarPlaceCharData().licencePlate, "16 SMG 450");
    EXPECT_EQ(Level().GetCarPlaceCharData().charData.front(), Text(3633));
    EXPECT_EQ(Level().GetCarPlaceCharData().npcTalk, Text(3632));
    EXPECT_TRUE(police->playerCars.at(0)->activeSelf());
    LevelManager::instance()->_currentILevel->OnLevelClose();
    EXPECT_EQ(DataModel::CarPlateSearchLevelData().Value(), 6);
    world.StepSeconds(1.0);
}

TEST_F(CarPlateLevelTest, LettingTheLastDriverGoInTheChaseEndsTheLevelOnce) {
    Enter();
    // Variant 0: SAFE, Orange, Red. Two drivers are handled already; the last is the Red one.
    Level().selectedCharID = 2;
    SelectableCar& car = CarAhead(0, 20.0f);
    ReadAndChase(car);
    EXPECT_TRUE(InLevel("ChaseButtons/LetGoButton"));
    Tap("ChaseButtons/LetGoButton");
    EXPECT_FLOAT_EQ(Level().levelSuccessAmount, -0.15f);
    // Nothing of the encounter stays to be tapped a second time.
    EXPECT_FALSE(InLevel("ChaseButtons"));
    EXPECT_FALSE(InLevel("DriverCard"));
    EXPECT_FALSE(InLevel("PlateLabel"));
    police->OnLetGOCarChase();
    EXPECT_FLOAT_EQ(Level().levelSuccessAmount, -0.15f);
    world.StepSeconds(0.4);
    EXPECT_FALSE(Shown(kSuccess));
    world.StepSeconds(0.3);
    EXPECT_TRUE(StepUntilUncovered());
    EXPECT_TRUE(Shown(kSuccess));
    EXPECT_EQ(success->_goldAmount, 0);
}

TEST_F(CarPlateLevelTest, ACarLetGoBeforeTheLastDriverDrivesOnOutOfReach) {
    Enter();
    SelectableCar& car = CarAhead(0, 20.0f);
    ReadAndChase(car);
    Tap("ChaseButtons/LetGoButton");
    EXPECT_FLOAT_EQ(Level().levelSuccessAmount, 0.45f);
    EXPECT_EQ(Level().selectedCharID, 1);
    EXPECT_FALSE(InLevel("ChaseButtons"));
    EXPECT_TRUE(InLevel("GasPedal"));
    world.StepSeconds(2.0);
    EXPECT_TRUE(car.isActive);
    EXPECT_FALSE(car.isOnReserve);
    EXPECT_FALSE(car.mCollider->enabled());
    EXPECT_TRUE(beam->isCastActive);
}

TEST_F(CarPlateLevelTest, AFullLevelScoresEveryDecisionAndEndsAfterTheLastTalk) {
    Enter();
    // Driver 1 (SAFE) let go in the chase.
    SelectableCar& first = CarAhead(0, 20.0f);
    ReadAndChase(first);
    Tap("ChaseButtons/LetGoButton");
    // Driver 2 (Orange) pulled over and fined.
    SelectableCar& second = CarAhead(1, 20.0f);
    ReadAndChase(second);
    Tap("ChaseButtons/PullOverButton");
    ASSERT_TRUE(world.StepUntil([&] { return InLevel("TalkButtons"); }, 120));
    EXPECT_EQ(Level().selectedCharID, 2);
    EXPECT_TRUE(InLevel("TalkPanel"));
    // Nothing moves in the talk, however long it lasts.
    std::vector<float> zs;
    for (auto& c : CarPlacementSystemManager::Instance()->selectableCars) zs.push_back(c->transform().position().z);
    const float policeZ = police->GetZPos();
    world.StepSeconds(5.0);
    for (size_t i = 0; i < zs.size(); ++i)
        EXPECT_FLOAT_EQ(CarPlacementSystemManager::Instance()->selectableCars[i]->transform().position().z, zs[i]);
    EXPECT_FLOAT_EQ(police->GetZPos(), policeZ);
    EXPECT_FALSE(police->carTurnParent->gameObject().activeSelf());
    Tap("TalkButtons/FineButton");
    EXPECT_FALSE(InLevel("TalkButtons"));
    world.StepSeconds(3.1);
    EXPECT_NEAR(Level().levelSuccessAmount, 0.9f, 1e-5f);
    EXPECT_TRUE(police->carTurnParent->gameObject().activeSelf());
    // Driver 3 (Red) arrested after a pull-over.
    SelectableCar& third = CarAhead(2, 20.0f);
    ReadAndChase(third);
    Tap("ChaseButtons/PullOverButton");
    ASSERT_TRUE(world.StepUntil([&] { return InLevel("TalkButtons"); }, 120));
    Tap("TalkButtons/ArrestButton");
    EXPECT_NEAR(Level().levelSuccessAmount, 1.35f, 1e-5f);
    world.StepSeconds(5.4);
    EXPECT_FALSE(Shown(kSuccess));
    world.StepSeconds(0.8);
    EXPECT_TRUE(StepUntilUncovered());
    EXPECT_TRUE(Shown(kSuccess));
    EXPECT_EQ(success->_goldAmount, Scaled(DataModel::SuccessGoldReward().Value(), 1.0f));
}

struct RamCase {
    const char* name;
    bool freeState;
    int32_t gold;
    int adOutcome;  // 0 no ad asked, 1 watched, 2 failed
};

// The case's name, not its bytes, in the test listing.
void PrintTo(const RamCase& c, std::ostream* os) { *os << c.name; }

class CarPlateRamTest : public CarPlateLevelTest, public ::testing::WithParamInterface<RamCase> {};

TEST_P(CarPlateRamTest, TheRamIsPaidOnceByTheFreeStateGoldOrAnAd) {
    const RamCase& c = GetParam();
    DataModel::GoldCount().SetValue(c.gold);
    Enter();
    game->SetButtonState(DailyReward::RewardType::Ram, c.freeState);
    ads->rewardedReady = c.adOutcome != 0;
    SelectableCar& car = CarAhead(1, 20.0f);
    ReadAndChase(car);
    Tap("ChaseButtons/RamButton");
    if (c.adOutcome != 0) {
        ASSERT_TRUE(ads->RewardedOnScreen());
        ads->CloseRewarded(c.adOutcome == 1);
    } else {
        EXPECT_EQ(ads->Count("ShowRewarded"), 0);
    }
    world.StepSeconds(0.2);
    const bool paid = c.adOutcome != 2;
    EXPECT_FALSE(game->GetButtonState(DailyReward::RewardType::Ram));
    EXPECT_EQ(DataModel::GoldCount().Value(), c.freeState || c.adOutcome != 0 ? c.gold : c.gold - 250);
    if (paid) {
        ASSERT_TRUE(world.StepUntil([&] { return InLevel("TalkButtons"); }, 180));
        EXPECT_EQ(Level().selectedCharID, 1);
    } else {
        EXPECT_TRUE(InLevel("ChaseButtons"));
        EXPECT_TRUE(InLevel("DriverCard"));
        EXPECT_EQ(LastToast(), Text(746));
        world.StepSeconds(2.0);
        EXPECT_FALSE(InLevel("TalkButtons"));
        EXPECT_EQ(Level().selectedCharID, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Payments, CarPlateRamTest,
                         ::testing::Values(RamCase{"FreeState", true, 300, 0}, RamCase{"Gold", false, 300, 0},
                                           RamCase{"Ad", false, 100, 1}, RamCase{"FailedAd", false, 100, 2}),
                         [](const ::testing::TestParamInfo<RamCase>& info) { return info.param.name; });

TEST_F(CarPlateLevelTest, SlidingOffBeforeTheBarIsFullStartsTheReadingAgain) {
    Enter();
    SelectableCar& car = CarAhead(0, 20.0f);
    auto* shower = CarPlateUIShower::Instance();
    const double fullRead = 1.0 / shower->carPlateFillMul;
    HoldBeam(car, fullRead * 0.9);
    EXPECT_NEAR(shower->carPlateFillAmount, 0.9f, 0.03f);
    EXPECT_FALSE(car.isOnChase);
    beam->OnCarUnSelected();
    EXPECT_FLOAT_EQ(shower->carPlateFillAmount, 0.0f);
    HoldBeam(car, fullRead * 0.9);
    EXPECT_FALSE(car.isOnChase) << "the second hold starts from 0";
    HoldBeam(car, fullRead * 0.2);
    EXPECT_TRUE(car.isOnChase);
    EXPECT_FALSE(DataModel::IsGasPedalTutorialActive().Value());
}

TEST_F(CarPlateLevelTest, TheBeamOfTheRealRigTargetsTheCarAheadInItsLane) {
    Enter();
    for (auto& c : CarPlacementSystemManager::Instance()->selectableCars) {
        c->OnLevelReset();
        c->OnLevelInit();
    }
    CarPlacementSystemManager::Instance()->SetMovementCars(false);
    SelectableCar& car = *CarPlacementSystemManager::Instance()->selectableCars.at(0);
    car.selectedID = 1;
    car.selectedPoint = car.roadPoints[1];
    car.SetTurnPosition();
    car.SendCar(15.0f);
    car.isActive = false;
    world.Step(2);
    EXPECT_EQ(beam->selectedNpc.Get(), &car);
    EXPECT_TRUE(InLevel("PlateLabel"));
    EXPECT_FALSE(InLevel("GasPedal"));
}

struct RoadCase {
    int holder;
    int pieces;
};
void PrintTo(const RoadCase& c, std::ostream* os) { *os << "holder " << c.holder << " of " << c.pieces << " pieces"; }

class CarPlateRoadTest : public CarPlateLevelTest, public ::testing::WithParamInterface<RoadCase> {};

TEST_P(CarPlateRoadTest, ThePiecesArePlacedCyclicallyAhead) {
    DataModel::CarPlateSearchLevelData().SetValue(GetParam().holder);
    Enter();
    auto* road = RoadPlacementSystemManager::Instance();
    ASSERT_EQ(static_cast<int>(road->roadTransforms.size()), GetParam().pieces);
    const float step = road->zForward;
    auto slotOf = [&](size_t i) { return road->roadTransforms[i]->localPosition().z / step; };
    // The placements so far (five at the start, one per trigger since) in the shuffled order.
    const int placed = road->loadedIndex;
    for (int k = std::max(0, placed - GetParam().pieces); k < placed; ++k)
        EXPECT_FLOAT_EQ(slotOf(static_cast<size_t>(k % GetParam().pieces)), static_cast<float>(k));
    const int before = road->loadedIndex;
    road->OnPlacedRoads();
    EXPECT_FLOAT_EQ(slotOf(static_cast<size_t>(before % GetParam().pieces)), static_cast<float>(before));
}

INSTANTIATE_TEST_SUITE_P(Holders, CarPlateRoadTest, ::testing::Values(RoadCase{0, 7}, RoadCase{1, 3}));

TEST(CarPlateRoad, SevenAndThreePiecesFromTheStartAndTheTriggers) {
    engine::testing::World world;
    ZeltaSDK::DataModel::CarPlateSearchLevelData().SetValue(0);
    engine::GameObject& root = world.CreateObject("Road");
    auto& road = root.AddComponent<RoadPlacementSystemManager>();
    road.zForward = 10.0f;
    for (int holder : {7, 3}) {
        engine::GameObject& h = root.CreateChild("Holder");
        for (int i = 0; i < holder; ++i) h.CreateChild("Piece");
        road.roadHolders.emplace_back(&h.transform());
    }
    road.OnLevelInit();
    auto z = [&](size_t i) { return road.roadTransforms[i]->localPosition().z; };
    ASSERT_EQ(road.roadTransforms.size(), 7u);
    for (size_t i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(z(i), 10.0f * i);
    road.OnPlacedRoads();
    EXPECT_FLOAT_EQ(z(5), 50.0f);
    road.OnPlacedRoads();
    road.OnPlacedRoads();
    EXPECT_FLOAT_EQ(z(0), 70.0f) << "the third entry moves the piece placed first";

    ZeltaSDK::DataModel::CarPlateSearchLevelData().SetValue(1);
    road.OnLevelInit();
    ASSERT_EQ(road.roadTransforms.size(), 3u);
    EXPECT_FLOAT_EQ(z(0), 30.0f);
    EXPECT_FLOAT_EQ(z(1), 40.0f);
    EXPECT_FLOAT_EQ(z(2), 20.0f);
}

}  // namespace
}  // namespace carplate_test

namespace carplate_test {
namespace {

// The console prints where each car ahead shows: a press exactly there reaches that car's body
// through the view, and no other car's.
TEST_F(CarPlateLevelTest, APressAtEachPrintedCarPointReachesThatCar) {
    CarPlateSearchManager& manager = Enter();
    CarAhead(0, 12.0f);
    CarAhead(1, 30.0f);
    world.StepSeconds(0.2);
    std::map<std::string, press_test::PressRecorder*> recorders;
    for (const auto& ref : CarPlacementSystemManager::Instance()->selectableCars)
        if (SelectableCar* car = ref.Get(); car && car->mCollider)
            recorders[car->gameObject().name] = &car->mCollider->gameObject().AddComponent<press_test::PressRecorder>();
    const std::string line = manager.LevelStatusLine();
    const auto points = press_test::PrintedPoints(line);
    ASSERT_GE(points.size(), 2u) << line;
    for (const auto& [name, at] : points) {
        SCOPED_TRACE(name);
        press_test::PressAt(world, at);
        for (const auto& [car, recorder] : recorders) {
            EXPECT_EQ(recorder->presses, car == name ? 1 : 0) << car;
            recorder->presses = 0;
        }
    }
}

}  // namespace
}  // namespace carplate_test

namespace carplate_test {
namespace {

// The drags the line prints beside the cars in the beam's sweep, as (name, dx, dy).
std::vector<std::tuple<std::string, int, int>> PrintedAimDrags(const std::string& line) {
    std::vector<std::tuple<std::string, int, int>> out;
    static const std::regex drag(R"(\[(\w+)[^\]\[]*?, aim drag \(([+-]\d+), ([+-]\d+)\)\])");
    for (std::sregex_iterator it(line.begin(), line.end(), drag), end; it != end; ++it)
        out.emplace_back((*it)[1].str(), std::stoi((*it)[2].str()), std::stoi((*it)[3].str()));
    return out;
}

// The beam follows the finger's displacement: the drag printed beside a car, made from anywhere
// clear of the pedal, puts the beam on that car; a car too far for the beam, or too near and wide
// for the aim's reach, is said to be so instead of given a drag that could not reach it.
TEST_F(CarPlateLevelTest, ThePrintedAimDragPutsTheBeamOnThatCar) {
    struct Case {
        const char* name;
        float send;  // the distance the car is sent ahead of its lane point
        int lane;
        const char* instead;  // what the line says in place of a drag, or nullptr
    };
    const Case cases[] = {
        {"left lane", 9.0f, 0, nullptr},
        {"right lane", 8.0f, 2, nullptr},
        {"middle lane", 10.0f, 1, nullptr},
        {"past the beam's length", 40.0f, 1, "beyond the beam"},
        {"close beside", -3.0f, 0, "out of the aim's reach"},
    };
    CarPlateSearchManager& manager = Enter();
    // Past the first-press hint: the aim follows the finger.
    auto* rig = manager.gameObject().GetComponentInChildren<CastRayPointDrag>();
    ASSERT_NE(rig, nullptr);
    // One car on the road at a time: the send timer stays off.
    CarPlacementSystemManager::Instance()->isActive = false;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rig->SetIsGasPedalTutorialActive(false);
        rig->ResetRayCasterTarget();
        beam->OnCarUnSelected();
        for (const auto& ref : CarPlacementSystemManager::Instance()->selectableCars) {
            ref->OnLevelReset();
            ref->OnLevelInit();
        }
        SelectableCar& car = *CarPlacementSystemManager::Instance()->selectableCars.at(0);
        car.selectedID = c.lane;
        car.selectedPoint = car.roadPoints.at(static_cast<size_t>(c.lane));
        car.SetTurnPosition();
        car.SendCar(c.send);
        world.StepSeconds(0.2);
        const std::string line = manager.LevelStatusLine();
        const std::string entry = line.substr(line.find("[" + car.gameObject().name));
        const auto drags = PrintedAimDrags(line);
        if (c.instead) {
            EXPECT_TRUE(entry.substr(0, entry.find(']')).find(c.instead) != std::string::npos) << line;
            EXPECT_TRUE(drags.empty()) << line;
            continue;
        }
        ASSERT_EQ(drags.size(), 1u) << line;
        const auto& [name, dx, dy] = drags.front();
        EXPECT_EQ(name, car.gameObject().name);
        const engine::Vector2 from{540.0f, 700.0f};
        bool targeted = false;
        engine::Input::PressPointer(from);
        world.Step();
        for (int i = 1; i <= 18; ++i) {
            engine::Input::MovePointer({from.x + dx * i / 18.0f, from.y + dy * i / 18.0f});
            world.Step();
            targeted = targeted || beam->selectedNpc.Get() == &car;
        }
        engine::Input::ReleasePointer();
        world.Step();
        targeted = targeted || beam->selectedNpc.Get() == &car;
        EXPECT_TRUE(targeted) << line << "\n" << manager.LevelStatusLine();
    }
}

// The aim waits for the gas pedal's first press once the pedal's hint is up: the line says so with
// the pedal's point, and a press there frees the aim.
TEST_F(CarPlateLevelTest, WhileTheAimWaitsForThePedalTheLineSaysWhereItIs) {
    CarPlateSearchManager& manager = Enter();
    auto* rig = manager.gameObject().GetComponentInChildren<CastRayPointDrag>();
    ASSERT_NE(rig, nullptr);
    rig->SetIsGasPedalTutorialActive(true);
    world.Step();
    const std::string line = manager.LevelStatusLine();
    static const std::regex frozen(R"(frozen until the gas pedal at (\d+) (\d+) is pressed)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(line, m, frozen)) << line;
    EXPECT_TRUE(PrintedAimDrags(line).empty()) << "no drag while a drag moves nothing: " << line;
    engine::Input::PressPointer({std::stof(m[1].str()), std::stof(m[2].str())});
    world.Step();
    EXPECT_FALSE(rig->IsGasPedalTutorialActive());
    EXPECT_TRUE(manager.LevelStatusLine().find("still while the gas pedal is held") != std::string::npos)
        << manager.LevelStatusLine();
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(manager.LevelStatusLine().find("gas pedal is"), std::string::npos) << manager.LevelStatusLine();
}

// Rights and wrongs that cancel out print as 0.00, never -0.00.
TEST_F(CarPlateLevelTest, AScoreThatCancelsOutPrintsAsZero) {
    CarPlateSearchManager& manager = Enter();
    Level().levelSuccessAmount = 0.45f - 0.15f - 0.15f - 0.15f - 0.0000001f;
    EXPECT_NE(manager.LevelStatusLine().find("score 0.00 "), std::string::npos) << manager.LevelStatusLine();
}

}  // namespace
}  // namespace carplate_test
