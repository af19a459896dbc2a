/*
 * Builds the whole traffic-stop level in code: objects are created under one root, components are
 * added to them, and the references between those components are filled in by hand. The helpers in
 * the unnamed namespace each make one part and mostly return its main component, which the caller
 * stores where it is needed. Build creates the controllers first, because the cars, the buttons
 * and the radar are handed references to them. It runs the UI step late and then passes two
 * objects made there on to the hands and the radar. Many props are left inactive, so they stay out
 * of sight until a controller switches them on.
 */
#include "minigames/traffic/pullover/PullOverScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "engine/ui/WorldText.h"
#include "core/ui/AnimationEventHandler.h"
#include "flow/currency/MoneyRVChanger.h"
#include "core/scenekit/SceneWidgets.h"
#include "flow/scenes/SkipAdWidgets.h"
#include "minigames/shared/handsearch/HandDragSearch.h"
#include "minigames/shared/handsearch/HandSearchUI.h"
#include "minigames/shared/handsearch/SearchHandsScene.h"
#include "minigames/shared/handsearch/SearchObject.h"
#include "minigames/traffic/pullover/AggressiveDriver.h"
#include "minigames/traffic/pullover/DrugedDriver.h"
#include "minigames/traffic/pullover/DrunkDriver.h"
#include "minigames/traffic/pullover/NormalDriver.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/PullOverCharacter.h"
#include "minigames/traffic/pullover/PullOverDayPool.h"
#include "minigames/traffic/pullover/PullOverDialogController.h"
#include "minigames/traffic/pullover/PullOverDizzyMeter.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/pullover/PullOverRayController.h"
#include "minigames/traffic/pullover/PullOverSlipController.h"
#include "minigames/traffic/pullover/PullOverSpeedIndicator.h"
#include "minigames/traffic/pullover/PullOverSpikeController.h"
#include "minigames/traffic/pullover/PullOverTalkBubble.h"
#include "minigames/traffic/pullover/PullOverUIController.h"
#include "minigames/traffic/pullover/RoleDistributor.h"

namespace Levels::PullOver::PullOverScene {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

// Button captions and panel texts.
constexpr int32_t kTextPullOver = 3000;
constexpr int32_t kTextSpike = 3001;
constexpr int32_t kTextFine = 3002;
constexpr int32_t kTextAlcohol = 3003;
constexpr int32_t kTextSearch = 3004;
constexpr int32_t kTextLetGo = 3005;
constexpr int32_t kTextArrest = 3006;
constexpr int32_t kTextEscape = 3007;

// The road: lane 0 runs +x nearer the radar, lane 1 runs -x behind it.
const Vector3 kLaneStart[2] = {{-15, 0, 10}, {15, 0, 14}};
// Each end mirrors the x of its lane's start and keeps its z, so lane 0 goes from x -15 to 15 at z
// 10, a run of 30 units.
const Vector3 kLaneEnd[2] = {{15, 0, 10}, {-15, 0, 14}};

// A panel shown by activation and hidden by its "DeActivate" clip, whose end event switches it off.
engine::Animator& AnimatedPanel(GameObject& panel) {
    engine::Animator& animator = AddAnimator(panel, "PullOverPanel.json");
    auto& events = panel.AddComponent<AnimationEventHandler>();
    // The list needs a slot before index 0 can be written below.
    events.OnStep.resize(1);
    // The listener captures a Ref and tests it, so an event that fires when the panel no longer
    // exists does nothing.
    Ref<GameObject> self(&panel);
    events.OnStep[0].AddPersistentListener([self] {
        if (self) self->SetActive(false);
    });
    return animator;
}

// Buttons are 420 wide, so a pair placed at x -240 and 240 has inner edges at -30 and 30, a gap of
// 60. Widening them by 60 or more would make the pairs on these panels touch.
engine::Button& PanelButton(GameObject& panel, const std::string& name, int32_t textId, const std::string& fallback,
                            engine::Vector2 at, std::function<void()> onClick) {
    engine::Button& button = TextButton(panel, name, {420, 150}, at, textId, fallback);
    button.onClick.AddPersistentListener(std::move(onClick));
    return button;
}

// The match is exact and case sensitive, including the spelling "Druged". A kind that matches none
// of the three, an empty one included, becomes a NormalDriver. Returning the base type lets
// BuildDrivers fill the shared fields without knowing which kind was made.
Driver& AddDriver(GameObject& go, const std::string& kind) {
    if (kind == "Drunk") return go.AddComponent<DrunkDriver>();
    if (kind == "Druged") return go.AddComponent<DrugedDriver>();
    if (kind == "Aggressive") return go.AddComponent<AggressiveDriver>();
    return go.AddComponent<NormalDriver>();
}

// Makes the body, the rig targets, the face, the weapon and the search spot first, and adds
// PullOverCharacter once they exist, so that its references can be filled in one block. The
// driver's data is copied into the character and the search item here. The finished object is
// returned inactive.
PullOverCharacter& BuildCharacter(GameObject& parent, const PullOverDriverData& data, const std::string& name) {
    GameObject& go = Child(parent, name);
    AddAnimator(go, "PullOverDriverBody.json");
    GameObject& rig = Child(go, "Rig");
    GameObject& headChain = Child(rig, "HeadChain");
    auto& headRig = headChain.AddComponent<engine::TwoBoneIKConstraint>();
    GameObject& head = Child(headChain, "Rig mixamorig:Head_target", {0, 1.6f, 0});
    headRig.data().target = RefOf(head.transform());
    GameObject& leftArm = Child(rig, "LeftArm");
    GameObject& leftHand = Child(leftArm, "Rig mixamorig:LeftHand_target", {0.3f, 1.1f, 0.2f});
    Child(leftArm, "LeftHint", {0.3f, 1.2f, -0.1f});
    GameObject& rightArm = Child(rig, "RightArm");
    GameObject& rightHand = Child(rightArm, "Rig mixamorig:RightHand_target", {-0.3f, 1.1f, 0.2f});
    Child(rightArm, "RightHint", {-0.3f, 1.2f, -0.1f});
    GameObject& face = Child(go, "FinalHead", {0, 1.6f, 0});
    engine::Animator& faceAnimator = AddAnimator(face, "PullOverDriverFace.json");
    GameObject& tongue = Child(face, "Tongue", {0, -0.05f, 0.1f});
    GameObject& weapon = Child(go, "weapon", {0.2f, 1.0f, 0.1f});
    // The weapon is hidden on its own, so activating the character does not reveal it.
    weapon.SetActive(false);

    // The frisk's spot: where the hands find what this driver hides.
    GameObject& zone = Child(go, "SearchZone", {-0.03f, 1.5f, 1.05f});
    // The tag comes from the hand search's own constant, so the spot and the code that looks for
    // it cannot drift apart in spelling.
    zone.tag = HandSearch::HandDragSearch::TargetTag;
    auto& zoneCollider = zone.AddComponent<engine::SphereCollider>();
    // As a trigger the sphere reports overlaps without pushing anything away.
    zoneCollider.SetIsTrigger(true);
    zoneCollider.SetRadius(0.25f);
    auto& item = zone.AddComponent<HandSearch::SearchObject>();
    item.ItemID = data.searchItemId;
    item.isDangerous = data.searchItemDangerous;
    auto& outline = zone.AddComponent<engine::Outline>();
    // The outline starts disabled and is handed to the search item, which can then turn it on.
    outline.SetEnabled(false);
    item.itemOutline = {RefOf(outline)};

    auto& character = go.AddComponent<PullOverCharacter>();
    character.drunkness = data.drunkness;
    character.IsWeedUser = data.IsWeedUser;
    character.shouldSearched = data.shouldSearched;
    character.isMuscleMan = data.isMuscleMan;
    character.isWanted = data.isWanted;
    // The data stores plain integers, so its numbers must equal the enumerators' values;
    // reordering WantedPersonEnum or PullOverFaceAnimStates changes what existing data means.
    character.wantedPersonID = static_cast<WantedPersonEnum>(data.wantedPersonID);
    character._faceAnimState = static_cast<PullOverFaceAnimStates>(data.faceAnimState);
    // The order is head, left hand, right hand.
    character.IkTransforms = {RefOf(head.transform()), RefOf(leftHand.transform()), RefOf(rightHand.transform())};
    // The rest positions are read back from the transforms instead of being typed again, so moving
    // a target where it is created also moves its stored pose. The rotation part is zero for the
    // head, both hands and the weapon.
    character.headIKHolder = {head.transform().localPosition(), Vector3::zero};
    character.leftHandIKHolder = {leftHand.transform().localPosition(), Vector3::zero};
    character.rightHandIKHolder = {rightHand.transform().localPosition(), Vector3::zero};
    character.mouthPosition = RefOf(tongue.transform());
    character.weapon = RefOf(weapon);
    character.weaponTransforms = {weapon.transform().localPosition(), Vector3::zero};
    character.bodyAnimator = Ref<engine::Animator>(go.GetComponent<engine::Animator>());
    character.faceAnimator = RefOf(faceAnimator);
    // Switched off last, after its references are set. Only the "Character" child is affected; the
    // object above it that carries the Driver stays active.
    go.SetActive(false);
    return character;
}

// Mirrors the loaded pool one to one: the entry at index d in roles.dayDrivers comes from
// pool.days[d], and the drivers keep their order within the day. An empty pool therefore leaves
// the list empty, and a day without drivers still takes up its index.
void BuildDrivers(GameObject& root, RoleDistributor& roles) {
    GameObject& all = Child(root, "Drivers");
    const PullOverDayPool pool = PullOverDayPool::Load();
    for (size_t d = 0; d < pool.days.size(); ++d) {
        const PullOverDayData& dayData = pool.days[d];
        GameObject& dayObject = Child(all, fmt::format("Day_{}", d));
        PullOverDayDrivers day;
        day.name = dayData.name;
        for (size_t i = 0; i < dayData.drivers.size(); ++i) {
            const PullOverDriverData& data = dayData.drivers[i];
            // A driver with no inspector name gets an object name from its index, so the third one
            // of a day is "Driver_2". The driver's own inspectorName field stays empty in that
            // case.
            const std::string name = data.inspectorName.empty() ? fmt::format("Driver_{}", i) : data.inspectorName;
            GameObject& go = Child(dayObject, name);
            // The character sits on a child, so it can be shown or hidden without switching off
            // the Driver component on the parent.
            PullOverCharacter& character = BuildCharacter(go, data, "Character");
            Driver& driver = AddDriver(go, data.kind);
            driver.inspectorName = data.inspectorName;
            driver.isRuner = data.isRuner;
            driver.character = RefOf(character);
            driver.weight = data.weight;
            // Speeds are taken only when the data gives exactly two values; with none, one or
            // three the driver keeps the speeds its class starts with.
            if (data.speeds.size() == 2) driver.speeds = {data.speeds[0], data.speeds[1]};
            driver.GetDialogID = data.dialogId;
            day.drivers.push_back(RefOf(driver));
        }
        // The day is moved in only after its driver list is complete, and it is not used again
        // afterwards.
        roles.dayDrivers.push_back(std::move(day));
    }
}

// Builds one car with its collider, speed tag, wheels and anchor points. The object name counts
// from 1 but carValue counts from 0, so "Car_1" has carValue 0. The car starts at lane 0's start
// position, and its carController is left for Build to set.
PullOverCar& BuildCar(GameObject& traffic, int index, PullOverUIController& ui) {
    GameObject& go = Child(traffic, fmt::format("Car_{}", index + 1), kLaneStart[0]);
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize({5, 1.5f, 2});
    // Half the box height of 1.5, which puts the bottom face at y 0, level with the car's origin.
    box.SetCenter({0, 0.75f, 0});
    auto& outline = go.AddComponent<engine::Outline>();
    outline.SetEnabled(false);

    GameObject& indicatorObject = Child(go, "Indicator", {0, 2.2f, 0});
    auto& indicator = indicatorObject.AddComponent<PullOverSpeedIndicator>();
    // The fill, the plate and the text each get their own child, because the indicator shows and
    // hides them separately by switching their objects on and off.
    GameObject& countDown = Child(indicatorObject, "CountDown");
    indicator.countDownImg = RefOf(countDown.AddComponent<engine::Image>());
    GameObject& plate = Child(indicatorObject, "SpeedPlate");
    indicator.speedImage = RefOf(plate.AddComponent<engine::Image>());
    GameObject& speedText = Child(indicatorObject, "SpeedText");
    indicator.speedText = RefOf(speedText.AddComponent<engine::WorldText>());
    // Hides the whole tag at once, the same state that HardResetIndicator leaves behind.
    indicatorObject.SetActive(false);

    GameObject& wheels = Child(go, "Wheels");
    engine::Animator& wheelAnimator = AddAnimator(wheels, "PullOverWheels.json");
    // With the animator disabled the wheels stand still until a controller enables it.
    wheelAnimator.SetEnabled(false);
    GameObject& window = Child(go, "LeftWindow", {0, 1.1f, 1.0f});
    GameObject& seat = Child(go, "DriverSeat", {0.4f, 0.3f, 0.4f});
    GameObject& smoke = Child(go, "Smoke", {0.4f, 1.2f, 1.0f});

    auto& car = go.AddComponent<PullOverCar>();
    car.carValue = index;
    // These are the same numbers as the interview camera's pose in Build. They are separate
    // copies, so change both if the two views are to stay equal.
    car.camPosition = {{1.6f, 1.5f, 2.4f}, {10, 200, 0}};
    car.smokeParticle = RefOf(smoke.AddComponent<engine::ParticleSystem>());
    car.indicator = RefOf(indicator);
    car.wheelAnimator = RefOf(wheelAnimator);
    car.outline = RefOf(outline);
    car.leftWindow = RefOf(window);
    car.uiController = RefOf(ui);
    car.driverSeatTransform = RefOf(seat.transform());
    return car;
}

// The pose is applied in local space, relative to the root. The camera comes back inactive, the
// radar one included, so nothing is rendered through these cameras until one is activated.
engine::Camera& BuildCamera(GameObject& root, const std::string& name, const PositionRotationHolder& pose) {
    GameObject& go = Child(root, name);
    pose.ApplyLocal(go.transform());
    auto& cam = go.AddComponent<engine::Camera>();
    cam.SetFieldOfView(60.0f);
    go.SetActive(false);
    return cam;
}

// Creates one canvas with the panels, bubbles and bars, and writes the references to them into ui,
// fill and dialogs. The controllers must already exist, since the buttons are bound to them here.
// It also sets ui.tutorialHand and ui.foundItemTransform, which Build reads straight after this
// call.
void BuildUI(engine::Scene& scene, PullOverManager& manager, PullOverUIController& ui, HandSearch::HandSearchUI& fill,
             PullOverDialogController& dialogs, PullOverCarController& traffic) {
    GameObject& canvas = UIBuilder::CreateCanvas("PullOverUI", 20, &scene).gameObject();
    Ref<PullOverUIController> c(&ui);
    // Turns a PullOverUIController method into a button handler: the sound and vibration come
    // first, then the method runs. Going through this wrapper gives each panel button the same
    // feedback without repeating the call in every handler.
    auto click = [c](void (PullOverUIController::*action)()) {
        return [c, action] {
            // If the controller is gone, the press does nothing at all, not even the sound.
            if (!c) return;
            c->PlayButtonSoundVibration();
            (c.Get()->*action)();
        };
    };

    // Stage one.
    GameObject& stageOne = UIBuilder::CreateElement(canvas, "StageOne", {1000, 200}, {0, -760});
    // This panel is left active at build time, unlike the interview, after-test and after-search
    // panels, which are switched off once their buttons are wired.
    ui.pullOverButtons = RefOf(AnimatedPanel(stageOne));
    PanelButton(stageOne, "PullOverButton", kTextPullOver, "PULL OVER", {-240, 0}, click(&PullOverUIController::OnPullOver));
    engine::Button& spike = PanelButton(stageOne, "SpikeButton", kTextSpike, "SPIKE", {240, 0},
                                        click(&PullOverUIController::OnSpikeButtonPressed));
    auto& changer = spike.gameObject().AddComponent<MoneyRVChanger>();
    changer.rvChangeValue = LevelRVButtonGoldChangeValue::PULL_OVER_SPIKE;
    // The name "Video" matters: two lookups below find this child by name, and the second
    // dereferences the result directly. Renaming it here means changing both.
    AddImage(spike.gameObject(), "Video", "rewarded_video", {60, 60}, {160, 50});
    GameObject& price = UIBuilder::CreateElement(spike.gameObject(), "Price", {160, 60}, {150, 50});
    changer.goldHolder = RefOf(price);
    changer.rVObject = Ref<GameObject>(spike.gameObject().Find("Video"));
    MainSceneNew::Widgets::AddSkipAdHolder(canvas, {spike.gameObject().Find("Video")->GetComponent<engine::Image>()});
    changer.goldText = RefOf(AddText(price, "Amount", {160, 60}, {0, 0}));
    ui.spikeChanger = RefOf(changer);
    // The material is held by a shared pointer in ui, so it lives on after this function returns.
    ui.grayMat = std::make_shared<engine::Material>("UI/Grayscale");
    ui.grayMat->SetFloat("_GrayscaleAmount", 1.0f);

    // Held by the UI controller here and later also by the radar, so both refer to the same hand
    // object.
    GameObject& hand = AddImage(canvas, "TutorialHand", "tutorial_hand", {160, 160}, {0, -300}).gameObject();
    ui.tutorialHand = RefOf(hand);

    // The interview.
    GameObject& interview = UIBuilder::CreateElement(canvas, "Interview", {1000, 400}, {0, -700});
    ui.pulledOverButtons = RefOf(AnimatedPanel(interview));
    // The fine button is the one interview button whose object the controller keeps. The four
    // buttons form a grid at x -240 and 240, y 90 and -90; at 150 high, the rows are 30 apart.
    ui.ticketButton = RefOf(PanelButton(interview, "FineButton", kTextFine, "FINE", {-240, 90},
                                        click(&PullOverUIController::OnFineTicket)).gameObject());
    PanelButton(interview, "AlcoholButton", kTextAlcohol, "ALCOHOL TEST", {240, 90}, click(&PullOverUIController::OnAlcoholMeter));
    PanelButton(interview, "SearchButton", kTextSearch, "SEARCH", {-240, -90}, click(&PullOverUIController::OnWeedSearch));
    PanelButton(interview, "LetGoButton", kTextLetGo, "LET GO", {240, -90}, click(&PullOverUIController::OnLetgo_PhraseOne));
    interview.SetActive(false);

    GameObject& afterTest = UIBuilder::CreateElement(canvas, "AfterTest", {1000, 200}, {0, -760});
    ui.dizzyMeterButtons = RefOf(AnimatedPanel(afterTest));
    // Both result panels share this arrest handler, while each let-go button has its own. A let-go
    // press therefore tells the controller whether it came from the interview, the breath test or
    // the search.
    PanelButton(afterTest, "ArrestButton", kTextArrest, "ARREST", {-240, 0}, click(&PullOverUIController::OnArrestDriver));
    PanelButton(afterTest, "LetGoButton", kTextLetGo, "LET GO", {240, 0}, click(&PullOverUIController::OnLetgo_DizzyMeter));
    afterTest.SetActive(false);

    GameObject& afterSearch = UIBuilder::CreateElement(canvas, "AfterSearch", {1000, 200}, {0, -760});
    ui.searchButtons = RefOf(AnimatedPanel(afterSearch));
    PanelButton(afterSearch, "ArrestButton", kTextArrest, "ARREST", {-240, 0}, click(&PullOverUIController::OnArrestDriver));
    PanelButton(afterSearch, "LetGoButton", kTextLetGo, "LET GO", {240, 0}, click(&PullOverUIController::OnLetgo_BodySearch));
    afterSearch.SetActive(false);

    GameObject& escape = UIBuilder::CreateElement(canvas, "DriverEscape", {1000, 200}, {0, 400});
    ShowTextId(AddText(escape, "Message", {1000, 200}, {0, 0}), kTextEscape, "The driver is getting away!");
    escape.SetActive(false);
    ui.driverEscapeUI = RefOf(escape);

    GameObject& found = UIBuilder::CreateElement(canvas, "FoundItem", {800, 120}, {0, 300});
    ui.foundItemText = RefOf(AddText(found, "Name", {800, 120}, {0, 0}));
    // The text is hidden by a zero scale and not by deactivation, so its object stays active and
    // only needs scaling up to appear.
    ui.foundItemText->transform().SetLocalScale(Vector3::zero);
    ui.foundItemTransform = RefOf(found.transform());

    GameObject& cut = UIBuilder::CreateStretched(canvas, "CutScene");
    auto& cutImage = cut.AddComponent<engine::Image>();
    // The image is stretched over the canvas, so as a raycast target it could swallow presses
    // meant for the buttons.
    cutImage.raycastTarget = false;
    // Disabled at the start, otherwise the stretched image would cover the view.
    cutImage.SetEnabled(false);
    ui.cutSceneAnimator = RefOf(AddAnimator(cut, "PullOverCutScene.json"));

    // Bubbles: the outer object pops, the inner body bounces with its text.
    auto bubble = [&](const std::string& name, engine::Vector2 at) -> PullOverTalkBubble& {
        GameObject& outer = UIBuilder::CreateElement(canvas, name, {800, 260}, at);
        GameObject& body = UIBuilder::CreateElement(outer, "Body", {800, 260}, {0, 0});
        auto& b = outer.AddComponent<PullOverTalkBubble>();
        b.bubbleTransform = RefOf(body.transform());
        b.talktText = RefOf(AddText(body, "Text", {760, 220}, {0, 0}));
        outer.SetActive(false);
        return b;
    };
    // The dialog controller takes lists, and each side gets exactly one bubble here.
    dialogs.driverBubbles = {RefOf(bubble("DriverBubble", {-40, 500}))};
    dialogs.policeBubbles = {RefOf(bubble("OfficerBubble", {40, 200}))};

    GameObject& fillPanel = UIBuilder::CreateElement(canvas, "SearchFill", {600, 60}, {0, 0});
    fill.panel = RefOf(fillPanel);
    fill.fillImage = RefOf(AddImage(fillPanel, "Fill", "fill_bar", {600, 60}, {0, 0}));
    // Only the panel is switched off; the HandSearchUI component lives on another object and stays
    // active to show it again.
    fillPanel.SetActive(false);

    ui.pullOverManager = RefOf(manager);
    ui.pullOverCarController = RefOf(traffic);
}

}  // namespace

// The order of the steps matters: controllers first, then the parts that refer to them, then the
// UI, and last the links that depend on what the UI step made. The manager's own references to the
// other controllers are filled at the very end.
void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<PullOverManager>();
    auto& ui = Child(root, "Controls").AddComponent<PullOverUIController>();
    auto& roles = Child(root, "Roles").AddComponent<RoleDistributor>();
    auto& dialogs = Child(root, "Dialogs").AddComponent<PullOverDialogController>();
    auto& fill = Child(root, "SearchFillUI").AddComponent<HandSearch::HandSearchUI>();

    // Cameras: radar (moved by the pull-over as the stage rig), interview, search, fallback.
    manager.camTransforms = {{{0, 3, -6}, {10, 0, 0}}, {{1.6f, 1.5f, 2.4f}, {10, 200, 0}}, {{1, 2.5f, 4}, {20, 180, 0}}};
    // Names and poses are paired by index, so cams[i] starts at camTransforms[i] for the first
    // three. Adding a camera here needs a new name, a new pose and a new loop limit together.
    for (size_t i = 0; i < 3; ++i)
        manager.cams.push_back(RefOf(BuildCamera(root, std::array{"RadarCam", "InterviewCam", "SearchCam"}[i], manager.camTransforms[i])));
    // This becomes cams[3] and has no matching entry in camTransforms, so the two lists differ in
    // length by one.
    manager.cams.push_back(RefOf(BuildCamera(root, "FallbackCam", {{0, 5, -10}, {20, 0, 0}})));
    // The radar camera fills two roles, as the transform that is moved and as the level camera.
    // Both lines rely on it being the first one pushed.
    manager.stageCam = Ref<engine::Transform>(&manager.cams[0]->transform());
    manager.levelCamera = manager.cams[0];

    // The road and its traffic.
    GameObject& trafficObject = Child(root, "Traffic");
    auto& traffic = trafficObject.AddComponent<PullOverCarController>();
    traffic.driverManager = RefOf(roles);
    // The lane index is the same in both lists, so start and end must be kept in the same order.
    traffic.carStartPositions = {kLaneStart[0], kLaneStart[1]};
    traffic.carEndPositions = {kLaneEnd[0], kLaneEnd[1]};
    for (int i = 0; i < kCarModels; ++i) {
        PullOverCar& car = BuildCar(trafficObject, i, ui);
        // Set here because BuildCar is not given the traffic controller. Cars are pushed in loop
        // order, so a car's place in carArray equals its carValue, from 0 to 3.
        car.carController = RefOf(traffic);
        traffic.carArray.push_back(RefOf(car));
        car.gameObject().SetActive(false);
    }
    GameObject& sign = Child(root, "RoadSign", {-9, 0, 10});
    auto& signBox = sign.AddComponent<engine::BoxCollider>();
    signBox.SetSize({1, 4, 1});
    // Half the height of 4, so the box stands on the ground and spans y 0 to 4.
    signBox.SetCenter({0, 2, 0});

    BuildDrivers(root, roles);

    // The radar gun and its aim.
    GameObject& gun = Child(root, "RadarGun", {0, 1.5f, 0});
    // The z of 12 lies midway between the lanes at 10 and 14. The aim inside it adds another 1.5
    // in y, so it starts at height 3 relative to the root.
    GameObject& aimSpace = Child(root, "AimSpace", {0, 1.5f, 12});
    GameObject& aim = Child(aimSpace, "Aim", {0, 1.5f, 0});
    GameObject& ray = Child(root, "Radar");
    auto& radar = ray.AddComponent<PullOverRayController>();
    radar._manager = RefOf(manager);
    radar.inputs = {-6, 6, -1.5f, 1.5f, 100, 10};
    radar.moveCube = RefOf(aim.transform());
    radar.radarObject = RefOf(gun.transform());
    for (size_t i = 0; i < 3; ++i) {
        // The offsets spread the three beams around the gun's middle: index 0 gives x -0.05, 1
        // gives 0 and 2 gives 0.05.
        GameObject& point = Child(gun, fmt::format("Beam{}", i), {(static_cast<float>(i) - 1.0f) * 0.05f, 0, 0.3f});
        // The start points hang from the gun and follow it as it moves or turns. The line objects
        // hang from the root, so they do not inherit that motion.
        GameObject& line = Child(root, fmt::format("BeamLine{}", i));
        radar.rayParameters.borderTransforms[i] = RefOf(point.transform());
        radar.rayParameters.borderLines[i] = RefOf(line.AddComponent<engine::LineRenderer>());
    }

    // The police car: one model per skin.
    GameObject& police = Child(root, "PoliceCar");
    manager.policeCar = RefOf(police.transform());
    // Only stored for the manager; the police car itself is not moved to this pose here.
    manager.policeCarTransform = {{-1.07f, -1.46f, -2.0f}, {0, 0, 0}};
    // The list index equals the number in the name, from 0 to 11. Each model is left inactive, so
    // one has to be switched on before a police car can be seen.
    for (int i = 0; i < kPoliceCarModels; ++i) {
        GameObject& model = Child(police, fmt::format("PoliceCar_{}", i));
        AddAnimator(model, "PullOverPoliceCar.json");
        model.SetActive(false);
        manager.policeCars.push_back(RefOf(model));
    }

    // The spike strip.
    GameObject& spikeObject = Child(root, "SpikeStrip");
    // The controller sits on the parent and the strip on a child, because ResetSpike switches the
    // strip's object off and must not switch off the controller with it.
    auto& spike = spikeObject.AddComponent<PullOverSpikeController>();
    // The z of 10 is lane 0's, so the strip lies across that lane.
    GameObject& strip = Child(spikeObject, "Strip", {0, 0, 10});
    auto& stripBox = strip.AddComponent<engine::BoxCollider>();
    // As a trigger the strip can detect a car without stopping it like a wall.
    stripBox.SetIsTrigger(true);
    spike.spikeTransform = RefOf(strip.transform());
    spike.spikeCollider = RefOf(stripBox);
    // OpenSpike stretches only x, from this 0.1 up to the 6 set below; y and z stay at 1.
    spike.spikeOffScale = {0.1f, 1, 1};
    spike.spikeOnScale = 6.0f;
    spike.tireParticle = RefOf(Child(spikeObject, "TireBurst").AddComponent<engine::ParticleSystem>());
    manager.spikeController = RefOf(spike);

    // Handcuffs rest here between arrests.
    GameObject& cuffs = Child(root, "Handcuffs");
    manager.handcuffParent = RefOf(cuffs.transform());
    // Left cuff first, then right.
    manager.handcuffs = {RefOf(Child(cuffs, "LeftCuff").transform()), RefOf(Child(cuffs, "RightCuff").transform())};

    // The breath analyser.
    GameObject& meterObject = Child(root, "DizzyMeter");
    auto& meter = meterObject.AddComponent<PullOverDizzyMeter>();
    GameObject& analyser = Child(meterObject, "Analyser", {0.3f, 1.2f, 0.5f});
    meter.dizzyMeter = RefOf(analyser);
    meter.dizzyMeterTransform = RefOf(Child(analyser, "Body").transform());
    meter.dizzMeterText = RefOf(Child(analyser, "Reading").AddComponent<engine::WorldText>());
    meter.dizzyMeterAnimator = RefOf(AddAnimator(analyser, "PullOverDizzyMeter.json"));
    // Repeats the analyser's local position from its creation above, so a change to one should be
    // made to both.
    meter.dizzyMeterPositionRotation = {{0.3f, 1.2f, 0.5f}, {0, 0, 0}};
    analyser.SetActive(false);

    // The fine slip printer.
    GameObject& slipObject = Child(root, "FineSlip");
    // The controller's object stays active while the printer and the slip are switched off.
    // ActivateSlip can only use its coroutines on an active object and otherwise falls back to a
    // timer.
    auto& slip = slipObject.AddComponent<PullOverSlipController>();
    GameObject& printer = Child(slipObject, "Printer");
    GameObject& slipPaper = Child(slipObject, "Slip");
    slip.postMachine = RefOf(printer);
    slip.slipAnimator = RefOf(AddAnimator(slipPaper, "PullOverSlip.json"));
    // The sliding part is a child of the animated slip, so ResetSlip can put it back at local zero
    // without touching the parent's position.
    slip.slipChild = RefOf(Child(slipPaper, "Paper").transform());
    slip._manager = RefOf(manager);
    printer.SetActive(false);
    slipPaper.SetActive(false);

    // The frisk hands: the drag object carries the trigger that meets the search spots.
    GameObject& handsObject = Child(root, "SearchHands");
    auto& hands = handsObject.AddComponent<HandSearch::HandDragSearch>();
    HandSearch::BuildSearchHands(handsObject, hands, "PullOverHands.json", 0.2f, -1.0f, 1.0f, -1.2f, 0.5f);
    hands.fillBarUI = RefOf(fill);
    hands.dragMovementData.interpolationDivider = 300.0f;
    hands.dragMovementData.interpolationSpeed = 10.0f;
    hands.UIController = RefOf(ui);
    hands.foundItemTransform = ui.foundItemTransform;

    // Has to run before the two links below, which read objects that this call creates.
    BuildUI(scene, manager, ui, fill, dialogs, traffic);
    // The found-item object exists only now, so the hands take their reference to it at this
    // point.
    hands.foundItemTransform = ui.foundItemTransform;
    // The radar's hint is the stage-one hand: the hint check ends once the panel has shown.
    radar.tutohand = ui.tutorialHand;

    manager.dragSearch = RefOf(hands);
    manager.roleController = RefOf(roles);
    manager.dialogController = RefOf(dialogs);
    manager.carController = RefOf(traffic);
    manager.UIController = RefOf(ui);
    manager.rayController = RefOf(radar);
    manager.dizzyMeterController = RefOf(meter);
    manager._slipController = RefOf(slip);
}

// Passes the function itself, so registering the level builds nothing until the registry calls
// Build with a scene.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace Levels::PullOver::PullOverScene
