// The main page's XP bar (its texts, badges and fill) and the rank page's opening and closing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UIBuilder.h"
#include "engine/ui/UIText.h"
#include "flow/mainmenu/HomeLayoutManager.h"
#include "progression/RankRoadFixture.h"
#include "progression/RoadMapUIController.h"
#include "progression/RoadmapDataManager.h"
#include "progression/RoadmapSliderManager.h"

using namespace rank_road_test;

namespace {

// Takes the bar from the fixture's page and gives it what Refresh reads: a data manager wired to
// the fixture's ranks, and three images that show badges. The tests then change the DataModel
// values by hand and call Refresh themselves.
class XPBarTest : public RankRoadTest {
protected:
    XPBarTest() {
        bar = page->roadmapSlider.Get();
        auto& data = world.CreateObject("RoadmapData").AddComponent<RoadmapDataManager>();
        data.rankManager = *ranks;
        bar->dataManager = data;
        // Thirteen names make the badge index equal to the rank, 0 to 12. Rank 12 is the last, so
        // there is no badge_13 to show after it.
        for (int i = 0; i < 13; ++i) bar->icons.push_back("badge_" + std::to_string(i));
        bar->iconImg = engine::UIBuilder::CreateElement(bar->gameObject(), "Icon").AddComponent<engine::Image>();
        bar->nextIconImg = engine::UIBuilder::CreateElement(bar->gameObject(), "Next").AddComponent<engine::Image>();
        bar->succScreenIcon = engine::UIBuilder::CreateElement(bar->gameObject(), "Success").AddComponent<engine::Image>();
    }
    std::string Text() const { return bar->sliderTxt->text(); }
    float Value() const { return bar->slider->value(); }

    RoadmapSliderManager* bar = nullptr;
};

TEST_F(XPBarTest, TheBarReadsTheNextThresholdAndCompletesOnlyPastTheLast) {
    struct Case {
        const char* label;
        int32_t rank;
        int64_t xp;
        const char* text;
        float fill;
        const char* icon;
        bool nextShown;
    };
    const std::vector<Case> cases{
        {"on the way to rank 2", 1, 57, "57/100", 0.57f, "badge_1", true},
        {"the last rank at its threshold", 12, 2000, "2000/2000", 1.0f, "badge_12", true},
        {"past the last threshold", 12, 2100, "Completed!", 1.0f, "badge_12", false},
        // The rank is recomputed only after the landing: until then the bar reads completed.
        {"past the next threshold before the rank update", 1, 150, "Completed!", 1.0f, "badge_12", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DataModel::RankIndex().SetValue(c.rank);
        DataModel::XP().SetValue(c.xp);
        // The slider is shared by the cases, so it goes back to zero first. Otherwise the third
        // case would start from the 1.0 left by the second and pass even if the bar never moved.
        bar->slider->SetValue(0.0f);
        bar->Refresh();
        // The fill takes time to arrive, and 1.1 seconds outlasts it. In the first case it ends at
        // 57/100 = 0.57.
        world.StepSeconds(1.1f);
        EXPECT_EQ(Text(), c.text);
        EXPECT_NEAR(Value(), c.fill, 1e-4);
        EXPECT_EQ(bar->iconImg->sprite, c.icon);
        EXPECT_EQ(bar->succScreenIcon->sprite, c.icon);
        EXPECT_EQ(bar->nextIconImg->gameObject().activeSelf(), c.nextShown);
        // At rank 12 with 2000 XP the next badge is still active but has no following rank, so its
        // name is checked for lower ranks only.
        if (c.nextShown && c.rank < 12) {
            EXPECT_EQ(bar->nextIconImg->sprite, "badge_" + std::to_string(c.rank + 1));
        }
    }
}

// At rank 0 the threshold comes from rankData[1]. With both XP and threshold at zero the ratio
// would be 0/0, which is NaN in floating point, so the bar has to be full at once, and the later
// step shows that no running fill moves it away.
TEST_F(XPBarTest, ARemoteThresholdOfZeroShowsAFullBarWithoutDividing) {
    ranks->rankData[1].xpToActivate = 0;
    DataModel::RankIndex().SetValue(0);
    DataModel::XP().SetValue(0);
    bar->slider->SetValue(0.0f);
    bar->Refresh();
    EXPECT_EQ(Text(), "0/0");
    EXPECT_FLOAT_EQ(Value(), 1.0f);
    world.StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Value(), 1.0f);
}

// The threshold at rank 0 is 40, so 20 XP heads for 0.5 and 4 XP for 0.1. A first fill left alive
// would go on pulling the slider towards 0.5 against the second.
TEST_F(XPBarTest, ASecondRefreshKillsTheFirstFillAndStartsFromWhereTheBarIs) {
    DataModel::RankIndex().SetValue(0);
    DataModel::XP().SetValue(20);
    bar->slider->SetValue(0.0f);
    bar->Refresh();  // towards 20/40
    world.StepSeconds(0.5f);
    const float midway = Value();
    // The strict bounds prove that the first fill is still under way; with a finished fill there
    // would be nothing to kill.
    EXPECT_GT(midway, 0.0f);
    EXPECT_LT(midway, 0.5f);
    DataModel::XP().SetValue(4);
    bar->Refresh();  // towards 4/40, from where the first fill had got to
    // No time passes between the two readings, so they must match exactly: Refresh may not jump to
    // zero or to the new target.
    EXPECT_FLOAT_EQ(Value(), midway);
    world.StepSeconds(1.1f);
    EXPECT_NEAR(Value(), 0.1f, 1e-4);
    EXPECT_EQ(Text(), "4/40");
}

// Builds the page and the quest button inactive, so that an active state seen later can only come
// from the controller's open and close handlers.
class RankPageTest : public RankRoadTest {
protected:
    RankPageTest() {
        screen = &world.CreateObject("RankPage");
        controller = &screen->AddComponent<RoadMapUIController>();
        quest = &world.CreateObject("QuestButton");
        quest->SetActive(false);
        controller->questButton = *quest;
        screen->SetActive(false);
        AmplitudeManager::InitSDK("k", "");
    }
    // Counts over the whole test, so a total of 1 in the second round means that the second
    // opening sent nothing.
    size_t Funnels() const {
        size_t n = 0;
        for (const auto& e : analytics->Events()) n += e.name == "FTUE" ? 1 : 0;
        return n;
    }
    engine::GameObject* screen = nullptr;
    engine::GameObject* quest = nullptr;
    RoadMapUIController* controller = nullptr;
};

TEST_F(RankPageTest, TheFirstOpeningNarratesAndTheFirstClosingAsksForTheIslandTutorialOnce) {
    queue->mainpageInUse = true;  // the tutorial order stays in the list
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        controller->OnButtonOpen();
        EXPECT_TRUE(HomeLayoutManager::PopupIsOpen);
        EXPECT_TRUE(screen->activeSelf());
        EXPECT_TRUE(DataModel::IsCaptainShowedRoadMap().Value());
        EXPECT_TRUE(DataModel::FtueMainRoadmapShow().Value());
        EXPECT_EQ(Funnels(), 1u);  // the funnel step goes out on the first opening only

        controller->OnButtonClose();
        EXPECT_TRUE(quest->activeSelf());
        EXPECT_FALSE(HomeLayoutManager::PopupIsOpen);
        EXPECT_FALSE(screen->activeSelf());
        EXPECT_TRUE(DataModel::MainPageIslandTutorialShowed().Value());
        // Nothing drains the list here. In round 0 it is still empty right after closing, while in
        // round 1 it holds the request left by round 0.
        EXPECT_EQ(queue->tutorialQueue.size(), round == 0 ? 0u : 1u) << "not before the delay";
        // Comparing the whole list also catches a duplicate: a second request would leave two
        // Island entries.
        world.StepSeconds(0.3f);
        // Asked for after the first closing only.
        EXPECT_EQ(queue->tutorialQueue, std::deque<TutorialTypes>{TutorialTypes::Island});
    }
}

TEST_F(RankPageTest, APendingIslandRequestDiesWithThePage) {
    // With the main page in use an order would stay in the list, so an empty list at the end means
    // that none was made.
    queue->mainpageInUse = true;
    controller->OnButtonClose();
    engine::Object::Destroy(screen);
    // Longer than the 0.3 seconds after which the test above finds the request in the list.
    world.StepSeconds(0.5f);
    EXPECT_TRUE(queue->tutorialQueue.empty());
}

}  // namespace
