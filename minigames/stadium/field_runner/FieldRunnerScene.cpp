/*
 * Builds the catch level in code and leaves CrLevelManager holding references to the parts it
 * runs. Build creates the root and the manager, then BuildPitch, BuildOfficer, BuildCameras and
 * BuildUI add their objects and store them in the manager or the officer. The officer must come
 * before the cameras and the UI, since both are wired to him. Runner figures, officer skins, the
 * catch camera and the tutorial start inactive, so they stay hidden until something switches them
 * on.
 */
#include "minigames/stadium/field_runner/FieldRunnerScene.h"

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/MultiAimConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/paths/SplineFollower.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/VirtualCamera.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/field_runner/CrBot.h"
#include "minigames/stadium/field_runner/CrLevelManager.h"
#include "minigames/stadium/field_runner/CrPathControlller.h"
#include "minigames/stadium/field_runner/CrPlayerController.h"

namespace FieldRunnerScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using namespace CrFieldRunner;

// The pitch runs along z; the officer starts at the south end. Each runner crosses the pitch ahead
// of him, back and forth.
const Vector3 kOfficerStart{0, 0, -12};
// The position in this list is the index that GetSpline takes. The lowest z is 2, so each point
// lies at least 14 up the pitch from the officer's start at z -12.
const std::vector<std::vector<Vector3>> kPaths = {
    {{-22, 0, 6}, {0, 0, 4}, {22, 0, 6}},
    {{20, 0, 14}, {2, 0, 10}, {-20, 0, 16}},
    {{-16, 0, 24}, {-4, 0, 10}, {16, 0, 2}},
};
// Counted apart from kPaths and Records, which also hold three entries: changing one does not
// change the others.
constexpr int kRunnerFigures = 3;
constexpr float kRunnerRadius = 0.6f;
constexpr float kOfficerRadius = 0.6f;
constexpr float kFallDistance = 1.6f;
const std::vector<Vector3> kStanding = {{-30, 0, -20}, {-30, 0, 0}, {-30, 0, 20}, {30, 0, -20}, {30, 0, 0}, {30, 0, 20}};

void BuildPitch(GameObject& root, CrLevelManager& level) {
    GameObject& pathsObject = Child(root, "RunnerPaths");
    auto& paths = pathsObject.AddComponent<CrPathControlller>();
    for (size_t i = 0; i < kPaths.size(); ++i) {
        auto& path = Child(pathsObject, fmt::format("Path_{}", i)).AddComponent<engine::PathCreator>();
        path.SetBezierPath(engine::BezierPath(kPaths[i]));
        paths.paths.push_back(RefOf(path));
    }
    for (int i = 0; i < kRunnerFigures; ++i) {
        GameObject& go = Child(root, fmt::format("Runner_{}", i));
        // The officer's trigger ignores whatever lacks this tag, so without it no catch would
        // happen.
        go.tag = CrBot::kTag;
        auto& follower = go.AddComponent<engine::SplineFollower>();
        follower.endOfPathInstruction = engine::EndOfPathInstruction::Reverse;
        // Keeps the figure from running along a path until it is told to.
        follower.follow = false;
        go.AddComponent<engine::SphereCollider>().SetRadius(kRunnerRadius);
        auto& bot = go.AddComponent<CrBot>();
        bot.splineFollower = RefOf(follower);
        bot.pathController = RefOf(paths);
        bot.animator = RefOf(AddAnimator(go, "FieldRunnerInvader.json"));
        // The two markers are children on the local z axis, 1.6 ahead of and behind the runner, so
        // they turn with him and stay right whichever way he crosses.
        bot.frontFallPosition = RefOf(Child(go, "FrontFall", {0, 0, kFallDistance}).transform());
        bot.backFallPosition = RefOf(Child(go, "BackFall", {0, 0, -kFallDistance}).transform());
        go.SetActive(false);
        level.bots.push_back(RefOf(bot));
    }
    for (size_t i = 0; i < kStanding.size(); ++i) {
        GameObject& figure = Child(root, fmt::format("Standing_{}", i), kStanding[i]);
        level.staticbots.push_back(RefOf(AddAnimator(figure, "FieldRunnerStanding.json")));
    }
}

CrPlayerController& BuildOfficer(GameObject& root, CrLevelManager& level) {
    GameObject& go = Child(root, "Officer", kOfficerStart);
    go.tag = "Player";
    auto& body = go.AddComponent<engine::Rigidbody>();
    // His collider is a trigger and holds nothing up, so gravity would pull him down through the
    // pitch.
    body.SetUseGravity(false);
    auto& collider = go.AddComponent<engine::SphereCollider>();
    collider.SetRadius(kOfficerRadius);
    collider.SetIsTrigger(true);
    auto& officer = go.AddComponent<CrPlayerController>();
    officer.lvManager = RefOf(level);
    officer.rb = RefOf(body);
    officer.startPos = kOfficerStart;
    officer.speedMultX = 7.0f;
    officer.speedMultY = 7.0f;
    // A stick of length 1 times the multiplier reaches exactly this limit. Raising only the
    // multiplier to 10 would still give 7 at full tilt along one axis, just reached earlier, at a
    // tilt of 0.7.
    officer.maxXSpeed = 7.0f;
    officer.maxYSpeed = 7.0f;
    officer.rotationMul = 1.0f;
    // Each physics step closes 35% of the angle still left: 90 degrees become 58.5, then about 38.
    officer.rotationLerpAmount = 0.35f;
    // The skins go in by character index, since ResetPlayer picks the animator by it; playerSkin
    // is filled in the same loop and so stays in step.
    for (int i = 0; i < kOfficers; ++i) {
        GameObject& skin = Child(go, fmt::format("OfficerSkin_{}", i));
        officer.playerAnimators.push_back(RefOf(AddAnimator(skin, "FieldRunnerOfficer.json")));
        GameObject& rigObject = Child(skin, "HeadRig");
        auto& rig = rigObject.AddComponent<engine::Rig>();
        // The rig and constraint weights are zero and the builder is disabled, so the head aim has
        // no effect at first.
        rig.SetWeight(0.0f);
        GameObject& aim = Child(rigObject, "HeadAim", {0, 1.7f, 0});
        auto& head = aim.AddComponent<engine::MultiAimConstraint>();
        head.SetWeight(0.0f);
        head.data().constrainedObject = RefOf(aim.transform());
        auto& builder = skin.AddComponent<engine::RigBuilder>();
        builder.layers.push_back({RefOf(rig), true});
        builder.SetEnabled(false);
        skin.SetActive(false);
        level.playerSkin.push_back({RefOf(skin), RefOf(head), RefOf(builder)});
    }
    // Hung on the root and not on the officer, so the puff stays at the landing point while he is
    // still in the air.
    GameObject& puff = Child(root, "SmokePuff");
    officer.smokePuff = RefOf(puff.AddComponent<engine::ParticleSystem>());
    level.inputController = RefOf(officer);
    return officer;
}

void BuildCameras(GameObject& root, CrLevelManager& level, CrPlayerController& officer) {
    // Starts at (0, 14, -26), the same offset from the officer that the chase camera keeps, so the
    // view need not jump at the start.
    GameObject& camObject = Child(root, "LevelCamera", kOfficerStart + Vector3{0, 14, -14});
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    camObject.AddComponent<engine::VirtualCameraBrain>();
    level.camera = RefOf(camera);

    // Behind and above the officer, turned to the runner.
    GameObject& chase = Child(root, "ChaseCam");
    auto& vCam = chase.AddComponent<engine::VirtualCamera>();
    vCam.Follow = RefOf(officer.transform());
    vCam.followOffset = {0, 14, -14};
    level.vCam = RefOf(vCam);
    // Close over the catch.
    GameObject& catchCam = Child(root, "CatchCam");
    auto& sCam = catchCam.AddComponent<engine::VirtualCamera>();
    sCam.Follow = RefOf(officer.transform());
    sCam.LookAt = RefOf(officer.transform());
    sCam.followOffset = {4, 5, -6};
    sCam.Priority = 20;
    catchCam.SetActive(false);
    level.sCam = RefOf(sCam);

    // The chase camera only pitches down and turns little: the officer steers in the pitch's own
    // axes (up the pitch is the stick's up), so no tilt of the view lifts him off the grass.
    GameObject& axes = Child(root, "SteerAxes");
    // This field takes the unturned axes object, not the level camera: its forward is +z, so a
    // stick at (0, 1) drives the officer straight up the pitch.
    officer.camera = RefOf(axes.transform());
}

void BuildUI(engine::Scene& scene, CrLevelManager& level, CrPlayerController& officer) {
    GameObject& canvas = UIBuilder::CreateCanvas("FieldRunnerUI", 20, &scene).gameObject();
    // Under the texts: the stick takes any press in the lower part of the screen.
    GameObject& area = UIBuilder::CreateElement(canvas, "JoystickArea", {1080, 1100}, {0, -410});
    auto& areaImage = area.AddComponent<engine::Image>();
    // Fully transparent: the area only takes the presses, and the two pictures below show the
    // stick.
    areaImage.color = engine::Color{1, 1, 1, 0};
    auto& stick = area.AddComponent<engine::Joystick>();
    // Half of the 240 wide ring, so at full tilt the knob's centre reaches the ring's edge.
    stick.handleRadius = 120.0f;
    engine::Image& back = AddImage(area, "StickBack", "joystick_back", {240, 240}, {0, 0});
    engine::Image& knob = AddImage(back.gameObject(), "StickKnob", "joystick_knob", {110, 110}, {0, 0});
    stick.background = RefOf(*engine::RectTransform::Of(back.gameObject()));
    stick.handle = RefOf(*engine::RectTransform::Of(knob.gameObject()));
    back.gameObject().SetActive(false);
    officer.dynamicJoystick = RefOf(stick);

    level.timerText = RefOf(AddText(canvas, "Timer", {300, 120}, {0, 840}));
    GameObject& tutorial = UIBuilder::CreateElement(canvas, "Tutorial", {900, 400}, {0, 300});
    level.tutorialText = RefOf(AddText(tutorial, "Text", {900, 140}, {0, 100}));
    GameObject& swipe = AddImage(tutorial, "SwipeHint", "tutorial_hand_drag", {160, 160}, {0, -80}).gameObject();
    level.swipeTuto = RefOf(swipe);
    GameObject& hint = AddImage(tutorial, "RunnerHint", "field_runner_arrow", {120, 120}, {0, -200}).gameObject();
    AddAnimator(hint, "ImmigrantHint.json");
    // Switched off by itself, so showing the tutorial does not bring up this arrow as well.
    hint.SetActive(false);
    level.immTutoAnimator = RefOf(hint);
    tutorial.SetActive(false);
    level.tutorialGo = RefOf(tutorial);
}

}  // namespace

const std::vector<CrBotData>& Records() {
    // Made once on the first call, so the returned reference stays valid from then on.
    static const std::vector<CrBotData> records = {{3.0f, 0, 0}, {3.6f, 1, 1}, {4.2f, 2, 2}};
    return records;
}

void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& level = root.AddComponent<CrLevelManager>();
    level.timerCount = kTimerSeconds;
    level.botData = Records();
    BuildPitch(root, level);
    CrPlayerController& officer = BuildOfficer(root, level);
    BuildCameras(root, level, officer);
    BuildUI(scene, level, officer);
}

// Hands over Build as a function; the objects are made when the registry calls it, not here.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace FieldRunnerScene
