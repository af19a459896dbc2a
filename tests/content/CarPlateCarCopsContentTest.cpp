// The car-plate and car-cops shipped content: the level files, the scenes built from them, the
// animator controllers they play and the texts they show.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "flow/currency/MoneyRVChanger.h"
#include "minigames/traffic/carcops/CarCopsCarController.h"
#include "minigames/traffic/carcops/CarCopsContent.h"
#include "minigames/traffic/carcops/CarCopsGameManager.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "minigames/traffic/carcops/CarCopsScene.h"
#include "minigames/traffic/carcops/CarCopsUIManager.h"
#include "minigames/traffic/carplate/CarPlacementSystemManager.h"
#include "minigames/traffic/carplate/CarPlateContent.h"
#include "minigames/traffic/carplate/CarPlateLevelController.h"
#include "minigames/traffic/carplate/CarPlateLevelManager.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CarPlateScene.h"
#include "minigames/traffic/carplate/CarPlateSearchManager.h"
#include "minigames/traffic/carplate/CarPlateUIControlller.h"
#include "minigames/traffic/carplate/RoadPlacementSystemManager.h"
#include "minigames/traffic/carplate/SelectableCar.h"
#include "minigames/traffic/carplate/CastRayLineRendPositioner.h"
#include "minigames/traffic/carplate/RaycastCarSelection.h"
#include "minigames/traffic/carplate/UICarIDController.h"
#include "support/ShippedAnimators.h"

namespace {

// Holds the shipped car-plate and car-cops data against what their scenes need. The data tests
// load a content object and ask it for its problems; the scene tests build a scene in a fresh
// world, find its parts by type through InScene and compare their list sizes with each other and
// with the loaded content. A scene has to be loaded before InScene is called, and each result is
// asserted before it is used, since a missing part comes back as null. The last two tests look up
// the text ids and the animator names that the levels use.
template <class T>
T* InScene(engine::testing::World&) {
    return engine::FindObjectOfType<T>(true);
}

TEST(CarPlateContent, TheLevelFileHoldsEveryInvariantTheLevelExpects) {
    const CarPlateContent content = CarPlateContent::Load();
    // Comparing with an empty list, rather than testing for emptiness, prints the problems found
    // when the check fails.
    EXPECT_EQ(content.Problems(), std::vector<std::string>{});
    ASSERT_EQ(content.variants.size(), 2u);
    std::vector<int32_t> statuses;
    // The statuses are collected in file order and compared as a whole, so swapping two drivers
    // fails as surely as a wrong value.
    for (const auto& d : content.variants[0].drivers) statuses.push_back(d.status);
    EXPECT_EQ(statuses, (std::vector<int32_t>{0, 1, 2})) << "variant 0: SAFE, Orange, Red";
    // The same two numbers are expected as the child counts of the road holders in the scene test,
    // so the file and the scene have to change together.
    EXPECT_EQ(content.roadPieces, (std::vector<int32_t>{7, 3}));
}

TEST(CarPlateContent, TheSceneWiresEveryPartInItsOrder) {
    engine::testing::World world;
    world.LoadScene(CarPlateCheck::CarPlateScene::kSceneName, CarPlateCheck::CarPlateScene::Build);
    auto* manager = InScene<CarPlateSearchManager>(world);
    ASSERT_TRUE(manager);
    // The count is asserted before the loop and before front() is read. The order matters as well:
    // the level manager has to be the first item.
    ASSERT_EQ(manager->levelItems.size(), 8u);
    for (const auto& item : manager->levelItems) {
        ASSERT_TRUE(item);
        EXPECT_TRUE(item->GetComponent<PelkoInterfaces::ILevelItem>()) << item->name;
    }
    EXPECT_TRUE(manager->levelItems.front()->GetComponent<CarPlateLevelManager>());
    // The two lists run in parallel, one offset for each name, so an index valid in one is valid
    // in the other.
    EXPECT_EQ(manager->animationNames.size(), manager->animationOffsets.size());
    EXPECT_FALSE(manager->animationNames.empty());
    EXPECT_TRUE(manager->levelCam && manager->capturePolice);

    auto* levels = InScene<CarPlateLevelManager>(world);
    ASSERT_TRUE(levels);
    const CarPlateContent content = CarPlateContent::Load();
    ASSERT_EQ(levels->carPlateLevelControllers.size(), content.variants.size());
    // Keeps the largest number of selectable characters found in one variant; the traffic check
    // further down needs it to know how many cars are enough.
    size_t mostDrivers = 0;
    for (const auto& controller : levels->carPlateLevelControllers) {
        ASSERT_TRUE(controller);
        ASSERT_FALSE(controller->selectableLicenceChars.empty());
        ASSERT_EQ(controller->plateLocalizationDatas.size(), controller->selectableLicenceChars.size());
        mostDrivers = std::max(mostDrivers, controller->selectableLicenceChars.size());
        // Entry i of both lists describes the same plate. The localized entry may hold more
        // characters than the plate places, but with fewer a placed character would have no
        // information.
        for (size_t i = 0; i < controller->selectableLicenceChars.size(); ++i) {
            EXPECT_TRUE(controller->selectableLicenceChars[i].selectedChar);
            EXPECT_GE(controller->plateLocalizationDatas[i].charInfoData.size(),
                      controller->selectableLicenceChars[i].carPlaceCharData.charData.size());
        }
    }

    auto* police = InScene<CarPlatePoliceCarController>(world);
    ASSERT_TRUE(police);
    EXPECT_GE(police->roadPoints.size(), 2u);
    EXPECT_EQ(police->playerCars.size(), static_cast<size_t>(CarPlateCheck::CarPlateScene::kPatrolCarSkins))
        << "one patrol-car body per car skin";
    auto* traffic = InScene<CarPlacementSystemManager>(world);
    ASSERT_TRUE(traffic);
    // The comparison is strict, so at least one car is left over even in the fullest variant:
    // three selectable characters need four cars or more.
    EXPECT_GT(traffic->selectableCars.size(), mostDrivers);
    for (const auto& car : traffic->selectableCars) {
        ASSERT_TRUE(car);
        EXPECT_FALSE(car->roadPoints.empty());
        // Any lane index that is valid for a car is then valid for the patrol car too. The patrol
        // car may have further lanes that a given car lacks.
        EXPECT_LE(car->roadPoints.size(), police->roadPoints.size()) << "every lane of a car is a lane of the patrol car";
        EXPECT_TRUE(car->carTurnParent && car->mCollider && car->npcPlacerPos);
    }
    auto* road = InScene<RoadPlacementSystemManager>(world);
    ASSERT_TRUE(road);
    // Children are counted per holder and in holder order, so ten pieces split as {3, 7} would
    // fail although the total is right.
    std::vector<size_t> pieces;
    for (const auto& holder : road->roadHolders) pieces.push_back(holder->childCount());
    EXPECT_EQ(pieces, (std::vector<size_t>{7, 3}));

    auto* ui = InScene<CarPlateUIControlller>(world);
    ASSERT_TRUE(ui && ui->ramChanger);
    EXPECT_EQ(ui->ramChanger->rvChangeValue, LevelRVButtonGoldChangeValue::READ_PLATE_RAM_CAR);
    auto* card = InScene<UICarIDController>(world);
    ASSERT_TRUE(card);
    // Each row of the card has a text and an image, so the lists must be equally long. The loop
    // after it makes sure that no driver in any variant brings more rows than the card can show;
    // fewer are fine.
    EXPECT_EQ(card->itemsTexts.size(), card->itemsImages.size());
    for (const auto& variant : content.variants)
        for (const auto& d : variant.drivers) EXPECT_LE(d.rowIds.size(), card->itemsTexts.size());
    auto* lines = InScene<CastRayLineRendPositioner>(world);
    ASSERT_TRUE(lines);
    // The square has four corners, and each needs both its renderer and the point it is placed by.
    for (size_t k = 0; k < 4; ++k) EXPECT_TRUE(lines->pointRenderers[k] && lines->squarePoints[k]);
}

// The rule is tested twice: on the values in the file for three known levels, and again on the
// built scene, where the answers come from the getters of each level.
TEST(CarCopsContent, EachLevelIsCriminalExactlyWhenOneOfItsChecksFails) {
    const CarCops::CarCopsContent content = CarCops::CarCopsContent::Load();
    EXPECT_EQ(content.Problems(), std::vector<std::string>{});
    ASSERT_EQ(content.levels.size(), 3u);
    EXPECT_FALSE(content.levels[0].isCriminal) << "the first level gives the hints to an innocent driver";
    EXPECT_FALSE(content.levels[1].PlateMatching);
    EXPECT_TRUE(content.levels[1].isCriminal);
    EXPECT_FALSE(content.levels[2].FaceMatching) << "level 2 shows the fake card";
    EXPECT_TRUE(content.levels[2].isCriminal);

    engine::testing::World world;
    world.LoadScene(CarCops::CarCopsScene::kSceneName, CarCops::CarCopsScene::Build);
    auto* manager = InScene<CarCops::CarCopsGameManager>(world);
    ASSERT_TRUE(manager);
    ASSERT_EQ(manager->carCopsLevels.size(), 3u);
    for (const auto& level : manager->carCopsLevels) {
        ASSERT_TRUE(level && level->levelCar);
        // One failed check is enough. A matching profile, a plate that does not match and no
        // baggage warning give true, so the level must be marked criminal. The equality below also
        // works the other way: a level that passes all three checks must not be marked.
        const bool fails = !level->GetProfileMatch() || !level->GetPlateMatch() || level->GetBaggageWarning();
        EXPECT_EQ(level->isCriminal, fails);
        // The addresses are compared, so it has to be the very same transform. Adding another
        // child in front of the car breaks this.
        EXPECT_EQ(&level->levelCar->transform(), level->transform().GetChild(0)) << "the car is the level's first child";
    }
    EXPECT_EQ(manager->polices.size(), static_cast<size_t>(CarCops::CarCopsScene::kOfficers));
    auto* ui = InScene<CarCops::CarCopsUIManager>(world);
    ASSERT_TRUE(ui);
    for (const auto& hint : ui->tutorials) EXPECT_TRUE(hint);
    EXPECT_TRUE(ui->IdCard && ui->fakeIdCard && ui->moveSlider && ui->arrestSelectionsObject && ui->photoButton &&
                ui->plateButton && ui->fakePhotoButton && ui->fakePlateButton && ui->checkCorrect && ui->checkWrong);
}

TEST(CarPlateCarCopsContent, EveryTextIdIsInEnglish) {
    Localizator::InitializeLocalizator();
    // Both loops include their last id, which gives 8 and 13 ids and, with 746, 22 fixed ones. The
    // ids named in the two content files are added after them, so a new driver or level is covered
    // without touching this list.
    std::vector<int32_t> ids = {746};
    for (int32_t id = 3600; id <= 3607; ++id) ids.push_back(id);
    for (int32_t id = 3700; id <= 3712; ++id) ids.push_back(id);
    for (const auto& variant : CarPlateContent::Load().variants)
        for (const auto& d : variant.drivers) {
            ids.push_back(d.talkId);
            ids.insert(ids.end(), d.rowIds.begin(), d.rowIds.end());
        }
    for (const auto& level : CarCops::CarCopsContent::Load().levels) ids.push_back(level.Speech);
    // The fallback comes back when an id has no text, so getting it means the text is missing. The
    // id is printed because the fallback does not tell which one it was.
    for (int32_t id : ids) EXPECT_NE(Localizator::Localize(id, "<missing>"), "<missing>") << id;
    // The loaded texts are held statically and would otherwise stay for the tests that run later
    // in the same process.
    engine::testing::ResetProcessState();
}

TEST(CarPlateCarCopsContent, TheAnimatorControllersHoldTheStatesAndEventsTheCodePlays) {
    // One row covers one layer of one controller, so a file whose states lie on two layers, such
    // as the driver's, has two rows.
    struct Expect {
        std::string file;
        size_t layer;
        std::vector<std::string> states;
    };
    const std::vector<Expect> expected = {
        {"CarPlateDriver.json", 0, {"Idle", "Arrest_Takedown", "Arrest_Cuff"}},
        {"CarPlateDriver.json", 1, {"A_L_Talk"}},
        {"CarPlateOfficer.json", 0, {"Arrest_Takedown", "Arrest_Cuff"}},
        {"CarPlateGasPedal.json", 0, {"A_Gas", "A_L_Idle"}},
        {"CarCopsOfficer.json", 0, {"T-Pose@Arm Stretching", "Walking", "PoliceArrestPov_1"}},
        {"CarCopsCar.json", 0, {"Wheel_Run", "Wheel_Idle"}},
        {"CarCopsDriver.json", 0, {"Turn", "Talk_Suprised", "T-Pose@HandCuffs"}},
        {"CarCopsCheckArea.json", 0, {"Idle", "A_Blink", "Correct", "NotCorrect"}},
    };
    for (const Expect& e : expected) {
        SCOPED_TRACE(e.file);
        auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / e.file).string());
        ASSERT_TRUE(controller);
        // The layer is used as an index just below, so layer 1 needs a controller with at least
        // two layers.
        ASSERT_GT(controller->layers.size(), e.layer);
        for (const std::string& name : e.states) EXPECT_TRUE(controller->layers[e.layer].FindState(name)) << name;
    }
    // Parameters the code sets, and the punch steps of the arrest clips.
    const std::map<std::string, std::vector<std::string>> parameters = {
        {"CarPlateSquare.json", {"isScaled"}},
        {"CarCopsDriver.json", {"Turn", "Talk_Suprised"}},
        {"CarCopsCheckArea.json", {"Correct", "NotCorrect"}},
    };
    for (const auto& [file, names] : parameters) {
        SCOPED_TRACE(file);
        auto controller = zelta::testsupport::LoadShippedAnimator(file);
        ASSERT_TRUE(controller);
        for (const std::string& name : names) EXPECT_TRUE(zelta::testsupport::HasParameter(*controller, name)) << name;
    }
    for (const char* file : {"CarPlateDriver.json", "CarPlateOfficer.json"}) {
        auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Animators" / file).string());
        ASSERT_TRUE(controller);
        // Each comparison adds 1 when the names are equal. The count starts again for each file,
        // so the driver and the officer both need at least one such event of their own.
        int steps = 0;
        for (const auto& clip : controller->clips)
            for (const auto& ev : clip.events) steps += ev.functionName == "OnStepAnimationEvent";
        EXPECT_GT(steps, 0) << file;
    }
}

}  // namespace
