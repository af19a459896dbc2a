/*
 * Builds the patrol level in code from the loaded content and wires its components to one another.
 * Build calls BuildRig first, then BuildChaseRoad, then BuildLayout once per layout. A Shared
 * struct carries pointers to the objects made so far, which fixes the order: the canvas must exist
 * before the fight kit, and the kit's hit counter and the canvas before the NPCs. BuildPatrolRig
 * gives another caller the rig alone, and Register enters Build in the scene registry.
 */
#include "minigames/traffic/streetcop/StreetPeopleScene.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/PathCreator.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Outline.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "core/scenekit/SceneWidgets.h"
#include "minigames/shared/SceneBodies.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/FightKitScene.h"
#include "minigames/shared/fightkit/MenEvent.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "minigames/traffic/streetcop/BodySearchAnimEventController.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharCatherController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/CharFindCollider.h"
#include "minigames/traffic/streetcop/ContrabandItemController.h"
#include "minigames/traffic/streetcop/DodgeItemController.h"
#include "minigames/traffic/streetcop/IDCartController.h"
#include "minigames/traffic/streetcop/NpcController.h"
#include "minigames/traffic/streetcop/NpcDialogController.h"
#include "minigames/traffic/streetcop/PoliceMovementRoadController.h"
#include "minigames/traffic/streetcop/RandomizedRunRoadManager.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "minigames/traffic/streetcop/StreetPatrolContent.h"
#include "minigames/traffic/streetcop/StreetPeopleSceneUI.h"
#include "minigames/traffic/streetcop/SwipeDetector.h"

namespace StreetPeopleScene {

namespace {

using CopPatrol::StreetPatrolContent;
using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::ShowTextId;
using SceneBodies::Box;
using SceneBodies::KinematicBody;

constexpr int kOfficerSkins = 4;
constexpr int kDogs = 2;

// Creates the child and its PathCreator in every case, so callers get a valid reference even when
// the data has no usable path. An anchor with the wrong number of coordinates is not dropped: At
// turns it into a point at zero, which still counts toward the two points needed.
engine::PathCreator& AddPath(GameObject& parent, const std::string& name, const std::vector<std::vector<float>>& anchors) {
    auto& path = parent.CreateChild(name).AddComponent<engine::PathCreator>();
    std::vector<Vector3> points;
    for (const auto& a : anchors) points.push_back(StreetPatrolContent::At(a));
    // A curve needs a start and an end. With fewer than two points the creator is left as it was
    // constructed.
    if (points.size() >= 2) path.SetBezierPath(engine::BezierPath(points));
    return path;
}

// The comparison is exact and lower case. Anything else, such as "Left" or a misspelt word, falls
// through to up, so bad data still yields a swipe direction.
CopPatrol::SwiperDir DirOf(const std::string& name) {
    if (name == "left") return CopPatrol::SwiperDir::left;
    if (name == "right") return CopPatrol::SwiperDir::right;
    if (name == "down") return CopPatrol::SwiperDir::down;
    return CopPatrol::SwiperDir::up;
}

// Non-owning pointers passed between the build steps and filled in stages: BuildRig sets most of
// them, BuildFightKit sets counter, and BuildLayout sets road on its own copy. A step may only
// read what an earlier step has set.
struct Shared {
    StreetCop_GameManager* root = nullptr;
    CopPatrol::StreetCop_UIManager* ui = nullptr;
    ResisterHitManager* counter = nullptr;
    GameObject* officer = nullptr;
    GameObject* camera = nullptr;
    const StreetPatrolContent::Road* road = nullptr;
    engine::Camera* levelCamera = nullptr;
};

// Needs shared.counter, shared.ui and, for a runner, shared.road to be set, since it uses them
// without a null test. The NPC and its partner become children of the layout object, so they are
// switched on and off with it.
CopPatrol::NpcController& BuildNpc(GameObject& layout, const StreetPatrolContent::Npc& data, const Shared& shared) {
    GameObject& go = Child(layout, data.name, StreetPatrolContent::At(data.position));
    go.transform().SetLocalEulerAngles({0.0f, data.yaw, 0.0f});
    // The box is 1.8 high and centred at 0.9, so it reaches from the NPC's feet at 0 to 1.8.
    Box(go, {0.8f, 1.8f, 0.8f}, {0.0f, 0.9f, 0.0f}, false);
    GameObject& body = go.CreateChild("Body");
    AddAnimator(body, "StreetCopNpc.json");
    // The event component sits on the same object as the animator and reports to the one hit
    // counter that all NPCs share.
    body.AddComponent<MenEvent>().hitManager = shared.counter;
    auto& npc = go.AddComponent<CopPatrol::NpcController>();
    npc.isVIDEO = data.isVIDEO;
    npc.isRemaining = data.isRemaining;
    npc.isrunner = data.isrunner;
    npc.myLastPosition = data.myLastPosition;
    npc.isWanted = data.isWanted;
    npc.wantedID = static_cast<WantedPersonEnum>(data.wantedID);
    // The photo is named for what it shows; the object's name is the designer's and may tell the role.
    std::string photo = data.look.empty() ? data.name : data.look;
    // A look of "man in a red cap" gives the photo name "npc_man_in_a_red_cap". Image files must
    // follow this pattern, with the underscores.
    std::replace(photo.begin(), photo.end(), ' ', '_');
    npc.myID.profilePhoto = "npc_" + photo;
    npc.myID.npcCrime_1 = Localizator::Localize(data.npcCrime_1, "");
    npc.myID.isCriminal = data.isCriminal;
    // Only the selection types are stored here. The ids of the texts go into the layout's
    // talkingCharDatas, which BuildLayout fills from the same exchanges and options in the same
    // order, so entries correspond by index. Skipping or sorting entries in one loop alone would
    // pair answers with the wrong types.
    for (const auto& exchange : data.exchanges) {
        CopPatrol::QuestionAnswerDoubles qa;
        for (const auto& option : exchange.options)
            qa.selectableDialog.push_back({"", static_cast<CopPatrol::DialogSelectionType>(option.selectionType)});
        npc.myDialog.questionAnswerDoubles.push_back(qa);
    }
    GameObject& cuffs = go.CreateChild("HandCuffs");
    cuffs.SetActive(false);
    npc.handCuffs = cuffs;
    if (data.closeObj) npc.closeObj = go.CreateChild("HeldBag");
    if (data.partner) {
        // The offset of 0.9 is along the layout's z axis, because the partner is a sibling of the
        // NPC. The NPC's yaw therefore does not swing the partner around.
        GameObject& partner =
            Child(layout, data.name + "_Partner", StreetPatrolContent::At(data.position) + Vector3{0.0f, 0.0f, 0.9f});
        npc.partnerNpc = partner;
    }
    // Items are stacked 0.1 apart so that they do not coincide: the first three stand at heights
    // 1.0, 1.1 and 1.2.
    for (size_t i = 0; i < data.contraband.size(); ++i) {
        GameObject& item = Child(go, "Item" + std::to_string(i), {0.0f, 1.0f + 0.1f * static_cast<float>(i), 0.1f});
        // The collider starts disabled, so the item cannot be hit until something enables it.
        Box(item, {0.3f, 0.3f, 0.3f}, Vector3::zero, false).SetEnabled(false);
        auto& contraband = item.AddComponent<ContrabandItemController>();
        contraband.itemLocalId = data.contraband[i].itemLocalId;
        contraband.outlines.emplace_back(item.AddComponent<engine::Outline>());
        npc.myContraBands.emplace_back(contraband);
    }
    // Both controllers live on the shared canvas, so every NPC points at the same pair and they
    // show one NPC at a time at most without being rebuilt.
    npc.iDCartController = shared.ui->idCartController;
    npc.npcDialogController = shared.ui->dialogController;
    auto& catcher = go.AddComponent<CopPatrol::CharCatherController>();
    catcher.isPolice = false;
    if (data.isrunner) {
        // A runner flees along a chase path of his own, which starts where he stands.
        auto& mover = go.AddComponent<CopPatrol::PoliceMovementRoadController>();
        mover.policeRef = go.transform();
        mover.runSpeed = 10.0f;
        // The path hangs under the layout and not under the runner, so his own movement does not
        // carry it along.
        mover.runPath = AddPath(layout, data.name + "_RunPath", shared.road->run);
        // The range starts at 10.0, the run speed BuildRig gives the officer's mover, and ends
        // slightly above it.
        npc.speedMin = 10.0f;
        npc.speedMax = 10.5f;
        KinematicBody(go);
    }
    return npc;
}

// Takes Shared by value because it sets road for this layout; the caller's copy stays unchanged
// for the next one. The content must have at least one road.
void BuildLayout(engine::Scene& scene, const StreetPatrolContent& content, const StreetPatrolContent::Layout& data,
                 Shared shared) {
    GameObject& go = scene.CreateGameObject(data.name);
    auto& layout = go.AddComponent<CopPatrol::StreetCop_LevelManager>();
    layout.roadID = data.roadID;
    GameObject& scenery = go.CreateChild("Scenery");
    scenery.SetActive(false);
    layout.myLevel = scenery;
    // These three come first, so the NPCs appended below start at index 3.
    layout.levelItems = {shared.officer, shared.camera, &shared.ui->gameObject()};
    // With three roads, an id of 7 becomes 2 and an id of -1 becomes 0. Without any road the upper
    // bound would be -1, below the lower one, which std::clamp does not allow; Build returns early
    // in that case.
    const int road = std::clamp(data.roadID, 0, static_cast<int>(content.roads.size()) - 1);
    shared.road = &content.roads[static_cast<size_t>(road)];
    // The NPC block lists the last NPC on the walk first.
    for (auto it = data.npcs.rbegin(); it != data.npcs.rend(); ++it) {
        // With NPCs A, B, C in walking order, levelItems gets C, B, A at indices 3, 4, 5 and
        // talkingCharDatas gets C, B, A at 0, 1, 2. Both are appended in the same pass so that
        // they stay aligned.
        CopPatrol::NpcController& npc = BuildNpc(go, *it, shared);
        layout.levelItems.emplace_back(npc.gameObject());
        CopPatrol::TalkingCharData texts{it->crimeID_1, it->crimeID_2, {}};
        for (const auto& exchange : it->exchanges) {
            CopPatrol::TalkingCharDialogData ids;
            ids.answerID = exchange.answerID;
            for (const auto& option : exchange.options) ids.dialogsIDs.push_back(option.dialogID);
            texts.talkingCharDialogDatas.push_back(ids);
        }
        layout.talkingCharDatas.push_back(texts);
    }
    // The finished layout is left inactive, so layouts do not show together. The root's list keeps
    // the order of the content, which makes a layout's index there equal to its index in the data.
    go.SetActive(false);
    shared.root->streetCop_LevelManagers.emplace_back(layout);
}

// Takes Shared by reference because it publishes the counter that BuildNpc later reads. The canvas
// must already be in shared.ui, as the red frame and both tools are built on it.
void BuildFightKit(engine::Scene& scene, Shared& shared, engine::Camera& camera) {
    GameObject& canvas = shared.ui->gameObject();
    GameObject& kit = scene.CreateGameObject("FightKit");

    GameObject& frame = FightKitScene::RedFrame(canvas);

    GameObject& counterObj = kit.CreateChild("KnifeCounter");
    auto& counter = counterObj.AddComponent<ResisterHitManager>();
    counter.camTra = camera.transform();
    counter.hitRedPanel = frame;
    counter.isBorderCheck = false;
    // The street patrol counts its level when the level closes, so a lost fight advances nothing.
    counter.advancesLevelCounter = false;
    counterObj.SetActive(false);
    shared.counter = &counter;

    // The listeners run long after this function has returned, so they capture this Ref by value
    // instead of the local Shared, and test it before each call.
    engine::Ref<CopPatrol::StreetCop_UIManager> ui(shared.ui);
    BatonManager& baton = FightKitScene::BatonTool(kit, canvas, camera, counter);
    // The end of either tool leads to the same arrest handler. The tazer also reports its start,
    // so the UI hears OnTazeNPC first and the arrest afterwards.
    baton.OnEndEvent.AddPersistentListener([ui] {
        if (ui) ui->Button_OnArrestPressed();
    });
    TazerManager& tazer = FightKitScene::TazerTool(kit, canvas, camera, counter);
    tazer.OnStartEvent.AddPersistentListener([ui] {
        if (ui) ui->OnTazeNPC();
    });
    tazer.OnEndEvent.AddPersistentListener([ui] {
        if (ui) ui->Button_OnArrestPressed();
    });
    shared.ui->batonManager = baton;
    shared.ui->tazerManager = tazer;
    shared.ui->lightEffetTR = kit.CreateChild("TaserLight").transform();
}

void BuildChaseRoad(engine::Scene& scene, const StreetPatrolContent& content, StreetCop_GameManager& root) {
    GameObject& road = scene.CreateGameObject("DodgeRoad");
    auto& manager = road.AddComponent<RandomizedRunRoadManager>();
    for (size_t i = 0; i < content.dodgePlacers.size(); ++i) {
        GameObject& placer = Child(road, "Placer" + std::to_string(i), StreetPatrolContent::At(content.dodgePlacers[i]));
        // The lanes stand at x -1.2, 0 and 1.2 relative to the placer, and are created in that
        // order as Lane0, Lane1 and Lane2.
        for (int lane = 0; lane < 3; ++lane)
            Child(placer, "Lane" + std::to_string(lane), {-1.2f + 1.2f * lane, 0.0f, 0.0f});
    }
    GameObject& items = scene.CreateGameObject("DodgeItems");
    // Makes one inactive obstacle per direction and appends its transform to the given list, so
    // list order follows the data. A collider 4.0 wide on an item at x -1.2 covers -3.2 to 0.8,
    // which still overlaps the officer's 1.0 wide box around x 0.
    auto add = [&items](const std::vector<std::string>& dirs, const char* lane, std::vector<engine::Ref<engine::Transform>>& out) {
        for (size_t i = 0; i < dirs.size(); ++i) {
            GameObject& item = Child(items, std::string(lane) + std::to_string(i), {0.0f, 0.0f, 0.0f});
            // The obstacle spans the road: the officer meets it whichever lane it stands in.
            Box(item, {4.0f, 1.5f, 0.6f}, {0.0f, 0.75f, 0.0f}, true);
            item.AddComponent<CopPatrol::DodgeItemController>().ItemDir = DirOf(dirs[i]);
            item.SetActive(false);
            out.emplace_back(item.transform());
        }
    };
    add(content.dodgeItems.left, "Left", manager.leftItems);
    add(content.dodgeItems.mid, "Mid", manager.midItems);
    add(content.dodgeItems.right, "Right", manager.rightItems);
    root.randomizedRunRoadManager = manager;
    root.randomizedDodgeRoadHolder = road.transform();
}

// Everything but the layouts and the chase road: the root, the roads, the officer, the camera, the
// canvas, the fight kit and the small shared parts.
Shared BuildRig(engine::Scene& scene, const StreetPatrolContent* content) {
    // The content pointer is used without a null test, so callers must pass a loaded one. Empty
    // lists are accepted and just leave the matching lists on the root empty.
    GameObject& rootObj = scene.CreateGameObject("StreetCop_GameManager");
    auto& root = rootObj.AddComponent<StreetCop_GameManager>();
    Shared shared;
    shared.root = &root;

    GameObject& roads = scene.CreateGameObject("Roads");
    for (size_t r = 0; r < content->roads.size(); ++r) {
        GameObject& holder = roads.CreateChild("Road" + std::to_string(r));
        // Walk and run paths are appended together, so index r means the same road in both lists,
        // even where a path has too few anchors.
        root.walkRoads.emplace_back(AddPath(holder, "Walk", content->roads[r].walk));
        root.runRoads.emplace_back(AddPath(holder, "Run", content->roads[r].run));
    }
    GameObject& startRoad = roads.CreateChild("StartRoad");
    root.startLevelWalk = AddPath(startRoad, "Walk", content->startRoad.walk);
    root.startLevelRun = AddPath(startRoad, "Run", content->startRoad.run);

    // The officer with his skins, the dog and the aim objects.
    GameObject& officer = scene.CreateGameObject("Officer");
    shared.officer = &officer;
    auto& mover = officer.AddComponent<CopPatrol::PoliceMovementRoadController>();
    // The mover moves the officer's root object, and the skins, dogs, aim objects and camera are
    // its children, so they travel with him.
    mover.policeRef = officer.transform();
    mover.walkspeed = 2.0f;
    mover.runSpeed = 10.0f;
    auto& character = officer.AddComponent<CopPatrol::CharController>();
    auto& catcher = officer.AddComponent<CopPatrol::CharCatherController>();
    catcher.isPolice = true;
    auto& swipe = officer.AddComponent<CopPatrol::SwipeDetector>();
    swipe.waitTime = 0.6f;
    character.swipeDetector = swipe;
    character.policeMover = mover;
    character.completedCheckAmount = content->completedCheckAmount;
    auto& runCollider = Box(officer, {1.0f, 1.8f, 1.0f}, {0.0f, 0.9f, 0.0f}, true);
    character.myRunCollider = runCollider;
    KinematicBody(officer);
    GameObject& skins = officer.CreateChild("PoliceHolder");
    character.policeHolder = skins.transform();
    // The animator at index i belongs to the child "Officer" plus i, so the list and the children
    // of PoliceHolder can be indexed alike.
    for (int i = 0; i < kOfficerSkins; ++i) {
        GameObject& skin = skins.CreateChild("Officer" + std::to_string(i));
        character.policeAnimators.emplace_back(AddAnimator(skin, "StreetCopOfficer.json"));
        Child(skin, "mixamorig:Hips", {0.0f, 1.0f, 0.0f});
    }
    GameObject& dogs = Child(officer, "DogHolder", {0.8f, 0.0f, 0.3f});
    character.dogHolder = dogs.transform();
    for (int i = 0; i < kDogs; ++i) AddAnimator(dogs.CreateChild("Dog" + std::to_string(i)), "StreetCopDog.json");
    // AimV is nested in AimH, so a horizontal turn carries the vertical aim with it, while a
    // vertical turn leaves AimH alone. The camera controller below tracks the same two objects.
    GameObject& aimH = officer.CreateChild("AimH");
    GameObject& aimV = aimH.CreateChild("AimV");
    character.horizontalDragObject = aimH.transform();
    character.verticalDragObject = aimV.transform();
    character.dustEffect = officer.CreateChild("Dust").AddComponent<engine::ParticleSystem>();

    // The camera, the lock-on trigger and the search hands.
    GameObject& camObj = Child(officer, "LevelCamera", {0.0f, 1.7f, -2.2f});
    auto& camera = camObj.AddComponent<engine::Camera>();
    auto& cam = camObj.AddComponent<CopPatrol::CamController>();
    shared.camera = &camObj;
    cam.trackedObject = aimH.transform();
    cam.verticalTrackedObject = aimV.transform();
    GameObject& pivot = camObj.CreateChild("FindPivot");
    GameObject& finder = pivot.CreateChild("FindCollider");
    // The box is 10 deep and centred 6 ahead of its pivot, so it covers z from 1 to 11. It starts
    // in front of the camera, and turning the pivot swings the whole volume.
    Box(finder, {4.0f, 3.0f, 10.0f}, {0.0f, 0.0f, 6.0f}, true);
    KinematicBody(finder);
    auto& find = finder.AddComponent<CopPatrol::CharFindCollider>();
    cam.characterFindCollider = find;
    cam.characterFindTransform = pivot.transform();
    GameObject& hands = camObj.CreateChild("SearchHands");
    cam.searchHandsAnimator = AddAnimator(hands, "SearchHands.json");
    hands.AddComponent<BodySearchAnimEventController>();
    // Switched off only after the animator has been handed to the camera controller, which keeps
    // the reference for when the hands are shown.
    hands.SetActive(false);
    root.levelCam = camera;

    // The canvas has to come here: the camera controller needs its hit marker, and BuildFightKit
    // needs shared.ui.
    auto& ui = BuildCanvas(scene);
    shared.ui = &ui;
    ui.camController = cam;
    cam.streetCop_UIManager = ui;
    cam.markerRtra = ui.hitmarker->transform();
    BuildFightKit(scene, shared, camera);

    root.streetCop_UIManager = ui;
    root.iDCartController = ui.idCartController;
    root.charControllerRef = character;
    root.playerRoadMovementController = mover;

    // The police cart, the fighter cop, the tutorial arrow and the VIP icon.
    root.cartMoverPolice = scene.CreateGameObject("PoliceCart").transform();
    GameObject& fighter = scene.CreateGameObject("FighterCop");
    root.fightherCop = AddAnimator(fighter, "StreetCopOfficer.json");
    root.policeCharReferanceObject = scene.CreateGameObject("FighterReference").transform();
    // Names and offsets are parallel lists, so each clip must add exactly one entry to both.
    for (const auto& clip : content->fighterClips) {
        root.animationNames.push_back(clip.name);
        root.animationOffsets.push_back(StreetPatrolContent::At(clip.offset));
    }
    root.tutorialArrowHolder = scene.CreateGameObject("TutorialArrow").transform();
    GameObject& icon = scene.CreateGameObject("VipIcon");
    icon.CreateChild("Sprite").AddComponent<engine::SpriteRenderer>();
    root.vidIcon = icon.transform();

    shared.levelCamera = &camera;
    return shared;
}

void Build(engine::Scene& scene) {
    const auto content = StreetPatrolContent::Load();
    // Without usable content the scene still gets a bare root manager, so code that looks for it
    // finds one, but no rig, chase road or layouts. This test also upholds BuildLayout's need for
    // at least one road.
    if (!content || content->roads.empty()) {
        scene.CreateGameObject("StreetCop_GameManager").AddComponent<StreetCop_GameManager>();
        return;
    }
    // The content is a local that dies when Build returns. Shared.road points into it, so that
    // pointer may be used during building but must not be stored in a component.
    const Shared shared = BuildRig(scene, &*content);
    BuildChaseRoad(scene, *content, *shared.root);
    for (const auto& layout : content->layouts) BuildLayout(scene, *content, layout, shared);
}

}  // namespace

// Builds neither the chase road nor the layouts, so randomizedRunRoadManager and
// streetCop_LevelManagers on the root are not filled here. The returned pointers refer to objects
// owned by the scene and are valid only as long as those objects exist.
PatrolRig BuildPatrolRig(engine::Scene& scene, const CopPatrol::StreetPatrolContent& content) {
    const Shared shared = BuildRig(scene, &content);
    return {shared.root, shared.ui, shared.officer, shared.camera, shared.levelCamera};
}

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace StreetPeopleScene
