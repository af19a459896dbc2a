/*
 * Builds the whole fence scene in code and wires its components together through references. Build
 * makes the root with the game and level managers, then the camera, the pusher with the fence, the
 * officers, the crowd and walkway, and last the HUD. Each helper creates objects and records them
 * in the lists of the controller it is given, and those lists are matched by index, so the order
 * of creation matters. Objects that appear during play are built up front and left hidden.
 * Register makes the scene available under its name.
 */
#include "minigames/stadium/fence/FenceScene.h"

#include <memory>

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/shared/SceneBodies.h"
#include "minigames/shared/charselect/CrowdKit.h"
#include "minigames/stadium/fence/FenceCharacterController.h"
#include "minigames/stadium/fence/FenceContent.h"
#include "minigames/stadium/fence/FenceExtraTimePopup.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FenceLevelManager.h"
#include "minigames/stadium/fence/FencePushController.h"
#include "minigames/stadium/fence/FenceUIManager.h"

namespace FenceLevel::FenceScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::LabelOf;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using SceneBodies::Box;
using SceneBodies::KinematicBody;
using CharacterSelect::CharacterSelector;
using CharacterSelect::CrowdKit::DressLook;
using CharacterSelect::CrowdKit::MeshChild;
using CharacterSelect::CrowdKit::PlainMaterial;
using CharacterSelect::CrowdKit::SkinnedChild;
using CharacterSelect::CrowdKit::TeamMaterials;

// Every selectable officer stands behind the fence; the selected one shows.
void BuildOfficers(GameObject& root, FenceCharacterController& people) {
    // All officers share this carrier, so moving it moves whichever one shows.
    GameObject& carrier = Child(root, "Officers");
    people.parent = RefOf(carrier.transform());
    for (int i = 0; i < kOfficers; ++i) {
        const FenceContent::Officer& look = FenceContent::Officers()[static_cast<size_t>(i)];
        GameObject& officer = Child(carrier, fmt::format("Officer_{}", i));
        officer.transform().SetLocalEulerAngles({0, 0, 0});
        // This list, the animators, the heads and the body parts each get one entry per pass, so
        // index i means the same officer in all four. Skipping a push for one officer would shift
        // the later ones.
        people.characterGameobjects.push_back(RefOf(officer));
        people.fenceAniamtors.push_back(RefOf(AddAnimator(officer, "FenceOfficer.json")));
        people.heads.push_back(RefOf(Child(officer, "Head", {0, 1.75f, 0}).transform()));
        CharacterBodyParts body;
        // The uniform goes in first: FencePushController::Reseting reads the front entry's colour
        // as the tint of full stamina.
        body.characterBodies.push_back(SkinnedChild(officer, "Body", 1, look.uniform));
        body.characterBodies.push_back(SkinnedChild(officer, "Skin", 1, look.skin));
        people.characterBodies.push_back(std::move(body));
        // The head is kept in dravikHead and not in characterBodies, so the push controller has to
        // tint it in a separate step.
        if (i == FenceContent::kDravik) {
            auto& head = Child(officer, "DravikHead", {0, 1.75f, 0}).AddComponent<engine::MeshRenderer>();
            head.SetSharedMaterial(PlainMaterial("Dravik head", look.skin));
            people.dravikHead = RefOf(head);
        }
        // Leaves exactly one officer showing, the first, until another is selected.
        officer.SetActive(i == 0);
    }
}

// One walker: a body with colliders, a walk animator and the renderers of its kind's dressing.
void BuildWalker(GameObject& crowd, int32_t id, FenceCharacterController& people) {
    GameObject& body = Child(crowd, fmt::format("Walker_{}", id));
    // The centre height 0.9 is half of 1.8, so the box stands on the walker's origin instead of
    // sinking below it.
    Box(body, {0.6f, 1.8f, 0.6f}, {0, 0.9f, 0}, true);
    KinematicBody(body);
    auto& gaitAnimator = AddAnimator(body, "FenceWalker.json");
    auto& walker = body.AddComponent<FencePeopleBehaviours>();
    // Wired here as well: a walker built hidden is created only when it first shows.
    walker.animator = RefOf(gaitAnimator);
    auto& dresser = body.AddComponent<CharacterSelector>();
    // Set before DressLook is handed the dresser, so the kind is known when the look is made.
    dresser.type = FenceContent::WalkerType(id);
    DressLook(body, dresser, 3);
    // Walkers are built with ids from 0 upwards, so an id is also the index in both of these
    // lists.
    people.immiPeople.push_back(RefOf(walker));
    people.selectors.push_back(RefOf(dresser));
    body.SetActive(false);
}

// The walkway in front of the fence: the far edge that takes walkers back, and obstacles that show
// only once the fence has touched them.
void BuildWalkway(GameObject& root) {
    // Centred at x 8 and 1 wide, the edge covers x 7.5 to 8.5; its length of 2000 reaches 1000
    // units either way along the push. The tag tells it apart from the obstacles, which share the
    // same kind of collider and body.
    GameObject& edge = Child(root, "FarEdge", {8.0f, 1.0f, 0});
    edge.tag = "Finish";
    Box(edge, {1, 4, 2000}, Vector3::zero, true);
    KinematicBody(edge);
    // The loop counts kObstacleZ but also reads kObstacleX, so both tables need an entry for each
    // obstacle.
    for (size_t i = 0; i < FenceContent::kObstacleZ.size(); ++i) {
        GameObject& obstacle = Child(root, fmt::format("Obstacle_{}", i), {FenceContent::kObstacleX[i], 0.5f, FenceContent::kObstacleZ[i]});
        obstacle.tag = "Enemy";
        Box(obstacle, {0.8f, 1.0f, 0.8f}, Vector3::zero, true);
        KinematicBody(obstacle);
        auto& mesh = obstacle.AddComponent<engine::MeshRenderer>();
        mesh.SetSharedMaterial(PlainMaterial("Barrier", {1, 0.5f, 0, 1}));
        // Only the renderer is switched off. The object stays active, because its collider must
        // still be there for the fence to touch.
        mesh.SetEnabled(false);
    }
}

void BuildFence(GameObject& root, FencePushController& push) {
    GameObject& fence = Child(root, "Fence");
    // The box spans z 0 to 1 from the fence's origin and y 0 to 2, so the origin that the push
    // controller moves is the face nearest the officer.
    Box(fence, {16, 2, 1}, {0, 1, 0.5f}, true);
    KinematicBody(fence);
    fence.AddComponent<AutoOpener>();
    MeshChild(fence, "Panels");
    push.fence = RefOf(fence.transform());
    push.baseFences = RefOf(Child(root, "BaseFences").transform());
    GameObject& trail = Child(root, "FenceTrail");
    push.fencePart = RefOf(trail.transform());
    // The order here is the order in which FencePushController::MoveFence picks segments. Its pool
    // index reaches 21, so laying a segment at every crossing takes at least 22 entries.
    for (int i = 0; i < kSegments; ++i) {
        auto& segment = Child(trail, fmt::format("Segment_{}", i)).AddComponent<engine::MeshRenderer>();
        // MoveFence shows a segment by enabling its renderer, so the object itself must stay
        // active. It is placed by local position, relative to the trail.
        segment.SetEnabled(false);
        push.fenceParts.push_back(RefOf(segment));
    }
    push.env = RefOf(Child(root, "Environment").transform());
    GameObject& sweat = Child(root, "Sweat");
    sweat.SetActive(false);
    push.sweating = RefOf(sweat);
    for (int i = 0; i < 2; ++i) {
        // One on each side, at x -2 and 2. They stay off until the win and are switched off again
        // by Reseting.
        GameObject& confetti = Child(root, fmt::format("Confetti_{}", i), {i == 0 ? -2.0f : 2.0f, 3, 2});
        confetti.SetActive(false);
        push.particles.push_back(RefOf(confetti));
    }
}

// Builds one upgrade as two faces, gold and video, of the same size in the same place. Only one
// should be active at a time, and the gold one is at first. index picks the prices and is passed
// on with each click, so it must equal the button's position in upgradeUI.buttons.
FenceUpgradeButtons UpgradeButtons(GameObject& panel, FenceUIManager& ui, int32_t index, const char* name, float x) {
    FenceUpgradeButtons b;
    b.name = name;
    b.upgradeCost = FenceContent::Prices(index);
    GameObject& group = UIBuilder::CreateElement(panel, name, {440, 260}, {x, 0});
    // The listeners capture this reference by value and test it before use, so a click without a
    // live UI manager does nothing.
    engine::Ref<FenceUIManager> u(&ui);
    engine::Button& gold = AddButton(group, "GoldButton", {420, 240}, {0, 0});
    gold.onClick.AddPersistentListener([u, index] {
        if (u) u->UpgradeStatsWithCurrency(index);
    });
    b.currencyVersion = RefOf(gold.gameObject());
    // The button's built-in label is hidden because the type, level and cost texts below take its
    // place.
    LabelOf(gold).gameObject().SetActive(false);
    b.typeName = RefOf(AddText(gold.gameObject(), "Type", {400, 60}, {0, 80}));
    b.level = RefOf(AddText(gold.gameObject(), "Level", {400, 60}, {0, 10}));
    b.cost = RefOf(AddText(gold.gameObject(), "Cost", {400, 60}, {0, -70}));
    engine::Button& video = AddButton(group, "VideoButton", {420, 240}, {0, 0});
    video.onClick.AddPersistentListener([u, index] {
        if (u) u->UpgradeStatsWithAd(index);
    });
    b.adVersion = RefOf(video.gameObject());
    LabelOf(video).gameObject().SetActive(false);
    b.typeNameAd = RefOf(AddText(video.gameObject(), "Type", {400, 60}, {0, 80}));
    b.levelAd = RefOf(AddText(video.gameObject(), "Level", {400, 60}, {0, 10}));
    b.costAd = RefOf(AddText(video.gameObject(), "Cost", {400, 60}, {0, -70}));
    video.gameObject().SetActive(false);
    return b;
}

// Creates the canvas and fills the references of the UI manager, plus the game's link to the extra
// time popup. The canvas belongs to the scene and is not a child of the root object.
void BuildUI(engine::Scene& scene, FenceUIManager& ui, FenceGameManager& game) {
    GameObject& canvas = UIBuilder::CreateCanvas("FenceUI", 20, &scene).gameObject();
    engine::Ref<FenceUIManager> u(&ui);

    GameObject& top = UIBuilder::CreateElement(canvas, "TopBar", {1000, 300}, {0, 780});
    ui.timer = RefOf(AddText(top, "Timer", {300, 90}, {0, 100}));
    ui.distance = RefOf(AddText(top, "Distance", {300, 80}, {0, 20}));
    engine::Image& bar = AddImage(top, "Progress", "fence_progress_fill", {800, 40}, {0, -50});
    // A fill amount affects only an image of the Filled type. The bar starts empty and waits for
    // the first SetProgressBar.
    bar.type = engine::Image::Type::Filled;
    bar.SetFillAmount(0.0f);
    ui.progressBar = RefOf(bar);

    GameObject& slots = UIBuilder::CreateElement(top, "Milestones", {1000, 120}, {0, -130});
    ui.rewardSprites = {"icon_diamond", "icon_gold", "icon_badge"};
    // Five slots: four milestones and the end distance. The x values are -400, -200, 0, 200 and
    // 400, so slots 180 wide leave gaps of 20 and stay within the 1000 of the row. The four lists
    // are filled in step, one entry per slot.
    for (int i = 0; i < FenceLevelManager::kSlots; ++i) {
        GameObject& slot = UIBuilder::CreateElement(slots, fmt::format("Slot_{}", i), {180, 120}, {-400.0f + 200.0f * i, 0});
        ui.rewardParents.push_back(RefOf(*MainSceneNew::Widgets::RectOf(slot)));
        ui.rewardIcons.push_back(RefOf(AddImage(slot, "Icon", "icon_gold", {60, 60}, {-40, 20})));
        ui.rewardAmount.push_back(RefOf(AddText(slot, "Amount", {100, 60}, {40, 20})));
        ui.meterInfo.push_back(RefOf(AddText(slot, "Meters", {180, 50}, {0, -35})));
    }

    GameObject& goldPanel = UIBuilder::CreateElement(canvas, "GoldPanel", {300, 90}, {350, 560});
    AddImage(goldPanel, "Icon", "icon_gold", {70, 70}, {-90, 0});
    ui.goldInfo = RefOf(AddText(goldPanel, "Amount", {200, 80}, {40, 0}));
    ui.goldPanel = RefOf(goldPanel);

    engine::Button& start = AddButton(canvas, "StartButton", {900, 500}, {0, 0});
    start.onClick.AddPersistentListener([u] {
        if (u) u->StartGame();
    });
    // The start button is itself the tap tutorial, so hiding the tutorial also takes away the
    // button.
    ui.tapTutorial = RefOf(start.gameObject());
    ui.tapTutorialMessage = RefOf(LabelOf(start));

    // The hold and release hints share one position and both start hidden. The push controller
    // shows the release hint below a fifth of the stamina while holding, and hides the hold hint
    // once stamina is under nine tenths.
    GameObject& hold = UIBuilder::CreateElement(canvas, "HoldTutorial", {800, 120}, {0, -300});
    ui.holdTutorialMessage = RefOf(AddText(hold, "Text", {800, 120}, {0, 0}));
    hold.SetActive(false);
    ui.holdTutorial = RefOf(hold);
    GameObject& release = UIBuilder::CreateElement(canvas, "ReleaseTutorial", {800, 120}, {0, -300});
    ui.releaseTutorialMessage = RefOf(AddText(release, "Text", {800, 120}, {0, 0}));
    release.SetActive(false);
    ui.releaseTutorial = RefOf(release);

    engine::UIText& death = AddText(canvas, "DeathInfo", {900, 160}, {0, 250});
    death.gameObject().SetActive(false);
    ui.deathInfo = RefOf(death);

    GameObject& upgrades = UIBuilder::CreateElement(canvas, "UpgradePanel", {1000, 280}, {0, -620});
    ui.upgradeUI.upgradePanel = RefOf(upgrades);
    // Speed must come first and Stamina second, to match the indices 0 and 1 given to the clicks
    // and prices. Centres at -240 and 240 with a width of 440 leave 40 between them.
    ui.upgradeUI.buttons.push_back(UpgradeButtons(upgrades, ui, 0, "Speed", -240));
    ui.upgradeUI.buttons.push_back(UpgradeButtons(upgrades, ui, 1, "Stamina", 240));

    // The popup component sits on its own object, not on the panel, so it stays active while the
    // panel is hidden.
    GameObject& popupObject = Child(canvas, "ExtraTime");
    auto& popup = popupObject.AddComponent<FenceExtraTimePopup>();
    GameObject& panel = UIBuilder::CreateElement(canvas, "ExtraTimePopup", {900, 600}, {0, 0});
    panel.AddComponent<engine::Image>().sprite = "popup_background";
    engine::UIText& title = AddText(panel, "Title", {820, 220}, {0, 150});
    ShowTextId(title, kPopupTitleText, "Out of time! Watch a video for 15 more seconds?");
    popup.titleText = RefOf(title);
    engine::Button& yes = AddButton(panel, "YesButton", {360, 150}, {-200, -150});
    ShowTextId(LabelOf(yes), 3305, "WATCH");
    engine::Button& no = AddButton(panel, "NoButton", {360, 150}, {200, -150});
    ShowTextId(LabelOf(no), 3306, "NO THANKS");
    popup.panel = RefOf(panel);
    popup.yesButton = RefOf(yes);
    popup.noButton = RefOf(no);
    panel.SetActive(false);
    game.extraTimePopup = RefOf(popup);
}

}  // namespace

// Creates each component before the helper that needs it. The push controller comes before the
// people and the HUD, so its references to them can only be set further down, once those exist.
void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& game = root.AddComponent<FenceGameManager>();
    auto& levels = root.AddComponent<FenceLevelManager>();

    GameObject& camObject = Child(root, "LevelCamera", FenceContent::kCameraAt);
    camObject.tag = "MainCamera";
    camObject.transform().SetLocalEulerAngles(FenceContent::kCameraEuler);
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);
    game.gameCamera = RefOf(camera);

    GameObject& pusher = Child(root, "Pusher");
    auto& push = pusher.AddComponent<FencePushController>();
    push.pushStats = FenceContent::kPushStats;
    push.peopleSpawnOffset = FenceContent::kSpawnOffset;
    push.levelManager = RefOf(levels);
    // The input component sits on the same object as the push controller and gets it as its
    // target.
    pusher.AddComponent<FenceInputController>().character = RefOf(push);
    game.pushController = RefOf(push);
    BuildFence(root, push);

    GameObject& peopleObject = Child(root, "People");
    auto& people = peopleObject.AddComponent<FenceCharacterController>();
    people.defaultProbabilty = FenceContent::kDefaultProbability;
    people.fanProbablity = FenceContent::kFanProbability;
    people.lvlMats = TeamMaterials();
    BuildOfficers(root, people);
    GameObject& crowd = Child(root, "Crowd");
    // Counting from 0 is what keeps each walker's id equal to its list index.
    for (int32_t id = 0; id < kWalkers; ++id) BuildWalker(crowd, id, people);
    BuildWalkway(root);
    push.characterController = RefOf(people);
    game.characterController = RefOf(people);

    GameObject& marker = Child(root, "HeadMarker");
    auto& follower = marker.AddComponent<FollowObject>();
    follower.followOffset = {0, 0.6f, 0};
    game.headFollower = RefOf(follower);

    // The HUD comes last because it needs the level manager and the push controller, and BuildUI
    // hands the finished popup to the game manager.
    GameObject& hud = Child(root, "HUD");
    auto& ui = hud.AddComponent<FenceUIManager>();
    ui.levelManager = RefOf(levels);
    ui.pushController = RefOf(push);
    push.uiManager = RefOf(ui);
    game.uiManager = RefOf(ui);
    BuildUI(scene, ui, game);
}

// Must run before the scene is asked for by name; nothing is built until then.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace FenceLevel::FenceScene
