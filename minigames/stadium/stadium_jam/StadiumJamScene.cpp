/*
 * Builds the whole seat puzzle scene in code from the level table. Build creates the manager,
 * cameras, selection, pools and decoration first, because every sub-level copies references to
 * them while it is made. BuildSubLevel then turns one table entry into an inactive object with its
 * own movement manager, tutorial and position lists. The fans, chairs and floor pieces are not
 * placed here: BuildPools only describes their templates and sizes, and the pool system makes the
 * copies when it is initialised. Register ties Build to the scene's name.
 */
#include "minigames/stadium/stadium_jam/StadiumJamScene.h"

#include <fmt/format.h>

#include <memory>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/stadium_jam/CharMovements.h"
#include "minigames/stadium/stadium_jam/SelectiveManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentGet.h"
#include "minigames/stadium/stadium_jam/StadiumJamEnvironmentSet.h"
#include "minigames/stadium/stadium_jam/StadiumJamIPoolObjects.h"
#include "minigames/stadium/stadium_jam/StadiumJamLevelManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamLevels.h"
#include "minigames/stadium/stadium_jam/StadiumJamManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamMovementManager.h"
#include "minigames/stadium/stadium_jam/StadiumJamPoolSystem.h"
#include "minigames/stadium/stadium_jam/StadiumJamSubLevel.h"
#include "minigames/stadium/stadium_jam/StadiumJamWordPooled.h"
#include "minigames/stadium/stadium_jam/StadiumJam_FlagColore.h"
#include "minigames/stadium/stadium_jam/StadiumJam_Sounds.h"
#include "minigames/stadium/stadium_jam/StadiumJam_TutorialSelector.h"
#include "minigames/stadium/stadium_jam/StadiumJam_UIManager.h"

namespace StadiumJamScene {

namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::LabelOf;

// The cameras are orthographic, so this does not change the scale of the picture; it only has to
// stay above the tallest pieces, such as the speech balloon 5 units up.
constexpr float kCameraHeight = 30.0f;

// Only the name is set; each call makes a new material, so pieces that should share one must share
// the pointer.
std::shared_ptr<engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

// Shared by every copy, as the template's assets are.
struct FanLook {
    std::shared_ptr<engine::Material> selected = Named("fan_selected");
    std::shared_ptr<engine::Material> unselected = Named("fan_unselected");
    std::shared_ptr<engine::Material> correct = Named("fan_correct");
    std::shared_ptr<engine::Material> flagA = Named("flag_home");
    std::shared_ptr<engine::Material> flagB = Named("flag_away");
};

// Template of one fan. It wires each child into the CharMovements fields, so that the component
// has its model, label, flag and effects without searching for them.
void Fan(GameObject& go, const std::shared_ptr<FanLook>& look) {
    auto& fan = go.AddComponent<CharMovements>();
    auto& body = go.AddComponent<engine::BoxCollider>();
    // A body 1.6 wide in a cell of 2 leaves a gap of 0.4 between fans in neighbouring cells. The
    // centre at half the height of 3 puts its underside on the floor.
    body.SetSize({1.6f, 3.0f, 1.6f});
    body.SetCenter({0, 1.5f, 0});
    auto& rigid = go.AddComponent<engine::Rigidbody>();
    // Kinematic and without gravity, so the fan is moved by code and physics neither pushes nor
    // drops it.
    rigid.SetIsKinematic(true);
    rigid.SetUseGravity(false);
    GameObject& model = Child(go, "Model");
    auto& renderer = model.AddComponent<engine::MeshRenderer>();
    renderer.SetSharedMaterial(look->unselected);
    fan.model = model.transform();
    fan.renderer = renderer;
    fan.animator = AddAnimator(model, "StadiumJamFan.json");
    GameObject& label = Child(go, "Label", {0, 3.2f, 0});
    // Tilted by 90 degrees to lie flat, because the cameras look straight down.
    label.transform().SetLocalEulerAngles({90, 0, 0});
    fan.textMesh = label.AddComponent<engine::TextMeshPro>();
    // The flag hangs under the model and not under the fan's root, so it turns and moves with the
    // model.
    GameObject& flag = Child(model, "Flag", {0.6f, 2.5f, 0});
    auto& cloth = flag.AddComponent<engine::MeshRenderer>();
    auto& colour = flag.AddComponent<StadiumJam_FlagColore>();
    colour.renderer = cloth;
    colour.colors = {look->flagA, look->flagB};
    flag.SetActive(false);
    fan.flagObject = flag;
    // The order is part of the contract: effect k is stored in fan.effects[k], so moving a name
    // changes which effect an index plays. A new name also needs the loop bound and the array in
    // the fan to grow.
    static const char* const kEffects[] = {"Hearts", "Stars", "Confetti", "Angry", "Sweat", "Cloud"};
    for (size_t k = 0; k < 6; ++k) {
        GameObject& effectObject = Child(go, std::string("Effect") + kEffects[k], {0, 3.5f, 0});
        auto& effect = effectObject.AddComponent<engine::ParticleSystem>();
        // Neither played on waking nor looped, and inactive as well, so an effect shows only when
        // it is started, and then runs once.
        effect.main().playOnAwake = false;
        effect.main().loop = false;
        effectObject.SetActive(false);
        fan.effects[k] = effect;
    }
    fan.selected = look->selected;
    fan.unselected = look->unselected;
    fan.correct = look->correct;
}

// The tagged trigger sits on a child, so the tag marks the seat volume and not the chair object
// that the pool hands out.
void Chair(GameObject& go) {
    go.AddComponent<StadiumJamIPoolObjects>();
    go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Named("stadium_chair"));
    GameObject& seat = Child(go, "Seat");
    seat.tag = CharMovements::kChairTag;
    auto& trigger = seat.AddComponent<engine::BoxCollider>();
    trigger.SetSize({1.6f, 1.6f, 1.6f});
    trigger.SetIsTrigger(true);
}

// Template for the flat sprites; the ground, dark square and court pools differ only in the sprite
// name they pass.
void Flat(GameObject& go, const char* sprite) {
    go.AddComponent<StadiumJamIPoolObjects>();
    go.AddComponent<engine::SpriteRenderer>().SetSprite(sprite);
}

void Word(GameObject& go) {
    auto& word = go.AddComponent<StadiumJamWordPooled>();
    auto& text = go.AddComponent<engine::TextMeshPro>();
    text.SetFontSize(8.0f);
    word.textMesh = text;
}

// Pool sizes come from the largest need of a single sub-level. They must not be smaller, since the
// pools rotate and would take a piece already placed to serve a later request.
void BuildPools(StadiumJamPoolSystem& pools) {
    const StadiumJamLevels::PoolNeeds needs = StadiumJamLevels::Needs();
    // The fan template captures this pointer by value, so the materials outlive this function and
    // all fans share one set.
    auto look = std::make_shared<FanLook>();
    // Each entry gives the tag, the template, the number of copies and whether the parent is a UI
    // element. The tags are what SpawnFromPool looks up. Chairs and fans have the same size, as
    // each fan has one seat.
    pools.pools = {
        {{"Ground", [](GameObject& go) { Flat(go, "stadium_ground"); }, needs.grounds, false}},
        {{"Chair", Chair, needs.fans, false}},
        {{"Char", [look](GameObject& go) { Fan(go, look); }, needs.fans, false}},
        {{"Word", Word, needs.words, false}},
        {{"GroundDark", [](GameObject& go) { Flat(go, "stadium_ground_dark"); }, needs.darkSquares, false}},
        {{"Stadium",
          [](GameObject& go) {
              go.AddComponent<StadiumJamIPoolObjects>();
              go.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Named("stadium_model"));
          },
          1, false}},
        {{"Court", [](GameObject& go) { Flat(go, "stadium_court"); }, 1, false}},
    };
}

// Pitched by 90 degrees to look straight down. Both cameras are made with the same position and
// size, so a press read through one matches what the other shows; only the one for the view gets
// the main camera tag.
engine::Camera& TopCamera(GameObject& root, const char* name, bool main) {
    GameObject& go = Child(root, name, {0, kCameraHeight, 0});
    go.transform().SetLocalEulerAngles({90, 0, 0});
    if (main) go.tag = "MainCamera";
    auto& camera = go.AddComponent<engine::Camera>();
    camera.SetOrthographic(true);
    camera.SetOrthographicSize(StadiumJamManager::kViewSize);
    return camera;
}

// Lays out what surrounds the grid. For 4 columns and 6 rows the origin is (-4, 0, -6), width 8
// and depth 12: the court is scaled to 10 by 14, and a dark square in column 1 sits at x = -4 + 2
// + 1 = -1, z = -6 + 12 + 1 = 7.
void BuildDecoration(StadiumJamEnvironmentGet& get, const StadiumJamLevels::SubLevel& data, Vector3 origin,
                     StadiumJamEnvironmentSet& set, GameObject& decoration) {
    get.environmentSet = set;
    const float width = 2.0f * data.columns, depth = 2.0f * data.rows;
    // The result of Find is used without a check, here and below, so Build has to create the five
    // named children before any sub-level.
    get.stadium = {true, decoration.Find("Stadium")->transform(), {}, {}, {{0, -0.5f, 0}},
                   {Vector3::one * data.stadiumScale}};
    get.court = {true, decoration.Find("Court")->transform(), {}, {}, {{0, -0.1f, 0}}, {{width + 2.0f, depth + 2.0f, 1.0f}}};
    get.emptySpaces.isNeed = !data.darkColumns.empty();
    get.emptySpaces.parent = decoration.Find("Squares")->transform();
    for (int32_t column : data.darkColumns)
        get.emptySpaces.positions.push_back({origin.x + 2.0f * column + 1.0f, 0.01f, origin.z + depth + 1.0f});
    get.words = {true, decoration.Find("Letters")->transform(), {}, {}, {}, {}};
    // Column letters lie one unit before the near edge, centred on their columns; the row numbers
    // below do the same along the left edge.
    for (int32_t x = 0; x < data.columns; ++x) get.words.positions.push_back({origin.x + 2.0f * x + 1.0f, 0.02f, origin.z - 1.0f});
    get.numbers = {true, decoration.Find("Numbers")->transform(), {}, {}, {}, {}};
    for (int32_t y = 0; y < data.rows; ++y) get.numbers.positions.push_back({origin.x - 1.0f, 0.02f, origin.z + 2.0f * y + 1.0f});
}

// Built only for sub-levels with a tutorial number. The second hand starts hidden, so at first
// only the hand for the fan is visible.
void BuildTutorial(GameObject& level, StadiumJamSubLevel& sub) {
    GameObject& go = Child(level, "Tutorial");
    auto& tutorial = go.AddComponent<StadiumJam_TutorialSelector>();
    GameObject& hand1 = Child(go, "HandOnFan", {0, 4.0f, 0});
    hand1.AddComponent<engine::SpriteRenderer>().SetSprite("tutorial_hand_tap");
    GameObject& hand2 = Child(go, "HandOnSeat", {0, 4.0f, 0});
    hand2.AddComponent<engine::SpriteRenderer>().SetSprite("tutorial_hand_tap");
    hand2.SetActive(false);
    GameObject& balloon = Child(go, "SpeechBalloon", {0, 5.0f, 2.0f});
    balloon.AddComponent<engine::SpriteRenderer>().SetSprite("speech_balloon");
    GameObject& text = Child(balloon, "Text");
    text.transform().SetLocalEulerAngles({90, 0, 0});
    tutorial.infoText = text.AddComponent<engine::TextMeshPro>();
    tutorial.hand1 = hand1;
    tutorial.hand2 = hand2;
    tutorial.speechBallon = balloon;
    sub.tutorialObject = tutorial;
}

// Makes one sub-level from its table entry. The camera, selection and pool references are copied
// from the manager here, so they must already be set; setting them on the manager later would not
// reach sub-levels built before.
StadiumJamSubLevel& BuildSubLevel(GameObject& parent, size_t index, const StadiumJamLevels::SubLevel& data,
                                  StadiumJamManager& manager, StadiumJamEnvironmentSet& set, GameObject& decoration) {
    GameObject& go = Child(parent, fmt::format("SubLevel{}", index));
    auto& sub = go.AddComponent<StadiumJamSubLevel>();
    auto& movement = go.AddComponent<StadiumJamMovementManager>();
    auto& env = go.AddComponent<StadiumJamEnvironmentGet>();
    // Puts the grid's middle at the world's centre: with cells of 2 units, 5 columns run from x =
    // -5 to 5.
    const Vector3 origin{-1.0f * data.columns, 0.0f, -1.0f * data.rows};
    movement.detectionCamera = manager.detectionCamera;
    movement.gridSize = {data.columns, data.rows};
    movement.originPosition = origin;
    movement.selectiveManager = manager.selectiveManager;
    BuildDecoration(env, data, origin, set, decoration);

    sub.selectiveManager = manager.selectiveManager;
    sub.pathfindingManager = movement;
    sub.envGet = env;
    sub.poolSystem = manager.poolManager;
    sub.groundParent = Child(go, "Grounds").transform();
    sub.chairParent = Child(go, "Chairs").transform();
    sub.spawnContainer = Child(go, "Fans").transform();
    // Kept equal to the length of the lists filled below, all of which are indexed by fan.
    sub.SpawnCount = static_cast<int32_t>(data.fans.size());
    sub.tutorialNumber = data.tutorialNumber;
    sub.moveCount = data.moveCount;
    sub.successMove = data.successMove;
    for (const StadiumJamLevels::Fan& fan : data.fans) {
        // Measured from the grid's corner without adding the origin: start cell (2, 1) becomes (5,
        // 0, 3), while CellCenter would return it shifted by the origin. The chair location below
        // is in the same terms.
        sub.positions.push_back({2.0f * fan.start.x + 1.0f, 0.0f, 2.0f * fan.start.y + 1.0f});
        // The target is kept as cell numbers and not as a position, which lets the status line
        // compare it with grid indices directly.
        sub.charTarget.emplace_back(fan.seat.x, fan.seat.y);
        sub.chiarLocation.emplace_back(2.0f * fan.seat.x + 1.0f, 2.0f * fan.seat.y + 1.0f);
        // The seat's name counts rows from 1, so a seat in row index 1 gets the number 2, matching
        // the numbers beside the grid.
        sub.targetVisual.push_back(StadiumJamEnvironmentSet::TurnToWord(fan.seat.x) + std::to_string(fan.seat.y + 1));
    }
    // Without a tutorial the sub-level's tutorialObject stays unset, so its users have to check
    // it.
    if (data.tutorialNumber != 0) BuildTutorial(go, sub);
    // Every sub-level starts inactive; with several active at once, each movement manager would
    // read the same press.
    go.SetActive(false);
    return sub;
}

// The looping source is kept apart from the three plain ones, so the background does not take up a
// source needed for short sounds. None of them plays on waking.
void BuildSounds(GameObject& root, StadiumJamManager& manager) {
    GameObject& go = Child(root, "Sounds");
    auto& sounds = go.AddComponent<StadiumJam_Sounds>();
    sounds.stadiumJamManager = manager;
    SoundClip background{"BG", engine::AudioClip::Create("stadium_crowd_loop", 60.0f), 0.4f, true};
    SoundClip step{"FootStep", engine::AudioClip::Create("stadium_footstep", 0.12f), 0.7f, false};
    sounds.soundClips = {background, step};
    auto& loop = Child(go, "Loop").AddComponent<engine::AudioSource>();
    loop.SetLoop(true);
    loop.SetPlayOnAwake(false);
    sounds.loopAudioSource = loop;
    // Three sources allow up to three short sounds to overlap.
    for (int i = 0; i < 3; ++i) {
        auto& source = Child(go, fmt::format("Source{}", i)).AddComponent<engine::AudioSource>();
        source.SetPlayOnAwake(false);
        sounds.audioSources.emplace_back(source);
    }
}

// The canvas is created in the scene itself and not under the puzzle's root, so switching the root
// off does not hide it. The manager and the UI end up pointing at each other.
void BuildUI(engine::Scene& scene, StadiumJamManager& manager) {
    GameObject& canvas = engine::UIBuilder::CreateCanvas("StadiumJamUI", 20, &scene).gameObject();
    auto& ui = canvas.AddComponent<StadiumJam_UIManager>();
    ui.gameManager = manager;
    GameObject& live = engine::UIBuilder::CreateElement(canvas, "GameLive", {1080, 1920}, {0, 0});
    ui.gameLive = live;
    ui.levelText = AddText(live, "LevelText", {600, 110}, {0, 820});
    GameObject& counter = engine::UIBuilder::CreateElement(live, "MoveCounter", {300, 140}, {0, 680});
    AddImage(counter, "Badge", "stadium_moves_badge", {300, 140}, {0, 0});
    ui.moveText = AddText(counter, "MoveText", {260, 110}, {0, 0});
    ui.moveObject = counter;
    GameObject& hint = engine::UIBuilder::CreateElement(live, "MoveHint", {900, 160}, {0, 540});
    ui.moveTextInfo = AddText(hint, "MoveTextInfo", {880, 150}, {0, 0});
    // The hint and, at the end, the whole live panel start hidden, so nothing of the puzzle's UI
    // shows while the scene is only loaded.
    hint.SetActive(false);
    ui.tutorialObject = hint;
    engine::Button& restart = AddButton(live, "RestartButton", {150, 150}, {440, 820});
    LabelOf(restart).SetText("↻");
    // The button's listener keeps a Ref and not a plain reference, so a press after the UI
    // component is gone does nothing.
    engine::Ref<StadiumJam_UIManager> self(ui);
    restart.onClick.AddPersistentListener([self] {
        if (auto* u = self.Get()) u->RestartGame();
    });
    live.SetActive(false);
    manager.uiManager = ui;
}

}  // namespace

// The order of the steps matters: cameras, selection and pools go into the manager first, then the
// decoration, then the sub-levels that copy from them.
void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& manager = root.AddComponent<StadiumJamManager>();
    manager.levelCamera = TopCamera(root, "LevelCamera", true);
    manager.detectionCamera = TopCamera(root, "DetectionCamera", false);
    manager.selectiveManager = Child(root, "Selection").AddComponent<SelectiveManager>();
    auto& pools = Child(root, "Pools").AddComponent<StadiumJamPoolSystem>();
    BuildPools(pools);
    manager.poolManager = pools;

    GameObject& decoration = Child(root, "Decoration");
    auto& set = decoration.AddComponent<StadiumJamEnvironmentSet>();
    set.poolSystem = pools;
    // BuildDecoration finds these children by name, so the names must match there exactly.
    for (const char* part : {"Stadium", "Court", "Squares", "Letters", "Numbers"}) Child(decoration, part);

    GameObject& levelsObject = Child(root, "Levels");
    auto& levels = levelsObject.AddComponent<StadiumJamLevelManager>();
    levels.manager = manager;
    levels.envSet = set;
    manager.levelManager = levels;
    const auto& table = StadiumJamLevels::Table();
    // Sub-levels are added in table order, so the index from SubLevelFor picks the same entry in
    // the table and in this list.
    for (size_t i = 0; i < table.size(); ++i)
        levels.levels.emplace_back(BuildSubLevel(levelsObject, i, table[i], manager, set, decoration));

    BuildSounds(root, manager);
    BuildUI(scene, manager);
}

// Only records the builder under the name; no object is made until the registry calls Build with a
// scene.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace StadiumJamScene
