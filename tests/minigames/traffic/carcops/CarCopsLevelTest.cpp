// The car-cops check played in the real scene: the level by counter, the three checks, the slider's
// stations and the decision.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Slider.h"
#include "flow/levels/LevelManager.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/ScenePaths.h"
#include "minigames/traffic/carcops/CarCopsBaggageItem.h"
#include "minigames/traffic/carcops/CarCopsCameraManager.h"
#include "minigames/traffic/carcops/CarCopsCarController.h"
#include "minigames/traffic/carcops/CarCopsGameManager.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "minigames/traffic/carcops/CarCopsScene.h"
#include "minigames/traffic/carcops/CarCopsUIManager.h"
#include "minigames/shared/PressRecorder.h"

namespace carcops_test {
namespace {

using CarCops::CarCopsCameraManager;
using CarCops::CarCopsGameManager;
using CarCops::CarCopsUIManager;
using ZeltaSDK::DataModel;

// Loads the car-cops scene through the level transition and plays it by calling the UI's handlers
// or pressing points on screen, then reads the result from the shown objects, the check count and
// the level counter. A test starts with Enter, which fills the pointers the other helpers use, and
// calls WalkUp when it needs the driver's card. The photo, plate and baggage checks follow, and
// the decision buttons appear once three are counted. Game time advances by stepping the world, so
// the waits between calls belong to the checks.
class CarCopsLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = CarCops::CarCopsScene::kSceneName;

    CarCopsLevelTest() {
        engine::SceneRegistry::Register(kScene, CarCops::CarCopsScene::Build);
        world.StepSeconds(1.0);
    }

    CarCopsGameManager& Enter(int32_t counter) {
        DataModel::CarCopsLevelData().SetValue(counter);
        // All 60 positions hold type 9, so the load reaches this level whichever of them is
        // current.
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 9);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        manager = engine::FindObjectOfType<CarCopsGameManager>();
        // Enter returns a reference, and a fatal ASSERT needs a void function, so a missing
        // manager throws instead. That ends the test before the null pointer is used below.
        if (!manager) throw std::runtime_error("the car-cops level did not load");
        ui = manager->gameObject().GetComponentInChildren<CarCopsUIManager>();
        camera = manager->carCopsCameraManager.Get();
        return *manager;
    }

    // The first touch, the walk-up and the card.
    void WalkUp() {
        ui->isLevelStarted = true;
        manager->OnFirstTouch();
        // Either card ends the wait, so the helper serves levels with a real or a fake card. A
        // failed ASSERT returns from this helper only, and the calling test carries on.
        ASSERT_TRUE(world.StepUntil([&] { return InLevel("CardPlacer/IdCard") || InLevel("CardPlacer/FakeIdCard"); }, 600));
    }

    void Release() {
        // The step between press and release gives the game a frame with the pointer down before
        // it goes up.
        engine::Input::PressPointer({10, 10});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }

    void CheckAll() {
        ui->ButtonCheckProfilePhoto();
        ui->SetSliderValue(0.0f);
        ui->ButtonCheckIdPlate();
        ui->SetSliderValue(1.0f);
        auto& car = *manager->currentLevel->levelCar;
        // Bags can be tapped only with the trunk open. Calling this directly opens it without a
        // slider release, and it has to come before the OnMouseDown calls.
        car.OpenedBaggageDoor();
        for (auto& item : car.baggageItems) item->OnMouseDown();
        world.StepSeconds(1.0);
    }

    bool InLevel(const std::string& path) const {
        // A missing object reads as not shown, just like one hidden by an inactive parent. After
        // renaming a scene object, update the paths here, since an EXPECT_FALSE on the old path
        // would still pass.
        engine::GameObject* go = scene_paths::FindInScene(kScene, "CarCopsUI/" + path);
        return go && go->activeInHierarchy();
    }
    void Tap(const std::string& path) {
        const std::string full = "CarCopsUI/" + path;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }

    // Borrowed pointers into the loaded scene, null until Enter sets them.
    CarCopsGameManager* manager = nullptr;
    CarCopsUIManager* ui = nullptr;
    CarCopsCameraManager* camera = nullptr;
};

TEST_F(CarCopsLevelTest, TheCounterPicksTheLevelAndOnlyThatOneShows) {
    CarCopsGameManager& m = Enter(4);
    // The counter is not itself the index: it wraps round the levels, here as 4 mod 3 = 1.
    EXPECT_EQ(m.currentLevelIndex, 1);
    EXPECT_TRUE(m.carCopsLevels[1]->gameObject().activeSelf());
    EXPECT_FALSE(m.carCopsLevels[0]->gameObject().activeSelf());
    EXPECT_FALSE(m.carCopsLevels[2]->gameObject().activeSelf());
    EXPECT_TRUE(InLevel("Hint_0"));
    EXPECT_FALSE(ui->isFakeLevel);
}

TEST_F(CarCopsLevelTest, TheDecisionWaitsForAllThreeChecksAndCountsOnce) {
    Enter(1);  // the driver whose plate does not match
    WalkUp();
    EXPECT_FALSE(InLevel("Decisions"));
    ui->ButtonCheckProfilePhoto();
    ui->ButtonCheckProfilePhoto();
    EXPECT_EQ(ui->CheckAmount(), 1) << "the photo counts once";
    ui->SetSliderValue(0.0f);
    ui->ButtonCheckIdPlate();
    EXPECT_EQ(ui->CheckAmount(), 2);
    EXPECT_FALSE(InLevel("Decisions"));
    ui->SetSliderValue(1.0f);
    auto& car = *manager->currentLevel->levelCar;
    car.OpenedBaggageDoor();
    for (auto& item : car.baggageItems) EXPECT_TRUE(item->IsTappable());
    for (auto& item : car.baggageItems) item->OnMouseDown();
    world.StepSeconds(1.0);
    EXPECT_EQ(ui->CheckAmount(), 3);
    EXPECT_TRUE(InLevel("CheckCorrect"));
    EXPECT_TRUE(InLevel("Decisions"));
    world.StepSeconds(2.1);
    EXPECT_FALSE(InLevel("CheckCorrect")) << "the mark shows for 2 s";

    Tap("Decisions/LetGoButton");
    // A second decision on top of the tap just made. It must change nothing: the counter starts at
    // 1 and has to end at 2 after Continue, not at 3.
    ui->ButtonLetGo();
    EXPECT_FALSE(InLevel("Decisions"));
    world.StepSeconds(2.5);
    EXPECT_TRUE(StepUntilUncovered());
    EXPECT_TRUE(Shown(kFail));
    TapPath(kContinue);
    world.StepSeconds(2.0);
    EXPECT_EQ(DataModel::CarCopsLevelData().Value(), 2) << "one continued failure, one step";
}

TEST_F(CarCopsLevelTest, OnlyTheCountOfTwoShowsTheFakeCard) {
    Enter(2);
    WalkUp();
    EXPECT_TRUE(ui->isFakeLevel);
    EXPECT_TRUE(InLevel("CardPlacer/FakeIdCard"));
    EXPECT_FALSE(InLevel("CardPlacer/IdCard"));
    // The photo check counts on the fake card in the same way as on a real one.
    ui->ButtonCheckProfilePhoto();
    EXPECT_EQ(ui->CheckAmount(), 1);
}

TEST_F(CarCopsLevelTest, ArrestingAnInnocentDriverFails) {
    Enter(3);  // the innocent driver, past the first level's hints
    WalkUp();
    CheckAll();
    ASSERT_TRUE(InLevel("Decisions"));
    Tap("Decisions/ArrestButton");
    world.StepSeconds(2.5);
    EXPECT_TRUE(StepUntilUncovered());
    EXPECT_TRUE(Shown(kFail));
    // The fail panel is up but Continue has not been tapped, so the counter has not moved from 3.
    EXPECT_EQ(DataModel::CarCopsLevelData().Value(), 3);
}

TEST_F(CarCopsLevelTest, AReleaseSnapsTheSliderToItsStation) {
    Enter(3);
    WalkUp();
    ASSERT_TRUE(InLevel("CameraSlider"));
    struct Case {
        float released;
        float snapped;
        bool trunkOpen;
    };
    // The stations are 0, 0.5 and 1, but a release does not go to the nearest one: 0.34 drops to 0
    // and 0.66 jumps to 1, though both lie closer to 0.5. The pair 0.65 and 0.66 pins the upper
    // cut. The case that opens the trunk runs last, so the closed-trunk cases are read before
    // anything has opened it.
    for (const Case c : {Case{0.5f, 0.5f, false}, Case{0.34f, 0.0f, false}, Case{0.65f, 0.5f, false}, Case{0.66f, 1.0f, true}}) {
        SCOPED_TRACE(c.released);
        ui->moveSlider->SetValue(c.released);
        Release();
        EXPECT_FLOAT_EQ(ui->moveSlider->value(), c.snapped);
        EXPECT_EQ(manager->currentLevel->levelCar->baggageItems.front()->IsTappable(), c.trunkOpen);
    }
}

TEST_F(CarCopsLevelTest, TheFirstLevelHoldsTheSliderAtTheDriverUntilPhotoAndPlateAreChecked) {
    Enter(0);
    WalkUp();
    EXPECT_FALSE(InLevel("CameraSlider")) << "the hints bring the slider in";
    ui->ButtonCheckProfilePhoto();
    EXPECT_TRUE(InLevel("CameraSlider"));
    // Only the photo is checked so far, so a move to 0.9 is cut back to 0.5 in both the slider and
    // the camera's value.
    ui->moveSlider->SetValue(0.9f);
    EXPECT_FLOAT_EQ(camera->refSliderVal, 0.5f);
    EXPECT_FLOAT_EQ(ui->moveSlider->value(), 0.5f);
    ui->SetSliderValue(0.0f);
    ui->ButtonCheckIdPlate();
    ui->moveSlider->SetValue(0.9f);
    // With the plate checked too, the same move gets through. No pointer release follows, so the
    // value stays 0.9 and does not snap to 1.
    EXPECT_FLOAT_EQ(camera->refSliderVal, 0.9f);
}

}  // namespace
}  // namespace carcops_test

namespace carcops_test {
namespace {

// The console prints where a press takes each bag: pressing exactly there checks that bag, and the
// three presses bring the decision.
TEST_F(CarCopsLevelTest, APressAtEachPrintedBagPointChecksThatBag) {
    Enter(1);
    WalkUp();
    ui->ButtonCheckProfilePhoto();
    ui->SetSliderValue(0.0f);
    ui->ButtonCheckIdPlate();
    ui->SetSliderValue(1.0f);
    auto& car = *manager->currentLevel->levelCar;
    car.OpenedBaggageDoor();
    world.StepSeconds(1.0);
    // Read once, after the second's wait with the trunk open and before the first press. The same
    // list of points then serves the whole loop.
    const auto points = press_test::PrintedPoints(manager->LevelStatusLine());
    ASSERT_EQ(points.size(), car.baggageItems.size()) << manager->LevelStatusLine();
    std::set<std::string> pressed;
    for (const auto& [name, at] : points) {
        SCOPED_TRACE(name);
        press_test::PressAt(world, at);
        pressed.insert(name);
        // Exactly the bags pressed so far are checked: no press took a neighbour.
        for (const auto& bag : car.baggageItems)
            EXPECT_EQ(bag->isItemChecked, pressed.count(bag->gameObject().name) == 1) << bag->gameObject().name;
        world.StepSeconds(0.5);
    }
    world.StepSeconds(1.0);
    for (const auto& bag : car.baggageItems) EXPECT_TRUE(bag->isItemChecked) << bag->gameObject().name;
    // Photo and plate made two checks before the trunk was opened. The bags together add just one
    // more, however many there are.
    EXPECT_EQ(ui->CheckAmount(), 3);
    EXPECT_TRUE(InLevel("Decisions"));
}

}  // namespace
}  // namespace carcops_test
