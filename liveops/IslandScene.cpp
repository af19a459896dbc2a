#include "liveops/IslandScene.h"

#include <memory>
#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "liveops/AreaController.h"
#include "liveops/EyaletManager.h"
#include "liveops/HitAreaButton.h"
#include "liveops/IslandController.h"
#include "liveops/IslandManager.h"
#include "liveops/SplashEffectPool.h"
#include "liveops/UIItemSender.h"

namespace IslandScene {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using IslandSpace::AreaController;
using IslandSpace::EyaletManager;
using IslandSpace::HitAreaButton;
using IslandSpace::IslandController;
using IslandSpace::IslandManager;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::LabelOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

// Above the main menu's canvas, below the narrator, the toasts and the transition.
constexpr int kCanvasOrder = 5;
constexpr int kAreas = 5;
constexpr int kBadgeIcons = 17;  // a flight of 0.66 s at one badge per 40 ms
constexpr int kRewardIcons = 3;
constexpr int kSplashes = 6;
constexpr int32_t kHoldHintId = 6250;
constexpr int32_t kStateMapId = 6251;
constexpr int32_t kBackdropTitleId = 6252;

struct IslandDef {
    const char* stateName;    // the state on the map
    int32_t stateNameId;      // its text id
    engine::Color ribbon;     // the ribbon's colour
    engine::Vector2 onMap;    // the state's place on the map
};
const IslandDef kIslands[] = {
    {"California", 7403, {0.95f, 0.55f, 0.20f}, {-300, -300}}, {"New York", 7404, {0.25f, 0.55f, 0.95f}, {300, 250}},
    {"Nevada", 7405, {0.90f, 0.80f, 0.25f}, {-250, 0}},        {"Florida", 7406, {0.30f, 0.80f, 0.45f}, {300, -350}},
    {"Texas", 7407, {0.80f, 0.25f, 0.25f}, {0, -150}},         {"Washington", 7408, {0.55f, 0.35f, 0.85f}, {-200, 350}},
};
constexpr int kIslandCount = static_cast<int>(std::size(kIslands));

// Where the areas of every island stand on it, their counters' side, and their building's fill
// range (the buildings' shader starts a little filled and tops out below its rim).
struct AreaDef {
    engine::Vector3 at;
    AreaController::BadgeAlign align;
    float barStart, barTotal;
};
const AreaDef kAreaDefs[kAreas] = {
    {{-1.2f, 0.0f, -0.6f}, AreaController::BadgeAlign::Left, 0.10f, 0.90f},
    {{1.2f, 0.0f, -0.6f}, AreaController::BadgeAlign::Right, 0.10f, 0.90f},
    {{-1.0f, 0.0f, 0.8f}, AreaController::BadgeAlign::Left, 0.05f, 0.95f},
    {{1.0f, 0.0f, 0.8f}, AreaController::BadgeAlign::Right, 0.05f, 0.95f},
    {{0.0f, 0.0f, 0.1f}, AreaController::BadgeAlign::Left, 0.00f, 1.00f},
};
constexpr int kDecorations[kAreas] = {2, 3, 2, 3, 4};
constexpr int kTiles = 2;

std::shared_ptr<engine::Material> Named(const std::string& name) {
    auto material = std::make_shared<engine::Material>();
    material->name = name;
    return material;
}

engine::MeshRenderer& Mesh(GameObject& go, const std::shared_ptr<engine::Material>& material) {
    auto& mesh = go.AddComponent<engine::MeshRenderer>();
    mesh.SetSharedMaterial(material);
    return mesh;
}

// One area by the hierarchy the island reads: 0 the building root (animator) over the building
// (mesh), 1 the decorations, 2 the ground tiles, 3 the right and 4 the left badge anchor.
void AddArea(GameObject& island, int islandIndex, int a) {
    const AreaDef& def = kAreaDefs[a];
    const std::string prefix = "island" + std::to_string(islandIndex) + "_area" + std::to_string(a);
    GameObject& go = Child(island, "Area" + std::to_string(a), def.at);
    auto& area = go.AddComponent<AreaController>();
    area.align = def.align;
    area.barStartAmount = def.barStart;
    area.totalBarAmount = def.barTotal;

    GameObject& binaRoot = Child(go, "BuildingRoot");
    AddAnimator(binaRoot, "IslandBuilding.json");
    Mesh(Child(binaRoot, "Building", {0.0f, 0.3f, 0.0f}), Named(prefix + "_building"));

    GameObject& envs = Child(go, "Decorations");
    for (int k = 0; k < kDecorations[a]; ++k) {
        GameObject& env = Child(envs, "Decoration" + std::to_string(k), {-0.4f + 0.3f * k, 0.0f, 0.35f});
        env.transform().SetLocalScale({0.3f, 0.5f + 0.1f * k, 0.3f});
        Mesh(env, Named(prefix + "_decoration" + std::to_string(k)));
        // A tree's crown beside its trunk: every mesh under a decoration wears the area's look.
        if (k % 2 == 1) Mesh(Child(env, "Top", {0.0f, 0.6f, 0.0f}), Named(prefix + "_decoration" + std::to_string(k) + "_top"));
    }
    GameObject& ground = Child(go, "Ground");
    for (int t = 0; t < kTiles; ++t)
        Mesh(Child(ground, "Tile" + std::to_string(t), {-0.25f + 0.5f * t, -0.05f, 0.0f}), Named(prefix + "_ground" + std::to_string(t)));
    Child(go, "BadgeRight", {0.55f, 0.6f, 0.0f});
    Child(go, "BadgeLeft", {-0.55f, 0.6f, 0.0f});
}

engine::UIText& Counter(GameObject& canvas, const std::string& name, engine::Ref<engine::Transform>& tra) {
    engine::Image& back = AddImage(canvas, name, "island_badge_counter", {180, 90}, {0, 0});
    AddImage(back.gameObject(), "Icon", "icon_badge", {60, 60}, {-50, 0});
    tra = &back.transform();
    return AddText(back.gameObject(), "Amount", {100, 80}, {35, 0});
}

template <class F>
auto Call(engine::Ref<IslandManager> manager, F action) {
    return [manager, action] {
        if (auto* m = manager.Get()) action(*m);
    };
}

void Build(engine::Scene& scene) {
    // ---- the platform with the six islands ----
    GameObject& cameraObject = scene.CreateGameObject("IslandCamera");
    cameraObject.tag = "MainCamera";
    // Behind and above the platform, looking down on the island.
    cameraObject.transform().SetLocalPosition({0.0f, 4.0f, -3.0f});
    cameraObject.transform().SetLocalEulerAngles({10.0f, 0.0f, 0.0f});
    auto& camera = cameraObject.AddComponent<engine::Camera>();

    GameObject& platform = scene.CreateGameObject("IslandManager");
    platform.transform().SetLocalPosition({0.0f, 2.0f, 6.03f});
    platform.transform().SetLocalEulerAngles({-20.0f, 0.0f, 0.0f});
    auto& manager = platform.AddComponent<IslandManager>();
    engine::Ref<IslandManager> self(manager);
    manager.mainCam = camera;
    GameObject& inside = Child(platform, "Inside", {0.0f, 1.0f, 0.0f});
    manager.insideParentObj = inside;
    for (int i = 0; i < kIslandCount; ++i) {
        GameObject& island = Child(inside, "Island" + std::to_string(i));
        auto& controller = island.AddComponent<IslandController>();
        for (int a = 0; a < kAreas; ++a) AddArea(island, i, a);
        controller.yedekZemin = Child(island, "SpareGround", {0.0f, -0.1f, 0.0f});
        manager.islandControllers.emplace_back(controller);
        manager.passiveMats.push_back(Named("island" + std::to_string(i) + "_passive"));
        island.SetActive(i == 0);
    }
    auto& confetti = Child(platform, "Confetti", {0.0f, 2.0f, 0.0f}).AddComponent<engine::ParticleSystem>();
    confetti.main().playOnAwake = false;
    confetti.main().loop = false;
    confetti.main().duration = 2.0f;
    confetti.gameObject().SetActive(false);
    manager.confettiEffect = confetti;

    // ---- the screen ----
    engine::Canvas& canvasComponent = UIBuilder::CreateCanvas("IslandCanvas", kCanvasOrder, &scene);
    GameObject& canvas = canvasComponent.gameObject();

    // What the platform shows, for the console's eyes.
    manager.viewStateTxt = AddText(canvas, "IslandView", {1040, 70}, {0, 900});

    // The name ribbons: two big ones in turn, each with its small one.
    GameObject& ribbons = UIBuilder::CreateElement(canvas, "Ribbons", {800, 140}, {0, 780});
    for (int r = 0; r < 2; ++r) {
        engine::Image& big = AddImage(ribbons, "BigRibbon" + std::to_string(r), "island_ribbon_big", {700, 120}, {0, 0});
        manager.buyukSeritImgs.emplace_back(big);
        manager.buyukSeritAnims.emplace_back(AddAnimator(big.gameObject(), "IslandRibbon.json"));
        manager.kucukSeritImgs.emplace_back(AddImage(big.gameObject(), "SmallRibbon", "island_ribbon_small", {500, 40}, {0, -70}));
    }
    manager.islandNameTxt = AddText(canvas, "IslandName", {600, 100}, {0, 780});
    manager.buildingCountTxt = AddText(canvas, "BuildingCount", {300, 70}, {0, 680});

    // The hold area over the island, then what stands on it.
    GameObject& hitArea = UIBuilder::CreateElement(canvas, "HitArea", {1080, 1000}, {0, 20});
    hitArea.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 0);
    auto& hit = hitArea.AddComponent<HitAreaButton>();
    hit.islandManager = manager;
    manager.hitArea = hitArea;
    hit.tutorialHand = AddImage(hitArea, "TutorialHand", "tutorial_hand", {140, 140}, {120, -120}).gameObject();
    engine::UIText& hint = AddText(hitArea, "HoldHint", {800, 80}, {0, -300});
    ShowTextId(hint, kHoldHintId, "Hold the island to build!");
    hit.tutorialTextObj = hint.gameObject();
    hitArea.SetActive(false);

    manager.leftCurrencyCountTxt = Counter(canvas, "LeftCounter", manager.leftCurrencyTra);
    manager.rightCurrencyCountTxt = Counter(canvas, "RightCounter", manager.rightCurrencyTra);
    engine::Image& bubble = AddImage(canvas, "RewardBubble", "island_reward_bubble", {260, 150}, {0, 0});
    manager.collectAmountHolder = bubble.gameObject();
    engine::Image& fill = AddImage(bubble.gameObject(), "Progress", "island_reward_fill", {240, 20}, {0, -60});
    fill.type = engine::Image::Type::Filled;
    manager.collectAmountFillImage = fill;
    AddImage(bubble.gameObject(), "GoldIcon", "icon_gold", {50, 50}, {-90, 20});
    manager.goldCollectText = AddText(bubble.gameObject(), "GoldAmount", {70, 50}, {-35, 20});
    AddImage(bubble.gameObject(), "CupIcon", "icon_cup", {50, 50}, {35, 20});
    manager.cupCollectText = AddText(bubble.gameObject(), "CupAmount", {70, 50}, {90, 20});
    for (auto* t : {manager.leftCurrencyTra.Get(), manager.rightCurrencyTra.Get(), &bubble.transform()}) t->gameObject().SetActive(false);

    // The badge button the badges leave from, with the badges to spend.
    engine::Image& badgeButton = AddImage(canvas, "BadgeButton", "island_badge_button", {260, 120}, {0, -620});
    manager.currencyButtonObj = &badgeButton.transform();
    manager.currencyImg = &AddImage(badgeButton.gameObject(), "BadgeIcon", "icon_badge", {80, 80}, {-70, 0}).transform();
    manager.newComingCountTxt = AddText(badgeButton.gameObject(), "Badges", {140, 80}, {40, 0});

    // The cup counter; it leads to the league.
    engine::Button& cups = AddButton(canvas, "CupCounter", {220, 100}, {380, 880});
    cups.GetComponent<engine::Image>()->sprite = "island_cup_counter";
    LabelOf(cups).gameObject().SetActive(false);
    AddImage(cups.gameObject(), "Icon", "icon_cup", {60, 60}, {-60, 0});
    hit.cupTxt = AddText(cups.gameObject(), "Cups", {120, 80}, {30, 0});
    hit.cupImageHolder = dynamic_cast<engine::RectTransform*>(&cups.transform());
    cups.onClick.AddPersistentListener(Call(self, [](IslandManager& m) { m.OnCupImageClicked(); }));

    engine::Button& pre = AddButton(canvas, "PreviousIsland", {120, 120}, {-460, 40});
    LabelOf(pre).SetText("<");
    pre.onClick.AddPersistentListener(Call(self, [](IslandManager& m) { m.OnPreButtonClick(); }));
    engine::Button& next = AddButton(canvas, "NextIsland", {120, 120}, {460, 40});
    LabelOf(next).SetText(">");
    next.onClick.AddPersistentListener(Call(self, [](IslandManager& m) { m.OnNextButtonClick(); }));
    manager.preButtonObj = pre.gameObject();
    manager.nextButtonObj = next.gameObject();
    pre.gameObject().SetActive(false);
    next.gameObject().SetActive(false);

    engine::Button& close = AddButton(canvas, "CloseButton", {110, 110}, {460, 680});
    LabelOf(close).SetText("X");
    close.onClick.AddPersistentListener(Call(self, [](IslandManager& m) { m.OnCloseButtonClick(); }));
    manager.mainCloseBtn = close.gameObject();

    // The backdrop view's banner with the way to the state map.
    GameObject& backdrop = UIBuilder::CreateElement(canvas, "Backdrop", {900, 260}, {0, -560});
    ShowTextId(AddText(backdrop, "Title", {800, 80}, {0, 70}), kBackdropTitleId, "Your islands");
    engine::Button& goMap = TextButton(backdrop, "StateMapButton", {320, 110}, {0, -50}, kStateMapId, "STATE MAP");
    goMap.onClick.AddPersistentListener(Call(self, [](IslandManager& m) { m.OnGoEyaletBtnClick(); }));
    manager.goEyaletButtonObj = goMap.gameObject();
    backdrop.SetActive(false);

    // The view lists: the build view shows the hold area, the badge button and the close button;
    // browsing shows the close button; the backdrop shows its banner and the state-map button.
    manager.afterSuccessObjs = {hitArea, badgeButton.gameObject(), close.gameObject(), cups.gameObject()};
    manager.afterMainViewObj = {close.gameObject(), cups.gameObject()};
    manager.openAfterPassiveMainView = {backdrop, goMap.gameObject()};
    manager.scaleAfterPassiveMainView = {backdrop};
    // One pin per island over the backdrop platform.
    GameObject& pins = Child(platform, "Pins", {0.0f, 1.5f, 0.0f});
    for (int i = 0; i < kIslandCount; ++i) {
        GameObject& pin = Child(pins, "Pin" + std::to_string(i), {-1.25f + 0.5f * i, 0.0f, 0.0f});
        Mesh(pin, Named("island_pin"));
        pin.transform().SetLocalScale(engine::Vector3::zero);
        manager.scaleAfterPassiveMainView.emplace_back(pin);
    }

    // ---- the state map ----
    GameObject& mapPanel = UIBuilder::CreateElement(canvas, "StateMap", {1080, 1300}, {0, 100});
    mapPanel.AddComponent<engine::Image>().sprite = "island_state_map_back";
    auto& map = mapPanel.AddComponent<EyaletManager>();
    map.islandManager = manager;
    map.minimumX = -200.0f;
    map.maximumX = 200.0f;
    map.minimumY = -250.0f;
    map.maximumY = 250.0f;
    GameObject& mapParent = UIBuilder::CreateElement(mapPanel, "Map", {1400, 1600}, {0, 0});
    map.mapParentTra = &mapParent.transform();
    for (int i = 0; i < kIslandCount; ++i) {
        const IslandDef& def = kIslands[i];
        engine::Image& state = AddImage(mapParent, "State" + std::to_string(i), "island_state", {260, 200}, def.onMap);
        state.color = def.ribbon;
        EyaletManager::Eyalet eyalet;
        eyalet.eyaletName = def.stateName;
        eyalet.eyaletNameId = def.stateNameId;
        eyalet.lockObj = AddImage(state.gameObject(), "Lock", "icon_lock", {80, 80}, {0, 0}).gameObject();
        eyalet.titleColor = def.ribbon;
        eyalet.centerPosition = {def.onMap.x, def.onMap.y, 0.0f};
        map.eyalets.push_back(eyalet);
    }
    map.hereBadgeTra = &AddImage(mapParent, "HereBadge", "island_here_badge", {90, 90}, {0, 0}).transform();
    GameObject& namePlate = UIBuilder::CreateElement(mapPanel, "NamePlate", {600, 100}, {0, 560});
    map.eyaletTxt = AddText(namePlate, "StateName", {560, 90}, {0, 0});
    // Beside the map rather than on it: the map takes the finger down for its drag, which would keep a
    // button on it from being clicked.
    engine::Button& mapClose = AddButton(canvas, "StateMapCloseButton", {110, 110}, {460, 660});
    LabelOf(mapClose).SetText("X");
    engine::Ref<EyaletManager> mapRef(map);
    mapClose.onClick.AddPersistentListener([mapRef] {
        if (auto* m = mapRef.Get()) m->CloseEyaletButtonClick();
    });
    map.closeBtnObj = mapClose.gameObject();
    manager.eyaletCloseBtn = mapClose.gameObject();
    manager.eyaletManager = map;
    mapPanel.SetActive(false);
    mapClose.gameObject().SetActive(false);

    // ---- the flying icons and the splashes ----
    GameObject& pools = UIBuilder::CreateElement(canvas, "FlyingIcons", {10, 10}, {0, 0});
    auto& sender = pools.AddComponent<IslandSpace::UIItemSender>();
    auto fillPool = [&pools](IslandSpace::UIItemSender::ItemPool& pool, const char* name, const char* sprite, int count) {
        for (int i = 0; i < count; ++i) {
            engine::Image& icon = AddImage(pools, name + std::to_string(i), sprite, {70, 70}, {0, 0});
            AddAnimator(icon.gameObject(), "IslandFlyingIcon.json");
            pool.objects.emplace_back(&icon.transform());
        }
    };
    fillPool(sender.buildItemPool, "Badge", "icon_badge", kBadgeIcons);
    fillPool(sender.rewardGoldPool, "Gold", "icon_gold", kRewardIcons);
    fillPool(sender.rewardCupPool, "Cup", "icon_cup", kRewardIcons);

    GameObject& splashes = scene.CreateGameObject("Splashes");
    auto& splashPool = splashes.AddComponent<IslandSpace::SplashEffectPool>();
    for (int i = 0; i < kSplashes; ++i) {
        auto& splash = Child(splashes, "Splash" + std::to_string(i)).AddComponent<engine::ParticleSystem>();
        splash.main().playOnAwake = false;
        splash.main().loop = false;
        splash.main().duration = 0.3f;
        splash.main().startLifetime = 0.4f;
        splash.gameObject().SetActive(false);
        splashPool.effects.emplace_back(splash);
    }
}

}  // namespace

void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace IslandScene
