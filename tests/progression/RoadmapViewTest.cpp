// The level roadmap as the main scene builds it: where each bubble lands in the level order, the
// seen bubbles' stored text, the inventory tab locks, the path around the current level and the
// fence-push progress.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/events/MenuEvents.h"
#include "core/events/ZeltaBus.h"
#include "core/localization/Localizator.h"
#include "engine/prefs/PlayerPrefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/scenes/RoadmapContent.h"
#include "minigames/stadium/fence/FencePushData.h"
#include "persistence/DataModel.h"
#include "progression/InventoryTabManager.h"
#include "progression/RoadmapPresenter.h"
#include "progression/RoadmapView.h"
#include "services/ServicesFixture.h"
#include "support/ProcessReset.h"

using ZeltaSDK::DataModel;
using Zelta::Game::Level::LevelShowData;
using namespace Zelta::Game::Component::Roadmap;
using Item = LevelShowData::LevelShowItem;

namespace {

class RoadmapViewTest : public services_test::ServicesTest {
protected:
    RoadmapViewTest() {
        engine::PlayerPrefs::Open(world.dataDir());
        zelta::testsupport::ForgetSavedState();
        DataModel::Language().SetValue(0);
        Localizator::InitializeLocalizator();
        auto& managers = world.CreateObject("Managers");
        game = &managers.AddComponent<GameManager>();
        levels = &managers.AddComponent<LevelManager>();
        tabs = &world.CreateObject("Tabs").AddComponent<InventoryTabManager>();
        for (int t = 0; t < 4; ++t) {
            InventoryTabManager::TabButton tab;
            tab.name = "Tab" + std::to_string(t);
            tab.hasLock = true;
            tabs->tabButtons.push_back(tab);
        }
        auto& page = world.CreateObject("MainPage");
        presenter = &MainSceneNew::BuildRoadmap(managers, page, tabs, *game);
        view = presenter->roadmapView.Get();
    }
    // The bubble map's levels, by the announced item.
    int32_t BubbleLevel(Item item) const {
        for (const auto& [level, data] : view->_levelShowDataBubbles)
            if (data.showItem == item) return level;
        return -100;
    }
    void SetUpAt(int32_t level) {
        DataModel::CurrentLevel().SetValue(level);
        view->OnSetupView();
    }
    RoadmapItem& ItemAt(size_t i) const { return *view->_roadmapItems[i]; }

    GameManager* game = nullptr;
    LevelManager* levels = nullptr;
    InventoryTabManager* tabs = nullptr;
    RoadmapPresenter* presenter = nullptr;
    RoadmapView* view = nullptr;
};

TEST_F(RoadmapViewTest, TheNextLevelOfATypeIsFoundOverTheDefaultOrderFromTheCurrentLevel) {
    struct Case {
        int32_t current, type, expected;
    };
    // The default order starts 0, 0, 13, 10, 10, 6, 6, 0, 13, 10, 3 ... and ends 10, 9, 12, 4 (53 levels).
    const std::vector<Case> cases{
        {0, 0, 0},    {0, 13, 2},   {3, 13, 8},  {0, 3, 10},
        {0, 12, 22},  {23, 12, 29}, {52, 0, 53},  // past the end it wraps to the order's start
        {0, 7, -1},   {0, 8, -1},                 // types the order does not hold
    };
    for (const Case& c : cases) {
        DataModel::CurrentLevel().SetValue(c.current);
        EXPECT_EQ(view->GetNextMechanicLevelIndex(c.type), c.expected) << c.current << " " << c.type;
    }
}

TEST_F(RoadmapViewTest, TheBubbleMapIsBuiltByTheFirstTwoSetUpsAndAgainAfterAReset) {
    SetUpAt(0);
    EXPECT_EQ(BubbleLevel(Item::Level_AirportAlcohol), 10);
    EXPECT_EQ(BubbleLevel(Item::Dog), 4);  // an inventory tab's bubble sits at its own level
    SetUpAt(11);                            // the second set-up builds again
    EXPECT_EQ(BubbleLevel(Item::Level_AirportAlcohol), 11);
    SetUpAt(12);  // later ones keep the map
    EXPECT_EQ(BubbleLevel(Item::Level_AirportAlcohol), 11);
    view->ResetBubble();
    SetUpAt(12);
    EXPECT_EQ(BubbleLevel(Item::Level_AirportAlcohol), 18);
}

TEST_F(RoadmapViewTest, TheSeenMapReadsUpToABadPieceAndWritesEveryEntryWithATrailingComma) {
    struct Case {
        const char* stored;
        std::vector<std::pair<int32_t, bool>> read;
    };
    const std::vector<Case> cases{
        {"", {}},
        {"5:True,12:True,", {{5, true}, {12, true}}},
        {"5:true,12:FALSE,", {{5, true}, {12, false}}},
        {"5:True,x:True,12:True,", {{5, true}}},  // reading stops at the bad index
        {"5:True,7,12:True,", {{5, true}, {12, true}}},  // a piece without a colon is skipped
        {"5:True,12:maybe,14:True,", {{5, true}}},
    };
    for (const Case& c : cases) {
        DataModel::LevelTypeBubbleIndex().SetValue(c.stored);
        view->_levelBubblePassed.clear();
        view->ReadLevelTypeBubbles();
        EXPECT_EQ(view->_levelBubblePassed, c.read) << c.stored;
    }
    // Passing a level without a bubble writes nothing; one with a bubble writes the whole map.
    DataModel::LevelTypeBubbleIndex().SetValue("5:True,");
    SetUpAt(0);
    view->WriteLevelTypeBubbles(3, true);
    EXPECT_EQ(DataModel::LevelTypeBubbleIndex().Value(), "5:True,");
    view->WriteLevelTypeBubbles(4, true);
    EXPECT_EQ(DataModel::LevelTypeBubbleIndex().Value(), "5:True,4:True,");
    EXPECT_TRUE(view->GetBubbleState(4));
    EXPECT_FALSE(view->GetBubbleState(6));
}

TEST_F(RoadmapViewTest, ATabLocksWhileItsBubbleIsShownUnseenAndUnlocksWhenItsLevelIsPassed) {
    SetUpAt(0);  // levels 0-6 shown: the dog bubble (4) is, the car bubble (8) is not
    EXPECT_EQ(tabs->TabLockStates(), (std::array<bool, 4>{false, true, false, false}));
    EXPECT_TRUE(tabs->tabButtons[1].lockShown);
    EXPECT_EQ(tabs->dogData.showLevelIndex, 4);  // the locked tabs' toast names level 5
    DataModel::CurrentLevel().SetValue(5);
    view->WriteLevelTypeBubbles(4, true);
    EXPECT_EQ(tabs->TabLockStates(), (std::array<bool, 4>{false, false, false, false}));
    EXPECT_FALSE(tabs->tabButtons[1].lockShown);
    view->OnSetupView();  // levels 3-9: the car bubble shows now
    EXPECT_EQ(tabs->TabLockStates(), (std::array<bool, 4>{false, false, true, false}));
    EXPECT_FALSE(ItemAt(1).bubbleRectTra->gameObject().activeSelf()) << "the dog bubble was seen";
}

TEST_F(RoadmapViewTest, ThePathShowsPassedCurrentAndComingLevelsWithBubblesAlternatingFromTheLeft) {
    SetUpAt(20);  // levels 18-24: the fence bubble at 22, the airport's at 30 (not shown)
    ASSERT_EQ(view->_roadmapItems.size(), 7u);
    EXPECT_EQ(view->_currentItemIndex, 2);
    const char* const texts[] = {"19", "20", "PLAY", "22", "23", "24", "25"};  // shown 1-based
    for (size_t i = 0; i < 7; ++i) {
        EXPECT_EQ(ItemAt(i).levelTxt->text(), texts[i]) << i;
        EXPECT_EQ(ItemAt(i).itemType, i < 2 ? ItemType::Passed : i == 2 ? ItemType::Current : ItemType::Future);
        EXPECT_FLOAT_EQ(ItemAt(i).transform().localScale().x, i == 2 ? 1.8f : 1.0f);
    }
    EXPECT_EQ(ItemAt(0).backImg->sprite, view->passedSprite);
    EXPECT_EQ(ItemAt(2).backImg->sprite, view->currentSprite);
    EXPECT_EQ(ItemAt(3).backImg->sprite, view->passiveSprite);
    EXPECT_EQ(view->currentLevelTxt->text(), "21");
    // The current item rests at height 950.
    EXPECT_NEAR(ItemAt(2).transform().position().y, 950.0f, 0.01f);
    // The first bubble sits left (mirrored), the fence bubble with its bar.
    RoadmapItem& fence = ItemAt(4);
    ASSERT_TRUE(fence.bubbleRectTra->gameObject().activeSelf());
    EXPECT_FLOAT_EQ(fence.bubbleRectTra->localScale().x, -1.0f);
    EXPECT_FLOAT_EQ(fence.bubbleRectTra->anchoredPosition().x, -12.0f);
    EXPECT_TRUE(fence.slider->gameObject().activeSelf());
    EXPECT_EQ(fence.sliderFillTxt->text(), "0.0%");
    // Starting below the passed count: the first item shows level 0.
    view->ResetBubble();
    SetUpAt(1);
    EXPECT_EQ(ItemAt(0).levelIndex, 0);
    EXPECT_EQ(view->_currentItemIndex, 1);
    // A bubble after the first one goes to the right: at level 0 the dog bubble (4) is the only one.
    EXPECT_FLOAT_EQ(ItemAt(4).bubbleRectTra->localScale().x, -1.0f);
}

TEST_F(RoadmapViewTest, TheFenceBubbleShowsTheTravelledShareAndZeroForAnEndOfZero) {
    auto rows = std::make_shared<std::vector<ZeltaSDK::Array<int32_t>>>();
    for (int r = 0; r < 14; ++r) rows->push_back(std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 0, 0, 0, 80 + r}));
    (*rows)[2] = std::make_shared<std::vector<int32_t>>(std::vector<int32_t>{0, 0, 0, 0, 0});
    DataModel::FenceLevelDatas().SetValue(rows);
    struct Case {
        int32_t level, travelled;
        const char* text;
    };
    for (const Case& c : {Case{0, 30, "37.5%"}, Case{14, 30, "37.5%"}, Case{1, 81, "100.0%"}, Case{2, 30, "0.0%"}}) {
        FencePushData::FenceCurrentLevelIndex().SetValue(c.level);
        FencePushData::FenceTravelledDistance().SetValue(c.travelled);
        EXPECT_EQ(RoadmapItem::FenceProgressText(RoadmapItem::FenceProgress()), c.text) << c.level;
    }
}

TEST_F(RoadmapViewTest, TheRoadmapShowsWithTheMainMenuExceptAtLevelZeroAndOnceAfterAChase) {
    presenter->Initialize();
    struct Case {
        int32_t level;
        bool chase;
        bool shown;
    };
    for (const Case& c : {Case{0, false, false}, Case{0, true, false}, Case{5, true, false}, Case{5, false, true}}) {
        view->SetRoadmapCanvas(false);
        DataModel::CurrentLevel().SetValue(c.level);
        DataModel::EnteredChaseLevel().SetValue(c.chase);
        Zelta::Events::ZeltaBus::Publish(Zelta::Events::MenuEvents::SHOW_MAINMENU);
        EXPECT_EQ(view->canvasObj->activeSelf(), c.shown) << c.level << c.chase;
        EXPECT_FALSE(DataModel::EnteredChaseLevel().Value());
        EXPECT_FLOAT_EQ(view->scrollRect->offsetMin().y, -140.0f);
    }
    Zelta::Events::ZeltaBus::Publish(Zelta::Events::MenuEvents::HIDE_MAINMENU);
    EXPECT_FALSE(view->canvasObj->activeSelf());
}

}  // namespace
