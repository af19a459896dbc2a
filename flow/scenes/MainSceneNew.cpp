/*
 * Builds the whole main scene in one pass when the registry runs Build. Managers come first, then
 * the home layout with the main page, then the panels, popups and feature screens around it, and
 * last the transition cover, the services and the tutorials. The parts are joined by plain
 * assignments: managers get references to objects made after them, and the listeners hold a Ref
 * they test before use. The order matters, since later steps read what earlier ones filled in,
 * such as the main page's officer models and the pages found by path under home.
 */
#include "flow/scenes/MainSceneNew.h"

#include "core/scenekit/SceneWidgets.h"

#include <string>
#include <vector>

#include "core/localization/LocalizatorDataManager.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/objects/GameObject.h"
#include "engine/resources/ContentPath.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Image.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/boosts/BoostManager.h"
#include "flow/boosts/BoostPopup.h"
#include "flow/popups/ZeltaRateMe.h"
#include "flow/boosts/BoostManager.h"
#include "flow/popups/ZeltaRateMe.h"
#include "flow/scenes/BoostPopupUI.h"
#ifdef ZELTA_DEVELOPER_BUILD
#include "flow/scenes/DeveloperPanelsContent.h"
#endif
#include "flow/scenes/SettingsScreen.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/GameSceneLoader.h"
#include "flow/mainmenu/HomeLayoutCheck.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelSceneLoader.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/levels/PoliceRadioFeedback.h"
#include "flow/popups/PopupManager.h"
#include "flow/mainmenu/SettingManager.h"
#include "flow/levels/Transition.h"
#include "flow/scenes/ItemUnlockerContent.h"
#include "flow/levels/EndGameSelection.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/GameSceneLoader.h"
#include "flow/mainmenu/HomeLayoutCheck.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/LevelSceneLoader.h"
#include "flow/mainmenu/MainPageManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/levels/PoliceRadioFeedback.h"
#include "flow/mainmenu/SettingManager.h"
#include "flow/levels/Transition.h"
#include "flow/scenes/DailyAttendanceContent.h"
#include "flow/scenes/LuckySpinnerContent.h"
#include "flow/scenes/MainPageContent.h"
#include "flow/scenes/MainSceneStartup.h"
#include "flow/scenes/NarratorContent.h"
#include "flow/scenes/QuestContent.h"
#include "flow/scenes/ResultPanels.h"
#include "flow/scenes/SceneServices.h"
#include "flow/scenes/TabBarContent.h"
#include "flow/scenes/InventoryContent.h"
#include "flow/scenes/LeaderboardContent.h"
#include "flow/scenes/WantedBoardContent.h"
#include "flow/scenes/AdLadderContent.h"
#include "flow/scenes/MissionListsContent.h"
#include "flow/scenes/TribuneContent.h"
#include "flow/scenes/RaceContent.h"
#include "progression/InventoryDataManager.h"
#include "progression/InventoryManager.h"
#include "progression/RankDataManager.h"
#include "progression/RankManager.h"
#include "progression/InventoryTabManager.h"
#include "flow/scenes/RankContent.h"
#include "flow/scenes/RoadmapContent.h"
#include "progression/RankTable.h"

namespace MainSceneNew {

namespace {

using engine::GameObject;
using engine::UIBuilder;
using Widgets::AddAnimator;
using Widgets::AddButton;

// The level types of the level order, by number; each is a level scene of the same name.
const std::vector<std::string> kLevelNames = {
    "Level_StreetPeople", "Level_Pullover",       "Level_BorderCheck", "Level_AirportAlcohol", "Level_StreetCar",
    "Level_XrayBody",     "Level_XrayBaggage",    "Level_ReadPlate",   "Level_BorderCarShoot", "Level_CarCops",
    "Level_Pasaport",     "Level_CatchImmigrant", "Level_Fence",       "Level_Field_Runner",
};

// The result is shared out: the level manager gets the panel object, the game manager the feedback
// component on it. That component lives on the panel, so it goes inactive with it at the end.
void BuildRadio(GameObject& canvas, LevelManager& levels, GameManager& game) {
    GameObject& panel = UIBuilder::CreateElement(canvas, "RadioPanel", {900, 220}, {0, 760});
    auto& radio = panel.AddComponent<PoliceRadioFeedback>();
    GameObject& bubble = UIBuilder::CreateStretched(panel, "Bubble");
    auto& back = bubble.AddComponent<engine::Image>();
    back.sprite = "radio_bubble";
    back.raycastTarget = false;
    radio.bubbleTelsizBack = back;
    radio.animator = AddAnimator(bubble, "RadioBubble.json");
    auto& text = UIBuilder::CreateStretched(bubble, "Text").AddComponent<engine::UIText>();
    text.raycastTarget = false;
    radio.feedbackText = text;
    GameObject& icon = UIBuilder::CreateElement(panel, "RadioIcon", {160, 160}, {-380, 0});
    icon.AddComponent<engine::Image>().sprite = "radio_icon";
    radio.radioIconAnimator = AddAnimator(icon, "RadioIcon.json");
    // Line ids of the radio texts per tone.
    radio.positiveLocalID = {2100, 2101, 2102};
    radio.negativeLocalID = {2103, 2104, 2105};
    radio.warningLocalID = {2106, 2107};
    // One empty string per line id keeps each text list as long as its id list, here 3, 3 and 2,
    // so that the same index fits both. A new id added above is covered without a change here.
    radio.positiveFeedback.assign(radio.positiveLocalID.size(), std::string());
    radio.negativeFeedback.assign(radio.negativeLocalID.size(), std::string());
    radio.warningFeedback.assign(radio.warningLocalID.size(), std::string());
    panel.SetActive(false);
    levels.radioPanel = panel;
    game.policeRadio = radio;
}

// The selection component is on the root, which stays active, and only the panel below it is
// hidden. The game manager gets the component and can reach it while the choice is not on screen.
void BuildChaseChoice(GameObject& canvas, GameManager& game) {
    GameObject& root = UIBuilder::CreateStretched(canvas, "EndGameSelection");
    auto& selection = root.AddComponent<EndGameSelection>();
    engine::Ref<EndGameSelection> self(selection);
    GameObject& panel = UIBuilder::CreateStretched(root, "Panel");
    panel.AddComponent<engine::Image>().sprite = "chase_choice_bg";
    // Position in these lists is the button number: entry 0 is the car, 1 the tank and 2 the
    // helicopter, and the loop below adds images and captions in that same order. The run option
    // has its own sprite and text but no button of its own.
    selection.buttonSprites = {"chase_car", "chase_tank", "chase_helicopter"};
    selection.buttonLocalID = {2110, 2111, 2112};
    selection.runSprite = "chase_run";
    selection.runLocalID = 2113;
    for (int32_t i = 0; i < 3; ++i) {
        // The buttons are stacked at heights 400, 0 and -400; at 260 tall they leave gaps of 140.
        auto& button = AddButton(panel, "ChaseButton" + std::to_string(i), {700, 260}, {0, 400.0f - 400.0f * i});
        selection.buttonImages.push_back(button.gameObject().GetComponent<engine::Image>());
        selection.buttonTextMesh.push_back(button.gameObject().GetComponentInChildren<engine::UIText>(true));
        // The index is captured by value, so each button keeps its own number, 0 to 2, after the
        // loop ends.
        button.onClick.AddPersistentListener([self, i] {
            if (self) self->GetEndGameButtonEVENT(i);
        });
    }
    panel.SetActive(false);
    selection.panel = panel;
    game.endGameSelection = selection;
}

void AddResultPanels(GameObject& canvas, GameManager& game, MainPageManager& mainPage) {
    GameObject& success = UIBuilder::CreateStretched(canvas, "SuccessPanel");
    GameObject& fail = UIBuilder::CreateStretched(canvas, "FailPanel");
    BuildResultPanels(success, fail, game, mainPage);
    success.SetActive(false);
    fail.SetActive(false);
}

void Build(engine::Scene& scene) {
    scene.CreateGameObject("EventSystem").AddComponent<engine::EventSystem>();

    GameObject& managers = scene.CreateGameObject("Managers");
    // First of the managers: its creation loads the player's language, and others ask for texts in
    // theirs (the boosts' expiry warnings).
    managers.AddComponent<LocalizatorDataManager>();
    auto& game = managers.AddComponent<GameManager>();
    auto& levels = managers.AddComponent<LevelManager>();
    managers.AddComponent<LevelSceneLoader>();
    managers.AddComponent<GameSceneLoader>();
    managers.AddComponent<MainPageOrganizator>();
    auto& popups = managers.AddComponent<PopupManager>();
    AddNotifications(managers);
    managers.AddComponent<BoostManager>();
    managers.AddComponent<ZeltaRateMe>();
    auto& ranks = managers.AddComponent<RankManager>();
    // The table is loaded before the manager is handed out, so the game, level and page managers
    // and BuildRanks all get the same RankManager with its data in place.
    ranks.rankData = RankTable::Load().rankData;
    game.rankManager = ranks;
    levels.rankManager = ranks;
    levels.levelNames = kLevelNames;
    // Ids run parallel to kLevelNames: type 0, Level_StreetPeople, gets 1000 and type 13,
    // Level_Field_Runner, gets 1013. A name inserted in the middle would shift the ids of those
    // after it, so new ones belong at the end.
    for (int32_t type = 0; type < static_cast<int32_t>(kLevelNames.size()); ++type) levels.levelIds.push_back(1000 + type);
    levels.catchLevelNames = {"Chase_CarRush", "Chase_Tank", "Chase_Helicopter", "Chase_Motorcycle"};
    levels.catchLevelIds = {5000, 5001, 5002, 5003};
    levels.operationLevelNames = {"bus_escape", "rescue_shooter"};
    levels.operationLevelIds = {3000, 4000};
    levels.stadiumMissionScenes = {"stadium_jam"};

    engine::Canvas& main = UIBuilder::CreateCanvas("Canvas", 0, &scene);
    GameObject& canvas = main.gameObject();
    // First child of the canvas, so the panels and screens added to it later are drawn over the
    // home layout.
    GameObject& home = UIBuilder::CreateStretched(canvas, "HomeLayout");
    home.AddComponent<engine::Image>().sprite = "home_bg";
    GameObject& mainPage = UIBuilder::CreateStretched(home, "MainPage");
    auto& page = mainPage.AddComponent<MainPageManager>();
    page.rankManager = ranks;
    // Has to run before the lines that read from page: it fills the officer models used just below
    // and the ticket text linked further down.
    BuildMainPage(mainPage, page);
    // The equipped officer's model on the main page is the one an inventory change resets.
    for (const auto& cop : page.cops) game.policeAnimators.emplace_back(cop->GetComponent<engine::Animator>());
    // The rank road's grants: paid on the Managers object, flown on the main page.
    auto& inventory = managers.AddComponent<InventoryDataManager>();
    auto& rankGifts = managers.AddComponent<RankDataManager>();
    rankGifts.inventoryDataManager = inventory;
    rankGifts.mainPage = page;
    engine::Ref<RankDataManager> rankGiftsRef(rankGifts);
    ranks.onCheckEvent.AddPersistentListener([rankGiftsRef](const std::vector<RankManager::Gift>& gifts, int32_t index) {
        if (rankGiftsRef) rankGiftsRef->OnOpenEvent(gifts, index);
    });
    levels.mainPageObjs = {home};
    managers.AddComponent<HomeLayoutCheck>().homeLayout = home;

    BuildRadio(canvas, levels, game);
    engine::Ref<LevelManager> levelsRef(levels);
    // Below the top corners, which the developer build keeps for its hidden panel buttons.
    auto& close = AddButton(canvas, "CloseMiniEventButton", {140, 140}, {440, 720});
    close.onClick.AddPersistentListener([levelsRef] {
        if (levelsRef) levelsRef->OnCloseOperationButtonClicked();
    });
    close.gameObject().SetActive(false);
    levels.closeMiniEventButton = close.gameObject();
    BuildChaseChoice(canvas, game);
    AddResultPanels(canvas, game, page);
    page.settingsPanel = BuildSettingsScreen(UIBuilder::CreateStretched(canvas, "SettingsScreen"));
    GameObject& boosts = UIBuilder::CreateStretched(canvas, "BoostPopups");
    // The boost offers are the popups the after-level pass files today.
    for (BoostType type : {BoostType::Coin, BoostType::Exp}) {
        BoostPopup& offer = BuildBoostPopup(boosts, type);
        // The choice has two outcomes: Coin is filed as BoostCoin and anything else as BoostExp,
        // so a third type added to the loop needs its own case here.
        popups.popups.push_back({engine::Ref<GameObject>(offer.gameObject()),
                                 type == BoostType::Coin ? PopupType::BoostCoin : PopupType::BoostExp,
                                 {}});
    }
    BuildBoostHud(mainPage);

    GameObject& charSelect = UIBuilder::CreateStretched(canvas, "CharacterSelection");
    charSelect.SetActive(false);
    BuildStartup(scene, managers, canvas, home, charSelect, game, levels);
    // Keep this ahead of the path lookups below. BuildMainPage adds only under MainPage, so the
    // InventoryPage, LeaderboardPage and BottomBar they search for under home have to come from a
    // later step.
    HomeLayoutManager& tabs = BuildTabBar(scene, managers, home, page);
    // The ticket counts the game manager redraws on every ticket change.
    game.mainPageSkipItCountText = page.ticketTxt;
    // The path is relative to home and made of object names, so renaming one of them makes the
    // lookup return null, and the counter is then left unlinked.
    if (GameObject* inventoryTickets = home.Find("InventoryPage/Balances/TicketCounter/Amount"))
        game.inventoryPageSkipItCountText = inventoryTickets->GetComponent<engine::UIText>();
    // The inventory tab's mark: something there is affordable now.
    if (GameObject* affordable = home.Find("BottomBar/TabButton1/Mark")) game.availableSkinMark = affordable;
    if (GameObject* inventoryPage = home.Find("InventoryPage")) {
        InventoryManager& inventoryScreen = BuildInventory(managers, *inventoryPage, game);
        engine::Ref<InventoryManager> inventoryRef(inventoryScreen);
        auto& inventoryTab = tabs.bottomItems[HomeLayoutManager::kInventoryTab];
        inventoryTab.onPageShowing.AddPersistentListener([inventoryRef] {
            if (inventoryRef) inventoryRef->OnShow();
        });
        inventoryTab.onPageUnShowing.AddPersistentListener([inventoryRef] {
            if (inventoryRef) inventoryRef->OnUnShow();
        });
    }
    if (GameObject* leaderboardPage = home.Find("LeaderboardPage")) BuildLeaderboard(managers, *leaderboardPage, tabs, page, game);
    BuildQuests(canvas, mainPage, page);
    // Needs the main page in place: BuildMainPage leaves the crime board button without a handler,
    // and this step wires it.
    BuildWantedBoard(scene, mainPage, page, game);
    BuildMissionLists(scene, mainPage);
    BuildTribune(scene, mainPage);
    BuildRace(scene, mainPage, page);
    BuildDailyAttendance(canvas, managers, mainPage);
    // Only the popup is made here; its button came with BuildMainPage. The popup hangs on the
    // canvas rather than under home, and its entry is appended to the same list as the boost
    // offers.
    BuildLuckySpinner(canvas, popups);
    BuildItemUnlocker(scene);
    BuildAdLadder(canvas, managers, levels);

    // Order 100 against 0 for the main canvas puts the cover above everything on that canvas. The
    // Transition component stays on the active canvas object while only the Cover child is hidden.
    engine::Canvas& cover = UIBuilder::CreateCanvas("TransitionCanvas", 100, &scene);
    auto& transition = cover.gameObject().AddComponent<Transition>();
    GameObject& anim = UIBuilder::CreateStretched(cover.gameObject(), "Cover");
    anim.AddComponent<engine::Image>().sprite = "transition_cover";
    transition.animator = AddAnimator(anim, "Transition.json");
    transition.animObj = anim;
    transition.levelManager = levels;
    transition.charSelect = charSelect;
    // The centre of the way back from a level: the home tab and its page shown again behind the cover.
    engine::Ref<HomeLayoutManager> tabsRef(tabs);
    transition.onUnload.AddPersistentListener([tabsRef] {
        if (tabsRef) tabsRef->ShowHomeTab();
    });
    anim.SetActive(false);

    AddSceneServices(scene, managers);
    BuildToasts(scene);

#ifdef ZELTA_DEVELOPER_BUILD
    // The header for this is included under the same macro, so the call has to stay inside the
    // guard for other builds to compile.
    BuildDeveloperPanels(scene);
#endif

    // Looked up after the inventory has been built. The roadmap is built either way; without the
    // object or the component it gets null for the tab manager.
    GameObject* inventoryTabs = home.Find("InventoryPage/InventoryTabs");
    BuildRoadmap(managers, mainPage, inventoryTabs ? inventoryTabs->GetComponent<InventoryTabManager>() : nullptr, game);
    BuildRanks(scene, managers, mainPage, page, ranks);

    // Last: the tutorials look their buttons up in the finished scene.
    BuildNarratorAndTutorials(scene);
}

}  // namespace

// Build is passed uncalled, so it is the registry that runs it, with the scene to fill.
void Register() { engine::SceneRegistry::Register(kSceneName, Build); }

}  // namespace MainSceneNew
