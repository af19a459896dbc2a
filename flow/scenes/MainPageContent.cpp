#include "flow/scenes/MainPageContent.h"

#include "core/scenekit/SceneWidgets.h"

#include <functional>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/PoliceStationRotate.h"
#include "flow/mainmenu/UFOItem.h"
#include "flow/scenes/AdLadderContent.h"
#include "flow/scenes/AvatarContent.h"
#include "flow/scenes/FlyInWidget.h"
#include "flow/scenes/InventoryContent.h"
#include "flow/scenes/LuckySpinnerContent.h"
#include "liveops/BombUIManager.h"
#include "liveops/ShooterUIManager.h"
#include "progression/AvatarManager.h"
#include "progression/RoadmapSliderManager.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddButton;
using Widgets::ShowTextId;
using Widgets::AddImage;
using Widgets::AddText;
using Widgets::LabelOf;

// A counter: its icon (which pops when a fly-in lands, with the destination's animator), its amount
// text and the landing effect, hidden until a fly-in lands.
struct Counter {
    engine::UIText* amount;
    engine::Transform* icon;
    engine::Animator* animator;
    GameObject* particle;
};

Counter AddCounter(GameObject& parent, const std::string& name, const std::string& icon, engine::Vector2 at) {
    GameObject& counter = UIBuilder::CreateElement(parent, name, {240, 90}, at);
    counter.AddComponent<engine::Image>().sprite = "counter_back";
    counter.GetComponent<engine::Image>()->raycastTarget = false;
    engine::Image& iconImage = AddImage(counter, "Icon", icon, {80, 80}, {-80, 0});
    auto& animator = iconImage.gameObject().AddComponent<engine::Animator>();
    engine::UIText& amount = AddText(counter, "Amount", {150, 80}, {35, 0});
    GameObject& particle = AddImage(counter, "Particle", "landing_sparkle", {160, 160}, {-80, 0}).gameObject();
    particle.SetActive(false);
    return {&amount, &iconImage.gameObject().transform(), &animator, &particle};
}

// The officer, dog and car stand on platforms that rise when the page shows. Each platform holds one
// model per item of its inventory tab, so whatever is equipped can be shown.
void AddShowcase(GameObject& page, MainPageManager& mainPage) {
    // The 3D stage: plain transforms, so the platforms' heights are theirs to tween.
    GameObject& showcase = page.CreateChild("Showcase");
    GameObject& station = showcase.CreateChild("PoliceStation");
    station.AddComponent<PoliceStationRotate>();

    struct Platform {
        const char* name;
        const char* model;
        float x;
        float y;  // the height it rises to
        int32_t models;
        std::vector<engine::Ref<GameObject>>& shown;
        const char* animator;  // the officers breathe while they stand; null for none
    };
    const Platform platforms[] = {
        {"CopPlatform", "Cop", -1.2f, 0.4f, kInventoryRowLengths[0], mainPage.cops, "MainPageOfficer.json"},
        {"DogPlatform", "Dog", 0.0f, 0.2f, kInventoryRowLengths[1], mainPage.dogs, nullptr},
        {"CarPlatform", "Car", 1.2f, 0.3f, kInventoryRowLengths[2], mainPage.cars, nullptr}};
    for (const Platform& p : platforms) {
        // Built below its height; LevitatePlatforms lifts it.
        GameObject& platform = showcase.CreateChild(p.name);
        platform.transform().SetLocalPosition({p.x, p.y - 1.0f, 0.0f});
        for (int32_t i = 0; i < p.models; ++i) {
            GameObject& model = platform.CreateChild(p.model + std::to_string(i));
            if (p.animator) Widgets::AddAnimator(model, p.animator);
            model.SetActive(i == 0);
            p.shown.push_back(model);
        }
        mainPage.objsToLevitate.push_back(platform.transform());
        mainPage.objToYs.push_back(p.y);
    }
}

struct Counters {
    Counter gold, diamond, xp, ticket;
};

Counters AddTopBar(GameObject& page, MainPageManager& mainPage) {
    GameObject& bar = UIBuilder::CreateElement(page, "TopBar", {1080, 120}, {0, 880});
    Counters counters{AddCounter(bar, "GoldCounter", "icon_gold", {-150, 0}),
                      AddCounter(bar, "DiamondCounter", "icon_diamond", {110, 0}),
                      AddCounter(bar, "XPCounter", "icon_xp", {370, -110}),
                      AddCounter(bar, "TicketCounter", "skip_ticket", {370, 0})};
    mainPage.goldTxt = *counters.gold.amount;
    mainPage.diamondTxt = *counters.diamond.amount;
    mainPage.xpTxt = *counters.xp.amount;
    mainPage.ticketTxt = *counters.ticket.amount;
    // The store strip repeats the two currencies.
    GameObject& store = UIBuilder::CreateElement(page, "StoreBar", {600, 80}, {0, 780});
    mainPage.goldStoreTxt = AddText(store, "GoldStoreText", {250, 70}, {-150, 0});
    mainPage.diamondStoreTxt = AddText(store, "DiamondStoreText", {250, 70}, {150, 0});
    return counters;
}

void AddAvatar(GameObject& page, MainPageManager& mainPage) {
    engine::Ref<MainPageManager> self(mainPage);
    auto& button = AddButton(page, "AvatarButton", {180, 180}, {-430, 700});
    button.onClick.AddPersistentListener([self] {
        if (self) self->OnAvatarButtonClick();
    });
    mainPage.avatarImg = AddImage(button.gameObject(), "Avatar", "avatar_0", {150, 150}, {0, 0});
    mainPage.frameImg = AddImage(button.gameObject(), "Frame", "frame_0", {180, 180}, {0, 0});
    GameObject& badge = AddImage(button.gameObject(), "Badge", "rank_badge", {70, 70}, {65, -65}).gameObject();
    mainPage.avatarBadgeTxt = AddText(badge, "Text", {60, 60}, {0, 0});
}

// The avatar screen: full-page, hidden until the avatar button opens it.
void AddAvatarScreen(GameObject& page, MainPageManager& mainPage) {
    GameObject& screen = UIBuilder::CreateStretched(page, "AvatarScreen");
    screen.AddComponent<engine::Image>().sprite = "panel_background";
    AvatarManager& avatars = BuildAvatarScreen(screen, mainPage);
    screen.SetActive(false);
    mainPage.avatarManager = avatars;
}

void AddXPBar(GameObject& page, MainPageManager& mainPage) {
    GameObject& bar = UIBuilder::CreateElement(page, "XPBar", {600, 60}, {0, 660});
    bar.AddComponent<engine::Image>().sprite = "xp_bar_back";
    auto& slider = bar.AddComponent<engine::Slider>();
    slider.interactable = false;
    auto& xpBar = bar.AddComponent<RoadmapSliderManager>();
    xpBar.slider = slider;
    xpBar.sliderTxt = AddText(bar, "Text", {580, 50}, {0, 0});
    mainPage.roadmapSlider = xpBar;
}

// The play area with the play button, and the bottom button area beneath it; both resized to the
// banner's room.
void AddPlayArea(GameObject& page, MainPageManager& mainPage) {
    GameObject& bottom = UIBuilder::CreateElement(page, "BottomButtonArea", {1080, 284.27f}, {0, -818});
    mainPage.bottomButtonRectTra = UIBuilder::Rect(bottom);
    GameObject& play = UIBuilder::CreateElement(page, "PlayArea", {1080, 537.0659f}, {0, -690});
    mainPage.playButtonsRectTra = UIBuilder::Rect(play);

    engine::Ref<MainPageManager> self(mainPage);
    auto& button = AddButton(page, "PlayButton", {520, 180}, {0, -600});
    mainPage.playButtonLvlTxt = LabelOf(button);
    button.onClick.AddPersistentListener([self] {
        if (self) self->OnPlayButtonClick();
    });
}

// The side buttons' captions (text id, English fallback), so the player can tell them apart.
struct Caption {
    int32_t id;
    const char* fallback;
};

engine::Button& AddPageButton(GameObject& page, const char* name, engine::Vector2 at, std::function<void()> onClick,
                              Caption caption = {0, ""}) {
    auto& button = AddButton(page, name, {150, 150}, at);
    if (caption.id > 0) ShowTextId(LabelOf(button), caption.id, caption.fallback);
    if (onClick) button.onClick.AddPersistentListener(std::move(onClick));
    return button;
}

void AddButtons(GameObject& page, MainPageManager& mainPage) {
    engine::Ref<MainPageManager> self(mainPage);
    auto call = [self](void (MainPageManager::*handler)()) {
        return [self, handler] {
            if (self) ((*self).*handler)();
        };
    };
    auto& quest = AddPageButton(page, "QuestButton", {430, 480}, call(&MainPageManager::OnQuestButtonClick),
                                {2400, "QUESTS"});
    AddPageButton(page, "SettingsButton", {430, 700}, call(&MainPageManager::OnSettingsButtonClick),
                  {2401, "SETTINGS"});
    AddPageButton(page, "NotifButton", {430, 300}, call(&MainPageManager::Button_OnShowNotifButtonPressed),
                  {2402, "ALERTS"});

    auto& crossPromo = AddPageButton(page, "CrossPromoButton", {-430, 300}, call(&MainPageManager::OnCrossPromoBtnClick));
    mainPage.crossPromoTxt = LabelOf(crossPromo);
    mainPage.crossPromoImg = AddImage(crossPromo.gameObject(), "Icon", "cross_promo", {120, 120}, {0, 0});
    mainPage.crossPromoButton = crossPromo.gameObject();
    crossPromo.gameObject().SetActive(false);

    // The crime board's button is wired by the wanted board (WantedBoardContent.cpp); the roadmap and
    // race features arrive later; the mission lists are there already.
    auto& crimeBoard = AddPageButton(page, "CrimeBoardButton", {-430, 480}, nullptr, {2403, "WANTED"});
    auto& roadmap = AddPageButton(page, "RoadmapButton", {-430, 120}, nullptr, {2404, "ROADMAP"});
    auto& race = AddPageButton(page, "RaceButton", {430, 120}, nullptr, {2405, "RACE"});
    AddPageButton(
        page, "BombButton", {-430, -60},
        [] {
            if (auto* bomb = BombUIManager::instance()) bomb->OnBombBtnClick();
        },
        {2406, "BUS ESCAPE"});
    AddPageButton(
        page, "SwatButton", {430, -60},
        [] {
            if (auto* swat = ShooterUIManager::instance()) swat->OnShooterBtnClick();
        },
        {2407, "STADIUM"});

    BuildAdLadderButton(page);

    mainPage.openAfterPlayButton = {quest.gameObject(), crimeBoard.gameObject(), roadmap.gameObject(), race.gameObject()};
}

// A fly-in: starts at the page's centre, flies to the counter and lands there.
UFOItem& AddFlyIn(GameObject& page, const char* name, const std::string& icon, const Counter& to,
                  std::function<void()> onEnd) {
    UFOItem& item = AddFlyInItem(page, name, icon, std::move(onEnd));
    item.endPointParticle = *to.particle;
    item.endPointScaleObj = *to.icon;
    item.hedefAnimator = *to.animator;
    return item;
}

void AddFlyIns(GameObject& page, MainPageManager& mainPage, const Counters& counters) {
    engine::Ref<MainPageManager> self(mainPage);
    auto landing = [self](void (MainPageManager::*handler)()) {
        return [self, handler] {
            if (self) ((*self).*handler)();
        };
    };
    mainPage.goldUFO = AddFlyIn(page, "GoldUFO", "icon_gold", counters.gold, landing(&MainPageManager::OnGoldUFOEnd));
    mainPage.diamondUFO =
        AddFlyIn(page, "DiamondUFO", "icon_diamond", counters.diamond, landing(&MainPageManager::OnDiamondUFOEnd));
    mainPage.xpUFO = AddFlyIn(page, "XPUFO", "icon_xp", counters.xp, landing(&MainPageManager::OnXPUFOEnd));
    mainPage.goldBarUFO =
        AddFlyIn(page, "GoldBarUFO", "icon_gold", counters.gold, landing(&MainPageManager::OnGoldBarUFOEnd));
    mainPage.diamondBarUFO =
        AddFlyIn(page, "DiamondBarUFO", "icon_diamond", counters.diamond, landing(&MainPageManager::OnDiamondBarUFOEnd));
}

}  // namespace

void BuildMainPage(GameObject& page, MainPageManager& mainPage) {
    AddShowcase(page, mainPage);
    const Counters counters = AddTopBar(page, mainPage);
    AddXPBar(page, mainPage);
    AddAvatar(page, mainPage);
    AddPlayArea(page, mainPage);
    AddButtons(page, mainPage);
    AddLuckySpinnerButton(page);
    // Usable from the start; the result panels switch them off while rewards are to fly in.
    mainPage.HomeButtonsActive = true;
    // Last, so they fly over everything else on the page; the avatar screen covers it all.
    AddFlyIns(page, mainPage, counters);
    AddAvatarScreen(page, mainPage);
}

}  // namespace MainSceneNew
