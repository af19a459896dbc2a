/*
 * Builds the tribune scene wholly in code. Register hands Build to the scene registry, and Build
 * creates the root, the stand, the camera, the input object and the canvas, then wires them into
 * the cleanup controller by reference. That controller is the hub: it holds the level data, the
 * spawner, the camera, the input handler and the interface parts that change. Build itself makes
 * no fan; it gives MakeFan to the spawner as a function. The fan layer number links MakeFan, which
 * puts it on the collider's object, with Build, which names it.
 */
#include "minigames/stadium/tribune/TribuneScene.h"

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/LayerMask.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/stadium/tribune/TribuneCleanupController.h"
#include "minigames/stadium/tribune/TribuneCrowdSpawner.h"
#include "minigames/stadium/tribune/TribuneFan.h"
#include "minigames/stadium/tribune/TribuneInputHandler.h"
#include "minigames/stadium/tribune/TribuneLevelData.h"

namespace TribuneScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;

// Next to the 0.5 spacing set in Build, a box 0.44 wide leaves a gap of 0.06 between neighbours,
// so widening it past 0.5 would let two seats' colliders overlap.
const Vector3 kSeatSize{0.44f, 0.38f, 0.44f};

// Each call makes a new material, so recolouring one jersey cannot tint another combo.
std::shared_ptr<engine::Material> Cloth(const char* name, engine::Color colour) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    material->SetColor(colour);
    return material;
}

// The two sides differ in shorts as well as jersey: white for the home side, black for the rival.
// The flag takes the home colour, so it matches the normal fans and not the intruders.
std::shared_ptr<TribuneJerseyCombo> Combo(const char* home, engine::Color homeColour, const char* rival,
                                          engine::Color rivalColour, int32_t bannerId, const char* banner,
                                          const char* flagSprite) {
    auto combo = std::make_shared<TribuneJerseyCombo>();
    combo->normalJerseyMaterial = Cloth(home, homeColour);
    // The joined string is a temporary that lives until the end of this statement, so its pointer
    // is valid for the whole Cloth call.
    combo->normalShortsMaterial = Cloth((std::string(home) + "_Shorts").c_str(), engine::Color::white);
    combo->intruderJerseyMaterial = Cloth(rival, rivalColour);
    combo->intruderShortsMaterial = Cloth((std::string(rival) + "_Shorts").c_str(), engine::Color::black);
    combo->sectionBannerLocId = bannerId;
    combo->sectionBannerText = banner;
    combo->flagColor = homeColour;
    combo->flagSprite = flagSprite;
    return combo;
}

// A supporter in a seat: his collider on the fan layer, three renderers that wear the jersey.
TribuneFan& MakeFan(GameObject& parent) {
    GameObject& go = Child(parent, "Fan");
    // The layer goes on the object that carries the collider; the three child parts are not given
    // it here.
    go.layer = kFanLayer;
    auto& box = go.AddComponent<engine::BoxCollider>();
    box.SetSize(kSeatSize);
    auto& fan = go.AddComponent<TribuneFan>();
    // The list order is torso, left sleeve, right sleeve, so code that picks renderers by index
    // depends on it.
    for (const char* part : {"Torso", "LeftSleeve", "RightSleeve"})
        fan.skinnedRenderers.push_back(RefOf(Child(go, part).AddComponent<engine::SkinnedMeshRenderer>()));
    fan.animator = RefOf(AddAnimator(go, "TribuneFan.json"));
    return fan;
}

}  // namespace

// Builds a fresh asset per call, so a change made to one result does not reach the next. The grid
// of 12 by 12 makes 144 seats.
std::shared_ptr<TribuneLevelData> LevelAsset() {
    auto data = std::make_shared<TribuneLevelData>();
    data->rows = 12;
    data->cols = 12;
    // The banner ids 6401 and 6402 run right up to kHintTextId, 6403, so a third combo cannot
    // simply take the next number.
    data->availableCombos = {
        Combo("Jersey_Blue", {0.15f, 0.3f, 0.85f}, "Jersey_Red", {0.85f, 0.12f, 0.12f}, 6401, "NORTH STAND", "flag_blue"),
        Combo("Jersey_Yellow", {0.95f, 0.8f, 0.1f}, "Jersey_Green", {0.1f, 0.6f, 0.25f}, 6402, "SOUTH STAND", "flag_yellow"),
    };
    data->subLevels = {{10, 60.0f}, {12, 50.0f}};
    return data;
}

void Build(engine::Scene& scene) {
    // The seats' layer, which the taps' ray reads.
    engine::LayerMask::SetLayerName(kFanLayer, kFanLayerName);
    GameObject& root = scene.CreateGameObject(kSceneName);
    auto& controller = root.AddComponent<TribuneCleanupController>();
    controller.levelData = LevelAsset();

    GameObject& stand = Child(root, "Stand");
    auto& spawner = stand.AddComponent<TribuneCrowdSpawner>();
    // The function itself is stored, not a finished fan: a caller passes the parent and gets back
    // a fan with collider, renderers and animator already in place.
    spawner.fanPrefab = MakeFan;
    spawner.spacingX = 0.5f;
    spawner.spacingZ = 0.5f;
    spawner.rowYRise = 0.3f;
    controller.crowdSpawner = RefOf(spawner);

    // In front of the stand and above it, looking down its rows.
    GameObject& camObject = Child(root, "StandCamera", {0, 6.6f, -13.5f});
    camObject.tag = "MainCamera";
    // From 6.6 up, a pitch of 22 degrees meets height 0 about 16.3 ahead, near z = 2.8, so moving
    // the camera or changing the angle shifts the centre of the view.
    camObject.transform().SetLocalEulerAngles({22, 0, 0});
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50.0f);
    controller.mainCam = RefOf(camera);

    GameObject& inputObject = Child(root, "StandInput");
    auto& input = inputObject.AddComponent<TribuneInputHandler>();
    // The controller and the input handler share this one camera, so taps are judged from the view
    // the player sees.
    input.levelCamera = RefOf(camera);
    controller.inputHandler = RefOf(input);

    // The canvas is made from the scene and not as a child of the root, so the controller reaches
    // its texts only through the references set below.
    GameObject& canvas = UIBuilder::CreateCanvas("TribuneUI", 20, &scene).gameObject();
    controller.timerText = RefOf(AddText(canvas, "Timer", {300, 120}, {0, 840}));
    GameObject& count = UIBuilder::CreateElement(canvas, "Caught", {300, 100}, {380, 840});
    // Two texts 120 wide, centred at -60 and 60, meet in the middle and fill 240 of the element's
    // 300.
    controller.caughtText = RefOf(AddText(count, "Count", {120, 100}, {-60, 0}));
    controller.caughtTotalText = RefOf(AddText(count, "Total", {120, 100}, {60, 0}));
    GameObject& banner = UIBuilder::CreateElement(canvas, "Banner", {700, 110}, {0, 700});
    controller.flagImage = RefOf(AddImage(banner, "Flag", "flag_blue", {90, 60}, {-300, 0}));
    controller.sectionBannerText = RefOf(AddText(banner, "Text", {560, 100}, {40, 0}));
    // The hint is the one text not handed to the controller, so its wording is settled here.
    ShowTextId(AddText(canvas, "Hint", {900, 120}, {0, -820}), kHintTextId, "Tap the fans in the rival jersey!");
}

// Only stores Build under kSceneName, the same name that Build gives the root object.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace TribuneScene
