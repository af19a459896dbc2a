/*
 * Assembles the plate-check level in code: it creates the object tree under one root, adds the
 * components and fills in the references through which they reach each other. Register hands Build
 * to the scene registry, and Build loads the content and passes it, or pieces of it, to the
 * helpers. A helper wires what lies inside its own part, while Build joins the parts together. A
 * component has to exist before a reference to it can be stored, and that fixes the order: the
 * patrol car, camera, beam and UI come before the traffic cars that point at them, and the
 * remaining cross links come last.
 */
#include "minigames/traffic/carplate/CarPlateScene.h"

#include <fmt/format.h>

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/MoneyRVChanger.h"
#include "core/scenekit/SceneWidgets.h"
#include "flow/scenes/SkipAdWidgets.h"
#include "minigames/traffic/carplate/CarPlacementSystemManager.h"
#include "minigames/traffic/carplate/CarPlateCamController.h"
#include "minigames/traffic/carplate/CarPlateContent.h"
#include "minigames/traffic/carplate/CarPlateLevelController.h"
#include "minigames/traffic/carplate/CarPlateLevelManager.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CarPlateSearchManager.h"
#include "minigames/traffic/carplate/CarPlateSelectableNpc.h"
#include "minigames/traffic/carplate/CarPlateSelectableNpcsManager.h"
#include "minigames/traffic/carplate/CarPlateUIControlller.h"
#include "minigames/traffic/carplate/CarPlateUIShower.h"
#include "minigames/traffic/carplate/CastRayLineRendPositioner.h"
#include "minigames/traffic/carplate/CastRayPointDrag.h"
#include "minigames/traffic/carplate/FightCharAnimEvent.h"
#include "minigames/traffic/carplate/GasButtonIEventHandler.h"
#include "minigames/traffic/carplate/RaycastCarSelection.h"
#include "minigames/traffic/carplate/RoadCollisionRePlacement.h"
#include "minigames/traffic/carplate/RoadPlacementSystemManager.h"
#include "minigames/traffic/carplate/SelectableCar.h"
#include "minigames/traffic/carplate/UICarIDController.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"

namespace CarPlateCheck::CarPlateScene {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RectOf;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

// Text ids, passed to the text helpers along with an English fallback. The LET GO id serves both
// the chase row and the talk row.
constexpr int32_t kTextLetGo = 3600;
constexpr int32_t kTextPullOver = 3601;
constexpr int32_t kTextRam = 3602;
constexpr int32_t kTextFine = 3603;
constexpr int32_t kTextArrest = 3604;
constexpr int32_t kTextGasHint = 3605;
constexpr int32_t kTextSwipeHint = 3606;
constexpr int32_t kTextGas = 3607;

// The layer the beam ignores: the road's triggers and the patrol car itself.
constexpr int kBeamIgnoredLayer = 6;
// Lane points lie this far in front of the object that owns them; their x comes from kLaneX.
constexpr float kLaneAhead = 10.0f;
// Used twice, as the road manager's zForward and to centre each piece's trigger, so the two stay
// in step if the length changes.
constexpr float kPieceLength = 30.0f;

// Turning slowly toward a lane point on the left, briskly toward one on the right.
engine::AnimationCurve SteeringCurve() { return engine::AnimationCurve::Linear(0.0f, 0.6f, 1.0f, 1.0f); }

// Adds three children at x -3.5, 0 and 3.5, ten units ahead of root. They hang on root and not on
// the body beside them, so a body that slides or turns inside root does not drag its own targets
// along.
std::vector<Ref<engine::Transform>> LanePoints(GameObject& root) {
    std::vector<Ref<engine::Transform>> points;
    for (int i = 0; i < 3; ++i) points.push_back(RefOf(Child(root, fmt::format("Lane{}", i), {kLaneX[i], 0, kLaneAhead}).transform()));
    return points;
}

// Each entry of roadPieces is a number of pieces and yields one holder with that many children; an
// entry of 8 gives "Road_8" with Piece_0 to Piece_7. roadHolders keeps the order of the content's
// entries. A zero entry still gets a holder, only an empty one.
void BuildRoad(GameObject& root, RoadPlacementSystemManager& road, const CarPlateContent& content) {
    road.zForward = kPieceLength;
    for (size_t r = 0; r < content.roadPieces.size(); ++r) {
        GameObject& holder = Child(root, fmt::format("Road_{}", content.roadPieces[r]));
        for (int p = 0; p < content.roadPieces[r]; ++p) {
            // All pieces begin at the same spot far behind the start, so nothing here lays them
            // out as a road.
            GameObject& piece = Child(holder, fmt::format("Piece_{}", p), {0, 0, -1000.0f});
            GameObject& trigger = Child(piece, "Trigger", {0, 1, kPieceLength / 2});
            trigger.layer = kBeamIgnoredLayer;
            auto& box = trigger.AddComponent<engine::BoxCollider>();
            box.SetIsTrigger(true);
            // Centred on x 0, the box reaches from -7 to 7. A car body two units wide in an outer
            // lane extends to 4.5, so the patrol car meets the trigger whichever lane it is in.
            // One unit of depth makes it a thin gate at the middle of the piece, z 15.
            box.SetSize({14, 2, 1});
            trigger.AddComponent<RoadCollisionRePlacement>();
        }
        road.roadHolders.push_back(RefOf(holder.transform()));
    }
}

// Builds one car with everything that belongs to the car alone; Build adds the references to the
// patrol car, camera, card, level manager and UI. The start positions are spaced 20 apart behind
// the origin, car 0 at z -200 and car 3 at -260, so the four-unit bodies do not overlap.
SelectableCar& BuildTrafficCar(GameObject& traffic, int index) {
    GameObject& go = Child(traffic, fmt::format("Car_{}", index), {0, 0, -200.0f - 20.0f * index});
    auto& car = go.AddComponent<SelectableCar>();
    // Collider, outline, driver spot and smoke all belong to the body, which is also
    // carTurnParent, so they follow when it moves within the car's root.
    GameObject& body = Child(go, "Body");
    auto& box = body.AddComponent<engine::BoxCollider>();
    box.SetSize({2, 1.5f, 4});
    // Half the box's height, which puts its underside level with the body's origin.
    box.SetCenter({0, 0.75f, 0});
    auto& outline = body.AddComponent<engine::Outline>();
    outline.SetEnabled(false);
    car.outlines = {RefOf(outline)};
    car.carTurnParent = RefOf(body.transform());
    // Held as the base Collider type. The level's status line reads its bounds and closest point
    // to work out an aim drag, and gives none for a car without it.
    car.mCollider = Ref<engine::Collider>(&box);
    car.npcPlacerPos = RefOf(Child(body, "DriverSpot", {-1.2f, 0, 0.4f}).transform());
    GameObject& smoke = Child(body, "Smoke", {0, 1, 1.5f});
    smoke.AddComponent<engine::ParticleSystem>();
    smoke.SetActive(false);
    car.smokeParticleP = RefOf(smoke);
    car.roadPoints = LanePoints(go);
    car.rotationCurve = SteeringCurve();
    car.minSpeed = 6.0f;
    car.maxUnReserveDist = 4.0f;
    return car;
}

// Builds one driver with its animator, head aiming and handcuffs, and copies the wanted flag and
// id from the content. The caller registers the result with its level and with the list of
// drivers.
CarPlateSelectableNpc& BuildDriver(GameObject& parent, const std::string& name, CarPlateSearchManager& manager,
                                   const CarPlateDriverData& data) {
    GameObject& go = Child(parent, name);
    AddAnimator(go, "CarPlateDriver.json");
    go.AddComponent<FightCharAnimEvent>();
    GameObject& rigObject = Child(go, "Rig");
    auto& rig = rigObject.AddComponent<engine::Rig>();
    GameObject& aimObject = Child(rigObject, "HeadAim");
    auto& aim = aimObject.AddComponent<engine::MultiAimConstraint>();
    GameObject& look = Child(go, "LookAtOfficer", {1.5f, 1.6f, 0});
    // The head turns toward this point with full weight. Point and head are both at height 1.6, so
    // the turn is purely sideways. The constraint sits below the rig object, which is entered in
    // the builder's layers further down.
    aim.data().sourceObjects.Add({RefOf(look.transform()), 1.0f});
    aim.data().constrainedObject = RefOf(Child(go, "Head", {0, 1.6f, 0}).transform());
    auto& builder = go.AddComponent<engine::RigBuilder>();
    builder.layers.push_back({RefOf(rig), true});
    auto& npc = go.AddComponent<CarPlateSelectableNpc>();
    GameObject& cuffs = Child(go, "Handcuffs", {0, 1, 0.3f});
    npc.handCuffs = RefOf(cuffs);
    npc.searchManager = RefOf(manager);
    npc.arrestPos = 4.0f;
    npc.isWanted = data.isWanted;
    // The number is cast without a range check, so the ids in the content have to match the values
    // of the enum.
    npc.wantedPersonID = static_cast<WantedPersonEnum>(data.wantedPersonID);
    return npc;
}

// Makes a button that calls one member function of the UI controller. Passing the function as a
// pointer lets the chase and talk rows share this code.
engine::Button& DecisionButton(GameObject& panel, const std::string& name, int32_t textId, const std::string& fallback,
                               engine::Vector2 at, CarPlateUIControlller& ui, void (CarPlateUIControlller::*action)()) {
    engine::Button& button = TextButton(panel, name, {300, 150}, at, textId, fallback);
    Ref<CarPlateUIControlller> c(&ui);
    // The reference and the function pointer are captured by value because both are locals that
    // end with this call. The reference is tested on every press, so a press does nothing once it
    // is empty.
    button.onClick.AddPersistentListener([c, action] {
        if (c) (c.Get()->*action)();
    });
    return button;
}

// Creates the canvas and fills in the widget references of the three controllers. The pedal's
// handler is returned because its links to the aim drag and the patrol car are set by Build, which
// holds those objects.
GasButtonIEventHandler& BuildUI(engine::Scene& scene, CarPlateUIControlller& ui, UICarIDController& card,
                                CarPlateUIShower& shower) {
    engine::Canvas& canvasComponent = UIBuilder::CreateCanvas("CarPlateUI", 20, &scene);
    GameObject& canvas = canvasComponent.gameObject();

    GameObject& chase = UIBuilder::CreateElement(canvas, "ChaseButtons", {1000, 200}, {0, -760});
    // Buttons 300 wide at -330, 0 and 330 leave gaps of 30 and span 960 of the row's 1000.
    DecisionButton(chase, "LetGoButton", kTextLetGo, "LET GO", {-330, 0}, ui, &CarPlateUIControlller::Button_OnChase_LetGO);
    DecisionButton(chase, "PullOverButton", kTextPullOver, "PULL OVER", {0, 0}, ui, &CarPlateUIControlller::Button_OnChase_PullOver);
    engine::Button& ram = DecisionButton(chase, "RamButton", kTextRam, "RAM", {330, 0}, ui, &CarPlateUIControlller::Button_OnChase_Ram);
    auto& changer = ram.gameObject().AddComponent<MoneyRVChanger>();
    // The changer receives both a video icon and a gold price for the ram button. The two sit
    // almost on the same spot, so they would overlap if shown together.
    changer.rvChangeValue = LevelRVButtonGoldChangeValue::READ_PLATE_RAM_CAR;
    engine::Image& ramVideo = AddImage(ram.gameObject(), "Video", "rewarded_video", {60, 60}, {110, 50});
    changer.rVObject = RefOf(ramVideo.gameObject());
    MainSceneNew::Widgets::AddSkipAdHolder(canvas, {&ramVideo});
    GameObject& price = UIBuilder::CreateElement(ram.gameObject(), "Price", {160, 60}, {100, 50});
    changer.goldHolder = RefOf(price);
    changer.goldText = RefOf(AddText(price, "Amount", {160, 60}, {0, 0}));
    ui.ramChanger = RefOf(changer);
    ui.carChaseSelections = RefOf(chase);

    // Has the same place and size as the chase row, so the two rows would cover each other if both
    // were active.
    GameObject& talk = UIBuilder::CreateElement(canvas, "TalkButtons", {1000, 200}, {0, -760});
    DecisionButton(talk, "LetGoButton", kTextLetGo, "LET GO", {-330, 0}, ui, &CarPlateUIControlller::Button_OnTalk_LetGO);
    DecisionButton(talk, "FineButton", kTextFine, "FINE", {0, 0}, ui, &CarPlateUIControlller::Button_OnTalk_Fine);
    DecisionButton(talk, "ArrestButton", kTextArrest, "ARREST", {330, 0}, ui, &CarPlateUIControlller::Button_OnTalk_Arrest);
    ui.carTalkSelections = RefOf(talk);

    // The gas pedal: a press-and-hold area, not a button.
    GameObject& pedal = UIBuilder::CreateElement(canvas, "GasPedal", {260, 360}, {380, -700});
    auto& pedalImage = pedal.AddComponent<engine::Image>();
    pedalImage.sprite = "gas_pedal";
    auto& gas = pedal.AddComponent<GasButtonIEventHandler>();
    gas.mAnimator = RefOf(AddAnimator(pedal, "CarPlateGasPedal.json"));
    ShowTextId(AddText(pedal, "Label", {260, 80}, {0, -140}), kTextGas, "GAS");
    // The highlight is 40 larger than the pedal in both directions and so stands out by 20 on each
    // side.
    GameObject& mask = AddImage(pedal, "Mask", "pedal_highlight", {300, 400}, {0, 0}).gameObject();
    gas.maskObject = RefOf(mask);
    // The pedal's object is kept here, and the status line uses it to tell whether the pedal is on
    // screen and where.
    ui.boostButton = RefOf(pedal);

    GameObject& gasHint = UIBuilder::CreateElement(canvas, "GasPedalHint", {600, 120}, {200, -420});
    ShowTextId(AddText(gasHint, "Text", {600, 120}, {0, 0}), kTextGasHint, "Hold the pedal to catch up");
    // Starts hidden, while the swipe hint below is left active.
    gasHint.SetActive(false);
    ui.gasPedalTutorial = RefOf(gasHint);
    GameObject& swipeHint = UIBuilder::CreateElement(canvas, "SwipeHint", {800, 120}, {0, -200});
    ShowTextId(AddText(swipeHint, "Text", {800, 120}, {0, 0}), kTextSwipeHint, "Drag to scan the cars ahead");
    ui.swipeTutorial = RefOf(swipeHint);

    // The plate label over a targeted car.
    GameObject& label = UIBuilder::CreateElement(canvas, "PlateLabel", {320, 110}, {0, 0});
    // The shower gets the rectangles of the label and of the whole canvas here; its camera is set
    // in Build, as this function is given none.
    shower.markerRtra = Ref<engine::RectTransform>(RectOf(label));
    shower.plateText = RefOf(AddText(label, "Plate", {320, 70}, {0, 15}));
    shower.carPlateFront = RefOf(AddImage(label, "Bar", "plate_bar", {300, 20}, {0, -40}));
    shower.canvasRect = Ref<engine::RectTransform>(RectOf(canvas));
    label.SetActive(false);

    // The driver card and the talk panel.
    GameObject& holder = UIBuilder::CreateElement(canvas, "DriverCard", {900, 420}, {0, 420});
    card.outerIsCriminal = RefOf(AddImage(holder, "Frame", "card_frame", {900, 420}, {0, 0}));
    card.playerFace = RefOf(AddImage(holder, "Face", "", {220, 260}, {-300, 0}));
    for (int i = 0; i < 3; ++i) {
        // The rows lie at y 110, 0 and -110. With a height of 90 that leaves 20 between them.
        engine::Image& row = AddImage(holder, fmt::format("Row_{}", i), "card_row", {560, 90}, {130, 110 - 110.0f * i});
        // Image and text are added in pairs, so one index means the same row in both lists. The
        // status line walks them together and relies on this.
        card.itemsImages.push_back(RefOf(row));
        card.itemsTexts.push_back(RefOf(AddText(row.gameObject(), "Text", {540, 80}, {0, 0})));
    }
    holder.SetActive(false);
    card.holderInfoCard = RefOf(holder);
    // A separate object from the driver card, so that either can be shown without the other.
    GameObject& talkPanel = UIBuilder::CreateElement(canvas, "TalkPanel", {900, 220}, {0, 60});
    card.talkText = RefOf(AddText(talkPanel, "Text", {860, 200}, {0, 0}));
    talkPanel.SetActive(false);
    card.talkHolder = RefOf(talkPanel);
    return gas;
}

}  // namespace

void Build(engine::Scene& scene) {
    // A local that is gone when Build returns, so no component may keep a pointer or reference
    // into it.
    const CarPlateContent content = CarPlateContent::Load();
    GameObject& root = scene.CreateGameObject(kSceneName);
    // Sits on the root because it searches its own children for the patrol car, beam, aim and UI
    // controller when it writes the status line. Those components have to stay below this object.
    auto& manager = root.AddComponent<CarPlateSearchManager>();

    // The variants and their drivers.
    GameObject& levels = Child(root, "Levels");
    auto& levelManager = levels.AddComponent<CarPlateLevelManager>();
    GameObject& figures = Child(root, "Drivers");
    auto& npcs = figures.AddComponent<CarPlateSelectableNpcsManager>();
    // Entry i of selectableLicenceChars and entry i of plateLocalizationDatas describe the same
    // driver, so both must grow together. npcs.selectableNpcs runs on across the variants instead:
    // if variant 0 has three drivers, Driver_1_0 is entry 3 there but entry 0 in its own
    // controller.
    for (size_t v = 0; v < content.variants.size(); ++v) {
        auto& controller = Child(levels, fmt::format("Level_{}", v)).AddComponent<CarPlateLevelController>();
        for (size_t i = 0; i < content.variants[v].drivers.size(); ++i) {
            const CarPlateDriverData& d = content.variants[v].drivers[i];
            CarPlateSelectableNpc& npc = BuildDriver(figures, fmt::format("Driver_{}_{}", v, i), manager, d);
            SelectableLicenceChar driver;
            driver.selectedChar = RefOf(npc.transform());
            // Another unchecked cast: the content's status numbers must agree with the enum.
            driver.carPlaceCharData.carPlateCharDataStatus = static_cast<CarPlateCharDataStatus>(d.status);
            driver.carPlaceCharData.charFace = d.face;
            driver.carPlaceCharData.licencePlate = d.plate;
            // Makes one empty string for each row id, so the list already has its final length.
            // The ids themselves go into plateLocalizationDatas below.
            driver.carPlaceCharData.charData.assign(d.rowIds.size(), std::string());
            controller.selectableLicenceChars.push_back(driver);
            controller.plateLocalizationDatas.emplace_back(d.talkId, d.rowIds);
            npcs.selectableNpcs.push_back(RefOf(npc));
        }
        levelManager.carPlateLevelControllers.push_back(RefOf(controller));
    }

    GameObject& roadObject = Child(root, "Road");
    auto& road = roadObject.AddComponent<RoadPlacementSystemManager>();
    BuildRoad(roadObject, road, content);

    // The patrol car: root moves along z, the body slides between lanes.
    GameObject& policeObject = Child(root, "PoliceCar");
    auto& police = policeObject.AddComponent<CarPlatePoliceCarController>();
    GameObject& body = Child(policeObject, "Body");
    // The tag is on the body because the collider is there too; the object above it has neither.
    body.tag = RoadCollisionRePlacement::kPlayerTag;
    body.layer = kBeamIgnoredLayer;
    auto& bodyBox = body.AddComponent<engine::BoxCollider>();
    bodyBox.SetSize({2, 1.5f, 4});
    bodyBox.SetCenter({0, 0.75f, 0});
    auto& rigidbody = body.AddComponent<engine::Rigidbody>();
    // A kinematic body is not pushed by contacts or forces, and with gravity off it does not fall,
    // so the car's position stays with the code that moves it.
    rigidbody.SetIsKinematic(true);
    rigidbody.SetUseGravity(false);
    for (int i = 0; i < kPatrolCarSkins; ++i) {
        GameObject& skin = Child(body, fmt::format("PatrolCar_{}", i));
        // Every skin starts hidden, so the car has no visible skin until one is activated. The
        // index in playerCars equals the number in the name.
        skin.SetActive(false);
        police.playerCars.push_back(RefOf(skin));
    }
    police.carTurnParent = RefOf(body.transform());
    police.roadPoints = LanePoints(policeObject);
    police.rotationCurve = SteeringCurve();
    GameObject& speed = Child(body, "SpeedLines", {0, 1, 3});
    speed.SetActive(false);
    police.speedParticle = RefOf(speed);
    police.hitParticle = RefOf(Child(body, "Impact", {0, 0.8f, 2.2f}).AddComponent<engine::ParticleSystem>());

    // The camera follows the patrol car in the root's frame.
    GameObject& camObject = Child(root, "LevelCamera", {0, 3.5f, -7.5f});
    // The view the player presses on: the pointer's ray is cast through it.
    camObject.tag = "MainCamera";
    // From 3.5 up and 7.5 back, a downward tilt of 12 degrees brings the centre of the view to the
    // road about 16.5 in front of the camera, roughly 9 ahead of a patrol car standing at the
    // root's origin.
    camObject.transform().SetLocalEulerAngles({12, 0, 0});
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    auto& cam = camObject.AddComponent<CarPlateCamController>();
    cam.carTransform = RefOf(policeObject.transform());
    manager.levelCam = RefOf(camera);

    // The aim: the horizontal object slides the vertical one, whose position is the aim point.
    GameObject& aimRig = Child(policeObject, "AimRig", {0, 0.6f, 20});
    auto& drag = aimRig.AddComponent<CastRayPointDrag>();
    // The aim point's place is the sum of this object's x and its child's y. The status line's
    // drag calculation relies on this nesting: it uses this object's parent as its frame.
    GameObject& aimH = Child(aimRig, "AimHorizontal");
    GameObject& aimV = Child(aimH, "AimPoint");
    drag.horizontalDragObject = RefOf(aimH.transform());
    drag.verticalDragObject = RefOf(aimV.transform());
    // The bounds are in the rig's frame, 20 ahead of the patrol car and 0.6 up, so the aim height
    // runs from 0.1 to 2.1. A distant car needs less sideways aim than its lane suggests: with the
    // body in the middle lane, a target 40 ahead at x 3.5 needs 3.5 * 18.5 / 38.5, about 1.7.
    drag.horizontalMinMax = {-5.0f, 5.0f};
    drag.verticalMinMax = {-0.5f, 1.5f};
    GameObject& beamObject = Child(root, "Beam");
    auto& beam = beamObject.AddComponent<RaycastCarSelection>();
    // The origin is on the body but the aim point is not, so when the body changes lanes the
    // beam's direction changes even if the aim stands still.
    beam.rayStartPosition = RefOf(Child(body, "BeamOrigin", {0, 1.9f, 1.5f}).transform());
    beam.rayFinalPosition = RefOf(aimV.transform());
    drag.raycastCarSelection = RefOf(beam);
    GameObject& linesObject = Child(root, "BeamLines");
    auto& lines = linesObject.AddComponent<CastRayLineRendPositioner>();
    GameObject& lineHolder = Child(linesObject, "Lines");
    GameObject& squareHolder = Child(linesObject, "Square");
    lines.squareSprite = RefOf(squareHolder.transform());
    lines.plateSquareAnimator = RefOf(AddAnimator(squareHolder, "CarPlateSquare.json"));
    // Corners of a unit square, listed around its edge from the lower left, so neighbours in the
    // list share a side.
    const Vector3 corners[4] = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    for (size_t k = 0; k < 4; ++k) {
        // Corner k and line k belong together. Both are assigned by index and not appended, so the
        // two arrays must have room for four.
        lines.squarePoints[k] = RefOf(Child(squareHolder, fmt::format("Corner{}", k), corners[k]).transform());
        auto& line = Child(lineHolder, fmt::format("Line{}", k)).AddComponent<engine::LineRenderer>();
        line.SetPositionCount(2);
        lines.pointRenderers[k] = RefOf(line);
    }
    lines.lineRendsHolder = RefOf(lineHolder);
    lines.squarePointsHolder = RefOf(squareHolder);
    beam.rendPositioner = RefOf(lines);

    // The traffic.
    GameObject& trafficObject = Child(root, "Traffic");
    // Stays without cars until the UI exists, because each car is handed the card and the UI
    // controller.
    auto& traffic = trafficObject.AddComponent<CarPlacementSystemManager>();

    // The capture officer and the fine slip.
    GameObject& officer = Child(root, "CaptureOfficer", {0, -15, 0});
    // The officer waits below the road, at the height to which the manager's OnLevelInit returns
    // him.
    manager.capturePolice = RefOf(AddAnimator(officer, "CarPlateOfficer.json"));
    officer.AddComponent<FightCharAnimEvent>();
    // Clip i is played with offset i. SetCapturePolice draws only from the length of the shorter
    // list, so a clip added without an offset is not used.
    manager.animationNames = {"Arrest_Takedown", "Arrest_Cuff"};
    manager.animationOffsets = {{-1.0f, 0, 0.2f}, {-0.8f, 0, -0.4f}};
    GameObject& slipObject = Child(root, "FineSlip");
    auto& slip = slipObject.AddComponent<PullOverSlipController>();
    GameObject& printer = Child(slipObject, "Printer");
    GameObject& slipPaper = Child(slipObject, "Slip");
    slip.postMachine = RefOf(printer);
    slip.slipAnimator = RefOf(AddAnimator(slipPaper, "PullOverSlip.json"));
    slip.slipChild = RefOf(Child(slipPaper, "Paper").transform());
    // Only the two visuals are hidden; the object that carries the slip controller stays active.
    printer.SetActive(false);
    slipPaper.SetActive(false);

    // The UI.
    GameObject& uiObject = Child(root, "UI");
    // The controllers have objects of their own under the root, apart from the widgets on the
    // canvas, so hiding the card or the plate label does not switch off the code behind it.
    auto& ui = uiObject.AddComponent<CarPlateUIControlller>();
    auto& card = Child(uiObject, "DriverCardController").AddComponent<UICarIDController>();
    auto& shower = Child(uiObject, "PlateShower").AddComponent<CarPlateUIShower>();
    shower.mCamera = RefOf(camera);
    GasButtonIEventHandler& gas = BuildUI(scene, ui, card, shower);
    gas.castRayPointDrag = RefOf(drag);
    gas.carPlatePoliceCarController = RefOf(police);
    beam.gasButtonIEventHandler = RefOf(gas);

    // Built after everything else because each car needs all five of these references.
    for (int i = 0; i < content.trafficCars; ++i) {
        SelectableCar& car = BuildTrafficCar(trafficObject, i);
        car.playerRef = RefOf(police);
        car.camRef = RefOf(cam);
        car.uICarIDRef = RefOf(card);
        car.levelManager = RefOf(levelManager);
        car.uIControlller = RefOf(ui);
        traffic.selectableCars.push_back(RefOf(car));
    }

    // These links run both ways, as between patrol car and beam or patrol car and UI, so they can
    // be set only after both ends exist.
    police.carPlateUIControlller = RefOf(ui);
    police.levelManager = RefOf(levelManager);
    police.uICarIDController = RefOf(card);
    police.carPlateCamController = RefOf(cam);
    police.raycastCarSelection = RefOf(beam);
    beam.policeCarRef = RefOf(police);
    beam.uIControlllerRef = RefOf(ui);
    beam.levelManager = RefOf(levelManager);
    ui.policeCarRef = RefOf(police);
    ui.carIDController = RefOf(card);
    ui.castRayPointDrag = RefOf(drag);
    ui.carPlateUIShower = RefOf(shower);
    ui.pullOverSlipController = RefOf(slip);

    // The manager starts and resets the parts in exactly this order. It looks for the level-item
    // component on the listed object itself, which is why the aim rig has its own entry besides
    // the patrol car above it. An entry without such a component is logged as an error and passed
    // over.
    manager.levelItems = {RefOf(levels), RefOf(roadObject), RefOf(trafficObject), RefOf(policeObject),
                          RefOf(camObject), RefOf(aimRig), RefOf(uiObject), RefOf(figures)};
}

// Only records the function under the scene's name; nothing is created until Build is called.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace CarPlateCheck::CarPlateScene
