/*
 * Builds the car-cops scene in code and registers the builder under kSceneName. Build makes the
 * manager first, then the camera, the screen and the levels, because later parts are handed
 * references to earlier ones. Buttons and the slider reach their managers through listeners that
 * hold a Ref and test it before the call. Objects are mostly just wired here; the start state of
 * the screen, such as hidden hints and label texts, is set when CarCopsUIManager::OnLevelInit
 * runs.
 */
#include "minigames/traffic/carcops/CarCopsScene.h"

#include <fmt/format.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "core/scenekit/SceneWidgets.h"
#include "minigames/traffic/carcops/CarCopsBaggageItem.h"
#include "minigames/traffic/carcops/CarCopsCameraManager.h"
#include "minigames/traffic/carcops/CarCopsCarController.h"
#include "minigames/traffic/carcops/CarCopsContent.h"
#include "minigames/traffic/carcops/CarCopsGameManager.h"
#include "minigames/traffic/carcops/CarCopsLevelController.h"
#include "minigames/traffic/carcops/CarCopsUIManager.h"

namespace CarCops::CarCopsScene {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::LabelOf;
using MainSceneNew::Widgets::RectOf;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

constexpr int32_t kTextArrest = 3706;
constexpr int32_t kTextLetGo = 3707;
// The index is the hint number that CarCopsUIManager::ShowHint takes, so both arrays and
// ui.tutorials must keep one order: 0 touch, 1 photo, 2 plate, 3 swipe left, 4 swipe right.
constexpr int32_t kTextHints[5] = {3708, 3709, 3710, 3711, 3712};
const char* kHintFallbacks[5] = {"Touch to start", "Check the photo", "Check the plate", "Swipe left", "Swipe right"};

// The car stops beside the officer's walk, nose toward him.
const Vector3 kCarStop{3.0f, 0.0f, 0.0f};
// Thirty units up the z axis from kCarStop; x and y are the same, so the two points differ along z
// alone.
const Vector3 kCarStart{3.0f, 0.0f, 30.0f};

// Builds one level with its car, driver, trunk and bags, and links level and car both ways. The
// level is returned inactive, and the caller adds it to the manager's list. The ui must exist
// already, as the car keeps a reference to it.
CarCopsLevelController& BuildLevel(GameObject& root, size_t index, const CarCopsLevelContent& content, CarCopsUIManager& ui) {
    GameObject& levelObject = Child(root, fmt::format("CarCopsLevel_{}", index));
    auto& level = levelObject.AddComponent<CarCopsLevelController>();
    level.levelData = content.Data();
    level.isCriminal = content.isCriminal;

    GameObject& carObject = Child(levelObject, "Car", kCarStart);
    // Turned half round, so the car's local +z points to world -z: the trunk door at local z -2.1
    // lies at world z 2.1 once the car stands at z 0.
    carObject.transform().SetLocalEulerAngles({0, 180, 0});
    auto& car = carObject.AddComponent<CarCopsCarController>();
    car.myAnimator = RefOf(AddAnimator(carObject, "CarCopsCar.json"));
    GameObject& driver = Child(carObject, "Driver", {-0.4f, 0.4f, 0.2f});
    car.myCharAnimator = RefOf(AddAnimator(driver, "CarCopsDriver.json"));
    car.charArrestPosRot = {{-2.0f, 0.0f, 0.5f}, {0, 90, 0}};
    GameObject& cuffs = Child(driver, "Handcuffs", {0, 1, 0.3f});
    car.handCuffs = RefOf(cuffs);
    GameObject& door = Child(carObject, "TrunkDoor", {0, 1.1f, -2.1f});
    car.baggageDoorTr = RefOf(door.transform());
    // Repeats the position TrunkDoor is created with, so the door starts in its closed pose;
    // change both together.
    car.baggageDoorClosedPosRot = {{0, 1.1f, -2.1f}, {0, 0, 0}};
    car.baggageDoorOpenPosRot = {{0, 1.6f, -2.3f}, {-80, 0, 0}};
    for (int b = 0; b < content.baggageCount; ++b) {
        // Bags stand 0.35 apart across the trunk: numbers 0, 1 and 2 get x -0.35, 0 and 0.35,
        // while a fourth would land at 0.7, off centre.
        GameObject& bag = Child(carObject, fmt::format("Bag_{}", b), {-0.35f + 0.35f * b, 0.8f, -1.6f});
        auto& box = bag.AddComponent<engine::BoxCollider>();
        // With a spacing of 0.35, a width of 0.3 leaves 0.05 between neighbouring colliders, so
        // they don't overlap.
        box.SetSize({0.3f, 0.35f, 0.4f});
        auto& outline = bag.AddComponent<engine::Outline>();
        outline.SetEnabled(false);
        auto& item = bag.AddComponent<CarCopsBaggageItem>();
        item.myOutlines = {RefOf(outline)};
        item.myCollider = Ref<engine::Collider>(&box);
        item.movePosLeft = {1.0f, 0.0f, -3.5f};
        item.movePosRight = {5.0f, 0.0f, -3.5f};
        car.baggageItems.push_back(RefOf(item));
    }
    GameObject& stop = Child(levelObject, "StopPoint", kCarStop);
    stop.transform().SetLocalEulerAngles({0, 180, 0});
    car.carMovementPoint = RefOf(stop.transform());
    car.movementTime = 1.5f;
    car.carUIManager = RefOf(ui);
    car.levelController = RefOf(level);
    level.levelCar = RefOf(car);
    levelObject.SetActive(false);
    return level;
}

// One ID card: the photo and plate areas are the check buttons.
void BuildCard(GameObject& placer, const std::string& name, CarCopsUIManager& ui, bool fake) {
    // Runs once per card, real first, so the lists on the UI manager (charImage, plateNumber,
    // idName, cardLabels) end up with entries for both cards, and OnLevelInit fills the hidden one
    // as well.
    GameObject& card = AddImage(placer, name, fake ? "id_card_fake" : "id_card", {760, 460}, {0, 0}).gameObject();
    Ref<CarCopsUIManager> u(&ui);
    engine::Button& photo = AddButton(card, "PhotoButton", {240, 300}, {-230, 0});
    // The face depends on the level, so OnLevelInit sets the sprite.
    ui.charImage.push_back(RefOf(AddImage(photo.gameObject(), "Face", "", {220, 280}, {0, 0})));
    photo.onClick.AddPersistentListener([u] {
        if (u) u->ButtonCheckProfilePhoto();
    });
    engine::Button& plate = AddButton(card, "PlateButton", {380, 90}, {140, -150});
    ui.plateNumber.push_back(RefOf(LabelOf(plate)));
    plate.onClick.AddPersistentListener([u] {
        if (u) u->ButtonCheckIdPlate();
    });
    // The animators sit on the buttons' own objects, which are children of the card, so they are
    // inactive while the card is hidden and PlayAreas passes over them.
    engine::Animator& people = AddAnimator(photo.gameObject(), "CarCopsCheckArea.json");
    engine::Animator& plates = AddAnimator(plate.gameObject(), "CarCopsCheckArea.json");
    ui.idName.push_back(RefOf(AddText(card, "Name", {380, 70}, {140, 40})));
    // A label copies its id from the UI manager's fields at build time. LevelStatusLine looks
    // labels up by matchID and unmatchID again, so changing those fields later would lose the
    // label.
    auto label = [&](const std::string& labelName, int32_t id, engine::Vector2 at, bool upper) {
        ui.cardLabels.push_back({RefOf(AddText(card, labelName, {380, 50}, at)), id, upper});
    };
    label("TitleLabel", ui.driverLicenseID, {140, 190}, true);
    label("NameLabel", ui.nameID, {140, 95}, true);
    label("PlateLabel", ui.plateID, {140, -95}, false);
    label("PhotoCheckLabel", ui.checkID, {-230, -180}, false);
    label("PlateCheckLabel", ui.checkID, {140, -205}, false);
    label("MatchLabel", ui.matchID, {-230, 180}, false);
    label("UnmatchLabel", ui.unmatchID, {140, 140}, false);
    // The same widgets go to separate fields for the two cards, so that the UI manager can show
    // one card and still set the buttons of both.
    if (fake) {
        ui.fakePhotoButton = RefOf(photo);
        ui.fakePlateButton = RefOf(plate);
        ui.fakePeopleBG = RefOf(people);
        ui.fakePlateBG = RefOf(plates);
        ui.fakeIdCard = RefOf(card);
    } else {
        ui.photoButton = RefOf(photo);
        ui.plateButton = RefOf(plate);
        ui.peopleBG = RefOf(people);
        ui.plateBG = RefOf(plates);
        ui.IdCard = RefOf(card);
    }
    card.SetActive(false);
}

void BuildUI(engine::Scene& scene, CarCopsUIManager& ui, CarCopsCameraManager& camera) {
    GameObject& canvas = UIBuilder::CreateCanvas("CarCopsUI", 20, &scene).gameObject();
    Ref<CarCopsUIManager> u(&ui);
    Ref<CarCopsCameraManager> c(&camera);

    GameObject& sliderObject = UIBuilder::CreateElement(canvas, "CameraSlider", {800, 80}, {0, -820});
    sliderObject.AddComponent<engine::Image>().sprite = "slider_track";
    auto& slider = sliderObject.AddComponent<engine::Slider>();
    // Starts at the middle stop. The value is set without notify and before the listener is added,
    // so building the slider doesn't call the camera manager.
    slider.SetValueWithoutNotify(0.5f);
    slider.onValueChanged.AddPersistentListener([c](float v) {
        if (c) c->OnSliderValueChanged(v);
    });
    ui.moveSlider = RefOf(slider);
    ui.sliderObject = RefOf(sliderObject);

    GameObject& placer = UIBuilder::CreateElement(canvas, "CardPlacer", {760, 460}, {0, 420});
    camera.idCardPlacerRect = Ref<engine::RectTransform>(RectOf(placer));
    BuildCard(placer, "IdCard", ui, false);
    BuildCard(placer, "FakeIdCard", ui, true);

    GameObject& talk = AddImage(canvas, "TalkBubble", "talk_bubble", {800, 220}, {0, 0}).gameObject();
    ui.speechBubble = RefOf(AddText(talk, "Text", {760, 200}, {0, 0}));
    ui.talkObject = RefOf(talk);

    for (size_t i = 0; i < 5; ++i) {
        GameObject& hint = UIBuilder::CreateElement(canvas, fmt::format("Hint_{}", i), {700, 120}, {0, -560});
        ShowTextId(AddText(hint, "Text", {700, 120}, {0, 0}), kTextHints[i], kHintFallbacks[i]);
        ui.tutorials[i] = RefOf(hint);
    }
    ui.checkCorrect = RefOf(AddImage(canvas, "CheckCorrect", "check_correct", {200, 200}, {0, 100}).gameObject());
    ui.checkWrong = RefOf(AddImage(canvas, "CheckWrong", "check_wrong", {200, 200}, {0, 100}).gameObject());

    // Both buttons hang under one object, so that a single SetActive shows or hides them together.
    GameObject& decisions = UIBuilder::CreateElement(canvas, "Decisions", {1000, 200}, {0, -660});
    engine::Button& arrest = TextButton(decisions, "ArrestButton", {420, 150}, {-240, 0}, kTextArrest, "ARREST");
    arrest.onClick.AddPersistentListener([u] {
        if (u) u->ButtonArrest();
    });
    engine::Button& letGo = TextButton(decisions, "LetGoButton", {420, 150}, {240, 0}, kTextLetGo, "LET GO");
    letGo.onClick.AddPersistentListener([u] {
        if (u) u->ButtonLetGo();
    });
    ui.arrestSelectionsObject = RefOf(decisions);
}

}  // namespace

void Build(engine::Scene& scene) {
    const CarCopsContent content = CarCopsContent::Load();
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<CarCopsGameManager>();

    GameObject& camObject = Child(root, "LevelCamera", {0, 1.7f, -12});
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(55.0f);
    auto& cameraManager = camObject.AddComponent<CarCopsCameraManager>();
    manager.levelCamera = RefOf(camera);
    manager.carCopsCameraManager = RefOf(cameraManager);
    GameObject& pathObject = Child(root, "CameraPath");
    auto& path = pathObject.AddComponent<engine::PathCreator>();
    // The three points run beside the stopped car, at x 0.4 to 1.0 against its x of 3, from ahead
    // of FrontPoint (z -3.2 against -2.3) to past BackPoint (z 2.2 against 1.7).
    path.SetBezierPath(engine::BezierPath({{0.9f, 1.4f, -3.2f}, {1.0f, 1.6f, 0.0f}, {0.4f, 2.4f, 2.2f}}));
    cameraManager.pathCreator = RefOf(path);
    // These points are placed around kCarStop by hand, x 3 being the car's x there; moving the
    // stop means moving them too.
    cameraManager.frontPoint = RefOf(Child(root, "FrontPoint", {3.0f, 0.6f, -2.3f}).transform());
    cameraManager.midPoint = RefOf(Child(root, "MidPoint", {3.0f, 1.2f, 0.0f}).transform());
    cameraManager.backPoint = RefOf(Child(root, "BackPoint", {3.0f, 0.8f, 1.7f}).transform());
    cameraManager.lookTarget = RefOf(Child(root, "LookTarget", {3.0f, 1.2f, 0.0f}).transform());
    GameObject& camStop = Child(root, "CameraStop", {1.0f, 1.6f, 0.0f});
    camStop.transform().SetLocalEulerAngles({5, 90, 0});
    cameraManager.camMovePos = RefOf(camStop.transform());
    cameraManager.camArrestPosRot = {{-1.5f, 2.2f, -1.0f}, {15, 60, 0}};
    cameraManager.carCopsGameManager = RefOf(manager);

    GameObject& uiObject = Child(root, "UI");
    auto& ui = uiObject.AddComponent<CarCopsUIManager>();
    ui.gameManager = RefOf(manager);
    ui.cameraManager = RefOf(cameraManager);
    cameraManager.copsUIManager = RefOf(ui);
    BuildUI(scene, ui, cameraManager);

    GameObject& officers = Child(root, "Officers", {0, 0, -14});
    for (int i = 0; i < kOfficers; ++i) {
        GameObject& officer = Child(officers, fmt::format("Officer_{}", i));
        // The list keeps the order of creation, so polices[i] is the animator of Officer_i.
        manager.polices.push_back(RefOf(AddAnimator(officer, "CarCopsOfficer.json")));
        officer.SetActive(false);
    }
    manager.policeArrestPosRot = {{1.0f, 0.0f, -1.5f}, {0, 90, 0}};

    // The list keeps the order of the content, so carCopsLevels[i] is CarCopsLevel_i, built from
    // levels[i]. With no levels in the content it stays empty.
    for (size_t i = 0; i < content.levels.size(); ++i)
        manager.carCopsLevels.push_back(RefOf(BuildLevel(root, i, content.levels[i], ui)));

    // The camera starts after the UI, which reads the level the manager picked.
    manager.levelItems = {RefOf(uiObject), RefOf(camObject)};
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace CarCops::CarCopsScene
