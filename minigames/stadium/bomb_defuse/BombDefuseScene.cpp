/*
 * Builds the whole bomb level in code: objects are created under one root and wired to each other
 * through references. The level and game managers come first because the input, untangling, board,
 * keypad and timer parts point back to them, and the later parts are then handed to the managers.
 * Much of the scene is a fixed pool: ropes, sockets, characters and decorations are all made once,
 * and play picks from them by index. Lists filled side by side must therefore keep the same order.
 */
#include "minigames/stadium/bomb_defuse/BombDefuseScene.h"

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "core/tolvi/RagdollController.h"
#include "engine/anim/Animator.h"
#include "engine/math/Color.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/Rope.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "minigames/shared/charselect/CharacterSelector.h"
#include "minigames/shared/charselect/CrowdKit.h"
#include "minigames/stadium/bomb_defuse/BombButton.h"
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"
#include "minigames/stadium/bomb_defuse/BombDefuseRecords.h"
#include "minigames/stadium/bomb_defuse/BombUIManager.h"
#include "minigames/stadium/bomb_defuse/ObjectLayoutManager.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"
#include "minigames/stadium/bomb_defuse/SlotData.h"

namespace BombDefuseLevel {
namespace {

using engine::GameObject;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using CharacterSelect::CharacterSelector;
using CharacterSelect::CharacterType;
using CharacterSelect::CrowdKit::MeshChild;
using CharacterSelect::CrowdKit::PlainMaterial;
using CharacterSelect::CrowdKit::SkinnedChild;

// Pool sizes for the board. The largest shipped record uses six ropes and seven sockets, so a
// bigger record needs these raised as well.
constexpr int kRopes = 6;
constexpr int kSockets = 7;
// Must cover the highest index that RopeGameManager::SelectRandomChar can return, which is 17.
constexpr int kCharacters = 18;

engine::BoxCollider& Box(GameObject& go, Vector3 size) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    return box;
}

// Makes a new material on each call, so every rope and plug gets an object of its own even though
// they share a name.
std::shared_ptr<engine::Material> Plain(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

engine::TextMeshPro& Text(GameObject& parent, const std::string& name, Vector3 at) {
    return Child(parent, name, at).AddComponent<engine::TextMeshPro>();
}

// The board's pose under the bomb holder once play starts. The holder stands at the inverse of that
// pose, so in play the board lies square to the camera at the origin, where the plugs' heights and
// depth are measured.
const Vector3 kPlayAreaPosition{0, -6, -1};
// RopeGameManager::SetupGame writes these same position and angle values when play starts. Change
// both places together, or the board will no longer cancel the holder's pose.
const Vector3 kPlayAreaAngles{-23, 180, 0};

// A bone of the ragdoll: a body without a collider (the ropes' links count every untagged collider
// they touch), still while animated.
GameObject& Bone(GameObject& parent, const std::string& name, Vector3 at) {
    GameObject& bone = Child(parent, name, at);
    auto& body = bone.AddComponent<engine::Rigidbody>();
    body.SetIsKinematic(true);
    body.SetUseGravity(false);
    return bone;
}

// Characters 0-13 wear one accessory over their own clothes, 14-16 are fans in a team shirt, 17 is
// a footballer in the full kit.
CharacterType KindOf(int i) { return i < 14 ? CharacterType::Default : i < 17 ? CharacterType::Fan : CharacterType::Football; }

// Builds one character and appends it to five parallel lists of the game manager. All five are
// read with the same character index, so each call must add exactly one entry to each of them, in
// the order of i.
void BuildCharacter(GameObject& crowd, int i, RopeGameManager& game) {
    GameObject& body = Child(crowd, fmt::format("Character_{}", i));
    AddAnimator(body, "BombCharacter.json");
    // Offsets are relative to the parent bone, so they add up: the hips are at height 0.95, the
    // chest at 1.40 and the head at 1.80 above the character's origin.
    GameObject& hips = Bone(body, "Hips", {0, 0.95f, 0});
    GameObject& chest = Bone(hips, "Chest", {0, 0.45f, 0});
    GameObject& head = Bone(chest, "Head", {0, 0.4f, 0});
    // In front of the chest, towards the camera.
    GameObject& target = Child(chest, "BombTarget", {0, 0.02f, -0.22f});
    body.AddComponent<TolviHelper::RagdollController>();

    auto& dresser = body.AddComponent<CharacterSelector>();
    dresser.type = KindOf(i);
    const engine::Color grey{0.5f, 0.5f, 0.5f, 1};
    dresser.bodyRef = {SkinnedChild(head, "Face", 1, grey), SkinnedChild(hips, "LowerBody", 2, grey),
                       SkinnedChild(chest, "UpperBody", 1, grey)};
    // Only the reference set that belongs to the character's type is filled; the other two stay at
    // their defaults. The type given here also decides which SetMaterials call the game manager
    // makes.
    switch (dresser.type) {
    case CharacterType::Default:
        dresser.defRef = {MeshChild(head, "JesterHat"), MeshChild(chest, "Scarf"), MeshChild(head, "Cap")};
        break;
    case CharacterType::Fan:
        dresser.fanRef = {MeshChild(head, "JesterHat"), MeshChild(chest, "Scarf"), MeshChild(head, "Cap"),
                          SkinnedChild(chest, "Shirt", 1, grey)};
        break;
    case CharacterType::Football:
        dresser.footRef = {SkinnedChild(chest, "Shirt", 1, grey), SkinnedChild(hips, "Shoes", 1, grey),
                           SkinnedChild(hips, "Shorts", 1, grey), SkinnedChild(hips, "Socks", 2, grey)};
        break;
    }
    GameObject& headObjects = Child(head, "HeadObjects");
    // Names and lists are paired by position, so kinds[k] must describe lists[k]. Each kind gets
    // three items, and all of them start hidden.
    const char* kinds[4] = {"Beard", "Glasses", "Hair", "Hat"};
    std::vector<engine::Ref<GameObject>>* lists[4] = {&dresser.headObjects.beards, &dresser.headObjects.glasses,
                                                      &dresser.headObjects.hairs, &dresser.headObjects.hats};
    for (int k = 0; k < 4; ++k)
        for (int n = 0; n < 3; ++n) {
            GameObject& item = Child(headObjects, fmt::format("{}_{}", kinds[k], n));
            item.SetActive(false);
            lists[k]->push_back(RefOf(item));
        }

    game.chars.push_back(RefOf(body.transform()));
    // Indices 1, 4, 7, 10, 13 and 16 are female and the rest male. The flag chooses between the
    // male and female voice sounds.
    game.isMaleOrdered.push_back(i % 3 != 1);
    game.chestBombTarget.push_back(RefOf(target.transform()));
    game.heads.push_back(RefOf(AddAnimator(head, "BombHead.json")));
    game.selectors.push_back(RefOf(dresser));
    // Stays hidden until SetupGame activates the drawn character and deactivates the others.
    body.SetActive(false);
}

}  // namespace

void BuildScene(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& level = root.AddComponent<RopeLevelManager>();
    // Loaded before the decorations are made, because their number is taken from this list.
    level.levels = ShippedRecords();
    level.fakeLevelValue = 0;

    GameObject& camObject = Child(root, "CameraRig", {0, -2.5f, -12});
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60);
    level.gameCamera = RefOf(camera);

    auto& game = Child(root, "GameManager").AddComponent<RopeGameManager>();
    game.cam = RefOf(camObject.transform());
    // The intro starts the rig here and moves it to camEndPos, which equals the position the rig
    // was created at. Both endings move it back to this point.
    game.camStartPos = {0, -1.5f, -16};
    game.camEndPos = {0, -2.5f, -12};
    game.levelManager = RefOf(level);
    level.gameManager = RefOf(game);

    auto& input = Child(root, "Input").AddComponent<RopeInputHandler>();
    input.gameManager = RefOf(game);
    auto& calc = Child(root, "Untangle").AddComponent<RopeCollisionCalculator>();
    calc.gameManager = RefOf(game);

    GameObject& holder = Child(root, "BombHolder");
    const engine::Quaternion playTurn = engine::Quaternion::Euler(kPlayAreaAngles);
    // With R as the play turn and p as the play position, the holder gets rotation R⁻¹ and
    // position R⁻¹(-p). A child at pose (p, R) then ends at R⁻¹p - R⁻¹p = 0 with no rotation left,
    // relative to the root.
    holder.transform().SetLocalRotation(engine::Quaternion::Inverse(playTurn));
    holder.transform().SetLocalPosition(engine::Quaternion::Inverse(playTurn) * (-kPlayAreaPosition));
    // The home parent of both bomb and board. They leave it for the wearer's chest during a round,
    // and SetupGame brings them back.
    game.bombOrjParent = RefOf(holder.transform());
    GameObject& area = Child(holder, "BombArea", kPlayAreaPosition);
    area.transform().SetLocalEulerAngles(kPlayAreaAngles);
    AddAnimator(area, "BombArea.json");
    game.gameArea = RefOf(area.transform());
    // Added to the chest's world position while the board follows the character before the
    // countdown starts.
    game.gameAreaFollowValue = {0, 3.2f, -0.6f};
    GameObject& bomb = Child(holder, "Bomb");
    bomb.AddComponent<engine::MeshRenderer>().SetSharedMaterial(PlainMaterial("bomb_body", {0.15f, 0.15f, 0.15f, 1}));
    game.bomb = RefOf(bomb.transform());
    // The bomb's lamps, spread evenly at every attempt.
    GameObject& lamps = Child(bomb, "Lamps", {0, 0.2f, -0.1f});
    for (int i = 0; i < 4; ++i) MeshChild(lamps, fmt::format("Lamp_{}", i))->SetSharedMaterial(PlainMaterial("bomb_lamp", {1, 0.2f, 0.1f, 1}));
    auto& lampRow = lamps.AddComponent<ObjectLayoutManager>();
    // Four active lamps at this spacing stand at x -0.375, -0.125, 0.125 and 0.375.
    lampRow.spacing = 0.25f;
    game.arrange = {RefOf(lampRow)};
    GameObject& effect = Child(root, "Explosion");
    // Switched on by the explosion and off again by the next setup.
    effect.SetActive(false);
    game.bomEffect = RefOf(effect);
    game.tutorial = RefOf(Child(root, "Tutorial"));
    game.confetti = {&Child(root, "Confetti_0"), &Child(root, "Confetti_1")};
    GameObject& crowd = Child(root, "Characters", {0, -1, 4});
    for (int i = 0; i < kCharacters; ++i) BuildCharacter(crowd, i, game);
    game.lvlMats = CharacterSelect::CrowdKit::TeamMaterials();
    // One decoration per record; the level shows the one of the record it plays.
    for (size_t i = 0; i < level.levels.size(); ++i) {
        // Decoration i belongs to record i, so the list must be as long as the level list and in
        // the same order.
        GameObject& decoration = Child(root, fmt::format("Decoration_{}", i), {0, 0, 6});
        decoration.SetActive(false);
        level.levelHolderPrefabs.push_back(&decoration);
    }

    auto& editor = Child(area, "Board").AddComponent<RopeLevelEditor>();
    editor.colCalc = RefOf(calc);
    // Indexed by RopeColor, so the eleven entries must follow that enum from Red at 0 to Brown at
    // 10.
    editor.ropeColors = {{0.9f, 0.1f, 0.1f, 1}, {1, 0.55f, 0.1f, 1}, {1, 0.9f, 0.1f, 1}, {0.2f, 0.75f, 0.2f, 1},
                         {0.5f, 1, 0.8f, 1},    {0.1f, 0.85f, 0.9f, 1}, {0.15f, 0.3f, 0.95f, 1}, {0.3f, 0.2f, 0.6f, 1},
                         {0.6f, 0.2f, 0.8f, 1}, {1, 0.5f, 0.75f, 1},  {0.5f, 0.3f, 0.15f, 1}};
    level.editor = RefOf(editor);
    GameObject& board = editor.gameObject();
    GameObject& top = Child(board, "TopRow", {0, 0, kBoardZ});
    // Left at the default spacing of 1, which the stored records assume for slots as well as
    // sockets. Another spacing would pull the row away from the link positions in the records.
    editor.topArrange = RefOf(top.AddComponent<ObjectLayoutManager>());
    for (int i = 0; i < kRopes; ++i) {
        GameObject& slot = Child(top, fmt::format("Slot_{}", i));
        // Matches startSlotID in the records, where rope i starts at slot i.
        slot.AddComponent<SlotData>().slotID = i;
        editor.topSlots.push_back(&slot.transform());
        editor.startSlots.push_back(&slot.transform());
    }
    // The sockets sit 0.6 below the plugs' resting height, at -5 - 0.6 = -5.6 on the board.
    GameObject& bottom = Child(board, "Sockets", {0, kPlugY - 0.6f, kBoardZ});
    editor.botArrange = RefOf(bottom.AddComponent<ObjectLayoutManager>());
    for (int i = 0; i < kSockets; ++i) {
        GameObject& socket = Child(bottom, fmt::format("Socket_{}", i));
        // Any tag other than "Untagged" keeps an object out of the rope contact count, so a link
        // resting against a socket is not taken for a tangle. The plugs' tag has the same effect.
        socket.tag = "PlugEnter";
        Box(socket, {0.6f, 0.3f, 0.6f});
        editor.endSlots.push_back(&socket.transform());
    }
    for (int i = 0; i < kRopes; ++i) {
        GameObject& ropeObject = Child(board, fmt::format("Rope_{}", i));
        // Links are direct children of their rope object. The contact check relies on that: links
        // with the same parent belong to one rope and are ignored.
        for (int l = 0; l < kLinksPerRope; ++l) Child(ropeObject, fmt::format("Link_{}", l));
        ropeObject.AddComponent<engine::Rope>();
        ropeObject.AddComponent<engine::SkinnedMeshRenderer>().SetSharedMaterial(Plain("bomb_rope"));
        editor.ropes.push_back(&ropeObject.transform());
        // Only height and depth are set here; the sideways place differs per level and is held in
        // the record's plugEndTransform.
        GameObject& plug = Child(board, fmt::format("Plug_{}", i), {0, kPlugY, kBoardZ});
        plug.tag = "Plug";
        Box(plug, {0.35f, 0.35f, 0.35f});
        plug.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Plain("bomb_plug"));
        auto& mover = plug.AddComponent<RopeMovementController>();
        mover.gameManager = RefOf(game);
        // The component is dereferenced without a test, so the Rope must already have been added
        // to ropeObject above.
        mover.myRope = RefOf(*ropeObject.GetComponent<engine::Rope>());
        // Plug i drives rope i, so plugs and ropes are appended in the same pass.
        editor.plugs.push_back(&plug.transform());
    }
    editor.colliders = {&Child(board, "BoardEdges")};

    GameObject& keypadObject = Child(area, "Keypad", {0, -6.3f, kBoardZ});
    auto& keypad = keypadObject.AddComponent<BombDefuseManager>();
    keypad.ropeGameManager = RefOf(game);
    keypad.passwords = {"4071", "2589", "7310", "1946", "8352", "6604"};
    keypad.frontText = RefOf(Text(keypadObject, "Display", {2, 0, 0}));
    AddAnimator(keypad.frontText->gameObject(), "BombKeypadDisplay.json");
    keypad.bgText = RefOf(Text(keypadObject, "Back", {2, 0, 0.01f}));
    keypad.passwordText = RefOf(Text(area, "Code", {2.5f, 1.2f, kBoardZ}));
    // Listed in reading order, three to a row. The last row is delete, 0 and check: key 0 is k =
    // 10, which gives column 1 and row 3, so x = 0 and y = -1.65.
    const int ids[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, BombButton::kDelete, 0, BombButton::kCheck};
    for (int k = 0; k < 12; ++k) {
        GameObject& key = Child(keypadObject, fmt::format("Key_{}", ids[k]),
                                {static_cast<float>(k % 3) * 0.7f - 0.7f, -static_cast<float>(k / 3) * 0.55f, 0});
        key.tag = "Button";
        // Keys stand at scale 100, the size their press animation returns them to.
        key.transform().SetLocalScale({100, 100, 100});
        // The size is multiplied by the key's scale of 100, giving 0.5 by 0.4 by 0.2. With keys
        // 0.7 apart across and 0.55 down, neighbouring boxes leave gaps of 0.2 and 0.15.
        Box(key, {0.005f, 0.004f, 0.002f});
        key.AddComponent<BombButton>().id = ids[k];
    }
    // Set this late because the keypad hangs under the board area, which is built after the game
    // manager.
    game.defuseManager = RefOf(keypad);
    auto& ui = Child(area, "Timer").AddComponent<BombUIManager>();
    // The text is a separate object beside the one carrying BombUIManager. FailCor can switch it
    // off to blink without deactivating the object that runs the coroutine.
    ui.timer = RefOf(Text(area, "TimerText", {0, 1.2f, kBoardZ}));
    game.uiManager = RefOf(ui);
}

void RegisterScene() { engine::SceneRegistry::Register(kSceneName, BuildScene); }

}  // namespace BombDefuseLevel
