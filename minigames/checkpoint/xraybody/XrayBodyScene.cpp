/*
 * Builds the body cabin level in code and registers the builder under the scene's name. Build
 * creates the root with the controller, camera, men manager, UI component and fight counter, links
 * them to one another, and passes them on through one Built record. Four helpers then add the
 * queue, the cabin, the canvas and the fight tools. Their order matters: the canvas step links to
 * the frisk hands made by the cabin step, and the tools step needs the canvas and extends a list
 * that the canvas step assigns.
 */
#include "minigames/checkpoint/xraybody/XrayBodyScene.h"

#include <memory>
#include <string>

#include <fmt/format.h>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/currency/LevelRVButtonGoldChangeValue.h"
#include "flow/currency/MoneyRVChanger.h"
#include "minigames/checkpoint/XrayKabinCollider.h"
#include "minigames/checkpoint/XrayKabinController.h"
#include "minigames/checkpoint/XrayKabinMenManager.h"
#include "minigames/checkpoint/XrayKabinRayEvent.h"
#include "minigames/checkpoint/XrayKabinUI.h"
#include "minigames/checkpoint/XrayKabinWanted.h"
#include "minigames/checkpoint/xraybody/XrayBodyContent.h"
#include "minigames/shared/fightkit/BatonManager.h"
#include "minigames/shared/fightkit/FightKitScene.h"
#include "minigames/shared/fightkit/MenEvent.h"
#include "minigames/shared/fightkit/PepperGasManager.h"
#include "minigames/shared/fightkit/ResisterHitManager.h"
#include "minigames/shared/fightkit/TazerManager.h"
#include "minigames/shared/handsearch/HandSearchUI.h"
#include "minigames/shared/handsearch/SearchHandsScene.h"
#include "minigames/shared/handsearch/XrayKabinHandSearch.h"
#include "minigames/traffic/streetcop/BodySearchAnimEventController.h"

namespace XrayBody::XrayBodyScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using engine::Vector3;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::Panel;
using MainSceneNew::Widgets::RefOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

// Text ids for the button labels and the knife hint; each use also passes an English fallback.
constexpr int32_t kTextSearch = 3004;
constexpr int32_t kTextArrest = 3006;
constexpr int32_t kTextRelease = 6350;
constexpr int32_t kTextBaton = 3308;
constexpr int32_t kTextTaser = 3309;
constexpr int32_t kTextPepper = 5144;
constexpr int32_t kTextKnifeHint = 6718;

constexpr float kFirstLine = -2.0f;
constexpr float kLineSpacing = 1.2f;
// The z of the cabin spot. The camera poses and exit points in Build are offsets from it, so
// moving the cabin moves them too.
constexpr float kCabinCenter = 1.5f;

// Plain pointers to objects made during Build, used only while it runs. The canvas stays null
// until BuildUI sets it, and the other pointers are filled before the first helper is called.
struct Built {
    XrayKabinController* controller = nullptr;
    XrayKabinMenManager* men = nullptr;
    XrayKabinUI* ui = nullptr;
    engine::Camera* camera = nullptr;
    ResisterHitManager* counter = nullptr;
    GameObject* canvas = nullptr;
};

// Makes one hidden man per entry of Men(). The kelepces and menAnimators lists grow together, so
// the same index in both means the same man.
void BuildMen(GameObject& root, Built& b) {
    GameObject& queue = Child(root, "Queue");
    const auto& men = Men();
    for (size_t m = 0; m < men.size(); ++m) {
        GameObject& manRoot = Child(queue, fmt::format("{}", men[m].name));
        // The handcuffs sit beside the man's body, under the root that walks him away.
        GameObject& cuffs = Child(manRoot, "Kelepce", {0, 1.0f, 0.25f});
        cuffs.SetActive(false);
        b.ui->kelepces.push_back(RefOf(cuffs));
        GameObject& body = Child(manRoot, "Body");
        auto& animator = AddAnimator(body, "XrayKabinMan.json");
        // His body: what a finger on him touches in a fight.
        auto& torso = body.AddComponent<engine::BoxCollider>();
        // A height of 1.7 around a centre at 0.85 makes the box reach from the floor to 1.7.
        torso.SetSize({0.6f, 1.7f, 0.4f});
        torso.SetCenter({0, 0.85f, 0});
        // The event component sits on the same object as the collider and points to the shared
        // counter, so all the men report to one fight.
        body.AddComponent<MenEvent>().hitManager = engine::Ref<ResisterHitManager>(b.counter);
        // Only wanted men carry this component, so its presence tells them from the others.
        if (men[m].wanted) body.AddComponent<XrayKabinWanted>().wantedPerson = men[m].wantedPerson;
        // Hiding the root hides the cuffs and the body with it.
        manRoot.SetActive(false);
        b.men->menAnimators.push_back(RefOf(animator));
    }
}

// Fills the men manager's references to the ray, hit zones and hands, and the controller's item
// set. The ray, zones, item models and hands all start inactive.
void BuildCabin(GameObject& root, Built& b) {
    XrayKabinMenManager& men = *b.men;
    // Everything the frisk meets lies in the cabin spot's space: the hands, the hit zones, the
    // revealed items.
    GameObject& spot = Child(root, "CabinSpot", {0, 0, kCabinCenter});

    GameObject& ray = Child(spot, "Ray", {0, 1.0f, 0});
    AddAnimator(ray, "XrayKabinRay.json");
    // The event component shares the animator's object and leads back to the men manager.
    ray.AddComponent<XrayKabinRayEvent>().menManager = RefOf(men);
    ray.SetActive(false);
    men.ray = RefOf(ray);

    // Zones are added in slot order, so itemColliders[i] lies at ZonePlace(i), the place Stages()
    // gives to item i.
    for (size_t i = 0; i < kSlots; ++i) {
        GameObject& zone = Child(spot, fmt::format("HitZone_{}", i), ZonePlace(i));
        zone.tag = XrayKabinCollider::kTag;
        auto& sphere = zone.AddComponent<engine::SphereCollider>();
        // As a trigger the sphere reports overlaps without pushing anything.
        sphere.SetIsTrigger(true);
        // The zones' centres lie 0.5 from the starting point of the hands, so a radius of 0.15
        // leaves a gap of 0.35 and the hands do not start inside a zone.
        sphere.SetRadius(0.15f);
        men.itemColliders.push_back(RefOf(zone.AddComponent<XrayKabinCollider>()));
        zone.SetActive(false);
    }

    GameObject& found = Child(spot, "FoundItems");
    for (const CatalogueEntry& entry : Catalogue()) {
        XrayKabinController::Item item;
        item.name = entry.name;
        item.realName = entry.name;
        item.localID = entry.textId;
        item.itemType = entry.kind;
        item.isHarmful = entry.harmful;
        // The picture name is derived from the kind, so a new catalogue kind also needs a sprite
        // named "xray_item_" plus its ToString text.
        item.sprite = fmt::format("xray_item_{}", ToString(entry.kind));
        item.defaultScale = entry.scale;
        GameObject& model = Child(found, ToString(entry.kind));
        model.SetActive(false);
        // The set follows catalogue order. Each model object is created empty and hidden, and the
        // item keeps a reference to it.
        item.obj3D = RefOf(model);
        b.controller->itemSet.push_back(item);
    }

    GameObject& handsObject = Child(spot, "Eller", HandsStart());
    auto& hands = handsObject.AddComponent<HandSearch::XrayKabinHandSearch>();
    HandSearch::BuildSearchHands(handsObject, hands, "SearchHands.json", 0.1f, -0.8f, 0.8f, -0.8f, 0.4f);
    // Each pat of the hands' animation sounds and buzzes.
    handsObject.AddComponent<BodySearchAnimEventController>();
    hands.menManager = RefOf(men);
    handsObject.SetActive(false);
    // This must be set before BuildUI runs, which links the fill bar through it.
    men.ellerSearch = RefOf(hands);
    men.eller = RefOf(handsObject);
}

// Adds the baton, taser and pepper spray and joins them to the UI and the counter. The tools are
// appended to AllArrestStuffs, so BuildUI must already have assigned that list; run the other way
// round, its assignment would drop them.
void BuildFightKit(engine::Scene& scene, Built& b) {
    GameObject& canvas = *b.canvas;
    XrayKabinUI& ui = *b.ui;
    engine::Camera& camera = *b.camera;
    GameObject& kit = scene.CreateGameObject("FightKit");

    GameObject& frame = FightKitScene::RedFrame(canvas);
    b.counter->hitRedPanel = frame;
    b.counter->camTra = camera.transform();

    BatonManager& baton = FightKitScene::BatonTool(kit, canvas, camera, *b.counter);
    baton.kabinUI = RefOf(ui);
    TazerManager& tazer = FightKitScene::TazerTool(kit, canvas, camera, *b.counter);
    tazer.kabinUI = RefOf(ui);

    // The pepper spray is put together here piece by piece, while the baton and taser come from
    // the shared kit builders. It needs the same links to the camera, counter and UI.
    GameObject& pepperTool = kit.CreateChild("PepperTool");
    auto& pepper = pepperTool.AddComponent<PepperGasManager>();
    pepper.camTra = camera.transform();
    pepper.hitManager = engine::Ref<ResisterHitManager>(b.counter);
    pepper.kabinUI = RefOf(ui);
    GameObject& can = Child(pepperTool, "Spray", {-6.6f, 1.0f, -6.6f});
    pepper.sprayTra = RefOf(can.transform());
    auto& spray = can.AddComponent<engine::ParticleSystem>();
    pepper.sprayEffect = RefOf(spray);
    pepperTool.SetActive(false);

    // A new cabin starts with every tool put away.
    ui.AllArrestStuffs.insert(ui.AllArrestStuffs.end(), {RefOf(baton.gameObject()), RefOf(tazer.gameObject()), RefOf(pepperTool)});
    ui.batonManager = RefOf(baton);
    ui.tazerManager = RefOf(tazer);
    ui.pepperGasManager = RefOf(pepper);
}

// Gives the decision and tool buttons one size. Neighbours placed 330 apart with a width of 300
// keep a gap of 30.
engine::Button& ToolButton(GameObject& parent, const char* name, engine::Vector2 at, int32_t text, const char* fallback) {
    return TextButton(parent, name, {300, 150}, at, text, fallback);
}

// The taser's and the pepper spray's badge, lock and price.
void PricedTool(GameObject& canvas, engine::Button& button, LevelRVButtonGoldChangeValue row, engine::Ref<GameObject>& video,
                engine::Ref<GameObject>& lock, engine::Ref<engine::UIText>& level, engine::Ref<MoneyRVChanger>& price,
                std::shared_ptr<engine::Material>& mat) {
    // The reference parameters are fields of XrayKabinUI that this function fills, so the taser
    // and the pepper spray share one layout.
    GameObject& b = button.gameObject();
    // The badge holds the video marker and the price the changer switches between; hiding it for a
    // tool free today hides both, whatever the changer shows inside.
    GameObject& badgeHolder = UIBuilder::CreateElement(b, "Badge", {300, 150}, {0, 0});
    GameObject& badge = AddImage(badgeHolder, "Video", "rewarded_video", {60, 60}, {120, 50}).gameObject();
    // The UI gets the outer holder, while the price changer below gets only the inner marker.
    // Swapping the two would let hiding the marker take the price away with it.
    video = RefOf(badgeHolder);
    GameObject& lockObj = Panel(b, "Lock", {300, 150}, {0, 0});
    AddImage(lockObj, "Icon", "lock", {60, 60}, {0, 20});
    level = RefOf(AddText(lockObj, "Level", {200, 60}, {0, -40}));
    lock = RefOf(lockObj);
    // The price hangs under the badge holder and not under the button, so it disappears together
    // with the badge.
    GameObject& holder = UIBuilder::CreateElement(badgeHolder, "Price", {160, 60}, {0, -60});
    auto& changer = holder.AddComponent<MoneyRVChanger>();
    changer.rvChangeValue = row;
    changer.rVObject = RefOf(badge);
    GameObject& gold = Panel(holder, "Gold", {160, 60}, {0, 0}, true);
    changer.goldHolder = RefOf(gold);
    changer.goldText = RefOf(AddText(gold, "Amount", {160, 60}, {0, 0}));
    price = RefOf(changer);
    // Each call makes its own material, so a change to one tool's material leaves the other tool's
    // alone.
    mat = std::make_shared<engine::Material>("UI/Grayscale");
    (void)canvas;
}

// Creates the canvas with its panels, stores the references the UI component and the men manager
// need, and connects the buttons. BuildCabin must have run first, because the last step links the
// hands to the fill bar.
void BuildUI(engine::Scene& scene, Built& b) {
    XrayKabinUI& ui = *b.ui;
    GameObject& canvas = UIBuilder::CreateCanvas("XrayKabinUI", 20, &scene).gameObject();
    b.canvas = &canvas;
    engine::Ref<XrayKabinUI> u(&ui);
    // The listener outlives this function, so it captures the reference and the handler by value.
    // The check makes a click do nothing once the UI component is gone.
    auto wire = [u](engine::Button& button, void (XrayKabinUI::*handler)()) {
        button.onClick.AddPersistentListener([u, handler] {
            if (u) ((*u).*handler)();
        });
    };

    // The tablet: one picture slot per item the cabin shows.
    GameObject& tablet = Panel(canvas, "Tablet", {760, 300}, {0, 500});
    AddImage(tablet, "Screen", "xray_tablet", {760, 300}, {0, 0});
    for (size_t i = 0; i < kSlots; ++i) {
        // The slots stand at x -220, 0 and 220 and start hidden with no picture. tabletItemImgs
        // keeps them in slot order.
        engine::Image& slot = AddImage(tablet, fmt::format("Item_{}", i), "", {180, 180}, {-220.0f + 220.0f * i, 0});
        slot.gameObject().SetActive(false);
        b.men->tabletItemImgs.push_back(RefOf(slot));
    }
    b.men->rayTablet = RefOf(tablet);

    GameObject& first = Panel(canvas, "Decisions", {1000, 200}, {0, -700});
    engine::Button& search = ToolButton(first, "SearchButton", {-330, 0}, kTextSearch, "SEARCH");
    wire(search, &XrayKabinUI::OnSearchButtonClick);
    // Takes the image on the button's own object as the background; the search icon added below is
    // a separate child.
    ui.searchBackImg = engine::Ref<engine::Image>(search.gameObject().GetComponent<engine::Image>());
    ui.searchTxt = RefOf(MainSceneNew::Widgets::LabelOf(search));
    ui.searchIconImg = RefOf(AddImage(search.gameObject(), "Icon", "search_icon", {60, 60}, {-110, 0}));
    wire(ToolButton(first, "ReleaseButton", {0, 0}, kTextRelease, "RELEASE"), &XrayKabinUI::OnReleaseButtonClick);
    wire(ToolButton(first, "ArrestButton", {330, 0}, kTextArrest, "ARREST"), &XrayKabinUI::OnArrestButtonClick);
    ui.ilkKararBtns = RefOf(first);

    GameObject& analysis = Panel(canvas, "AnalysisPanel", {900, 900}, {0, 0});
    // Rows stand at y 300, 100 and -100. Each adds one entry to the three foundItem lists, so
    // index r reaches the background, picture and name of the same row.
    for (size_t r = 0; r < kSlots; ++r) {
        GameObject& row = UIBuilder::CreateElement(analysis, fmt::format("Row_{}", r), {800, 180}, {0, 300.0f - 200.0f * r});
        engine::Image& back = AddImage(row, "Back", "harmless_back", {800, 180}, {0, 0});
        engine::Image& picture = AddImage(row, "Picture", "", {160, 160}, {-300, 0});
        engine::UIText& name = AddText(row, "Name", {520, 160}, {100, 0});
        ui.foundItemBackImgs.push_back(RefOf(back));
        ui.foundItemImgs.push_back(RefOf(picture));
        ui.foundItemTxts.push_back(RefOf(name));
        // Rows start hidden one by one, so the panel can show fewer than three finds.
        row.SetActive(false);
    }
    // These buttons call the same handlers as the pair on the first panel, so a release or an
    // arrest takes one path whether or not the man was searched.
    wire(ToolButton(analysis, "ReleaseButton", {-170, -360}, kTextRelease, "RELEASE"), &XrayKabinUI::OnReleaseButtonClick);
    wire(ToolButton(analysis, "ArrestButton", {170, -360}, kTextArrest, "ARREST"), &XrayKabinUI::OnArrestButtonClick);
    ui.endGamePanel = RefOf(analysis);

    GameObject& knife = Panel(canvas, "SuspectTutorial", {800, 140}, {0, -500});
    ShowTextId(AddText(knife, "Text", {800, 140}, {0, 0}), kTextKnifeHint, "He pulled a knife! Pick a tool!");
    ui.suspectTutorial = RefOf(knife);

    GameObject& tools = Panel(canvas, "SuspectButtons", {1000, 200}, {0, -700});
    // The baton gets no PricedTool call, so it has no badge, lock or price.
    wire(ToolButton(tools, "BatonButton", {-330, 0}, kTextBaton, "BATON"), &XrayKabinUI::OnBatonClick);
    engine::Button& taser = ToolButton(tools, "TaserButton", {0, 0}, kTextTaser, "TASER");
    wire(taser, &XrayKabinUI::OnTazerGunClick);
    PricedTool(canvas, taser, LevelRVButtonGoldChangeValue::ARREST_TAZER, ui.tazerVideoObject, ui.tazerLockObj, ui.tazerLvlTxt,
               ui.tazerChanger, ui.tazerMat);
    engine::Button& pepper = ToolButton(tools, "PepperButton", {330, 0}, kTextPepper, "Pepper Spray");
    wire(pepper, &XrayKabinUI::OnPepperGasClick);
    PricedTool(canvas, pepper, LevelRVButtonGoldChangeValue::ARREST_PEPPER_SPRAY, ui.pepperVideoObject, ui.pepperLockObj,
               ui.pepperLvlTxt, ui.pepperChanger, ui.pepperMat);
    ui.suspectButtons = {RefOf(tools)};
    // This assignment replaces the whole list. BuildFightKit later appends the tool objects to it.
    ui.AllArrestStuffs = {RefOf(tools)};

    GameObject& surrender = Panel(canvas, "Surrender", {400, 400}, {0, 200});
    AddImage(surrender, "Icon", "surrender", {400, 400}, {0, 0});
    ui.surrenderObject = RefOf(surrender);

    // The component sits on an object of its own, so it stays active while the panel it controls
    // is hidden.
    auto& fill = canvas.CreateChild("SearchFillUI").AddComponent<HandSearch::HandSearchUI>();
    GameObject& fillPanel = UIBuilder::CreateElement(canvas, "SearchFill", {600, 60}, {0, -300});
    fill.panel = RefOf(fillPanel);
    fill.fillImage = RefOf(AddImage(fillPanel, "Fill", "fill_bar", {600, 60}, {0, 0}));
    fillPanel.SetActive(false);
    // Without the hands the bar is simply left unlinked, with no error.
    if (b.men->ellerSearch) b.men->ellerSearch->fillBarUI = RefOf(fill);
}

}  // namespace

// Creates the core components before calling any helper, because the helpers use the Built
// pointers without checking them.
void Build(engine::Scene& scene) {
    GameObject& root = scene.CreateGameObject(kSceneName);
    Built b;
    auto& controller = root.AddComponent<XrayKabinController>();
    controller.levelObject = RefOf(root);
    controller.stages = Stages();
    b.controller = &controller;

    // The camera stands at z 1.5 + 2.6 = 4.1, beyond the cabin, and the yaw of 180 turns it back
    // towards the spot.
    GameObject& camObject = Child(root, "LevelCamera", {0, 1.6f, kCabinCenter + 2.6f});
    camObject.tag = "MainCamera";
    camObject.transform().SetLocalEulerAngles({8, 180, 0});
    auto& camera = camObject.AddComponent<engine::Camera>();
    camera.SetFieldOfView(50.0f);
    controller.levelCam = RefOf(camera);
    b.camera = &camera;

    GameObject& menObject = Child(root, "MenManager");
    auto& men = menObject.AddComponent<XrayKabinMenManager>();
    b.men = &men;
    controller.menManager = RefOf(men);
    men.kabinController = RefOf(controller);
    men.camTra = RefOf(camObject.transform());
    // Repeats the pose LevelCamera starts with. Change both together to keep them equal.
    men.camRayPos = {0, 1.6f, kCabinCenter + 2.6f};
    men.camRayRot = {8, 180, 0};
    men.camResistPos = {0.8f, 1.5f, kCabinCenter + 1.8f};
    men.camResistRot = {5, 200, 0};
    // The two exits mirror each other at x 3 and -3, both at z 2.5.
    men.endGoPos = {3.0f, 0, kCabinCenter + 1.0f};
    men.endGoPosSol = {-3.0f, 0, kCabinCenter + 1.0f};
    men.distanceBtwLine = kLineSpacing;
    men.firstLinePos = kFirstLine;
    men.kabinCenterPos = kCabinCenter;

    GameObject& uiObject = Child(root, "UI");
    auto& ui = uiObject.AddComponent<XrayKabinUI>();
    b.ui = &ui;
    // The controller, men manager and UI each hold references to the other two, so all three must
    // exist before the links are complete.
    controller.kabinUI = RefOf(ui);
    men.kabinUI = RefOf(ui);
    ui.kabinController = RefOf(controller);
    ui.menManager = RefOf(men);
    ui.cam = RefOf(camera);

    GameObject& counterObject = Child(root, "KnifeCounter");
    auto& counter = counterObject.AddComponent<ResisterHitManager>();
    // A lost fight continued moves on to the next cabin.
    counter.isBorderCheck = false;
    // The counter starts inactive. The men and the fight tools can still refer to it.
    counterObject.SetActive(false);
    b.counter = &counter;

    BuildMen(root, b);
    BuildCabin(root, b);
    BuildUI(scene, b);
    BuildFightKit(scene, b);
}

// Passes the builder itself without calling it, so registering creates no objects.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace XrayBody::XrayBodyScene
