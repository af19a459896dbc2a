/*
 * Builds the scanner scene in code and registers that builder under the scene's name. Build loads
 * the levels, then creates passengers, bags, x-ray pictures, UI, band and level manager, and puts
 * the game manager on the root. Objects are handed to later ones as they appear, while links back
 * to the level and game managers wait until both exist. Collecting the resetables comes last,
 * because it sees only what is already in the tree. Passengers, bags and pictures start hidden.
 */
#include "minigames/checkpoint/xraybaggage/XrayBaggageScene.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/anim/LookAtConstraint.h"
#include "engine/anim/Rig.h"
#include "engine/math/Color.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/resources/JsonResource.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggage.h"
#include "minigames/checkpoint/xraybaggage/XrayBaggageContent.h"
#include "minigames/shared/charselect/CrowdKit.h"

namespace XrayBaggage {

// A failed load gives an empty content instead of an error: the scene is still built, but the
// level manager then has no levels.
XrayBaggageContent XrayBaggageContent::Load() {
    return engine::LoadJsonResource<XrayBaggageContent>(kResource, "XrayBaggage").value_or(XrayBaggageContent{});
}

namespace XrayBaggageScene {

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
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::RectOf;
using MainSceneNew::Widgets::RefOf;
using CharacterSelect::CharacterSelector;
using CharacterSelect::CrowdKit::DressLook;
using CharacterSelect::CrowdKit::TeamMaterials;

// The camera keeps this position for the three views below; the band receives only their
// rotations. From the queue view to the screen view the pitch goes from 12.5 to 20 and the yaw
// from 0 to 60.
const Vector3 kCameraAt{9.5f, 2.6f, -15.5f};
const Vector3 kQueueView{12.5f, 0, 0};
const Vector3 kScreenView{20, 60, 0};
const Vector3 kExitView{15, 30, 0};

// One passenger: body and face animators, the right-hand rig with its hand and target, the look-at,
// and the renderers of his dressing kind.
void BuildPassenger(GameObject& parent, int32_t id, XrayBaggageCharacterManager& chars) {
    GameObject& body = Child(parent, fmt::format("Passenger_{}", id));
    // Each push_back in this function must land at position id. That holds only while Build passes
    // ids from 0 upwards without gaps and no list is skipped here.
    chars.characters.push_back(RefOf(body.transform()));
    chars.animators.push_back(RefOf(AddAnimator(body, "XrayBaggagePassenger.json")));
    auto& hands = body.AddComponent<BaggageCharacterController>();
    // Hand and target start at the same point, which is also the position of the carry pose in
    // BagPoses, so the arm has no distance to cover when a bag is first carried.
    hands.rightHand = RefOf(Child(body, "RightHand", {0.3f, 0.9f, 0.1f}).transform());
    hands.rightHandTarget = RefOf(Child(body, "RightHandTarget", {0.3f, 0.9f, 0.1f}).transform());
    chars.controllers.push_back(RefOf(hands));
    auto& rig = Child(body, "Rig").AddComponent<engine::Rig>();
    chars.rigs.push_back(RefOf(rig));
    // The face animator and the look-at sit on a separate head object, so they work on the head
    // while the body's animator moves the rest.
    GameObject& headObject = Child(body, "Head", {0, 1.6f, 0});
    chars.heads.push_back(RefOf(AddAnimator(headObject, "XrayBaggageFace.json")));
    chars.lookAts.push_back(RefOf(headObject.AddComponent<engine::LookAtConstraint>()));
    auto& dresser = body.AddComponent<CharacterSelector>();
    // The first test that holds wins, so the order must rise: 19 gives Default, 20 to 22 Football,
    // 23 to 25 Fan, and 26 and 27 fall through to Default again. Testing kLastFan first would make
    // fans of 0 to 25.
    dresser.type = id <= XrayBaggageLevelManager::kLastDefault      ? CharacterSelect::CharacterType::Default
                   : id <= XrayBaggageLevelManager::kLastFootballer ? CharacterSelect::CharacterType::Football
                   : id <= XrayBaggageLevelManager::kLastFan        ? CharacterSelect::CharacterType::Fan
                                                                    : CharacterSelect::CharacterType::Default;
    // Runs after type is set, so DressLook receives a dresser that already knows its kind.
    DressLook(body, dresser, 2);
    chars.selector.push_back(RefOf(dresser));
    // All 28 passengers are built but a level uses three, so each starts hidden and waits to be
    // opened.
    body.SetActive(false);
}

// How each bag hangs in the hand, is lifted and lies on the band.
std::vector<BaggagePosses> BagPoses() {
    // The array is sized by kBags. Raising kBags without adding a name leaves a null pointer here,
    // and assigning that to a std::string is undefined behaviour; one name too many does not
    // compile.
    const char* names[XrayBaggageContent::kBags] = {"Suitcase", "Backpack", "Duffel", "Briefcase", "Trolley", "Handbag"};
    std::vector<BaggagePosses> poses;
    for (int i = 0; i < XrayBaggageContent::kBags; ++i) {
        BaggagePosses p;
        p.name = names[i];
        // Readers pick these by position, not by name, so carry must stay first. The lift raises
        // the hand from 0.9 to 1.2, brings it forward from 0.1 to 0.5 and tilts it by -30 about x.
        p.rigPos = {{"carry", {0.3f, 0.9f, 0.1f}, {0, 0, -10}}, {"lift", {0.45f, 1.2f, 0.5f}, {-30, 0, -10}}};
        // Each bag hangs 0.03 lower than the one before: -0.25 for bag 0, -0.40 for bag 5.
        p.startPos = {0, -0.25f - 0.03f * float(i), 0};
        p.startRot = {0, 90, 0};
        // Even bags keep the 90 degrees of startRot on the band, odd ones end at 0: bag 2 gets 90,
        // bag 3 gets 0.
        p.targetRot = {0, i % 2 ? 0.0f : 90.0f, 0};
        poses.push_back(std::move(p));
    }
    return poses;
}

// Makes an element without an image that serves only as a position to move to. The result of
// RectOf is dereferenced unchecked, so this relies on CreateElement giving the object a
// RectTransform.
engine::Ref<engine::RectTransform> Point(GameObject& parent, const std::string& name, engine::Vector2 at) {
    GameObject& go = UIBuilder::CreateElement(parent, name, {10, 10}, at);
    return RefOf(*RectOf(go));
}

}  // namespace

void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    const XrayBaggageContent content = XrayBaggageContent::Load();

    GameObject& camObject = Child(root, "LevelCamera", kCameraAt);
    camObject.tag = "MainCamera";
    // Equal to the band's first camera target, so the queue view needs no turn at the start.
    camObject.transform().SetEulerAngles(kQueueView);
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(60.0f);

    // The registries come before the sequencer: its reset shows what theirs hide.
    GameObject& charsObject = Child(root, "Passengers");
    auto& chars = charsObject.AddComponent<XrayBaggageCharacterManager>();
    for (int32_t id = 0; id < XrayBaggageContent::kCharacters; ++id) BuildPassenger(charsObject, id, chars);

    // The parent has the height and depth of the band points, y 0.9 and z -11.5, so a bag at local
    // zero already lies on the line it travels.
    GameObject& bagsObject = Child(root, "Baggages", {9.5f, 0.9f, -11.5f});
    auto& bags = bagsObject.AddComponent<XrayBaggageManager>();
    for (int i = 0; i < XrayBaggageContent::kBags; ++i) {
        GameObject& bag = Child(bagsObject, fmt::format("Bag_{}", i));
        bag.AddComponent<engine::MeshRenderer>();
        bags.baggages.push_back(RefOf(bag.transform()));
        bag.SetActive(false);
    }

    // The screen and its UI.
    GameObject& canvas = UIBuilder::CreateCanvas("XrayBaggageUI", 20, &scene).gameObject();
    GameObject& screen = UIBuilder::CreateElement(canvas, "Screen", {900, 700}, {0, 250});
    auto& screenImage = screen.AddComponent<engine::Image>();
    screenImage.sprite = "xray_screen";
    GameObject& frames = UIBuilder::CreateElement(screen, "XrayFrames", {900, 700}, {0, 0});
    // Standing under root is what lets the search at the end of Build find this manager; the
    // canvas is not created as a child of root. The UI manager is placed the same way.
    GameObject& xrayObject = Child(root, "Xray");
    auto& xray = xrayObject.AddComponent<XrayManager>();
    for (int i = 0; i < XrayBaggageContent::kXrayPictures; ++i) {
        // Sprite number, list position and baggageUIIndex are one and the same value, from
        // xray_bag_0 to xray_bag_26.
        engine::Image& picture = AddImage(frames, fmt::format("Xray_{}", i), fmt::format("xray_bag_{}", i), {600, 450}, {0, 0});
        xray.xrayFrames.push_back(RefOf(*RectOf(picture.gameObject())));
        picture.gameObject().SetActive(false);
    }
    GameObject& scan = UIBuilder::CreateElement(screen, "ScanLine", {700, 8}, {0, 0});
    scan.AddComponent<engine::Image>().sprite = "xray_scan_line";
    engine::UIText& names = AddText(canvas, "ObjectsName", {900, 300}, {0, -250});

    GameObject& quota = UIBuilder::CreateElement(canvas, "Quota", {600, 120}, {0, 800});
    engine::UIText& quotaTitle = AddText(quota, "Title", {600, 60}, {0, 60});
    GameObject& uiObject = Child(root, "UI");
    auto& ui = uiObject.AddComponent<XrayUIManager>();
    // The dots lie at x -120, 0 and 120, left to right in step order.
    for (int i = 0; i < 3; ++i) ui.quataImages.push_back(RefOf(AddImage(quota, fmt::format("Dot_{}", i), "quota_next", {60, 60}, {-120.0f + 120.0f * float(i), 0})));
    ui.screenImage = RefOf(screenImage);
    ui.objectsName = RefOf(names);
    ui.dailyQuata = RefOf(quotaTitle);

    GameObject& arrest = Panel(canvas, "ArrestPanel", {1000, 200}, {0, -760});
    engine::Button& arrestButton = AddButton(arrest, "ArrestButton", {420, 150}, {-240, 0});
    engine::Button& letGoButton = AddButton(arrest, "LetGoButton", {420, 150}, {240, 0});
    engine::Ref<XrayUIManager> u(&ui);
    // The listener holds a Ref by value, not the local reference, since it is called long after
    // Build returns. The test drops a click that arrives once the UI manager is gone.
    arrestButton.onClick.AddPersistentListener([u] {
        if (u) u->ArrestButtonEvent();
    });
    letGoButton.onClick.AddPersistentListener([u] {
        if (u) u->LetGoButtonEvent();
    });
    ui.arrestPanel = RefOf(arrest);
    ui.arrestText = RefOf(LabelOf(arrestButton));
    ui.letgoText = RefOf(LabelOf(letGoButton));

    GameObject& done = Panel(canvas, "DailyQuotaPanel", {800, 300}, {0, 0});
    ui.dailyQuataComplete = RefOf(AddText(done, "Text", {800, 300}, {0, 0}));
    ui.dailyQuataPanel = RefOf(done);

    // The band, the scanner officer and the takedown officer.
    GameObject& bandObject = Child(root, "Band");
    auto& band = bandObject.AddComponent<BandController>();
    band.cam = RefOf(camObject.transform());
    band.camTargetRots[0] = kQueueView;
    band.camTargetRots[1] = kScreenView;
    band.camTargetRots[2] = kExitView;
    // The points differ only in x, 1.5 apart, so the bag slides in a straight line. The middle one
    // shares x 10.5 with the alert light.
    const Vector3 bandAt[3] = {{9.0f, 0.9f, -11.5f}, {10.5f, 0.9f, -11.5f}, {12.0f, 0.9f, -11.5f}};
    const char* bandNames[3] = {"BandEntry", "BandScanner", "BandExit"};
    for (int i = 0; i < 3; ++i) band.bandPosses[i] = RefOf(Child(bandObject, bandNames[i], bandAt[i]).transform());
    // Positions count from the centre of the 900 wide screen, whose edges are at -450 and 450. A
    // 600 wide picture at -900 spans -1200 to -600 and is wholly outside on the left; at 900 it is
    // wholly outside on the right.
    band.xrayPosses[0] = Point(screen, "XrayStart", {-900, 0});
    band.xrayPosses[1] = Point(screen, "XrayShown", {0, 0});
    band.xrayPosses[2] = Point(screen, "XrayGone", {900, 0});
    band.scanUI = RefOf(*RectOf(scan));
    GameObject& alert = Child(bandObject, "AlertLight", {10.5f, 2.2f, -11.0f});
    band.alert = RefOf(AddAnimator(alert, "XrayBaggageAlert.json"));
    GameObject& scanner = Child(bandObject, "ScannerOfficer", {11.2f, 0, -10.6f});
    auto& policeRig = Child(scanner, "Rig").AddComponent<engine::Rig>();
    band.police = RefOf(policeRig);
    band.policeLook = RefOf(Child(scanner, "Head", {0, 1.6f, 0}).AddComponent<engine::LookAtConstraint>());
    GameObject& officer = Child(bandObject, "TakedownOfficer");
    band.policeAnim = RefOf(AddAnimator(officer, "XrayBaggageOfficer.json"));
    // Only the takedown officer starts hidden. The band holds his animator, but his object must be
    // activated before an animation can be seen.
    officer.SetActive(false);
    // Both line points share z -12.5, so the walk from x 13 to x 18 is straight and begins beyond
    // the band's exit at x 12.
    band.charLineEnd = RefOf(Child(bandObject, "LineEnd", {13.0f, 0, -12.5f}).transform());
    band.charLineExit = RefOf(Child(bandObject, "LineExit", {18.0f, 0, -12.5f}).transform());
    band.charManager = RefOf(chars);
    band.baggageManager = RefOf(bags);
    band.uiManager = u;
    band.xrayManager = RefOf(xray);

    GameObject& levelObject = Child(root, "LevelManager");
    auto& level = levelObject.AddComponent<XrayBaggageLevelManager>();
    // Copies the data, because content is local to Build and the manager needs its levels
    // afterwards.
    level.levels = content.levels;
    level.lvlMats = TeamMaterials();
    level.baggagesPosses = BagPoses();
    // The places run away from the band entry at x 9.0: 8.6, 7.4 and 6.2, so place 0 is the head
    // of the queue.
    for (int i = 0; i < 3; ++i)
        level.startPoses.push_back(RefOf(Child(levelObject, fmt::format("Place_{}", i), {8.6f - 1.2f * float(i), 0, -12.2f}).transform()));
    level.characterManager = RefOf(chars);
    level.baggageManager = RefOf(bags);
    level.xrayManager = RefOf(xray);
    level.uiManager = u;
    level.controller = RefOf(band);

    // Sits on the root itself, so levelObj returns the object that holds the passengers, band and
    // managers.
    auto& game = root.AddComponent<XrayBaggageGameManager>();
    game.controller = RefOf(band);
    game.levelManager = RefOf(level);
    game.uiManager = u;
    game.levelCamera = RefOf(camera);
    // The scanner officer's rig is reachable in two ways, as the band's police and through this
    // group, so a change made through one shows in the other.
    RigGroup officerRigs;
    officerRigs.rig.push_back(RefOf(policeRig));
    game.rigs.push_back(std::move(officerRigs));
    // These links close the circle between the managers and can be set only now, since neither the
    // level nor the game manager existed when the band and the UI were made.
    level.gameManager = RefOf(game);
    band.gameManager = RefOf(game);
    band.levelManager = RefOf(level);
    ui.gameManager = RefOf(game);
    ui.levelManager = RefOf(level);
    // Must stay last, as a component added afterwards would never be reset. The list follows the
    // order of root's children: passengers, bags, pictures, UI, band, level manager. Passing true
    // includes inactive objects.
    game.resetables = root.GetComponentsInChildren<TolviHelper::IResetable>(true);
}

// Only stores the builder under its name; nothing is created until the registry calls Build with a
// scene.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace XrayBaggageScene
}  // namespace XrayBaggage
