/*
 * Builds the island canvas over the platform and wires it to the manager, which must already
 * exist. Widgets whose content or visibility changes later are stored in the manager's fields, or
 * in the hold area's component for the cup counter and the tutorial hints. Clicks travel the other
 * way, from a button through Call to a method of the manager. The view lists come last because
 * they gather objects made further up, and the pins close the function because they are appended
 * to one of those lists.
 */
#include "liveops/IslandSceneParts.h"

#include <string>

#include "core/scenekit/SceneWidgets.h"
#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "liveops/HitAreaButton.h"
#include "liveops/IslandManager.h"

namespace IslandScene::Parts {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using IslandSpace::HitAreaButton;
using IslandSpace::IslandManager;
using MainSceneNew::Widgets::AddAnimator;
using MainSceneNew::Widgets::AddButton;
using MainSceneNew::Widgets::AddImage;
using MainSceneNew::Widgets::AddText;
using MainSceneNew::Widgets::Child;
using MainSceneNew::Widgets::LabelOf;
using MainSceneNew::Widgets::ShowTextId;
using MainSceneNew::Widgets::TextButton;

constexpr int32_t kHoldHintId = 6250;
constexpr int32_t kStateMapId = 6251;
constexpr int32_t kBackdropTitleId = 6252;

// Builds one badge counter and gives back two things: the returned text takes the number, while
// tra receives the background's transform. Moving or hiding that transform takes the icon and the
// number along, since both are its children.
engine::UIText& Counter(GameObject& canvas, const std::string& name, engine::Ref<engine::Transform>& tra) {
    engine::Image& back = AddImage(canvas, name, "island_badge_counter", {180, 90}, {0, 0});
    AddImage(back.gameObject(), "Icon", "icon_badge", {60, 60}, {-50, 0});
    tra = &back.transform();
    return AddText(back.gameObject(), "Amount", {100, 80}, {35, 0});
}

// Wraps a manager call as a click listener. The listener keeps a Ref rather than the reference
// BuildScreen was given, and looks the manager up at each click, so a click that comes after the
// manager is gone does nothing.
template <class F>
auto Call(engine::Ref<IslandManager> manager, F action) {
    return [manager, action] {
        if (auto* m = manager.Get()) action(*m);
    };
}

}  // namespace

void BuildScreen(GameObject& canvas, IslandManager& manager) {
    engine::Ref<IslandManager> self(manager);
    // What the platform shows, for the console's eyes.
    manager.viewStateTxt = AddText(canvas, "IslandView", {1040, 70}, {0, 900});

    // The name ribbons: two big ones in turn, each with its small one.
    GameObject& ribbons = UIBuilder::CreateElement(canvas, "Ribbons", {800, 140}, {0, 780});
    // Both ribbons lie on the same spot. Image, animator and small ribbon are pushed in one pass,
    // so index r names the same ribbon in all three lists, and the small one follows its big one
    // as a child.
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
    // Alpha 0 keeps the image invisible; it gives the area a graphic without covering the island
    // behind it.
    hitArea.AddComponent<engine::Image>().color = engine::Color(1, 1, 1, 0);
    auto& hit = hitArea.AddComponent<HitAreaButton>();
    hit.islandManager = manager;
    manager.hitArea = hitArea;
    hit.tutorialHand = AddImage(hitArea, "TutorialHand", "tutorial_hand", {140, 140}, {120, -120}).gameObject();
    engine::UIText& hint = AddText(hitArea, "HoldHint", {800, 80}, {0, -300});
    ShowTextId(hint, kHoldHintId, "Hold the island to build!");
    hit.tutorialTextObj = hint.gameObject();
    // Starts hidden and is shown through afterSuccessObjs; the tutorial hand and the hint are
    // children and stay hidden with it.
    hitArea.SetActive(false);

    manager.leftCurrencyCountTxt = Counter(canvas, "LeftCounter", manager.leftCurrencyTra);
    manager.rightCurrencyCountTxt = Counter(canvas, "RightCounter", manager.rightCurrencyTra);
    engine::Image& bubble = AddImage(canvas, "RewardBubble", "island_reward_bubble", {260, 150}, {0, 0});
    manager.collectAmountHolder = bubble.gameObject();
    engine::Image& fill = AddImage(bubble.gameObject(), "Progress", "island_reward_fill", {240, 20}, {0, -60});
    // The Filled type lets the bar show a part of its width through the fill amount, without
    // resizing the image.
    fill.type = engine::Image::Type::Filled;
    manager.collectAmountFillImage = fill;
    AddImage(bubble.gameObject(), "GoldIcon", "icon_gold", {50, 50}, {-90, 20});
    manager.goldCollectText = AddText(bubble.gameObject(), "GoldAmount", {70, 50}, {-35, 20});
    AddImage(bubble.gameObject(), "CupIcon", "icon_cup", {50, 50}, {35, 20});
    manager.cupCollectText = AddText(bubble.gameObject(), "CupAmount", {70, 50}, {90, 20});
    // These are the three objects that SetCurrencyTransformActives shows and hides; they start
    // hidden, as they all still sit at the canvas centre.
    for (auto* t : {manager.leftCurrencyTra.Get(), manager.rightCurrencyTra.Get(), &bubble.transform()}) t->gameObject().SetActive(false);

    // The badge button the badges leave from, with the badges to spend.
    engine::Image& badgeButton = AddImage(canvas, "BadgeButton", "island_badge_button", {260, 120}, {0, -620});
    // The button and its icon are kept as separate transforms, so the icon can be addressed
    // without the button around it.
    manager.currencyButtonObj = &badgeButton.transform();
    manager.currencyImg = &AddImage(badgeButton.gameObject(), "BadgeIcon", "icon_badge", {80, 80}, {-70, 0}).transform();
    manager.newComingCountTxt = AddText(badgeButton.gameObject(), "Badges", {140, 80}, {40, 0});

    // The cup counter; it leads to the league.
    engine::Button& cups = AddButton(canvas, "CupCounter", {220, 100}, {380, 880});
    cups.GetComponent<engine::Image>()->sprite = "island_cup_counter";
    // The number goes into the separate Cups text beside the icon, so the button's own label is
    // switched off.
    LabelOf(cups).gameObject().SetActive(false);
    AddImage(cups.gameObject(), "Icon", "icon_cup", {60, 60}, {-60, 0});
    hit.cupTxt = AddText(cups.gameObject(), "Cups", {120, 80}, {30, 0});
    // The cast yields null if the button's transform is not a RectTransform.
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
    // Both arrows start hidden, so neither can be clicked before the manager's paging has shown
    // it.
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
    // Hides the title and the map button too, as both are children of the banner.
    backdrop.SetActive(false);

    // The view lists: the build view shows the hold area, the badge button and the close button;
    // browsing shows the close button; the backdrop shows its banner and the state-map button.
    manager.afterSuccessObjs = {hitArea, badgeButton.gameObject(), close.gameObject(), cups.gameObject()};
    // The close button and the cup counter are also in the list above, so the build view and
    // browsing share them. Code that hides one list and shows the other has to hide first, or the
    // shared objects end up hidden.
    manager.afterMainViewObj = {close.gameObject(), cups.gameObject()};
    // The map button needs the banner active as well, since a child of an inactive object stays
    // invisible.
    manager.openAfterPassiveMainView = {backdrop, goMap.gameObject()};
    // The order counts here: the manager's _afterScales has seven entries, with full size first
    // for this banner and the small pin scale in the six after it. The pins are therefore appended
    // behind the banner, and another island needs another entry there.
    manager.scaleAfterPassiveMainView = {backdrop};
    // One pin per island over the backdrop platform.
    GameObject& pins = Child(manager.gameObject(), "Pins", {0.0f, 1.5f, 0.0f});
    // The pins stand 0.5 apart and centred, from x -1.25 for island 0 to 1.25 for island 5. They
    // hang on the manager's object instead of the canvas, so they move, turn and scale with the
    // platform.
    for (int i = 0; i < kIslandCount; ++i) {
        GameObject& pin = Child(pins, "Pin" + std::to_string(i), {-1.25f + 0.5f * i, 0.0f, 0.0f});
        Mesh(pin, Named("island_pin"));
        // Zero scale keeps a pin unseen while its object stays active; it appears once it is
        // scaled up through the list.
        pin.transform().SetLocalScale(engine::Vector3::zero);
        manager.scaleAfterPassiveMainView.emplace_back(pin);
    }
}

}  // namespace IslandScene::Parts
