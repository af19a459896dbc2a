/*
 * Builds the rush scene in code: objects, colliders, components and the references that join them.
 * Build starts with the manager and the UI, since the cars point back to the manager and the chase
 * zone needs the catch bar and panel. The police car must exist before the road, whose recycling
 * tracks it. The text manager comes last because it collects pieces of the UI, the fleeing car and
 * the finish.
 */
#include "minigames/chase/rush/RushScene.h"

#include <fmt/format.h>

#include <vector>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/rush/PlayerCarController.h"
#include "minigames/chase/rush/RushCars.h"
#include "minigames/chase/rush/RushGameManager.h"
#include "minigames/chase/rush/RushRoad.h"
#include "minigames/shared/SceneBodies.h"

namespace RushScene {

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
using namespace RushLevel2;

// Police cars of the collection and the car types a fleeing driver can have.
constexpr int kPoliceModels = 12;
constexpr int kCarTypes = 4;
constexpr int kRoadTiles = 4;
// Traffic stands at x -3.5 and 3.5, the same values BuildPolice passes as xMin and xMax, so lanes
// and steering limits change together.
constexpr float kLane = 3.5f;
// Also the lead over the police car, which starts at z 0. With 20 units a second for 30 s, the
// finish lands at 45 + 600 = 645.
constexpr float kFleeingStartZ = 45.0f;
constexpr float kMaxSpeed = 30.0f;
constexpr float kAiSpeed = 20.0f;
// About 30 s of the fleeing car's driving.
constexpr float kFinishZ = kFleeingStartZ + kAiSpeed * 30.0f;
const Vector3 kCarSize{2.2f, 1.6f, 4.4f};
// Traffic alongside and behind the police car at the start (an overtaking car can be swerved into)
// and further up the side lanes.
const std::vector<Vector3> kTraffic = {{-kLane, 0, 0},   {kLane, 0, -2},   {-kLane, 0, 40},
                                       {kLane, 0, 70},   {-kLane, 0, 110}, {kLane, 0, 150}};

// Borrowed pointers to widgets that belong to the scene, passed from BuildUI to the steps that
// wire them. Build keeps the struct only while it runs.
struct Ui {
    engine::Image* progress = nullptr;
    engine::Image* catchBar = nullptr;
    GameObject* catchPanel = nullptr;
    engine::UIText* tutorialInfo = nullptr;
    engine::UIText* tapToPlay = nullptr;
    engine::UIText* swipe = nullptr;
    engine::UIText* catching = nullptr;
};

// Attaches the wait and tutorial panels to the manager directly; the other widgets are returned
// because the components that use them are created later.
Ui BuildUI(engine::Scene& scene, RushGameManager& manager) {
    Ui ui;
    GameObject& canvas = engine::UIBuilder::CreateCanvas("RushUI", 20, &scene).gameObject();
    GameObject& top = engine::UIBuilder::CreateElement(canvas, "TopBar", {900, 120}, {0, 820});
    ui.progress = &AddImage(top, "Progress", "rush_progress_fill", {700, 40}, {0, 0});
    ui.progress->type = engine::Image::Type::Filled;
    ui.progress->SetFillAmount(0.0f);

    GameObject& catchPanel = engine::UIBuilder::CreateElement(canvas, "CatchPanel", {700, 160}, {0, 500});
    ui.catching = &AddText(catchPanel, "Text", {700, 80}, {0, 40});
    ui.catchBar = &AddImage(catchPanel, "Bar", "rush_catch_fill", {600, 40}, {0, -40});
    ui.catchBar->type = engine::Image::Type::Filled;
    catchPanel.SetActive(false);
    ui.catchPanel = &catchPanel;

    GameObject& wait = engine::UIBuilder::CreateElement(canvas, "WaitPlay", {900, 300}, {0, -400});
    ui.tapToPlay = &AddText(wait, "TapToPlay", {900, 120}, {0, 0});
    manager.waitPlay = RefOf(wait);

    GameObject& tutorial = engine::UIBuilder::CreateElement(canvas, "Tutorial", {900, 400}, {0, -500});
    AddImage(tutorial, "Hand", "tutorial_hand_drag", {160, 160}, {0, 100});
    ui.tutorialInfo = &AddText(tutorial, "Info", {900, 120}, {0, -20});
    ui.swipe = &AddText(tutorial, "Swipe", {900, 100}, {0, -140});
    tutorial.SetActive(false);
    manager.tutorial = RefOf(tutorial);
    return ui;
}

// Needs the police car already built, because the recycling threshold is measured on its
// transform. That is the outer car object, not the steered body below it.
void BuildRoad(GameObject& root, GameObject& police) {
    GameObject& road = Child(root, "Road");
    auto& tiles = road.AddComponent<RoadManager>();
    tiles.player = RefOf(police.transform());
    for (int i = 0; i < kRoadTiles; ++i) {
        GameObject& tile = Child(road, fmt::format("RoadTile_{}", i), {0, 0, RoadManager::kFirstTile + RoadManager::kTileLength * i});
        tile.AddComponent<engine::SpriteRenderer>().SetSprite("rush_road_tile");
        // Pushed from back to front: RoadManager moves index 0 first and relies on it being the
        // rearmost tile.
        tiles.roads.push_back(RefOf(tile.transform()));
    }
    // -15 + 72 x 4 = 273, the slot right after the last tile at 201. Deriving it from the tile
    // count keeps the road free of gaps when the count changes.
    tiles.zStart = RoadManager::kFirstTile + RoadManager::kTileLength * kRoadTiles;
}

// The outer object carries the body and the logic, with the tagged collider and one model per car
// type as children. It also sets manager.enemy, so Build does not have to.
AiCar& BuildFleeingCar(GameObject& root, RushGameManager& manager) {
    GameObject& go = Child(root, "SuspectCar", {0, 0, kFleeingStartZ});
    KinematicBody(go);
    auto& car = go.AddComponent<AiCar>();
    car.gameManager = RefOf(manager);
    go.AddComponent<FinishTrigger>().gameManager = RefOf(manager);
    // The zone finds the fleeing car as the parent of the collider it meets.
    GameObject& body = Child(go, "Body");
    body.tag = "EnemyCar";
    Box(body, kCarSize, {0, 0.8f, 0}, false);
    for (int type = 0; type < kCarTypes; ++type) {
        // Made afresh for each type, so that smoke and rope lists do not carry over from the
        // previous model.
        AICarDatas data;
        GameObject& model = Child(go, fmt::format("SuspectModel_{}", type));
        model.AddComponent<engine::SpriteRenderer>().SetSprite(fmt::format("rush_suspect_car_{}", type));
        data.carModel = RefOf(model);
        for (int s = 0; s < 2; ++s) {
            GameObject& smoke = Child(model, fmt::format("Smoke_{}", s), {s == 0 ? -0.6f : 0.6f, 0.4f, -2.3f});
            smoke.SetActive(false);
            data.smokeParticles.push_back(RefOf(smoke));
        }
        // Two anchors per model, the same number as the ropes BuildPolice gives the chaser.
        for (int r = 0; r < 2; ++r)
            data.ropePos.push_back(RefOf(Child(model, fmt::format("RopeAnchor_{}", r), {r == 0 ? -0.7f : 0.7f, 0.9f, -2.2f}).transform()));
        car.carDatas.push_back(data);
    }
    GameObject& label = Child(go, "SuspectLabel", {0, 3.0f, 0});
    label.AddComponent<engine::TextMeshPro>();
    car.chaseUI = RefOf(label);
    manager.enemy = RefOf(car);
    return car;
}

void BuildTraffic(GameObject& root, RushGameManager& manager) {
    for (size_t i = 0; i < kTraffic.size(); ++i) {
        GameObject& go = Child(root, fmt::format("Traffic_{}", i), kTraffic[i]);
        go.tag = "Car";
        Box(go, kCarSize, {0, 0.8f, 0}, false);
        KinematicBody(go);
        GameObject& model = Child(go, "Model");
        model.AddComponent<engine::SpriteRenderer>().SetSprite("rush_traffic_car");
        auto& mover = go.AddComponent<MovingCars>();
        mover.gameManager = RefOf(manager);
        mover.animator = RefOf(AddAnimator(go, "RushTrafficCar.json"));
    }
}

// The order inside matters: the steered body with its box and the animator come first, because
// Crash refers to both, and the rope start comes before the chaser that points at it.
PlayerCarController& BuildPolice(engine::Scene& scene, GameObject& root, RushGameManager& manager, const Ui& ui) {
    GameObject& go = Child(root, "PoliceCar");
    KinematicBody(go);
    auto& car = go.AddComponent<PlayerCarController>();
    car.gameManager = RefOf(manager);
    car.interpolationDivider = 100.0f;
    car.interpolationSpeed = 10.0f;
    car.returnNormalTime = 5.0f;
    car.rotationInterpolationAmount = 10.0f;
    car.xMin = -kLane;
    car.xMax = kLane;
    car.accelerationSpeed = 0.5f;
    car.resetTrans = {{{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}, {{0, 0, 0}, {0, 0, 0}}};

    // The body steers with the model; the car's body reports its contacts to the crash counter.
    GameObject& steer = Child(go, "Steer");
    steer.tag = "Player";
    Box(steer, kCarSize, {0, 0.8f, 0}, true);
    // Only this child is handed over for dragging. The models, camera targets and rope start lie
    // below it and go with it, while the hit effects and the chase zone stay with the outer car.
    car.objectToDrag = RefOf(steer.transform());
    GameObject& models = Child(steer, "Models");
    car.carAnimator = RefOf(AddAnimator(models, "RushCrash.json"));
    for (int i = 0; i < kPoliceModels; ++i) {
        GameObject& model = Child(models, fmt::format("PoliceModel_{}", i));
        GameObject& body = Child(model, "Body");
        body.AddComponent<engine::SpriteRenderer>().SetSprite(fmt::format("rush_police_car_{}", i));
        AddAnimator(body, "RushPoliceCar.json");
        // The two lists grow together, so one index picks a model and its camera target. The
        // targets hang from the steered body, not from the model, so switching a model off leaves
        // them active.
        car.cars.push_back(RefOf(model));
        car.camFollowTargets.push_back(RefOf(Child(steer, fmt::format("CamTarget_{}", i), {0, 1.0f, 0}).transform()));
    }
    GameObject& ropeStart = Child(steer, "RopeStart", {0, 1.0f, 2.2f});

    auto& crash = go.AddComponent<Crash>();
    crash.controller = RefOf(car);
    crash.manager = RefOf(manager);
    crash.chrash = car.carAnimator;
    // Box must already have put a BoxCollider on the steered body, since the lookup result is
    // dereferenced at once.
    crash.colliders = {RefOf(*steer.GetComponent<engine::BoxCollider>())};
    GameObject& hit = Child(go, "HitEffect", {0, 1.2f, 2.0f});
    hit.SetActive(false);
    GameObject& gold = Child(go, "HitGoldEffect", {0, 1.6f, 2.0f});
    gold.SetActive(false);
    crash.hitAnim = RefOf(hit);
    crash.hitGoldAnim = RefOf(gold);
    manager.crash = RefOf(crash);

    // The zone starts past the car's nose and has a body of its own, so that what it meets is not
    // reported to the car's crash counter.
    GameObject& zone = Child(go, "ChaseZone", {0, 0.8f, 8.0f});
    // Centred 8 units ahead and 8 long, it covers z 4 to 12 from the car's origin, while the nose
    // is at 2.2.
    Box(zone, {4.0f, 3.0f, 8.0f}, Vector3::zero, true);
    KinematicBody(zone);
    auto& chaser = zone.AddComponent<Chaser>();
    chaser.chaseTime = 2.0f;
    chaser.controller = RefOf(car);
    chaser.manager = RefOf(manager);
    chaser.chaseBar = RefOf(*ui.catchBar);
    chaser.chasePanel = RefOf(*ui.catchPanel);
    chaser.ropeTarget = RefOf(ropeStart.transform());
    for (int r = 0; r < 2; ++r) {
        // A rope spans two cars, so it belongs to the root and moves with neither; its two points
        // are the ends.
        auto& rope = Child(root, fmt::format("Rope_{}", r)).AddComponent<engine::LineRenderer>();
        rope.SetPositionCount(2);
        chaser.renderers.push_back(RefOf(rope));
    }
    manager.chaser = RefOf(chaser);

    GameObject& camObject = scene.CreateGameObject("RushCamera");
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    camObject.AddComponent<engine::VirtualCameraBrain>();
    manager.levelCam = RefOf(camera);
    GameObject& vcamObject = Child(root, "ChaseCam", {0, 6.0f, -10.0f});
    auto& vcam = vcamObject.AddComponent<engine::VirtualCamera>();
    vcam.followOffset = {0.0f, 6.0f, -10.0f};
    car.cam = RefOf(vcam);
    return car;
}

}  // namespace

void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<RushGameManager>();
    manager.maxSpeed = kMaxSpeed;
    manager.aiSpeed = kAiSpeed;
    const Ui ui = BuildUI(scene, manager);
    AiCar& fleeing = BuildFleeingCar(root, manager);
    BuildTraffic(root, manager);
    PlayerCarController& police = BuildPolice(scene, root, manager, ui);
    manager.player = RefOf(police);
    BuildRoad(root, police.gameObject());

    // The box is 2 deep, so its near face is at 644. The suspect's front, 2.2 ahead of its origin,
    // gets there at z 641.8, when the bar stands at (641.8 - 45) / 600, about 0.99.
    GameObject& finish = Child(root, "Finish", {0, 1.0f, kFinishZ});
    finish.tag = "Finish";
    Box(finish, {14, 4, 2}, Vector3::zero, true);

    auto& texts = root.AddComponent<UIManager>();
    manager.ui = RefOf(texts);
    texts.finishBar = RefOf(*ui.progress);
    texts.enemyCar = RefOf(fleeing.transform());
    texts.finishPoint = RefOf(finish.transform());
    texts.tutorialInfo = RefOf(*ui.tutorialInfo);
    texts.tapToPlay = RefOf(*ui.tapToPlay);
    texts.swipe = RefOf(*ui.swipe);
    texts.catching = RefOf(*ui.catching);
    // Works only after BuildFleeingCar has set chaseUI to a label that carries a TextMeshPro; both
    // are dereferenced here.
    texts.suspect = RefOf(*fleeing.chaseUI->GetComponent<engine::TextMeshPro>());
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace RushScene
