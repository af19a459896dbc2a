// The car ID card, the parked car's camera poses and infos, and the follow camera, each on its own.
#include <gtest/gtest.h>

#include <cmath>

#include "core/localization/Localizator.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIText.h"
#include "minigames/traffic/carticket/CamController.h"
#include "minigames/traffic/carticket/CarDefinition.h"
#include "minigames/traffic/carticket/CarUIIDCard.h"
#include "persistence/DataModel.h"

namespace {

// Small hand-built objects in a bare test world stand in for the street here, so the level flow
// takes no part. The tests create an object, add the component under test, wire its public fields
// by hand and then call it directly or step the world. Time-dependent parts, the tow camera and
// the follow camera, are checked after stepping; the card and the infos answer at once. Positions
// and directions are compared within this tolerance, as they come out of trigonometry and tweens.
constexpr float kEps = 1e-3f;

// The three axes are checked separately without stopping the test, so a failure shows which of
// them is off; the text tells apart the several calls within one test.
void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, kEps) << what;
    EXPECT_NEAR(actual.y, expected.y, kEps) << what;
    EXPECT_NEAR(actual.z, expected.z, kEps) << what;
}

class CarTicketPiecesTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

TEST_F(CarTicketPiecesTest, TheCardColoursEachRowByItsOwnFlag) {
    auto& go = world.CreateObject("CarCard");
    auto& card = go.AddComponent<CarUIIDCard>();
    // The holder has to be the card's first child, because OnLevelInit hides that child and
    // SetIDCardHolder shows it again.
    engine::GameObject& holder = go.CreateChild("Holder");
    card.carImg = &holder.AddComponent<engine::Image>();
    card.licenceText = &holder.CreateChild("Plate").AddComponent<engine::UIText>();
    for (size_t i = 0; i < 3; ++i) {
        engine::GameObject& row = holder.CreateChild("Row" + std::to_string(i));
        card.carInfoTexts[i] = &row.AddComponent<engine::UIText>();
        card.carInfoImages[i] = &row.CreateChild("Mark").AddComponent<engine::Image>();
    }
    const engine::Color red{1, 0, 0, 1}, green{0, 1, 0, 1};
    // The marks take the first colour of each list. The second entry is white, so a card that
    // picked the wrong entry would fail the row checks.
    card.redTextColors = {red, engine::Color::white};
    card.greenTextColors = {green, engine::Color::white};
    // Called after the holder and the rows are wired: it makes the card reachable through
    // Instance() and hides the holder.
    card.OnLevelInit();
    EXPECT_EQ(CarUIIDCard::Instance(), &card);
    EXPECT_FALSE(holder.activeSelf()) << "the first child is the holder and starts hidden";

    // A true flag means something is wrong and paints the row's mark red; false paints it green.
    // Only the first row is flagged here.
    CarIDCardData data{"car_red", "ZT 4821", {true, "Parking expired"}, {false, "Insured"}, {false, "Registered"}};
    card.SetIDCardData(data);
    EXPECT_EQ(card.carImg->sprite, "car_red");
    EXPECT_EQ(card.licenceText->text(), "ZT 4821");
    const bool flags[3] = {true, false, false};
    const char* texts[3] = {"Parking expired", "Insured", "Registered"};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(card.carInfoTexts[i]->text(), texts[i]);
        EXPECT_EQ(card.carInfoImages[i]->color, flags[i] ? red : green) << "row " << i;
    }
    // The index counts from zero, so this changes the middle row. Rows 0 and 2 are checked too,
    // since they must keep the colours set before.
    card.SetInfoText(1, {true, "Uninsured"});
    EXPECT_EQ(card.carInfoImages[1]->color, red);
    EXPECT_EQ(card.carInfoImages[0]->color, red);
    EXPECT_EQ(card.carInfoImages[2]->color, green);
    card.SetIDCardHolder(true);
    EXPECT_TRUE(card.IsShown());
}

TEST_F(CarTicketPiecesTest, TheCameraStandsFourLeftOfADriverOnePointNineUpLookingAcrossFiveDegreesDown) {
    struct Case {
        float yaw;
        engine::Vector3 position;  // the car's
        engine::Vector3 cameraAt;
        engine::Vector3 lookAlong;
    };
    // Looking five degrees down gives a direction with cos 5 along the ground and -sin 5 in
    // height. At yaw 0 the car's left is -x, so the camera stands at x = -4 and looks along +x. At
    // yaw 90 the left is +z: from z = 5 the camera goes to 5 + 4 = 9 and looks along -z.
    const float c5 = std::cos(5.0f * 3.14159265f / 180.0f), s5 = std::sin(5.0f * 3.14159265f / 180.0f);
    for (const Case& c : {Case{0.0f, {0, 0, 0}, {-4, 1.9f, 0}, {c5, -s5, 0}},
                          Case{90.0f, {10, 0, 5}, {10, 1.9f, 9}, {0, -s5, -c5}}}) {
        auto& car = world.CreateObject("Car");
        car.transform().SetPosition(c.position);
        car.transform().SetEulerAngles({0, c.yaw, 0});
        const auto pose = CarTicket::CarDefinition::DriverSidePose(car.transform());
        ExpectNear(pose.Position, c.cameraAt, "position");
        // The rotation is compared through the direction it gives, because different Euler angles
        // can stand for the same view.
        ExpectNear(engine::Quaternion::Euler(pose.Rotation) * engine::Vector3::forward, c.lookAlong, "view direction");
    }
}

TEST_F(CarTicketPiecesTest, ACarIsInTheWrongExactlyWhenItIsToBeTowed) {
    auto& go = world.CreateObject("Car");
    auto& car = go.AddComponent<CarTicket::CarDefinition>();
    // The defaults matter here: a fresh definition is a car and is not to be towed, so isCarTow
    // alone changes the answer.
    EXPECT_TRUE(car.isCar);
    EXPECT_FALSE(car.IsCriminal());
    car.isCarTow = true;
    EXPECT_TRUE(car.IsCriminal());
}

TEST_F(CarTicketPiecesTest, TheTowCameraCutsToTheFrontPoseInAQuarterSecond) {
    auto& go = world.CreateObject("Car");
    auto& car = go.AddComponent<CarTicket::CarDefinition>();
    car.camFrontPoint = {2, 3, 4};
    car.camFrontRot = {20, 180, 0};
    auto& cam = world.CreateObject("Camera");
    // A ten-second move is left running on purpose. If OnTowCarCamera did not stop it, it would go
    // on pulling the camera toward (50, 50, 50).
    engine::Tweens::Move(cam.transform(), {50, 50, 50}, 10.0f);
    car.OnTowCarCamera(cam.transform());
    // Just past the quarter second, so the cut has finished while the old move would still have
    // most of its time to run.
    world.StepSeconds(0.3);
    ExpectNear(cam.transform().position(), car.camFrontPoint, "the earlier move was killed");
    ExpectNear(cam.transform().forward(), engine::Quaternion::Euler(car.camFrontRot) * engine::Vector3::forward, "rotation");
}

TEST_F(CarTicketPiecesTest, TheInfosComeFromTextIdsAndGoBackToThemUnknownTextsAsMinusOne) {
    // The language is chosen and the texts are loaded before SetCarInfos, which turns ids into
    // texts of that language.
    ZeltaSDK::DataModel::Language().SetValue(0);
    Localizator::InitializeLocalizator();
    auto& go = world.CreateObject("Car");
    auto& car = go.AddComponent<CarTicket::CarDefinition>();
    car.SetCarInfos(4000, 4001, 999999);
    EXPECT_EQ(car.carCardData.carInfo_1.itemText, Localizator::Localize(4000, "?"));
    EXPECT_FALSE(car.carCardData.carInfo_1.itemText.empty());
    EXPECT_EQ(car.carCardData.carInfo_3.itemText, "") << "an unknown id gives the empty text";
    // GetCarInfos works backwards from the texts held in the card data, so replacing a text by
    // hand is enough to test the lookup that finds nothing.
    car.carCardData.carInfo_3.itemText = "no such text anywhere";
    const CopPatrol::CarInfoData back = car.GetCarInfos();
    EXPECT_EQ(back.info_1, 4000);
    EXPECT_EQ(back.info_2, 4001);
    EXPECT_EQ(back.info_3, -1);
    // The language and the texts are reached through statics and not through this test's world, so
    // the process state is put back at the end.
    engine::testing::ResetProcessState();
}

TEST_F(CarTicketPiecesTest, TheFollowCameraTurnsTowardItsTargetOnlyWhileActiveAndResetRestoresItsPose) {
    auto& go = world.CreateObject("CarCam");
    go.transform().SetLocalPosition({1, 2, 3});
    auto& cam = go.AddComponent<CarTicket::CamController>();
    auto& target = world.CreateObject("Aim");
    // The target shares the camera's height and depth and differs by 10 in x, so the direction to
    // it is exactly (1, 0, 0).
    target.transform().SetPosition({11, 2, 3});  // straight to the right
    cam.trackedObject = &target.transform();
    cam.trackSpeed = 100.0f;  // a full turn in one frame
    // This step comes before OnLevelInit to prove that a tracked object and a speed are not enough
    // to start the following.
    world.Step();
    ExpectNear(go.transform().forward(), {0, 0, 1}, "inactive before the level starts");
    cam.OnLevelInit();
    EXPECT_EQ(CarTicket::CamController::Instance(), &cam);
    world.Step();
    ExpectNear(go.transform().forward(), {1, 0, 0}, "turned toward the aim");
    // The target is still set after the reset, so the further step below shows that the inactive
    // state holds the camera still.
    cam.OnLevelReset();
    EXPECT_FALSE(cam.isActive);
    ExpectNear(go.transform().forward(), {0, 0, 1}, "start pose back");
    world.Step();
    ExpectNear(go.transform().forward(), {0, 0, 1}, "no following after the reset");
}

}  // namespace
