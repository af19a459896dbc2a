/*
 * Builds the motorcycle chase in code and wires its components to each other through Refs. Build
 * creates the manager on the root, then the fleeing bike, the win controller, the player's bike,
 * the traffic and the UI, in that order, because later steps read what earlier ones stored. The
 * bike and traffic builders also fill a shared pose table by fixed index, which Build moves into
 * the manager. Poses 0 to 3 belong to the player, 4 to 7 to the fleeing bike, 8 onward to traffic
 * and 15 to the camera.
 */
#include "minigames/chase/moto/MotoScene.h"

#include <fmt/format.h>

#include <vector>

#include "core/scenekit/SceneWidgets.h"
#include "core/tolvi/RagdollController.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/anim/TwoBoneIKConstraint.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/moto/MotoLevelManager.h"
#include "minigames/chase/moto/MotoParts.h"
#include "minigames/chase/moto/MotoPathFollower.h"
#include "minigames/chase/moto/MotoWinController.h"
#include "minigames/chase/moto/PlayerMotoController.h"
#include "minigames/shared/SceneBodies.h"

namespace MotoScene {

namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using SceneBodies::Box;
using TolviHelper::ETransform;
using namespace MotoLevel;

// The fleeing bike starts 25 units ahead of the player and rides 400 units north to "Finish",
// weaving a little inside the middle lane; traffic drives the side lanes.
constexpr float kRoadStart = 25.0f;
constexpr float kRoadEnd = 425.0f;
// The first point is also the bike's spawn and pose 4, so path start, built position and reset
// position stay equal.
const std::vector<Vector3> kFleeingRoad = {{0, 0, kRoadStart}, {0.6f, 0, 140}, {-0.6f, 0, 280}, {0, 0, kRoadEnd}};
constexpr float kFleeingSpeed = 14.0f;
constexpr float kLane = 3.5f;
constexpr float kTrafficSpeed = 6.0f;
const Vector3 kCarSize{2.2f, 1.6f, 4.4f};
// Traffic poses follow the bikes' eight; the camera's follow point is pose 15.
constexpr size_t kTrafficPoses = 8;
// Six cars take poses 8 to 13. The table leaves room for one more at 14; an eighth car would
// overwrite the camera's pose 15.
const std::vector<Vector3> kTraffic = {{-kLane, 0, 60},  {kLane, 0, 95},   {-kLane, 0, 150},
                                       {kLane, 0, 205},  {-kLane, 0, 260}, {kLane, 0, 320}};
struct Lean {
    float z;
    bool left;
};
const std::vector<Lean> kLeans = {{120.0f, true}, {230.0f, false}, {330.0f, true}};
// Used for the built object, for its stored pose and as the win scene's return position; one
// constant keeps the three in agreement.
const Vector3 kCamFollow{0, 4.0f, -8.0f};

// A bike's body: still until a crash hands it to physics.
engine::Rigidbody& FrozenBody(GameObject& go) {
    auto& body = go.AddComponent<engine::Rigidbody>();
    body.SetUseGravity(false);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    return body;
}

// Position and rotation are relative to the parent, the rotation in Euler degrees. Scale defaults
// to one, since a zero scale would collapse the object when the pose is applied.
ETransform Pose(const char* name, Vector3 pos, Vector3 rot = Vector3::zero, Vector3 sca = Vector3::one) {
    ETransform pose;
    pose.name = name;
    pose.isLocal = true;
    pose.pos = pos;
    pose.rot = rot;
    pose.sca = sca;
    return pose;
}

// A rider: animated, with a ragdoll body at the hips.
struct Rider {
    GameObject* model;
    engine::Animator* animator;
    TolviHelper::RagdollController* ragdoll;
    engine::Transform* hips;
};
// Nests the hips under the model and the model under the holder, with the ragdoll controller on
// the model and the rigidbody on the hips. The body starts kinematic, so forces don't move it
// while the rider is animated.
Rider AddRider(GameObject& holder, const std::string& name) {
    GameObject& model = Child(holder, name);
    auto& animator = model.AddComponent<engine::Animator>();
    GameObject& hips = Child(model, "Hips", {0, 0.9f, 0});
    auto& body = hips.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    auto& ragdoll = model.AddComponent<TolviHelper::RagdollController>();
    return {&model, &animator, &ragdoll, &hips.transform()};
}

// Fills poses 4 to 7 and sets manager.suspect and manager.enemy. It has to run before the player's
// bike and the UI are built, as both take the returned follower and BuildUI also reads
// manager.suspect.
MotoPathFollower& BuildFleeingBike(GameObject& root, MotoLevelManager& manager, std::vector<ETransform>& poses) {
    auto& road = Child(root, "FleeingRoad").AddComponent<engine::PathCreator>();
    road.SetBezierPath(engine::BezierPath(kFleeingRoad));

    GameObject& bike = Child(root, "FleeingBike", kFleeingRoad.front());
    bike.tag = "EnemyCar";
    auto& crashBox = Box(bike, {0.8f, 1.4f, 2.0f}, {0, 0.7f, 0}, false);
    auto& motor = FrozenBody(bike);
    auto& follower = bike.AddComponent<MotoPathFollower>();
    follower.gameManager = RefOf(manager);
    follower.pathCreator = RefOf(road);
    follower.speed = kFleeingSpeed;
    bike.AddComponent<MotoFinish>().manager = RefOf(manager);

    // Pose 5 leans; under it the rider's holder (6) and the bike's model (7).
    GameObject& lean = Child(bike, "Lean");
    // Must be created before BikeModel: MotoPathFollower::Reseting applies pose 6 to the lean's
    // first child and pose 7 to its second.
    GameObject& holder = Child(lean, "RiderHolder", {0, 0.3f, -0.2f});
    GameObject& model = Child(lean, "BikeModel");
    const Rider rider = AddRider(holder, "FleeingRider");
    follower.charModel = RefOf(rider.model->transform());
    follower.reelParent = RefOf(holder.transform());
    follower.playerHips = RefOf(*rider.hips);
    // Reseting writes this rest position back, so hips that were displaced return to 0.9 above the
    // model.
    follower.playerHipsPos = rider.hips->localPosition();
    GameObject& label = Child(bike, "SuspectLabel", {0, 2.6f, 0});
    manager.suspect = RefOf(label.AddComponent<engine::TextMeshPro>());

    auto& crash = bike.AddComponent<MotoCrash>();
    crash.isPolice = false;
    crash.manager = RefOf(manager);
    crash.motorForce = 400.0f;
    crash.ragdoll = {RefOf(*rider.ragdoll)};
    crash.animators = {RefOf(*rider.animator)};
    crash.models = {RefOf(rider.model->transform())};
    crash.motor = RefOf(motor);
    crash.crashCollider = RefOf(static_cast<engine::Collider&>(crashBox));

    // These four indices are the order in which Reseting walks the bike: itself, lean, holder,
    // model. Holder and model positions are read from the built objects, so moving either one
    // needs no second edit here.
    poses[4] = Pose("FleeingBike", kFleeingRoad.front());
    poses[5] = Pose("FleeingLean", Vector3::zero);
    poses[6] = Pose("FleeingRiderHolder", holder.transform().localPosition());
    poses[7] = Pose("FleeingBikeModel", model.transform().localPosition());

    GameObject& finish = Child(root, "Finish", {0, 1.0f, kRoadEnd});
    finish.tag = "Finish";
    Box(finish, {14, 4, 2}, Vector3::zero, true);

    for (size_t i = 0; i < kLeans.size(); ++i) {
        GameObject& trigger = Child(root, fmt::format("LeanTrigger_{}", i), {0, 1.0f, kLeans[i].z});
        // Four units wide, this covers x -2 to 2: enough for the bike's weave of about 0.6, yet
        // clear of the traffic, whose inner edge lies at 3.5 - 1.1 = 2.4.
        Box(trigger, {4, 3, 1}, Vector3::zero, true);
        auto& rotator = trigger.AddComponent<EnemyRotator>();
        rotator.isLeft = kLeans[i].left;
        rotator.rotationAmount = 15.0f;
        rotator.rotateTime = 0.4f;
        rotator.fixBackTime = 0.6f;
        rotator.speed = 1.0f;
        // The lean child turns, not the bike itself, whose transform is handed to PlaceOnPath as
        // it follows the road.
        rotator.rotateObject = RefOf(lean.transform());
        rotator.manager = RefOf(manager);
    }
    manager.enemy = RefOf(follower);
    return follower;
}

// Fills poses 0 to 3 and the camera's, connects the win controller to the bike, leg and camera
// points, and hands the catch zone back through zoneOut. The caller must already have built the
// fleeing bike, which becomes the controller's enemy.
PlayerMotoController& BuildPlayerBike(GameObject& root, MotoLevelManager& manager, MotoPathFollower& fleeing,
                                      std::vector<ETransform>& poses, MotoWinController& win, MotoChaser*& zoneOut) {
    GameObject& bike = Child(root, "PlayerBike");
    bike.tag = "Player";
    auto& motor = FrozenBody(bike);
    auto& controller = bike.AddComponent<PlayerMotoController>();
    controller.gameManager = RefOf(manager);
    controller.minSpeed = 12.0f;
    controller.maxSpeed = 24.0f;
    controller.accelerationTime = 4.0f;
    controller.xMin = -4.5f;
    controller.xMax = 4.5f;
    controller.interpolationDivider = 100.0f;
    controller.interpolationSpeed = 8.0f;
    controller.returnNormalTime = 4.0f;
    controller.rotationInterpolationAmount = 6.0f;
    controller.motoRotationValue = 25.0f;
    controller.motoRotationSpeed = 6.0f;
    controller.copsPos = {2.5f, 0, -7};
    controller.enemy = RefOf(fleeing.transform());

    // Steered (pose 1) > lean (2) > rider holder at zero, handlebar (3), the right leg's IK points.
    GameObject& steer = Child(bike, "Steer", {0, 0.247f, 0});
    // Steer must stay the bike's first child, because MotoWinController::GoPoint straightens
    // GetChild(0). The crash box goes here while the rigidbody is on the bike, so both objects
    // carry the Player tag.
    steer.tag = "Player";
    auto& crashBox = Box(steer, {0.9f, 1.5f, 2.1f}, {0, 0.75f, 0}, false);
    GameObject& lean = Child(steer, "Lean");
    GameObject& holder = Child(lean, "RiderHolder");
    GameObject& handlebar = Child(lean, "Handlebar", {0, 1.0f, 0.8f});
    handlebar.transform().SetLocalEulerAngles({PlayerMotoController::kHandlebarPitch, 0, 0});
    // One target and one hint serve all eight riders. As children of the lean they roll with the
    // bike, and their positions for the kick are given in its space.
    GameObject& legTarget = Child(lean, "RightLegTarget", {0.3f, 0.4f, 0.2f});
    GameObject& legHint = Child(lean, "RightLegHint", {0.3f, 0.8f, 0.6f});
    controller.objectToDrag = RefOf(steer.transform());
    controller.rotationObject = RefOf(lean.transform());
    controller.gidon = RefOf(handlebar.transform());
    controller.reelParent = RefOf(holder.transform());

    auto& crash = bike.AddComponent<MotoCrash>();
    crash.isPolice = true;
    crash.manager = RefOf(manager);
    crash.motorForce = 500.0f;
    crash.motor = RefOf(motor);
    crash.crashCollider = RefOf(static_cast<engine::Collider&>(crashBox));
    // Index i names the same rider in the controller's models and rigs and in the crash's models,
    // animators and ragdolls, so no list can be reordered or shortened alone.
    for (int i = 0; i < kRiderModels; ++i) {
        const Rider rider = AddRider(holder, fmt::format("Officer_{}", i));
        controller.models.push_back(RefOf(rider.model->transform()));
        crash.models.push_back(RefOf(rider.model->transform()));
        crash.animators.push_back(RefOf(*rider.animator));
        crash.ragdoll.push_back(RefOf(*rider.ragdoll));
        RigGroup group;
        group.rig.push_back(RefOf(rider.model->AddComponent<engine::Rig>()));
        auto& leg = rider.model->AddComponent<engine::TwoBoneIKConstraint>();
        leg.data().target = RefOf(legTarget.transform());
        leg.data().hint = RefOf(legHint.transform());
        group.ik.push_back(RefOf(leg));
        controller.rigs.push_back(group);
    }

    GameObject& zone = Child(steer, "CatchZone");
    // Centred 5 ahead and 8 long, the zone reaches from 1 to 9 units in front of Steer; the
    // fleeing bike starts 25 ahead, well outside it.
    Box(zone, {2.5f, 2.0f, 8.0f}, {0, 0.8f, 5.0f}, true);
    auto& chaser = zone.AddComponent<MotoChaser>();
    chaser.manager = RefOf(manager);
    chaser.controller = RefOf(controller);
    chaser.catchValue = 10.0f;
    chaser.catchSpeed = 4.0f;
    zoneOut = &chaser;

    GameObject& escort = Child(bike, "PoliceEscort", controller.copsPos);
    controller.cops = RefOf(escort.transform());

    // Hung from the bike rather than from Steer, so moving or leaning Steer's branch doesn't carry
    // the camera along. The win scene moves this point, and the camera keeps its own 12 degree
    // tilt under it.
    GameObject& follow = Child(bike, "CamFollow", kCamFollow);
    GameObject& camObject = Child(follow, "LevelCamera");
    camObject.tag = "MainCamera";
    camObject.transform().SetLocalEulerAngles({12, 0, 0});
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    manager.levelCamera = RefOf(camera);
    GameObject& lines = Child(camObject, "SpeedLines", {0, 0, 3});
    auto& speedLines = lines.AddComponent<engine::ParticleSystem>();
    manager.speedLines = RefOf(speedLines);
    manager.motoController = RefOf(controller);

    poses[0] = Pose("PlayerBike", Vector3::zero);
    // The height repeats the one Steer was built with; if they differ, applying the pose shifts
    // the bike vertically.
    poses[1] = Pose("PlayerSteer", {0, 0.247f, 0});
    poses[2] = Pose("PlayerLean", Vector3::zero);
    poses[3] = Pose("PlayerHandlebar", handlebar.transform().localPosition(), {PlayerMotoController::kHandlebarPitch, 0, 0});
    poses[MotoLevelManager::kCameraFollowPose] = Pose("CamFollow", kCamFollow);

    win.player = RefOf(bike.transform());
    win.rotationPlayer = RefOf(lean.transform());
    win.camFollowTarget = RefOf(follow.transform());
    win.rLegTarget = RefOf(legTarget.transform());
    win.rLegHint = RefOf(legHint.transform());
    win.speedLines = RefOf(speedLines);
    return controller;
}

// Car i of the resetter's list pairs with pose 8 + i, which is why indexStart is kTrafficPoses and
// both are written in the same pass.
void BuildTraffic(GameObject& root, MotoLevelManager& manager, std::vector<ETransform>& poses) {
    GameObject& traffic = Child(root, "Traffic");
    auto& resetter = traffic.AddComponent<CarResetter>();
    resetter.gameManager = RefOf(manager);
    resetter.indexStart = kTrafficPoses;
    for (size_t i = 0; i < kTraffic.size(); ++i) {
        GameObject& car = Child(traffic, fmt::format("TrafficCar_{}", i), kTraffic[i]);
        car.tag = "Car";
        Box(car, kCarSize, {0, 0.8f, 0}, false);
        auto& mover = car.AddComponent<ConstantForward>();
        mover.gameManager = RefOf(manager);
        // Each side swerves away from the middle after the win.
        mover.isLeft = kTraffic[i].x < 0.0f ? 1 : -1;
        mover.moveSpeed = kTrafficSpeed;
        mover.maxRotAngle = 25.0f;
        mover.rotTime = 1.0f;
        mover.rotSpeed = 1.0f;
        mover.fixBackMoveSpeed = kTrafficSpeed;
        resetter.cars.push_back(RefOf(car.transform()));
        poses[kTrafficPoses + i] = Pose("TrafficCar", kTraffic[i]);
    }
}

// Runs last, as it needs the road's finished path, the suspect label and the catch zone. In return
// it gives the manager, progress bar and zone their widgets.
void BuildUI(engine::Scene& scene, MotoLevelManager& manager, MotoChaser& zone, MotoPathFollower& fleeing) {
    GameObject& canvas = engine::UIBuilder::CreateCanvas("MotoUI", 20, &scene).gameObject();
    GameObject& top = engine::UIBuilder::CreateElement(canvas, "TopBar", {900, 160}, {0, 820});
    engine::Image& progress = AddImage(top, "Progress", "moto_progress_fill", {700, 40}, {0, 40});
    progress.type = engine::Image::Type::Filled;
    progress.SetFillAmount(0.0f);
    auto& bar = top.AddComponent<MotoFinishUI>();
    bar.fillbar = RefOf(progress);
    bar.enemy = RefOf(fleeing);
    // The full mark is the curve's own length, not the 400 units between its ends:
    // distanceTravelled runs along the weaving curve, which is slightly longer.
    bar.endValue = fleeing.pathCreator->path().length();
    manager.progress = RefOf(bar);

    GameObject& meter = engine::UIBuilder::CreateElement(canvas, "CatchMeter", {700, 200}, {0, 560});
    ShowTextId(AddText(meter, "Title", {700, 70}, {0, 60}), kCatchingTextId, "CATCHING...");
    engine::Image& fill = AddImage(meter, "Fill", "moto_catch_fill", {600, 40}, {0, -10});
    fill.type = engine::Image::Type::Filled;
    zone.catchUI = RefOf(meter);
    zone.fillBar = RefOf(fill);
    zone.fillValue = RefOf(AddText(meter, "Value", {300, 60}, {0, -70}));
    zone.suspectUI = RefOf(manager.suspect->gameObject());
    manager.chaser = RefOf(zone);

    GameObject& waitPlay = engine::UIBuilder::CreateElement(canvas, "WaitPlay", {900, 300}, {0, -300});
    AddImage(waitPlay, "Hand", "tutorial_hand_tap", {160, 160}, {0, 60});
    ShowTextId(AddText(waitPlay, "Text", {900, 120}, {0, -100}), kTapToPlayTextId, "TAP TO PLAY");
    manager.waitPlay = RefOf(waitPlay);

    GameObject& tutorial = engine::UIBuilder::CreateElement(canvas, "Tutorial", {900, 400}, {0, -500});
    AddImage(tutorial, "Hand", "tutorial_hand_drag", {160, 160}, {0, 80});
    ShowTextId(AddText(tutorial, "Text", {900, 120}, {0, -100}), kSwipeTextId, "SWIPE TO MOVE");
    tutorial.SetActive(false);
    manager.tutorial = RefOf(tutorial);
}

}  // namespace

void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<MotoLevelManager>();
    manager.accelerationRate = 0.5f;
    // Sized before the builders run, because they assign by index: the camera's pose 15 makes 16
    // entries.
    std::vector<ETransform> poses(MotoLevelManager::kCameraFollowPose + 1);

    MotoPathFollower& fleeing = BuildFleeingBike(root, manager, poses);
    auto& win = root.AddComponent<MotoWinController>();
    win.manager = RefOf(manager);
    manager.win = RefOf(win);
    win.target = RefOf(fleeing.transform());
    win.kickMotor = RefOf(*fleeing.GetComponent<MotoCrash>());
    // Puts the officer's goal 1.2 units along world +x from the fleeing bike.
    win.followOfset = {1.2f, 0, 0};
    win.getCloseSpeed = 10.0f;
    win.moveConstantSpeed = 10.0f;
    // Keep this at or above kickStartTime: the win's timer stops growing past it, and a later kick
    // would never start.
    win.moveStopTime = 2.0f;
    win.kickStartTime = 1.0f;
    win.moveForwardTwwenSpeed = 0.15f;
    win.lerpEndValue = 1.0f;
    win.zoomDuration = 0.5f;
    win.kickDuration = 0.3f;
    win.camZoomTargetPos = {1.5f, 2.0f, -3.5f};
    win.camFollowTargetPos = kCamFollow;
    win.rLegTargetPos = {0.9f, 0.7f, 0.3f};
    win.rLegTargetRot = {0, 0, 60};
    win.rLegHintTargetPos = {0.8f, 1.0f, 0.7f};
    win.forcePower = 800.0f;
    GameObject& boom = Child(fleeing.gameObject(), "KickBurst", {0, 1.0f, 0});
    auto& burst = boom.AddComponent<engine::ParticleSystem>();
    // Otherwise the burst would fire at scene start instead of when the kick lands.
    burst.main().playOnAwake = false;
    win.boomEffect = RefOf(burst);

    MotoChaser* zone = nullptr;
    BuildPlayerBike(root, manager, fleeing, poses, win, zone);
    BuildTraffic(root, manager, poses);
    // The table is complete only once the traffic is in it; after the move the local vector must
    // not be relied on.
    manager.datas.transforms = std::move(poses);
    BuildUI(scene, manager, *zone, fleeing);
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace MotoScene
