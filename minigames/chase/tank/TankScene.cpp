/*
 * Builds the chase's object tree in code and wires its components to each other through Refs.
 * Build creates the manager first and the UI second, because the fleeing car needs the health bar;
 * the builders for the car, the traffic and the tank then fill in the manager's references. Tags
 * set here, such as "EnemyCar", "Car", "Player" and "Missile", are what the rocket and traffic
 * code compare on contact, so a renamed tag must change on both sides. Register hands Build to the
 * scene registry under the scene's name.
 */
#include "minigames/chase/tank/TankScene.h"

#include <fmt/format.h>

#include <vector>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/tank/TankAttack.h"
#include "minigames/chase/tank/TankCarPathFollower.h"
#include "minigames/chase/tank/TankDamageGetter.h"
#include "minigames/chase/tank/TankGameManager.h"
#include "minigames/chase/tank/TankRocket.h"
#include "minigames/chase/tank/TankTraffic.h"
#include "minigames/shared/SceneBodies.h"

namespace TankScene {

namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using SceneBodies::Box;
using SceneBodies::KinematicBody;
using SceneBodies::Road;
using namespace TankLevel;

// The fleeing car's road runs 180 units north to "Finish"; the tank drives the same lane behind it
// and the pursuers the outer lanes, all stopping short of the finish. The slow traffic keeps to the
// lanes between: clear of the narrow fleeing car and of the pursuers, but not of the broad tank,
// which rams the cars it overtakes.
constexpr float kRoadEnd = 180.0f;
const std::vector<Vector3> kFleeingRoad = {{0, 0, 0}, {0, 0, 90}, {0, 0, kRoadEnd}};
const std::vector<Vector3> kTankRoad = {{0, 0, -25}, {0, 0, 60}, {0, 0, 150}};
constexpr float kPoliceLane = 6.0f;
const std::vector<std::vector<Vector3>> kPoliceRoads = {
    {{-kPoliceLane, 0, -12}, {-kPoliceLane, 0, 70}, {-kPoliceLane, 0, 150}},
    {{kPoliceLane, 0, -12}, {kPoliceLane, 0, 70}, {kPoliceLane, 0, 150}}};
// The lane follows from the box widths. A traffic car 2.2 wide at x 2.6 covers 1.5 to 3.7; the
// fleeing car reaches only 1.1 and a pursuer at 6 starts at 4.9, so both pass. The tank, 3.5 wide,
// reaches 1.75 and overlaps the traffic by 0.25. Check all of these when changing a lane or a
// size.
constexpr float kTrafficLane = 2.6f;
const Vector3 kTankSize{3.5f, 2.5f, 6.0f};
constexpr float kFleeingSpeed = 12.0f;
constexpr float kChaserSpeed = 11.0f;
constexpr float kEyeHeight = 2.5f;

// One group of traffic cars and the z at which the fleeing car sets it moving. The cars should
// stand well beyond triggerZ: the first wave starts at 40 with cars at 70 and 85, which leaves 30
// and 45 units.
struct Wave {
    float triggerZ;
    std::vector<Vector3> cars;
};
const std::vector<Wave> kWaves = {{40.0f, {{-kTrafficLane, 0, 70}, {kTrafficLane, 0, 85}}},
                                  {100.0f, {{kTrafficLane, 0, 130}, {-kTrafficLane, 0, 140}}}};
constexpr float kTrafficSpeed = 5.0f;
const Vector3 kCarSize{2.2f, 1.6f, 4.4f};

// Puts a follower at the first point of its road and returns it. Tag, box and body are left to the
// caller, since they differ between the fleeing car, the pursuers and the tank.
TankCarPathFollower& Vehicle(GameObject& parent, const std::string& name, engine::PathCreator& road, float speed,
                             TankGameManager& manager) {
    GameObject& go = Child(parent, name, road.path().GetPoint(0));
    auto& follower = go.AddComponent<TankCarPathFollower>();
    follower.gameManager = RefOf(manager);
    follower.pathCreator = RefOf(road);
    follower.speed = speed;
    return follower;
}

void BuildFleeingCar(GameObject& root, TankGameManager& manager, engine::Image& healthBar) {
    engine::PathCreator& road = Road(root, "FleeingRoad", kFleeingRoad);
    TankCarPathFollower& car = Vehicle(root, "SuspectCar", road, kFleeingSpeed, manager);
    GameObject& go = car.gameObject();
    go.tag = "EnemyCar";
    Box(go, kCarSize, {0, 0.8f, 0}, false);
    KinematicBody(go);
    auto& damage = go.AddComponent<TankDamageGetter>();
    damage.gameManager = RefOf(manager);
    damage.carAnimator = RefOf(AddAnimator(go, "TankFleeingCar.json"));
    damage.healthBar = RefOf(healthBar);
    // With the rocket's 34 a hit, three hits empty this: 100, 66, 32, then below 0.
    damage.maxHP = 100.0f;
    for (int i = 0; i < 3; ++i) {
        GameObject& stage = Child(go, fmt::format("Damage_{}", i), {0, 1.2f + 0.3f * i, 0});
        // The damage stages start hidden, stacked above the car at heights 1.2, 1.5 and 1.8.
        stage.SetActive(false);
        damage.particles.push_back(RefOf(stage));
    }
    // Comes after the bar, the animator, the maximum and the stages are set, so that the reset
    // finds them in place.
    damage.Reseting();
    GameObject& label = Child(go, "SuspectLabel", {0, 3.0f, 0});
    manager.suspect = RefOf(label.AddComponent<engine::TextMeshPro>());
    manager.enemy = RefOf(car);
    manager.enemyDamage = RefOf(damage);
    // Measured on the built path instead of copied from kRoadEnd, so it stays right if the road's
    // points are moved or bent.
    manager.pathEndValue = road.path().length();

    // The zone covers z 179 to 181 and the car's box reaches 2.2 ahead of its centre, so they
    // touch at about z 176.8, before the road runs out at 180.
    GameObject& finish = Child(root, "Finish", {0, 1.0f, kRoadEnd});
    finish.tag = "Finish";
    Box(finish, {14, 4, 2}, Vector3::zero, true);

    for (size_t i = 0; i < kPoliceRoads.size(); ++i) {
        engine::PathCreator& lane = Road(root, fmt::format("PoliceRoad_{}", i), kPoliceRoads[i]);
        TankCarPathFollower& police = Vehicle(root, fmt::format("PoliceCar_{}", i), lane, kChaserSpeed, manager);
        police.isCop = true;
        police.enemyCar = RefOf(car);
        police.gameObject().tag = "Car";
        Box(police.gameObject(), kCarSize, {0, 0.8f, 0}, false);
        KinematicBody(police.gameObject());
    }
}

void BuildTraffic(GameObject& root, TankGameManager& manager) {
    for (size_t w = 0; w < kWaves.size(); ++w) {
        GameObject& zone = Child(root, fmt::format("TrafficTrigger_{}", w), {0, 1.0f, kWaves[w].triggerZ});
        // At 14 wide the zone spans x -7 to 7, across every lane; TankMovementTrigger itself picks
        // out the fleeing car.
        Box(zone, {14, 4, 2}, Vector3::zero, true);
        auto& trigger = zone.AddComponent<TankMovementTrigger>();
        for (size_t c = 0; c < kWaves[w].cars.size(); ++c) {
            GameObject& car = Child(root, fmt::format("Traffic_{}_{}", w, c), kWaves[w].cars[c]);
            car.tag = "Car";
            Box(car, kCarSize, {0, 0.8f, 0}, false);
            auto& mover = car.AddComponent<ConstantMove>();
            mover.manager = RefOf(manager);
            mover.speed = kTrafficSpeed;
            // Cars at a negative x are the left ones, which selects the "L" or "R" hit animation.
            mover.isLeft = kWaves[w].cars[c].x < 0.0f;
            mover.animator = RefOf(AddAnimator(car, "TankTrafficCar.json"));
            // The zone starts the cars in its own group only, while the manager's list collects
            // the cars of all waves.
            trigger.group.push_back(RefOf(mover));
            manager.traffic.push_back(RefOf(mover));
        }
    }
}

void BuildTank(GameObject& root, TankGameManager& manager, TankAttack*& attackOut) {
    engine::PathCreator& road = Road(root, "TankRoad", kTankRoad);
    TankCarPathFollower& tank = Vehicle(root, "PlayerTank", road, kChaserSpeed, manager);
    GameObject& body = tank.gameObject();
    body.tag = "Player";
    // The box is a trigger, unlike those of the other vehicles: the rocket ignores triggers, so it
    // can leave the tank without bursting on it, while the solid traffic cars still get their
    // contact. Raising the centre by half the height puts the bottom at ground level.
    Box(body, kTankSize, {0, kTankSize.y / 2.0f, 0}, true);
    KinematicBody(body);

    // The follow point carries the eye: the camera and the rocket's muzzle.
    GameObject& follow = Child(body, "CamFollow", {0, kEyeHeight, 0});
    manager.camFollow = RefOf(follow.transform());
    GameObject& camObject = Child(follow, "LevelCamera");
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    manager.levelCam = RefOf(camera);
    // Camera and muzzle both sit at the follow point without an offset, so a line from the muzzle
    // through the crosshair is also the player's line of sight.
    GameObject& muzzle = Child(follow, "Muzzle");

    // The drag moves the aim in a plane 9 units ahead (the rig faces back, so its -z is ahead).
    GameObject& rig = Child(follow, "AimRig");
    // The half turn flips x as well: a positive local x lies to the player's left. The limits of
    // -4 and 4 below are symmetric, so they hold either way round.
    rig.transform().SetLocalEulerAngles({0, 180, 0});
    GameObject& aim = Child(rig, "Aim", {0, -0.6f, TankAttack::kDragDepth});
    GameObject& crosshair = Child(aim, "Crosshair");
    crosshair.AddComponent<engine::SpriteRenderer>().SetSprite("tank_crosshair");
    crosshair.AddComponent<AimAlongView>().eye = RefOf(camObject.transform());
    GameObject& ring = Child(crosshair, "ReloadRing");
    ring.AddComponent<engine::SpriteRenderer>().SetSprite("tank_reload_ring");
    // These offsets need the crosshair's +z to point away from the eye, which AimAlongView
    // maintains. The target then lies 60 units ahead, and the probe's box, 80 long and centred at
    // 40, covers 0 to 80.
    GameObject& target = Child(crosshair, "RocketTarget", {0, 0, 60});
    GameObject& probe = Child(crosshair, "AimProbe");
    Box(probe, {0.6f, 0.6f, 80}, {0, 0, 40}, true);
    KinematicBody(probe);

    auto& attack = root.AddComponent<TankAttack>();
    attack.crosshair = RefOf(crosshair.transform());
    attack.muzzle = RefOf(muzzle.transform());
    attack.rocketTarget = RefOf(target.transform());
    attack.objectToDrag = RefOf(aim.transform());
    attack.fillBar = RefOf(*ring.GetComponent<engine::SpriteRenderer>());
    attack.xMin = -4.0f;
    attack.xMax = 4.0f;
    attack.yMin = -4.0f;
    attack.yMax = 2.0f;
    attack.interpolationDivider = 100.0f;
    attack.interpolationSpeed = 12.0f;
    attack.FillingBar(1.0f);
    // Added only now because it needs the attack component, which is created after the probe.
    probe.AddComponent<TankHitTarget>().attack = RefOf(attack);

    // A child of the root and not of the tank, so that the tank's movement does not drag a rocket
    // in flight along.
    GameObject& rocket = Child(root, "Rocket");
    rocket.tag = "Missile";
    // Long enough to cover the 5 units it flies in a step, so it cannot pass through a car.
    Box(rocket, {1.2f, 1.2f, 8}, {0, 0, -1.5f}, true);
    KinematicBody(rocket);
    auto& flight = rocket.AddComponent<TankRocket>();
    flight.gameManager = RefOf(manager);
    GameObject& model = Child(rocket, "Model");
    model.AddComponent<engine::SpriteRenderer>().SetSprite("tank_rocket");
    GameObject& blast = Child(rocket, "Explosion");
    blast.SetActive(false);
    flight.model = RefOf(model);
    flight.explosion = RefOf(blast);
    // Fire switches on the model but not this object, so whoever launches the rocket must activate
    // it too.
    rocket.SetActive(false);
    attack.rockets = {RefOf(rocket.transform())};
    attackOut = &attack;
}

void BuildUI(engine::Scene& scene, TankGameManager& manager, engine::Image*& healthOut) {
    // The canvas belongs to the scene and not to the chase's root, so it is not affected by what
    // is done to the root's transform or active state.
    GameObject& canvas = engine::UIBuilder::CreateCanvas("TankUI", 20, &scene).gameObject();
    GameObject& top = engine::UIBuilder::CreateElement(canvas, "TopBar", {900, 160}, {0, 820});
    engine::Image& progress = AddImage(top, "Progress", "tank_progress_fill", {700, 40}, {0, 40});
    progress.type = engine::Image::Type::Filled;
    progress.SetFillAmount(0.0f);
    manager.fillBar = RefOf(progress);
    engine::Image& health = AddImage(top, "SuspectHealth", "tank_health_fill", {500, 30}, {0, -30});
    health.type = engine::Image::Type::Filled;
    healthOut = &health;

    GameObject& tutorial = engine::UIBuilder::CreateElement(canvas, "Tutorial", {900, 400}, {0, -500});
    AddImage(tutorial, "Hand", "tutorial_hand_drag", {160, 160}, {0, 80});
    manager.tutorialText = RefOf(AddText(tutorial, "Text", {900, 120}, {0, -100}));
    manager.tutorial = RefOf(tutorial);
}

}  // namespace

void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<TankGameManager>();
    engine::Image* health = nullptr;
    BuildUI(scene, manager, health);
    BuildFleeingCar(root, manager, *health);
    BuildTraffic(root, manager);
    TankAttack* attack = nullptr;
    BuildTank(root, manager, attack);
    manager.attack = RefOf(*attack);
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace TankScene
