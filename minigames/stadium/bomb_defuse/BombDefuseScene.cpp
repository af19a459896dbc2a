#include "minigames/stadium/bomb_defuse/BombDefuseScene.h"

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rope.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMeshPro.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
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
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;

constexpr int kRopes = 6;
constexpr int kSockets = 7;
constexpr int kCharacters = 18;

engine::BoxCollider& Box(GameObject& go, Vector3 size) {
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(size);
    return box;
}

std::shared_ptr<engine::Material> Plain(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

engine::TextMeshPro& Text(GameObject& parent, const std::string& name, Vector3 at) {
    return Child(parent, name, at).AddComponent<engine::TextMeshPro>();
}

}  // namespace

void BuildScene(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& level = root.AddComponent<RopeLevelManager>();
    level.levels = ShippedRecords();
    level.fakeLevelValue = 0;

    GameObject& camObject = Child(root, "CameraRig", {0, -2.5f, -12});
    camObject.tag = "MainCamera";
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60);
    level.gameCamera = RefOf(camera);

    auto& game = Child(root, "GameManager").AddComponent<RopeGameManager>();
    game.cam = RefOf(camObject.transform());
    game.camStartPos = {0, -1.5f, -16};
    game.camEndPos = {0, -2.5f, -12};
    game.levelManager = RefOf(level);
    level.gameManager = RefOf(game);

    auto& input = Child(root, "Input").AddComponent<RopeInputHandler>();
    input.gameManager = RefOf(game);
    input.gameCamera = RefOf(camera);
    auto& calc = Child(root, "Untangle").AddComponent<RopeCollisionCalculator>();
    calc.gameManager = RefOf(game);

    GameObject& area = Child(root, "BombArea");
    game.gameArea = RefOf(area);
    GameObject& bomb = Child(root, "Bomb");
    game.bomb = RefOf(bomb);
    GameObject& effect = Child(root, "Explosion");
    effect.SetActive(false);
    game.bomEffect = RefOf(effect);
    game.tutorial = RefOf(Child(root, "Tutorial"));
    game.confetti = {&Child(root, "Confetti_0"), &Child(root, "Confetti_1")};
    GameObject& crowd = Child(root, "Characters", {0, -1, 4});
    for (int i = 0; i < kCharacters; ++i) {
        game.chars.push_back(&Child(crowd, fmt::format("Character_{}", i)));
        game.isMaleOrdered.push_back(i % 3 != 1);
    }

    auto& editor = Child(area, "Board").AddComponent<RopeLevelEditor>();
    editor.colCalc = RefOf(calc);
    editor.ropeColors = {{0.9f, 0.1f, 0.1f, 1}, {1, 0.55f, 0.1f, 1}, {1, 0.9f, 0.1f, 1}, {0.2f, 0.75f, 0.2f, 1},
                         {0.5f, 1, 0.8f, 1},    {0.1f, 0.85f, 0.9f, 1}, {0.15f, 0.3f, 0.95f, 1}, {0.3f, 0.2f, 0.6f, 1},
                         {0.6f, 0.2f, 0.8f, 1}, {1, 0.5f, 0.75f, 1},  {0.5f, 0.3f, 0.15f, 1}};
    level.editor = RefOf(editor);
    GameObject& board = editor.gameObject();
    GameObject& top = Child(board, "TopRow", {0, 0, kBoardZ});
    editor.topArrange = RefOf(top.AddComponent<ObjectLayoutManager>());
    for (int i = 0; i < kRopes; ++i) {
        GameObject& slot = Child(top, fmt::format("Slot_{}", i));
        slot.AddComponent<SlotData>().slotID = i;
        editor.topSlots.push_back(&slot.transform());
        editor.startSlots.push_back(&slot.transform());
    }
    GameObject& bottom = Child(board, "Sockets", {0, kPlugY - 0.6f, kBoardZ});
    editor.botArrange = RefOf(bottom.AddComponent<ObjectLayoutManager>());
    for (int i = 0; i < kSockets; ++i) {
        GameObject& socket = Child(bottom, fmt::format("Socket_{}", i));
        socket.tag = "PlugEnter";
        Box(socket, {0.6f, 0.3f, 0.6f});
        editor.endSlots.push_back(&socket.transform());
    }
    for (int i = 0; i < kRopes; ++i) {
        GameObject& ropeObject = Child(board, fmt::format("Rope_{}", i));
        for (int l = 0; l < kLinksPerRope; ++l) Child(ropeObject, fmt::format("Link_{}", l));
        ropeObject.AddComponent<engine::Rope>();
        ropeObject.AddComponent<engine::SkinnedMeshRenderer>().SetSharedMaterial(Plain("bomb_rope"));
        editor.ropes.push_back(&ropeObject.transform());
        GameObject& plug = Child(board, fmt::format("Plug_{}", i), {0, kPlugY, kBoardZ});
        plug.tag = "Plug";
        Box(plug, {0.35f, 0.35f, 0.35f});
        plug.AddComponent<engine::MeshRenderer>().SetSharedMaterial(Plain("bomb_plug"));
        auto& mover = plug.AddComponent<RopeMovementController>();
        mover.gameManager = RefOf(game);
        editor.plugs.push_back(&plug.transform());
    }
    editor.colliders = {&Child(board, "BoardEdges")};

    GameObject& keypadObject = Child(area, "Keypad", {0, -6.3f, kBoardZ});
    auto& keypad = keypadObject.AddComponent<BombDefuseManager>();
    keypad.ropeGameManager = RefOf(game);
    keypad.gameCamera = RefOf(camera);
    keypad.passwords = {"4071", "2589", "7310", "1946", "8352", "6604"};
    keypad.frontText = RefOf(Text(keypadObject, "Display", {2, 0, 0}));
    keypad.bgText = RefOf(Text(keypadObject, "Back", {2, 0, 0.01f}));
    keypad.passwordText = RefOf(Text(area, "Code", {2.5f, 1.2f, kBoardZ}));
    const int ids[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, BombButton::kDelete, 0, BombButton::kCheck};
    for (int k = 0; k < 12; ++k) {
        GameObject& key = Child(keypadObject, fmt::format("Key_{}", ids[k]),
                                {static_cast<float>(k % 3) * 0.7f - 0.7f, -static_cast<float>(k / 3) * 0.55f, 0});
        key.tag = "Button";
        // Keys stand at scale 100, the size their press animation returns them to.
        key.transform().SetLocalScale({100, 100, 100});
        Box(key, {0.005f, 0.004f, 0.002f});
        key.AddComponent<BombButton>().id = ids[k];
    }
    game.defuseManager = RefOf(keypad);
    auto& ui = Child(area, "Timer").AddComponent<BombUIManager>();
    ui.timer = RefOf(Text(area, "TimerText", {0, 1.2f, kBoardZ}));
    game.uiManager = RefOf(ui);
}

void RegisterScene() { engine::SceneRegistry::Register(kSceneName, BuildScene); }

}  // namespace BombDefuseLevel
