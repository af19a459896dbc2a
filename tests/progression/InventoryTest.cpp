// The inventory page over its shipped content: unlocking by gold, diamonds, videos and level; equip
// against preview; the gun rack; the tab bar; the video-skin offer; and the upgrade shop.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/runtime/Runtime.h"
#include "engine/device/Device.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "engine/ui/UiFixture.h"
#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "flow/game/GameManager.h"
#include "flow/mainmenu/MainPageOrganizator.h"
#include "flow/popups/PopupManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/toasts/InGameNotification.h"
#include "flow/scenes/InventoryContent.h"
#include "persistence/DataModel.h"
#include "progression/InventoryDataManager.h"
#include "progression/InventoryManager.h"
#include "progression/PanelArrange.h"
#include "progression/QuestSystem.h"
#include "progression/UpgradeManager.h"
#include "progression/VideoSkinPopUpUI.h"
#include "services/ServicesFixture.h"
#include "services/ads/AdManager.h"
#include "support/ProcessReset.h"
#include "services/analytics/AmplitudeManager.h"

using ZeltaSDK::DataModel;

namespace {

// Runs the inventory page over a real store and shipped content. The constructor opens the store,
// drops values kept from earlier tests, sets up localization and a toast pool, and then has
// BuildInventory create the page with its data manager. Balances, levels and amounts that the
// cells depend on are set in DataModel before Open, because building the cells reads them. From
// there the tests click cells or call the page's events and check DataModel, the page's fields and
// the toasts. UpgradeShopTest reuses all this for a small upgrade shop.
class InventoryTest : public services_test::ServicesTest {
protected:
    InventoryTest() {
        // The store has to be open before the first DataModel access, and ForgetSavedState then
        // makes DataModel read from it instead of keeping values loaded earlier.
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        auto& toasts = world.CreateObject("Toasts").AddComponent<InGameNotiManager>();
        auto& toastObject = toasts.gameObject().CreateChild("Toast");
        auto& toast = toastObject.AddComponent<InGameNotification>();
        toast.message = toastObject.CreateChild("Text").AddComponent<engine::UIText>();
        toasts.notifications.emplace_back(toast);
        InGameNotiManager::SetShownListener([this](const std::string& text) { shownToasts.push_back(text); });

        auto& managers = world.CreateObject("Managers");
        game = &managers.AddComponent<GameManager>();
        managers.AddComponent<PopupManager>();
        auto& canvas = engine::UIBuilder::CreateCanvas("Canvas");
        inventory = &MainSceneNew::BuildInventory(managers, canvas.gameObject(), *game);
        data = inventory->inventoryDataManager.Get();
    }
    ~InventoryTest() override { InGameNotiManager::SetShownListener({}); }

    // The page as it opens: cells built, the tab bar on `tab`.
    void Open(int32_t tab = 0) {
        inventory->lastSelectedIndex = tab;
        inventory->OnShow();
        world.Step(2);
    }
    InventoryItem& Cell(int32_t tab, int32_t item) {
        return *inventory->inventoryTabs[static_cast<size_t>(tab)].items[static_cast<size_t>(item)].item.Get();
    }
    // Toasts shown so far, after letting the pool's spacing pass.
    std::vector<std::string> Toasts() {
        world.StepSeconds(1.0f);
        return shownToasts;
    }

    GameManager* game = nullptr;
    InventoryManager* inventory = nullptr;
    InventoryDataManager* data = nullptr;
    std::vector<std::string> shownToasts;
};

TEST_F(InventoryTest, EachUnlockTypeEndsAsItsOutcomeTable) {
    struct Case {
        const char* name;
        int32_t tab, item;
        int32_t gold, diamonds, tickets, level;
        bool owned, equipped;
        // usedGold, usedDiamonds and usedTickets count purchases, not coins: paying 1200 gold
        // raises the first by 1. amountAfter is the unchanged price for a gold or diamond item,
        // but for a video item the videos still to watch.
        int32_t goldAfter, diamondsAfter, usedGold, usedDiamonds, usedTickets, amountAfter;
        std::string toast;
    };
    // Prices come from the shipped content: item 1 costs 1200 gold, so 1500 leaves 300 and 1199 is
    // one short; item 5 costs 20 diamonds, so 25 leaves 5 and 19 is one short. The video item
    // needs one video, and a ticket pays for it. The level item needs level 30 and is tried at 29.
    const std::vector<Case> cases = {
        {"gold enough", 0, 1, 1500, 0, 0, 0, true, true, 300, 0, 1, 0, 0, 1200, ""},
        {"gold short", 0, 1, 1199, 0, 0, 0, false, false, 1199, 0, 0, 0, 0, 1200, "You don't have enough gold!"},
        {"diamonds enough", 0, 5, 0, 25, 0, 0, true, true, 0, 5, 0, 1, 0, 20, ""},
        {"diamonds short", 0, 5, 0, 19, 0, 0, false, false, 0, 19, 0, 0, 0, 20, "You don't have enough diamonds!"},
        {"video by ticket", 1, 7, 0, 0, 1, 0, true, true, 0, 0, 0, 0, 1, 0, ""},
        {"video not completed", 1, 7, 0, 0, 0, 0, false, false, 0, 0, 0, 0, 0, 1,
         "The video is not available right now. Please try again later."},
        {"level below", 0, 9, 0, 0, 0, 29, false, false, 0, 0, 0, 0, 0, 30, "Reach Lvl. 30 to unlock this item!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Deleting the entries is not enough while DataModel still holds loaded values, so both
        // are cleared before the case's balances are set.
        engine::PlayerPrefs::DeleteAll();
        zelta::testsupport::ForgetSavedState();
        shownToasts.clear();
        DataModel::GoldCount().SetValue(c.gold);
        DataModel::DiamondCount().SetValue(c.diamonds);
        DataModel::OwnedSkipItCount().SetValue(c.tickets);
        DataModel::CurrentLevel().SetValue(c.level);
        Open(c.tab);
        Cell(c.tab, c.item).OnButtonClick();
        EXPECT_EQ(InventoryDataManager::GetSkinItemState(c.tab, c.item), c.owned);
        EXPECT_EQ(inventory->inventoryTabs[static_cast<size_t>(c.tab)].selectedIndex == c.item, c.equipped);
        EXPECT_EQ(DataModel::GoldCount().Value(), c.goldAfter);
        EXPECT_EQ(DataModel::DiamondCount().Value(), c.diamondsAfter);
        EXPECT_EQ(DataModel::UsedGoldCount().Value(), c.usedGold);
        EXPECT_EQ(DataModel::UsedDiamondCount().Value(), c.usedDiamonds);
        EXPECT_EQ(DataModel::UsedSkipItCount().Value(), c.usedTickets);
        EXPECT_EQ(InventoryDataManager::GetSkinItemAmount(c.tab, c.item), c.amountAfter);
        const std::vector<std::string> toasts = Toasts();
        if (c.toast.empty()) {
            EXPECT_TRUE(toasts.empty());
        } else {
            EXPECT_EQ(toasts, std::vector<std::string>{c.toast});
        }
    }
}

TEST_F(InventoryTest, LevelItemsUnlockWhenThePageIsBuiltWithoutBeingEquipped) {
    AmplitudeManager::InitSDK("k", "");
    // Set before Open, because building the page is what unlocks level items; item 9 needs exactly
    // this level.
    DataModel::CurrentLevel().SetValue(30);
    const size_t from = analytics->Events().size();
    Open();
    // The unlock and its completion each send the inventory analytics.
    size_t sends = 0;
    for (const auto& event : EventsSince(from)) sends += event.name == "Inventory";
    EXPECT_EQ(sends, 2u);
    EXPECT_TRUE(DataModel::InventoryStates().Item(0, 9));
    // Owned now, yet officer 0 stays equipped: unlocking by level does not equip, unlike a
    // purchase by click.
    EXPECT_EQ(DataModel::SelectedCharacter().Value(), 0);
    EXPECT_FALSE(Cell(0, 9).isSelected);
    EXPECT_EQ(Cell(0, 9).BadgeText(), "");
}

TEST_F(InventoryTest, AVideoItemCountsDownOneVideoAtATime) {
    // Three videos to go and three tickets to pay for them, set before Open so that the badge is
    // built from them.
    DataModel::InventoryAmounts().SetItem(1, 7, 3);
    DataModel::OwnedSkipItCount().SetValue(3);
    Open(1);
    EXPECT_EQ(Cell(1, 7).BadgeText(), "3 x");
    Cell(1, 7).OnButtonClick();
    EXPECT_EQ(Cell(1, 7).BadgeText(), "2 x");
    EXPECT_FALSE(DataModel::InventoryStates().Item(1, 7));
    // With 2 left, these two clicks bring the count to 0; the last one turns the item owned and
    // equips it. A ticket went for each of the three clicks.
    Cell(1, 7).OnButtonClick();
    Cell(1, 7).OnButtonClick();
    EXPECT_TRUE(DataModel::InventoryStates().Item(1, 7));
    EXPECT_EQ(DataModel::InventoryAmounts().Item(1, 7), 0);
    EXPECT_EQ(DataModel::SelectedDog().Value(), 7);
    EXPECT_EQ(DataModel::UsedSkipItCount().Value(), 3);
    EXPECT_EQ(DataModel::OwnedSkipItCount().Value(), 0);
}

TEST_F(InventoryTest, PremiumItemsAreOwnedAndNeverMarkedBuyReady) {
    DataModel::GoldCount().SetValue(100000);
    DataModel::DiamondCount().SetValue(1000);
    Open();
    // Premium ownership is worked out when asked and not written to the store, so the stored state
    // stays false while the cell shows the item as owned.
    EXPECT_FALSE(DataModel::InventoryStates().Item(0, 3));
    EXPECT_TRUE(Cell(0, 3).state);
    // isUnlocked marks an item that could be bought now, so an item already owned has it false.
    EXPECT_FALSE(Cell(0, 3).isUnlocked);
    EXPECT_TRUE(Cell(0, 1).isUnlocked);   // a gold price now covered
    EXPECT_TRUE(Cell(0, 5).isUnlocked);   // a diamond price now covered
    EXPECT_FALSE(Cell(0, 4).isUnlocked);  // videos are never buy-ready
    Cell(0, 3).OnButtonClick();
    EXPECT_EQ(DataModel::SelectedCharacter().Value(), 3);
    EXPECT_EQ(DataModel::GoldCount().Value(), 100000);
    // Clicking the equipped item does nothing.
    const int32_t goldUses = DataModel::UsedGoldCount().Value();
    Cell(0, 3).OnButtonClick();
    EXPECT_EQ(DataModel::UsedGoldCount().Value(), goldUses);
}

TEST_F(InventoryTest, EquipWritesHealthAndWeaponAndThePreviewWritesNothing) {
    Open();
    InventoryDataManager::SetSkinItemState(0, 4, true);
    // The cell was built before the line above changed the store and keeps its own flag, so the
    // flag is set by hand too.
    Cell(0, 4).state = true;
    Cell(0, 4).OnButtonClick();
    EXPECT_EQ(DataModel::SelectedCharacter().Value(), 4);
    EXPECT_FLOAT_EQ(DataModel::SelectedCharacterHealth().Value(), 180.0f);

    // Preview: the data stays, the purchase button offers the previewed item by its type.
    inventory->tabManager->OnButtonClick(0);
    // The last argument picks between preview (true) and equip (false). A preview moves FakeIndex
    // and the purchase button but leaves the saved selection alone.
    inventory->OnSelectEvent(0, 7, true);
    EXPECT_EQ(DataModel::SelectedCharacter().Value(), 4);
    EXPECT_EQ(inventory->FakeIndex(0), 7);
    EXPECT_TRUE(inventory->purchase.shown);
    EXPECT_TRUE(inventory->purchase.gold);
    EXPECT_EQ(inventory->purchase.goldText, "3800");
    inventory->OnSelectEvent(0, 4, true);
    EXPECT_TRUE(inventory->purchase.video);
    EXPECT_EQ(inventory->purchase.videoText, "1 x");
    // A level item has no purchase variant; an equip clears the preview and hides the button.
    inventory->OnSelectEvent(0, 9, true);
    EXPECT_TRUE(inventory->purchase.shown);
    EXPECT_FALSE(inventory->purchase.gold || inventory->purchase.diamond || inventory->purchase.video);
    inventory->OnSelectEvent(0, 4, false);
    EXPECT_EQ(inventory->FakeIndex(0), -1);
    EXPECT_FALSE(inventory->purchase.shown);
}

TEST_F(InventoryTest, GunSevenMovesTheCameraAndDressesTheRack) {
    Open();
    inventory->tabManager->OnButtonClick(3);
    world.Step(2);
    EXPECT_EQ(inventory->lastSelectedIndex, 3);
    // Only the gun page shows, brought to the centre of the strip of pages.
    for (int32_t t = 0; t < 4; ++t)
        EXPECT_EQ(inventory->inventoryTabs[static_cast<size_t>(t)].parentObj->activeSelf(), t == 3) << t;
    const auto* gunPage = dynamic_cast<engine::RectTransform*>(&inventory->inventoryTabs[3].parentObj->transform());
    // Moving the strip by the opposite of the page's own offset puts that page at 0: a page at x
    // 1000 needs the strip at -1000.
    EXPECT_FLOAT_EQ(inventory->tabPages->anchoredPosition().x, -gunPage->anchoredPosition().x);
    DataModel::InventoryStates().SetItem(3, 7, true);
    inventory->OnSelectEvent(3, 7, false);
    EXPECT_EQ(DataModel::SelectedGun().Value(), 7);
    // The weapon ID is not the gun's index: gun 7 maps to ID 10.
    EXPECT_EQ(DataModel::SelectedWeaponID().Value(), 10);
    // The camera glides there in 0.25 s, the last move winning over the tab's own.
    world.StepSeconds(0.3f);
    const engine::Vector3 cam = inventory->camTra->position();
    EXPECT_NEAR(cam.x, data->gunCamPositions[7].x, 1e-4);
    EXPECT_NEAR(cam.y, data->gunCamPositions[7].y, 1e-4);
    EXPECT_NEAR(cam.z, data->gunCamPositions[7].z, 1e-4);
    // The rack has 12 guns, and equality with this vector allows one outline and no other.
    std::vector<bool> onlySeven(12, false);
    onlySeven[7] = true;
    EXPECT_EQ(data->gun3DSelectedOutlines, onlySeven);
    // Owned (0, 7), premium (4, 8, 10) and the previewed gun wear the active material.
    inventory->OnSelectEvent(3, 5, true);
    const std::vector<InventoryDataManager::GunModel>* families[] = {&data->pistolSprt, &data->semigunSprt,
                                                                     &data->akmSprt, &data->shotgunSprt};
    std::vector<int32_t> active;
    // A gun's index is 3 × family + place, with the families in the order of the array above. The
    // second model of the third family, akmSprt, is 3 × 2 + 1 = 7.
    for (int32_t f = 0; f < 4; ++f)
        for (int32_t k = 0; k < 3; ++k)
            if ((*families[f])[static_cast<size_t>(k)].material == data->activeGunMat) active.push_back(3 * f + k);
    EXPECT_EQ(active, (std::vector<int32_t>{0, 4, 5, 7, 8, 10}));
    EXPECT_TRUE(data->gun3DSelectedOutlines[5]);
    EXPECT_EQ(DataModel::SelectedGun().Value(), 7);
    EXPECT_TRUE(inventory->purchase.diamond);
    EXPECT_EQ(inventory->purchase.diamondText, "50");
}

TEST_F(InventoryTest, TheShowcaseFloatsUpFromTheSecondOpeningOn) {
    const auto heights = [&] {
        std::vector<float> y;
        for (const auto& stand : data->objsToLevitate) y.push_back(stand->localPosition().y);
        return y;
    };
    ASSERT_EQ(data->objsToLevitate.size(), 4u);
    Open();
    // A full second, longer than the whole rise takes, shows that the first opening starts no
    // movement.
    world.StepSeconds(1.0f);
    EXPECT_EQ(heights(), std::vector<float>(4, 0.0f));
    Open();
    // The last stand starts 0.15 s late and rises for 0.5 s (out-back, so it overshoots on the way).
    world.StepSeconds(0.3f);
    // After about 0.3 s the first stand is ahead, since the last has been moving for only about
    // half that time.
    EXPECT_GT(heights()[0], heights()[3]);
    // Now 0.8 s have passed, more than the 0.15 s delay plus the 0.5 s rise, so the stands rest at
    // yDifference.
    world.StepSeconds(0.5f);
    for (float y : heights()) EXPECT_NEAR(y, data->yDifference, 1e-4);
}

TEST_F(InventoryTest, ALockedTabToastsItsLevelAndKeepsTheSelection) {
    Open();
    InventoryTabManager& tabs = *inventory->tabManager.Get();
    tabs.dogData.showLevelIndex = 4;  // the roadmap's dog bubble
    // One flag for each tab, true for locked. The toast names level 5 for showLevelIndex 4,
    // because the index counts from 0.
    tabs.SetTabLockStates({false, true, false, false});
    tabs.SetLockedButtons();
    EXPECT_TRUE(tabs.tabButtons[1].lockShown);
    tabs.OnButtonClick(1);
    EXPECT_EQ(tabs.SelectedTabIndex(), 0);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"This tab opens at level 5!"});
    // The selected tab again: nothing, unless forced.
    int32_t calls = 0;
    auto keep = tabs.onTabClickEvent;
    tabs.onTabClickEvent = [&](int32_t) { ++calls; };
    tabs.OnButtonClick(0);
    EXPECT_EQ(calls, 0);
    // The forced click skips the check for the tab already selected and reaches the handler.
    tabs.OnForceButtonClick(0);
    EXPECT_EQ(calls, 1);
    // The counter refers to a local variable, so the page's own handler goes back in before calls
    // goes out of scope.
    tabs.onTabClickEvent = keep;
}

TEST_F(InventoryTest, PageChildrenAreSpreadByTheScreenShapeOnce) {
    // The device's screen is the process's: the next test gets it back as it was.
    const uitest::ScreenSize tall(1080, 2400);
    engine::DeviceFacts facts = engine::Device::Facts();
    const auto xs = [](engine::GameObject& parent) {
        std::vector<float> x;
        for (size_t i = 0; i < parent.transform().childCount(); ++i)
            x.push_back(dynamic_cast<engine::RectTransform*>(parent.transform().GetChild(i))->anchoredPosition().x);
        return x;
    };
    engine::GameObject& canvas = engine::UIBuilder::CreateCanvas("Strips").gameObject();
    const auto strip = [&](const char* name, int children) -> engine::GameObject& {
        auto& parent = engine::UIBuilder::CreateElement(canvas, name, {100, 100}, {0, 0});
        // Children start at x -1, a place the spreading would not give them, so -1 afterwards
        // means that a child was not moved.
        for (int i = 0; i < children; ++i) engine::UIBuilder::CreateElement(parent, "Page" + std::to_string(i), {100, 100}, {-1, 0});
        return parent;
    };
    engine::GameObject& pages = strip("Pages", 3);
    inventory->ArrangeChildren(pages.transform());
    // 864 is 1080 × 1920 / 2400: the design width scaled by design height over screen height.
    EXPECT_FLOAT_EQ(inventory->lastWidth, 864.0f);
    EXPECT_EQ(xs(pages), (std::vector<float>{0.0f, 864.0f, 1728.0f}));
    // Once only: a later call (another screen shape) moves nothing.
    facts.screenHeight = 1920;
    // On 1080 × 1920 the width would be 1080, but the page has spread its children already and
    // ignores the new shape.
    engine::Device::SetFacts(facts);
    engine::GameObject& later = strip("Later", 2);
    inventory->ArrangeChildren(later.transform());
    EXPECT_EQ(xs(later), (std::vector<float>{-1.0f, -1.0f}));

    // The placed component spreads by its design size at every start: 1080 × 1920 on 1080 × 2400.
    facts.screenHeight = 2400;
    engine::Device::SetFacts(facts);
    engine::GameObject& arranged = strip("Arranged", 2);
    arranged.AddComponent<PanelArrange>();
    // PanelArrange does its work at start, so a step is needed before the positions are read; the
    // page's once-only rule does not hold it back.
    world.Step(1);
    EXPECT_EQ(xs(arranged), (std::vector<float>{0.0f, 864.0f}));
}

TEST_F(InventoryTest, TheVideoOfferPicksANotOwnedItemOfTheLevelsTab) {
    auto& popup = world.CreateObject("VideoSkin").AddComponent<VideoSkinPopUpUI>();
    // Each entry pairs a type with a list of item indices and a list of pictures in the same
    // order. whichSkinShown is a position in that list, not an item index: 0 stands for item 4, 1
    // for item 6.
    popup.data = {{VideoSkinType::Char, {4, 6, 9}, {"offer_4", "offer_6", "offer_9"}},
                  {VideoSkinType::Dog, {7}, {"offer_dog_7"}},
                  {VideoSkinType::Car, {8}, {"offer_car_8"}}};
    DataModel::InventoryStates().SetItem(0, 4, true);
    // The level modulo 8 picks the type: 13 gives 5, the officers. Of their items 6 and 9 remain,
    // as 4 is owned.
    DataModel::CurrentLevel().SetValue(13);
    popup.mainPopup = world.CreateObject("VideoSkinPanel");
    popup.mainPopup->SetActive(false);
    popup.ShowPopup();
    ASSERT_TRUE(popup.mainPopup->activeSelf());
    EXPECT_EQ(popup.currentSkinType, VideoSkinType::Char);
    EXPECT_NE(popup.whichSkinShown, 0);  // item 4 is owned
    // 6 gives 6, which has no type, so the open popup is closed and -1 marks that nothing is
    // offered.
    DataModel::CurrentLevel().SetValue(6);
    popup.ShowPopup();
    EXPECT_FALSE(popup.mainPopup->activeSelf());
    EXPECT_EQ(popup.whichSkinShown, -1);
    // A watched offer owns and equips the item without the first-skin quest path.
    DataModel::CurrentLevel().SetValue(11);  // 11 mod 8 = 3: dogs
    // A skip ticket takes the place of the video, so OnWatchEvent can finish without an ad.
    DataModel::OwnedSkipItCount().SetValue(1);
    popup.ShowPopup();
    popup.OnWatchEvent();
    EXPECT_TRUE(DataModel::InventoryStates().Item(1, 7));
    EXPECT_EQ(DataModel::InventoryAmounts().Item(1, 7), 0);
    EXPECT_EQ(DataModel::SelectedDog().Value(), 7);
    EXPECT_FALSE(popup.mainPopup->activeSelf());
}

TEST_F(InventoryTest, TheFreeSkinButtonShowsAtAnOfferingLevelAndAsksForTheOffersSlot) {
    auto& queue = world.CreateObject("Queue").AddComponent<MainPageOrganizator>();
    queue.mainpageInUse = true;  // the orders stay in the list to be read
    VideoSkinPopUpUI* offer = engine::FindObjectOfType<VideoSkinPopUpUI>();
    ASSERT_NE(offer, nullptr);
    auto& button = world.CreateObject("FreeSkinButton");
    offer->offerButton = button;
    struct Case {
        int32_t level;
        bool shown;
    };
    // 13 offers officers, 11 dogs, 12 cars; 6 and 0 offer nothing.
    for (const Case& c : {Case{6, false}, Case{13, true}, Case{11, true}, Case{12, true}, Case{0, false}}) {
        DataModel::CurrentLevel().SetValue(c.level);
        // No direct call is made to the offer: it refreshes its button by listening for the main
        // menu event.
        Zelta::Events::ZeltaBus::Publish(Zelta::Events::MenuEvents::SHOW_MAINMENU);
        EXPECT_EQ(button.activeSelf(), c.shown) << c.level;
    }
    // Every listed officer owned: level 13 has nothing left to offer.
    DataModel::CurrentLevel().SetValue(13);
    for (int32_t item : offer->data[0].whichIndex) DataModel::InventoryStates().SetItem(0, item, true);
    offer->RefreshOfferButton();
    EXPECT_FALSE(button.activeSelf());

    // The tap asks for the offer's slot, whose registered popup is the offer.
    offer->RequestOffer();
    EXPECT_EQ(queue.popupQueue, std::deque<PopupType>{PopupType::UnlockNewCharacter});
    ASSERT_NE(PopupManager::instance(), nullptr);
    // The order carries only a popup type, so the popup manager's list must lead from that type to
    // an object with the offer on it.
    bool registered = false;
    for (const PopupData& entry : PopupManager::instance()->popups)
        registered = registered || (entry.popupType == PopupType::UnlockNewCharacter &&
                                    entry.popupObject->GetComponent<VideoSkinPopUpUI>() != nullptr);
    EXPECT_TRUE(registered);
}

TEST_F(InventoryTest, OnlyAFirstOwnershipCountsTheTabsQuest) {
    auto& quests = world.CreateObject("Quests").AddComponent<ZeltaSDK::QuestSystem>();
    using ZeltaSDK::QuestEnum;
    // The order fixes the counters: index 0 counts officers, 1 dogs, and 2 the third quest, which
    // nothing in this test moves.
    for (QuestEnum action : {QuestEnum::QuestID_28, QuestEnum::QuestID_19, QuestEnum::QuestID_23}) {
        ZeltaSDK::Quest quest;
        quest.totalAmount = 10;
        quest.questEnum = action;
        quests.currentDailyQuests.push_back(quest);
    }
    DataModel::QuestDatas().SetValue(std::make_shared<std::vector<int32_t>>(3, 0));
    const auto progress = [] {
        return std::vector<int32_t>{DataModel::QuestDatas().Item(0), DataModel::QuestDatas().Item(1),
                                    DataModel::QuestDatas().Item(2)};
    };
    DataModel::GoldCount().SetValue(5000);
    Open(1);
    Cell(1, 2).OnButtonClick();  // a dog bought: the dog quest
    EXPECT_EQ(progress(), (std::vector<int32_t>{0, 1, 0}));
    Cell(1, 0).OnButtonClick();  // owned already: only equipped
    Cell(1, 2).OnButtonClick();
    // Writing true over true is not a new ownership, so the count stays at 1.
    InventoryDataManager::SetSkinItemState(1, 2, true);
    EXPECT_EQ(progress(), (std::vector<int32_t>{0, 1, 0}));
    Cell(0, 1).OnButtonClick();  // an officer
    Cell(3, 1).OnButtonClick();  // guns count no quest
    EXPECT_EQ(progress(), (std::vector<int32_t>{1, 1, 0}));
    EXPECT_TRUE(DataModel::InventoryStates().Item(3, 1));
}

// Adds a two-item shop to the inventory fixture: a car with four levels and a dog with two. A
// level's index is also the index of the equipped car or dog, and its price is what the step up to
// it costs. The object stays inactive until a test has set the gold and the selection, because the
// shop sets itself up when it is activated.
class UpgradeShopTest : public InventoryTest {
protected:
    UpgradeShopTest() {
        auto& object = world.CreateObject("Shop");
        object.SetActive(false);
        shop = &object.AddComponent<UpgradeManager>();
        shop->upgradeItems.resize(2);
        shop->upgradeItems[0].itemType = UpgradeManager::UpgradeItemType::Car;
        shop->upgradeItems[0].upgradeLevels = {{0, false}, {100, false}, {200, false}, {300, false}};
        shop->upgradeItems[1].itemType = UpgradeManager::UpgradeItemType::Dog;
        shop->upgradeItems[1].upgradeLevels = {{0, false}, {150, false}};
    }
    std::vector<bool> Shown(int32_t item) const {
        std::vector<bool> out;
        for (const auto& level : shop->upgradeItems[static_cast<size_t>(item)].upgradeLevels) out.push_back(level.obj);
        return out;
    }
    UpgradeManager* shop = nullptr;
};

TEST_F(UpgradeShopTest, PayingMovesOneLevelUpUntilTheLast) {
    DataModel::SelectedCar().SetValue(2);
    DataModel::GoldCount().SetValue(1000);
    shop->gameObject().SetActive(true);
    EXPECT_EQ(Shown(0), (std::vector<bool>{false, false, true, false}));
    // Car 2 is equipped, so the button shows the price of level 3.
    EXPECT_EQ(shop->upgradeItems[0].buttonTxt, "300");
    EXPECT_TRUE(shop->upgradeItems[0].artiShown);
    shop->OnArtiButtonClick(0);
    EXPECT_TRUE(shop->artiCancelBackground);
    // Pays 300 of the 1000 and equips car 3, the last level, after which no further step is
    // offered.
    shop->OnUpgradeButtonClick(0);
    EXPECT_EQ(DataModel::SelectedCar().Value(), 3);
    EXPECT_EQ(DataModel::GoldCount().Value(), 700);
    EXPECT_EQ(Shown(0), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(shop->upgradeItems[0].artiShown);
    EXPECT_TRUE(shop->upgradeItems[0].effectShown);
    EXPECT_FALSE(DataModel::InventoryStates().Item(2, 3));  // equipped, not owned
}

TEST_F(UpgradeShopTest, OpeningASecondPriceButtonClosesTheFirst) {
    shop->gameObject().SetActive(true);
    shop->OnArtiButtonClick(0);
    shop->OnArtiButtonClick(1);
    // The first item returns to its closed look, and activeUpgrade names the one item that is
    // open, with -1 for none.
    EXPECT_TRUE(shop->upgradeItems[0].artiShown);
    EXPECT_FALSE(shop->upgradeItems[0].buttonShown);
    EXPECT_TRUE(shop->upgradeItems[1].buttonShown);
    EXPECT_EQ(shop->activeUpgrade, 1);
    shop->OnUpradeCancelButtonClick();
    EXPECT_EQ(shop->activeUpgrade, -1);
    EXPECT_FALSE(shop->artiCancelBackground);
}

TEST_F(UpgradeShopTest, TooLittleGoldIsPassiveAndToasts) {
    // One below the 100 that the car's first step costs; with exactly 100, set further down, the
    // colours turn active.
    DataModel::GoldCount().SetValue(99);
    shop->gameObject().SetActive(true);
    EXPECT_EQ(shop->upgradeItems[0].buttonImg, shop->buttonPassiveColor);
    EXPECT_EQ(shop->upgradeItems[0].artiButtonImg, shop->buttonPassiveColor);
    shop->OnArtiButtonClick(0);
    // A passive button still takes the click: it toasts and changes neither the car nor the gold.
    shop->OnUpgradeButtonClick(0);
    EXPECT_EQ(DataModel::SelectedCar().Value(), 0);
    EXPECT_EQ(DataModel::GoldCount().Value(), 99);
    EXPECT_EQ(Toasts(), std::vector<std::string>{"You don't have enough gold!"});
    DataModel::GoldCount().SetValue(100);
    shop->SetUpgradePos(0);
    EXPECT_EQ(shop->upgradeItems[0].buttonImg, shop->buttonActiveColor);
    EXPECT_EQ(shop->upgradeItems[0].artiButtonImg, shop->buttonArtiActiveColor);
}

TEST_F(UpgradeShopTest, AnItemEquippedPastTheShopsLevelsCountsAsMaxed) {
    // The inventory can equip car 9 while the shop lists four levels.
    DataModel::SelectedCar().SetValue(9);
    DataModel::GoldCount().SetValue(1000);
    world.logs().Clear();
    shop->gameObject().SetActive(true);
    EXPECT_TRUE(world.logs().Contains("counts as the last level"));
    EXPECT_EQ(Shown(0), (std::vector<bool>{false, false, false, true}));
    EXPECT_FALSE(shop->upgradeItems[0].artiShown);
    // A click on a maxed item pays nothing, and the saved car stays 9 and is not lowered to the
    // shop's last level, 3.
    shop->OnUpgradeButtonClick(0);
    EXPECT_EQ(DataModel::SelectedCar().Value(), 9);
    EXPECT_EQ(DataModel::GoldCount().Value(), 1000);
}

}  // namespace
