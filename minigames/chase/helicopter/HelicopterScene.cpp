/*
 * Builds the whole chase in code and joins its parts. The UI comes first, then the road with its
 * cars, markers and traffic, then the helicopter with its gun, cone, rocket and camera, because
 * the later steps need references to what the earlier ones made. The manager collects the links
 * that several parts share, and most parts get a reference back to it. The positions, tags and
 * limits set here must agree with the tests in the parts, which compare tags as plain strings and
 * distances as raw numbers.
 */
#include "minigames/chase/helicopter/HelicopterScene.h"

#include <fmt/format.h>

#include <memory>
#include <vector>

#include "core/scenekit/SceneWidgets.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/helicopter/HelicopterGameManager.h"
#include "minigames/chase/helicopter/HelicopterParts.h"
#include "minigames/shared/SceneBodies.h"

namespace HelicopterScene {

namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using SceneBodies::Box;
using SceneBodies::Road;
using namespace HelicopterLevel;

// The fleeing car drives the right-hand lane from 30 units in to "Finish" at 400; the helicopter's
// route runs 12 units up over the middle of the road, so the player has to steer over the car.
constexpr float kCarLane = 6.0f;
// The markers, the police roads, the traffic closer and the helicopter's route are all placed from
// this value, so they shift with it.
constexpr float kFinishZ = 400.0f;
// With the car's lane 6 units to the side, this height adds 144 + 36 = 180 to the squared distance
// that sets the helicopter's speed, even when the two are level along the road.
constexpr float kHeight = 12.0f;
// Just under the helicopter's lowest speed of 15, so the helicopter can close in even in its
// slowest band.
constexpr float kFleeingSpeed = 14.0f;
// The squared distance at the start is 30 * 30 + 180 = 1080, which lies in the helicopter's
// slowest band.
constexpr float kFleeingStart = 30.0f;
constexpr int kPoliceModels = 12;
const Vector3 kCarSize{2.2f, 1.6f, 4.4f};

// Scripts place these objects by their transforms, so gravity is off and the constraints hold them
// against physics. A body that is not kinematic can still be thrown once its constraints are
// lifted.
engine::Rigidbody& Body(GameObject& go, bool kinematic) {
    auto& body = go.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(kinematic);
    body.SetUseGravity(false);
    body.SetConstraints(engine::RigidbodyConstraints::FreezeAll);
    return body;
}

// Carries just a name; each call makes a new material, so two calls with one name don't share an
// object.
std::shared_ptr<engine::Material> Material(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// Borrowed pointers into objects the scene owns, used while building to wire the parts; BuildUI
// fills them all.
struct Ui {
    engine::Image* progress = nullptr;
    GameObject* progressPanel = nullptr;
    engine::Image* health = nullptr;
    engine::UIText* meterText = nullptr;
    engine::Image* meterBar = nullptr;
    GameObject* meterPanel = nullptr;
    GameObject* chaseHint = nullptr;
    GameObject* catchHint = nullptr;
    GameObject* carUi = nullptr;
};

Ui BuildUI(engine::Scene& scene, HelicopterGameManager& manager) {
    Ui ui;
    GameObject& canvas = engine::UIBuilder::CreateCanvas("HelicopterUI", 20, &scene).gameObject();
    GameObject& top = engine::UIBuilder::CreateElement(canvas, "FinishProcess", {900, 100}, {0, 840});
    ui.progress = &AddImage(top, "Progress", "heli_progress_fill", {700, 40}, {0, 0});
    ui.progress->type = engine::Image::Type::Filled;
    ui.progress->SetFillAmount(0.0f);
    ui.progressPanel = &top;

    GameObject& car = engine::UIBuilder::CreateElement(canvas, "CarUI", {600, 60}, {0, 740});
    ui.health = &AddImage(car, "SuspectHealth", "heli_health_fill", {500, 30}, {0, 0});
    ui.health->type = engine::Image::Type::Filled;
    car.SetActive(false);
    ui.carUi = &car;

    GameObject& meter = engine::UIBuilder::CreateElement(canvas, "CatchMeter", {600, 140}, {0, 640});
    ui.meterText = &AddText(meter, "Value", {300, 60}, {0, 30});
    ui.meterBar = &AddImage(meter, "Bar", "heli_catch_fill", {500, 30}, {0, -30});
    ui.meterBar->type = engine::Image::Type::Filled;
    ui.meterPanel = &meter;
    // This is the whole meter panel, which the take-off switches on; the bar image inside it goes
    // to the catcher instead.
    manager.fillBar = RefOf(meter);
    ui.chaseHint = &engine::UIBuilder::CreateElement(canvas, "ChaseHint", {600, 80}, {0, 540});
    AddImage(*ui.chaseHint, "Arrow", "heli_chase_hint", {120, 80}, {0, 0});
    // Takes the same place as the chase hint, because the catcher turns one off as it turns the
    // other on.
    ui.catchHint = &engine::UIBuilder::CreateElement(canvas, "CatchHint", {600, 80}, {0, 540});
    AddImage(*ui.catchHint, "Cone", "heli_catch_hint", {120, 80}, {0, 0});

    GameObject& tutorial = engine::UIBuilder::CreateElement(canvas, "Tutorial", {900, 400}, {0, -500});
    AddImage(tutorial, "Hand", "tutorial_hand_drag", {160, 160}, {0, 80});
    manager.tutorialText = RefOf(AddText(tutorial, "Text", {900, 120}, {0, -100}));
    // The take-off shows this object when its blend ends, so the hint appears just as dragging
    // starts to work.
    manager.tutorial = RefOf(tutorial);
    return ui;
}

// The car is created at the road's first point and moves to startDist when its follower resets.
// isCop stays false here, so the caller must set it for police.
CarPathFollower& Vehicle(GameObject& parent, const std::string& name, engine::PathCreator& road, float speed,
                         float startDist, HelicopterGameManager& manager) {
    GameObject& go = Child(parent, name, road.path().GetPoint(0));
    auto& follower = go.AddComponent<CarPathFollower>();
    follower.gameManager = RefOf(manager);
    follower.pathCreator = RefOf(road);
    follower.speed = speed;
    follower.startDist = startDist;
    return follower;
}

CarPathFollower& BuildRoad(GameObject& root, HelicopterGameManager& manager, const Ui& ui) {
    engine::PathCreator& lane = Road(root, "FleeingRoad", {{kCarLane, 0, 0}, {kCarLane, 0, 200}, {kCarLane, 0, kFinishZ}});
    CarPathFollower& car = Vehicle(root, "SuspectCar", lane, kFleeingSpeed, kFleeingStart, manager);
    GameObject& go = car.gameObject();
    // The catcher, the finish markers and the traffic trigger know the car by this exact tag; with
    // another one neither the meter nor the finish would react.
    go.tag = "EnemyCar";
    Box(go, kCarSize, {0, 0.8f, 0}, false);
    // Not kinematic: the rocket's blast throws it once its constraints are gone.
    manager.catchCarRb = RefOf(Body(go, false));
    // On the same object as the car's box, because the gun's hits look for this component on the
    // object they strike.
    auto& damage = go.AddComponent<HelicopterCarDamage>();
    damage.gameManager = RefOf(manager);
    damage.fillbar = RefOf(*ui.health);
    damage.maxHealth = 100.0f;
    GameObject& mist = Child(go, "BlackMist", {0, 1.5f, 0});
    GameObject& fire = Child(go, "EngineFire", {0, 1.2f, 1.8f});
    damage.blackMist = RefOf(mist);
    damage.engineFire = RefOf(fire);
    damage.uis = {RefOf(*ui.carUi)};
    // Reset by hand now that the bar and the effects are linked, so the mist and the fire begin
    // hidden.
    damage.Reseting();
    GameObject& label = Child(go, "SuspectLabel", {0, 3.0f, 0});
    manager.suspect = RefOf(label.AddComponent<engine::TextMeshPro>());
    manager.target = RefOf(Child(go, "RocketAim", {0, 0.8f, 0}).transform());
    manager.camFollowTarget = RefOf(Child(go, "FinishView", {0, 5.0f, -9.0f}).transform());
    manager.enemy = RefOf(car);
    manager.enemyDamage = RefOf(damage);
    // Must be set before Build copies it to the progress bar. With a lane of about 400 units and a
    // start at 30, the bar begins at about 7.5%.
    manager.pathEndValue = lane.path().length();

    for (int i = 0; i < 2; ++i) {
        const float x = kCarLane + (i == 0 ? -3.0f : 3.0f);
        // The two police lanes run at x 3 and x 9, either side of the fleeing car, and end 20
        // units short of the finish.
        engine::PathCreator& road = Road(root, fmt::format("PoliceRoad_{}", i), {{x, 0, 0}, {x, 0, 190}, {x, 0, kFinishZ - 20}});
        // One unit per second slower than the fleeing car and 18 units behind its start, so the
        // police drop back and don't run into it.
        CarPathFollower& police = Vehicle(root, fmt::format("PoliceCar_{}", i), road, kFleeingSpeed - 1.0f, 12.0f, manager);
        police.isCop = true;
        police.enemyCar = RefOf(car);
        police.gameObject().tag = "Police";
        Box(police.gameObject(), kCarSize, {0, 0.8f, 0}, false);
        manager.bodies.push_back(RefOf(Body(police.gameObject(), false)));
        // The first police car alone carries the set of models; the second has a box and a body
        // but no looks of its own here.
        if (i == 0)
            for (int m = 0; m < kPoliceModels; ++m) {
                GameObject& model = Child(police.gameObject(), fmt::format("PoliceModel_{}", m));
                Child(model, "Lights", {0, 1.4f, 0});
                manager.copCars.push_back(RefOf(model.transform()));
            }
    }

    // Stands 23 units before the finish marker, which the fleeing car covers in about 1.6 s at its
    // speed of 14. It has to stay ahead of that marker to be met first.
    GameObject& lastMarker = Child(root, "Finish2", {kCarLane, 1.0f, kFinishZ - 25.0f});
    Box(lastMarker, {6, 4, 2}, Vector3::zero, true);
    lastMarker.AddComponent<HelicopterFinish2>().gameManager = RefOf(manager);
    // Two units before the end of the lane, so the car meets it before its path runs out.
    GameObject& finish = Child(root, "Finish", {kCarLane, 1.0f, kFinishZ - 2.0f});
    finish.tag = "Finish";
    Box(finish, {6, 4, 2}, Vector3::zero, true);
    finish.AddComponent<HelicopterFinish>().gameManager = RefOf(manager);

    // Traffic in the outer lanes starts as the fleeing car passes 100 units; the closer takes it off.
    GameObject& zone = Child(root, "TrafficTrigger", {kCarLane, 1.0f, 100.0f});
    Box(zone, {6, 4, 2}, Vector3::zero, true);
    auto& trigger = zone.AddComponent<MovementTrigger>();
    for (int i = 0; i < 2; ++i) {
        // The two cars stand at x 0 and z 150, and at x 12 and z 180. Their tag is the one the
        // closer tests for.
        GameObject& traffic = Child(root, fmt::format("Traffic_{}", i), {i == 0 ? 0.0f : 12.0f, 0, 150.0f + 30.0f * i});
        traffic.tag = "Car";
        Box(traffic, kCarSize, {0, 0.8f, 0}, false);
        // Kinematic, because ConstantMove writes the position directly.
        Body(traffic, true);
        auto& mover = traffic.AddComponent<ConstantMove>();
        mover.manager = RefOf(manager);
        mover.speed = 8.0f;
        trigger.group.push_back(RefOf(mover));
    }
    // At 30 units wide it spans x -9 to 21, which covers both traffic lanes.
    GameObject& closer = Child(root, "AutoCloser", {6.0f, 1.0f, kFinishZ + 20.0f});
    Box(closer, {30, 6, 2}, Vector3::zero, true);
    closer.AddComponent<AutoCloser>();
    return car;
}

void BuildHelicopter(engine::Scene& scene, GameObject& root, HelicopterGameManager& manager, CarPathFollower& car,
                     const Ui& ui) {
    // Runs 40 units past the finish, so the helicopter still has road ahead when the car reaches
    // the end.
    engine::PathCreator& route = Road(root, "HelicopterRoute", {{0, kHeight, 0}, {0, kHeight, 200}, {0, kHeight, kFinishZ + 40}});
    GameObject& heli = Child(root, "Helicopter", route.path().GetPoint(0));
    auto& follower = heli.AddComponent<HelicopterPathFollower>();
    follower.gameManager = RefOf(manager);
    follower.pathCreator = RefOf(route);
    follower.enemyCar = RefOf(car.transform());
    manager.helicopter = RefOf(follower);

    // Steering moves this child while the path moves its parent; on one object the path placement
    // would overwrite the steering in each frame.
    GameObject& body = Child(heli, "Body");
    // The same pitch that DragMovement returns to at rest, so the body doesn't tilt when the
    // steering opens.
    body.transform().SetLocalEulerAngles({10, 0, 0});
    auto& drag = body.AddComponent<DragMovement>();
    drag.gameManager = RefOf(manager);
    drag.objectToDrag = RefOf(body.transform());
    // The limits are off centre to take in the car's lane at x 6. From x 0 that lane is a drag of
    // 6 * 60 + 12 = 372 pixels.
    drag.xMin = -2.0f;
    drag.xMax = 10.0f;
    drag.interpolationDivider = 60.0f;
    drag.interpolationSpeed = 8.0f;
    GameObject& rotor = Child(body, "Rotor", {0, 1.5f, 0});
    rotor.AddComponent<engine::SpriteRenderer>().SetSprite("heli_rotor");
    auto& anim = body.AddComponent<HelicopterAnimation>();
    anim.gameManager = RefOf(manager);
    anim.motor = RefOf(rotor.transform());
    manager.heliAnim = RefOf(anim);
    // The cone hangs from the helicopter, not from the banking body, and takes the body's sideways
    // place: where the player steers is where it catches.
    drag.catcherFollowX = RefOf(body.transform());
    manager.steering = RefOf(drag);

    // The gun fires ahead and down at the road 30 units on.
    GameObject& gun = Child(body, "Gun", {0, -1.0f, 1.5f});
    // Adds to the body's 10 degrees for 22 in all, so from about 11 units up the shots meet the
    // road some 27 units ahead of the gun. At speed 70 for 0.8 s they can fly 56 units, enough for
    // the slanted path of about 29.
    gun.transform().SetLocalEulerAngles({12, 0, 0});
    auto& bullets = gun.AddComponent<engine::ParticleSystem>();
    bullets.main().startSpeed = 70.0f;
    bullets.main().startLifetime = 0.8f;
    bullets.emission().rateOverTime = 30.0f;
    // Without collisions the particles would raise no callback and the damage sender beside them
    // would have nothing to pass on.
    bullets.collision().enabled = true;
    gun.AddComponent<HelicopterDamageSender>();

    // The catch cone under and ahead of the helicopter, with a body of its own.
    GameObject& cone = Child(heli, "CatchCone", {0, -kHeight + 1.0f, 26.0f});
    Box(cone, {5, 6, 12}, Vector3::zero, true);
    Body(cone, true);
    drag.catcher = RefOf(cone.transform());
    auto& catcher = cone.AddComponent<HelicopterCatcher>();
    catcher.gameManager = RefOf(manager);
    catcher.rend = RefOf(cone.AddComponent<engine::MeshRenderer>());
    catcher.active = Material("heli_cone_active");
    catcher.deactive = Material("heli_cone_idle");
    // The order matters: the catcher picks index 0 when idle and 1 while catching.
    catcher.cubesMat = {Material("heli_cube_idle"), Material("heli_cube_catching")};
    // The cubes stand at the corners of the 5 by 12 box: 0 and 1 on the left, 2 and 3 on the
    // right, odd ones at the far end.
    for (int i = 0; i < 4; ++i)
        catcher.cubes.push_back(RefOf(Child(cone, fmt::format("Cube_{}", i), {i < 2 ? -2.5f : 2.5f, 0, i % 2 ? 6.0f : -6.0f})
                                          .AddComponent<engine::MeshRenderer>()));
    catcher.value = RefOf(*ui.meterText);
    catcher.fillbar = RefOf(*ui.meterBar);
    catcher.chaseUI = RefOf(*ui.chaseHint);
    catcher.catchUI = RefOf(*ui.catchHint);
    catcher.maxCounter = 300;
    manager.catcher = RefOf(catcher);
    GameObject& coneLook = Child(cone, "ConeVisual");
    GameObject& coneEdge = Child(cone, "ConeEdge");
    // These are looks alone; hiding them leaves the cone's own object and its trigger active.
    manager.catcherCone = {RefOf(coneLook), RefOf(coneEdge)};

    // Hangs from the helicopter and not from the body, so the camera doesn't sway or bank with the
    // steering.
    GameObject& camParent = Child(heli, "CamParent");
    manager.helicopterParent = RefOf(camParent.transform());
    GameObject& follow = Child(camParent, "CamFollow", {0, 1.8f, 3.55f});
    manager.camFollow = RefOf(follow.transform());
    GameObject& rig = Child(heli, "RocketRig");
    manager.rocketTarget = RefOf(rig.transform());
    // Mounted on the body, so the rocket starts from wherever the player has steered.
    GameObject& rack = Child(body, "RocketRack", {1.2f, -0.8f, 0});
    manager.rocketHelicopter = RefOf(rack.transform());
    GameObject& missile = Child(rack, "Rocket");
    missile.AddComponent<engine::SpriteRenderer>().SetSprite("heli_rocket");
    missile.SetActive(false);
    manager.rocket = RefOf(missile.transform());
    GameObject& hit = Child(root, "RocketHit");
    hit.SetActive(false);
    manager.explosionParticle = RefOf(hit);
    GameObject& blast = Child(heli, "Explosion");
    // Kept from playing by itself when the object is switched on, so a burst needs an explicit
    // start.
    blast.AddComponent<engine::ParticleSystem>().main().playOnAwake = false;
    blast.SetActive(false);
    manager.explosion = RefOf(blast);
    manager.duration = 0.5f;

    GameObject& camObject = scene.CreateGameObject("HelicopterCamera");
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    // The brain sits on the real camera, while the view is described by the separate virtual
    // camera that the take-off steers.
    camObject.AddComponent<engine::VirtualCameraBrain>();
    manager.levelCam = RefOf(camera);
    GameObject& vcamObject = Child(root, "HelicopterCam");
    auto& vcam = vcamObject.AddComponent<engine::VirtualCamera>();
    // Must be in place before the take-off's first reset, which looks for it to blend the shoulder
    // offset and arm length.
    vcamObject.AddComponent<engine::ThirdPersonFollow>();

    GameObject& takeOffRig = Child(root, "TakeOff");
    auto& takeOff = takeOffRig.AddComponent<HelicopterTakeOff>();
    takeOff.vcam = RefOf(vcam);
    takeOff.camFollowTarget = manager.camFollow;
    takeOff.manager = RefOf(manager);
    takeOff.anim = RefOf(anim);
    takeOff.path = RefOf(follower);
    takeOff.movement = RefOf(drag);
    GameObject& dust = Child(takeOffRig, "Dust");
    takeOff.particle = RefOf(dust);
    takeOff.carUI = RefOf(*ui.carUi);
    // The same two pieces as the manager's cone list, which matches the two that the take-off
    // shows when it ends.
    takeOff.catcher = {RefOf(coneLook), RefOf(coneEdge)};
}

}  // namespace

// The root carries the manager, and the progress bar is wired last because it needs the car and
// the path length from BuildRoad.
void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<HelicopterGameManager>();
    const Ui ui = BuildUI(scene, manager);
    CarPathFollower& car = BuildRoad(root, manager, ui);
    BuildHelicopter(scene, root, manager, car, ui);
    auto& progress = root.AddComponent<HelicopterUIManager>();
    progress.finishProcess = RefOf(*ui.progressPanel);
    progress.fillBar = RefOf(*ui.progress);
    progress.pathEndValue = manager.pathEndValue;
    progress.enemy = RefOf(car);
}

// Passes Build on without calling it, so no objects are made here; the scene's root object takes
// the same name as the registry entry.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace HelicopterScene
