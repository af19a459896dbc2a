/*
 * Builds the searchlight level in code and registers that builder under the scene's name. Build
 * makes a root with the controller, then a camera, a ground that parents the light, paths and
 * bots, an input object and the UI, linking them by Refs. List order matters: a bot's place is its
 * botType, and a path's place is its path id. Bots and the hint start inactive and wait for the
 * controller to switch them on.
 */
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantScene.h"

#include <fmt/format.h>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/paths/SplineFollower.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "core/scenekit/SceneWidgets.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantContent.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantController.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantInputSpotcontroller.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantLookAt.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantPathController.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantBot.h"

namespace CatchImmigrantScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;

// Four walks round the light's start, each a few units away from it: two across, two along.
const std::vector<std::vector<Vector3>> kPaths = {
    {{8, 0, 103}, {18, 0, 102}, {28, 0, 103}},
    {{28, 0, 115}, {18, 0, 116}, {8, 0, 115}},
    {{12, 0, 98}, {11, 0, 109}, {12, 0, 120}},
    {{24, 0, 120}, {25, 0, 109}, {24, 0, 98}},
};
// Unscaled, a bot's sphere meets the light's when their centres are less than 1.5 + 0.5 = 2 units
// apart. The middle points of the four paths lie 7 units from the light's start, well outside
// that.
constexpr float kLightRadius = 1.5f;
constexpr float kBotRadius = 0.5f;

ImmigrantBot& BuildBot(GameObject& ground, int index, CatchImmigrantController& controller, CatchImmigrantPathController& paths) {
    GameObject& go = Child(ground, fmt::format("Immigrant_{}", index));
    auto& follower = go.AddComponent<engine::SplineFollower>();
    // The paths' end points lie 20 or 22 units apart, so a walker turns back at an end rather than
    // jumping across.
    follower.endOfPathInstruction = engine::EndOfPathInstruction::Reverse;
    follower.follow = false;
    auto& collider = go.AddComponent<engine::SphereCollider>();
    collider.SetRadius(kBotRadius);
    auto& bot = go.AddComponent<ImmigrantBot>();
    bot.follower = RefOf(follower);
    bot.pathController = RefOf(paths);
    bot.manager = RefOf(controller);
    bot.botAnimator = RefOf(AddAnimator(go, "ImmigrantBot.json"));
    GameObject& meter = Child(go, "Meter", {0, 1.4f, 0});
    bot.spriteRenderer = RefOf(meter.AddComponent<engine::SpriteRenderer>());
    bot.spriteRenderer->SetSprite("catch_meter");
    GameObject& tick = Child(go, "Tick", {0, 1.6f, 0});
    tick.AddComponent<engine::SpriteRenderer>().SetSprite("catch_tick");
    bot.tickTransform = RefOf(tick.transform());
    GameObject& clothes = Child(go, "Clothes");
    bot.meshRenderers = {RefOf(clothes.AddComponent<engine::SkinnedMeshRenderer>())};
    auto& outline = clothes.AddComponent<engine::Outline>();
    outline.SetEnabled(false);
    bot.outlines = {RefOf(outline)};
    bot.destroyParticle = RefOf(Child(go, "Vanish").AddComponent<engine::ParticleSystem>());
    // Off until StartLevel finds this bot's type in the entry; bots the level does not use stay
    // hidden.
    go.SetActive(false);
    return bot;
}

void BuildUI(engine::Scene& scene, CatchImmigrantController& controller) {
    GameObject& canvas = UIBuilder::CreateCanvas("ImmigrantUI", 20, &scene).gameObject();
    controller.timerText = RefOf(AddText(canvas, "Timer", {300, 120}, {0, 840}));
    GameObject& count = UIBuilder::CreateElement(canvas, "Count", {300, 100}, {380, 840});
    // Two texts 120 wide with centres 120 apart meet in the middle, so they read as one, such as
    // 2/4, and only the left one changes with a catch.
    controller.immCountText = RefOf(AddText(count, "Caught", {120, 100}, {-60, 0}));
    controller.immCountTextCloser = RefOf(AddText(count, "Total", {120, 100}, {60, 0}));
    GameObject& hint = UIBuilder::CreateElement(canvas, "Hint", {800, 140}, {0, -600});
    AddAnimator(hint, "ImmigrantHint.json");
    controller.tutorialText = RefOf(AddText(hint, "Text", {800, 140}, {0, 0}));
    // StartLevel fills the text while the panel is off; its delayed action then shows the panel as
    // a whole.
    hint.SetActive(false);
    controller.immTutoAnimator = RefOf(hint);
}

}  // namespace

void Build(engine::Scene& scene) {
    // If nothing loads, lvData stays empty and OnLevelInit logs an error instead of starting a
    // level.
    const CatchImmigrantContent content = CatchImmigrantContent::Load();
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& controller = root.AddComponent<CatchImmigrantController>();
    controller.lvData = content.levels;
    controller.timerCount = content.timerCount;

    GameObject& camObject = Child(root, "LevelCamera", {18, 22, 88});
    camObject.tag = "MainCamera";
    // Looking down 46 degrees from 22 units up meets the ground about 21 units ahead, near z 109,
    // where the light starts.
    camObject.transform().SetLocalEulerAngles({46, 0, 0});
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    camObject.AddComponent<CatchImmigrantLookAt>();
    controller.mainCam = RefOf(camera);

    // Light, paths and bots share this parent, so the light's limits and the path points can be
    // compared in one local space.
    GameObject& ground = Child(root, "Ground");
    GameObject& light = Child(ground, "SearchLight", CatchImmigrantController::kSpotStart);
    light.tag = ImmigrantBot::kLightTag;
    auto& lightCollider = light.AddComponent<engine::SphereCollider>();
    // A trigger detects the overlap without pushing the bot away.
    lightCollider.SetIsTrigger(true);
    lightCollider.SetRadius(kLightRadius);
    auto& body = light.AddComponent<engine::Rigidbody>();
    // The input code sets the light's position directly, so forces and gravity must not move it
    // too.
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    controller.spotOnGround = RefOf(light.transform());

    GameObject& inputObject = Child(root, "LightInput");
    auto& input = inputObject.AddComponent<CatchImmigrantInputSpotcontroller>();
    input.moveCube = RefOf(light.transform());
    // The first four are the x and z limits, 10 to 26 and 100 to 118, whose midpoint 18, 109 is
    // the light's start.
    input.inputs = {10.0f, 26.0f, 100.0f, 118.0f, 40.0f, 10.0f};
    controller.inputController = RefOf(input);

    GameObject& pathsObject = Child(ground, "Paths");
    auto& paths = pathsObject.AddComponent<CatchImmigrantPathController>();
    for (size_t i = 0; i < kPaths.size(); ++i) {
        auto& path = Child(pathsObject, fmt::format("Path_{}", i)).AddComponent<engine::PathCreator>();
        path.SetBezierPath(engine::BezierPath(kPaths[i]));
        paths.paths.push_back(RefOf(path));
    }
    // Runs after the paths are made, since each bot keeps a Ref to the path list and to the
    // controller.
    for (int i = 0; i < kBotObjects; ++i) controller.bots.push_back(RefOf(BuildBot(ground, i, controller, paths)));

    BuildUI(scene, controller);
}

// Uses the same name that Build gives the root object.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace CatchImmigrantScene
