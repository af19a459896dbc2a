// The main page: its show, the reward fly-ins in order and time, their landings, a chain cut short
// by hiding the page, the platforms, the play caption, the bottom areas and the cross promotion.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/Animator.h"
#include "engine/device/Device.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/MainPageFixture.h"
#include "progression/AvatarManager.h"

using namespace main_page_test;

namespace {

// Runs the main page through whole shows and checks what a player would see. Rewards are queued in
// static amounts or held by the fly-in items; OnShow picks them up and starts a chain in which
// gold, diamonds and XP appear a quarter second apart. Each landing refreshes its own counter and
// the last one gives the home buttons back, while hiding the page lands at once whatever is still
// due. The remaining tests cover what OnShow redraws from DataModel and the device type. The tests
// step the world by hand, and `landings` counts arrivals by item name.
class MainPageManagerTest : public MainPageTest {
protected:
    MainPageManagerTest() { Build(); }
    // Queued rewards, DataModel values and the localization table are static and would otherwise
    // carry over into the next test.
    ~MainPageManagerTest() override { engine::testing::ResetProcessState(); }

    // Steps frame by frame for `seconds`, noting when each item is first shown.
    std::map<std::string, double> ShowTimes(double seconds) {
        std::map<std::string, double> shown;
        const double start = engine::Time::timeAsDouble();
        // Rounded, not cut off, because the division can come out just below a whole number and
        // lose a frame.
        const int frames = static_cast<int>(std::lround(seconds / world.frameSeconds()));
        // Keeps only the first sighting of an item; hiding it later or showing it again does not
        // change its time.
        auto note = [&] {
            for (const auto& [name, item] : Items())
                if (item->gameObject().activeSelf() && !shown.count(name))
                    shown[name] = engine::Time::timeAsDouble() - start;
        };
        // Sampled before the first step, so an item that OnShow itself activates gets the time
        // 0.0.
        note();
        for (int i = 0; i < frames; ++i) {
            world.Step();
            note();
        }
        return shown;
    }
    // Rewards as the success panel leaves them: the home buttons off, the amounts queued.
    void QueueRewards(int32_t gold, int32_t dia, int32_t xp) {
        page->EnableSceneButtons(false);
        // The amounts wait in static fields and touch no item until the next OnShow takes them.
        MainPageManager::QueueUfoRewards(gold, dia, xp);
    }
};

TEST_F(MainPageManagerTest, LevelRewardsFlyGoldThenDiamondsThenXPAQuarterSecondApart) {
    struct Case {
        const char* label;
        int32_t gold, dia, xp;
        std::map<std::string, double> shownAt;  // seconds after the show
    };
    const std::vector<Case> cases{
        {"all three", 150, 2, 40, {{"gold", 0.0}, {"diamond", 0.25}, {"xp", 0.5}}},
        // No diamonds: XP follows gold at once; gold flies even with nothing.
        {"no diamonds", 0, 0, 40, {{"gold", 0.0}, {"xp", 0.25}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // The cases share one page, so arrivals counted in the previous case have to go.
        landings.clear();
        QueueRewards(c.gold, c.dia, c.xp);
        page->OnShow();
        // The queue is emptied inside OnShow, not when the gold lands, so a second show during the
        // flight cannot pay out the same gold again.
        EXPECT_EQ(MainPageManager::_pendingUfoGold, 0);
        EXPECT_EQ(AmountOf(page->GoldUFO()), "+" + std::to_string(c.gold));
        const auto shown = ShowTimes(3.0);
        // Comparing the sizes also proves that no extra item appeared, such as the diamond in the
        // second case.
        ASSERT_EQ(shown.size(), c.shownAt.size());
        for (const auto& [name, at] : c.shownAt) {
            SCOPED_TRACE(name);
            ASSERT_TRUE(shown.count(name));
            // Items are looked at once per frame, so a step can be seen up to a frame late; the
            // extra half frame absorbs rounding.
            EXPECT_NEAR(shown.at(name), at, 1.5 * world.frameSeconds());
            EXPECT_EQ(Landings(name), 1);
        }
        EXPECT_FALSE(AnyItemShown());
        EXPECT_TRUE(page->HomeButtonsActive);
    }
    EXPECT_EQ(world.crashReports().CustomKey("Last Called Function"), "MainPageManager_OnMainPageShow");
}

TEST_F(MainPageManagerTest, ALaterLevelsRewardsShowTheirOwnAmountsNotTheLastFlightsToo) {
    // The first flight uses amounts set straight on the items, which they still hold when the next
    // rewards are queued.
    page->GoldUFO()->SetRewardAmount(150);
    page->DiamondUFO()->SetRewardAmount(3);
    page->XPUFO()->SetRewardAmount(20);
    page->SetSendRewards(true);
    page->OnShow();
    world.StepSeconds(3.0);
    QueueRewards(100, 2, 5);
    page->OnShow();
    // Queued amounts replace what an item still holds; adding them would give +250 here, and later
    // +5 diamonds and +25 XP.
    EXPECT_EQ(AmountOf(page->GoldUFO()), "+100");
    world.StepSeconds(3.0);
    EXPECT_EQ(AmountOf(page->DiamondUFO()), "+2");
    EXPECT_EQ(AmountOf(page->XPUFO()), "+5");
}

TEST_F(MainPageManagerTest, TwoQueuedRewardsAddUpAndFlyOnce) {
    QueueRewards(100, 1, 10);
    // A second call before any show adds to the first: 100 + 50 gold, 1 + 2 diamonds and 10 + 30
    // XP, flown as one item each.
    MainPageManager::QueueUfoRewards(50, 2, 30);
    page->OnShow();
    EXPECT_EQ(AmountOf(page->GoldUFO()), "+150");
    world.StepSeconds(3.0);
    EXPECT_EQ(AmountOf(page->DiamondUFO()), "+3");
    EXPECT_EQ(AmountOf(page->XPUFO()), "+40");
    EXPECT_EQ(Landings("gold"), 1);
    EXPECT_EQ(Landings("xp"), 1);
    // The next show has nothing to fly.
    page->OnShow();
    world.StepSeconds(2.0);
    EXPECT_EQ(Landings("gold"), 1);
    EXPECT_FALSE(AnyItemShown());
}

TEST_F(MainPageManagerTest, WithSendRewardsSetTheNextShowFliesTheHeldAmountsAndClearsIt) {
    page->GoldUFO()->SetRewardAmount(75);
    page->XPUFO()->SetRewardAmount(10);
    // Nothing is queued here; the flag makes the next show fly whatever the items already hold.
    page->SetSendRewards(true);
    page->OnShow();
    // Cleared within OnShow, so the held amounts fly for one show only.
    EXPECT_FALSE(page->SendRewards());
    EXPECT_EQ(AmountOf(page->GoldUFO()), "+75");
    world.StepSeconds(3.0);
    EXPECT_EQ(Landings("gold"), 1);
    // No diamond amount was set, so the chain leaves that item out.
    EXPECT_EQ(Landings("diamond"), 0);
    EXPECT_EQ(Landings("xp"), 1);
}

TEST_F(MainPageManagerTest, EachLandingRefreshesItsCounterAndTheLastBringsBackTheHomeButtons) {
    SetBalances(0, 0, 0);
    DataModel::OwnedSkipItCount().SetValue(3);
    // Draws the counters at zero first, so that each later change can be tied to a landing.
    page->OnShow();
    EXPECT_EQ(TextAt("TopBar/TicketCounter/Amount"), "3");
    EXPECT_EQ(TextAt("TopBar/GoldCounter/Amount"), "0");
    // The rewards were granted before the page flies them.
    SetBalances(300, 7, 50);
    QueueRewards(300, 7, 50);
    page->OnShow();
    EXPECT_FALSE(page->HomeButtonsActive);
    EXPECT_FALSE(Find("QuestButton")->activeSelf());
    // Stops at the gold landing itself, before the diamonds arrive; the limit ends the wait if the
    // landing never comes.
    world.StepUntil([&] { return Landings("gold") == 1; }, 600);
    EXPECT_EQ(TextAt("TopBar/GoldCounter/Amount"), "300");
    EXPECT_EQ(TextAt("StoreBar/GoldStoreText"), "300");
    // The balance is already 7, yet the counter stays at 0 until the diamonds land: neither the
    // show nor the gold landing may give the new amount away early.
    EXPECT_EQ(TextAt("TopBar/DiamondCounter/Amount"), "0");
    // Only the end of the chain brings the buttons back, not the first landing.
    EXPECT_FALSE(page->HomeButtonsActive);
    world.StepUntil([&] { return Landings("xp") == 1; }, 600);
    EXPECT_EQ(TextAt("TopBar/DiamondCounter/Amount"), "7");
    EXPECT_EQ(TextAt("StoreBar/DiamondStoreText"), "7");
    EXPECT_EQ(TextAt("TopBar/XPCounter/Amount"), "50");
    EXPECT_TRUE(page->HomeButtonsActive);
    EXPECT_TRUE(Find("QuestButton")->activeSelf());
    // 50 XP reaches the second rank: index 1, badge 2, the bar toward the third rank's 100.
    EXPECT_EQ(DataModel::RankIndex().Value(), 1);
    EXPECT_EQ(TextAt("AvatarButton/Badge/Text"), "2");
    EXPECT_EQ(TextAt("XPBar/Text"), "50/100");
}

TEST_F(MainPageManagerTest, TheCounterIconPopsWhileItsAnimatorPausesAndThenTheItemHides) {
    UFOItem* gold = page->GoldUFO();
    gold->SetRewardAmount(20);
    // Activating the item's object is all it takes to start a flight; neither the page's OnShow
    // nor its chain is needed.
    gold->gameObject().SetActive(true);
    world.StepUntil([&] { return Landings("gold") == 1; }, 600);
    // The moment between landing and hiding: the flying content is gone and the particle plays,
    // but the item's object stays active until the pop is over.
    EXPECT_FALSE(gold->content->activeSelf());
    EXPECT_TRUE(gold->endPointParticle->activeSelf());
    EXPECT_FALSE(gold->hedefAnimator->enabled());
    EXPECT_TRUE(gold->gameObject().activeSelf());
    world.StepSeconds(0.6);
    EXPECT_TRUE(gold->hedefAnimator->enabled());
    EXPECT_FALSE(gold->endPointParticle->activeSelf());
    EXPECT_FALSE(gold->gameObject().activeSelf());
    // The pop has to end at exactly 1, or the icon would change size a little with every landing.
    EXPECT_FLOAT_EQ(gold->endPointScaleObj->localScale().x, 1.0f);
}

TEST_F(MainPageManagerTest, AnItemShownAgainMidFlightStartsOverAndLandsOnce) {
    UFOItem* gold = page->GoldUFO();
    gold->SetRewardAmount(20);
    gold->gameObject().SetActive(true);
    // Far enough into the flight for the item to have left showPos, but before it lands.
    world.StepSeconds(0.9);
    const auto start = gold->showPos;
    EXPECT_NE(gold->rectTra->anchoredPosition().y, start.y);
    gold->SetRewardAmount(25);
    gold->gameObject().SetActive(false);
    // Switching the object off and on restarts the flight: the item is back at showPos at once,
    // before any step, with the new amount on it.
    gold->gameObject().SetActive(true);
    EXPECT_EQ(gold->rectTra->anchoredPosition().x, start.x);
    EXPECT_EQ(gold->rectTra->anchoredPosition().y, start.y);
    EXPECT_EQ(AmountOf(gold), "+25");
    // The first flight would have landed by now; the restarted one lands a full flight later.
    world.StepSeconds(0.9);
    // 1.8 s after the first start but only 0.9 s after the second, so a landing here would come
    // from the flight that was cut off.
    EXPECT_EQ(Landings("gold"), 0);
    world.StepSeconds(1.0);
    EXPECT_EQ(Landings("gold"), 1);
    // One more second to catch a late second landing.
    world.StepSeconds(1.0);
    EXPECT_EQ(Landings("gold"), 1);
    EXPECT_FALSE(gold->gameObject().activeSelf());
}

// The tab bar hides the page when another tab is shown; a chain cut there lands at once.
TEST_F(MainPageManagerTest, HidingThePageMidChainLandsEveryItemNotYetLandedOnce) {
    struct Case {
        const char* label;
        double cutAfter;  // seconds after the show
    };
    // The items start at 0, 0.25 and 0.5 s. A cut at 0.1 comes before the diamonds start, 0.35
    // falls between the diamonds and XP, and 0.8 finds all three in the air. Gold is down by 1.35,
    // and the diamonds, a quarter second behind, by 1.6.
    const std::vector<Case> cases{
        {"before the diamond step", 0.1},
        {"before the XP step", 0.35},
        {"all flying", 0.8},
        {"gold landed, popping", 1.35},
        {"gold and diamond landed", 1.6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        landings.clear();
        SetBalances(500, 9, 60);
        // Put back to the first rank for each case, so that the 60 XP have to raise it to index 1
        // every time.
        DataModel::RankIndex().SetValue(0);
        QueueRewards(500, 9, 60);
        page->OnShow();
        world.StepSeconds(c.cutAfter);

        // No step follows before the checks: everything still due has to land inside this call,
        // including items that have not been shown yet.
        PageObject().SetActive(false);
        // Exactly one, whether the gold landed by itself before the cut or because of it.
        EXPECT_EQ(Landings("gold"), 1);
        EXPECT_EQ(Landings("diamond"), 1);
        EXPECT_EQ(Landings("xp"), 1);
        EXPECT_TRUE(page->HomeButtonsActive);
        EXPECT_EQ(TextAt("TopBar/GoldCounter/Amount"), "500");
        EXPECT_EQ(TextAt("TopBar/DiamondCounter/Amount"), "9");
        EXPECT_EQ(TextAt("TopBar/XPCounter/Amount"), "60");
        EXPECT_EQ(DataModel::RankIndex().Value(), 1);
        EXPECT_EQ(TextAt("AvatarButton/Badge/Text"), "2");
        EXPECT_FALSE(AnyItemShown());
        for (const auto& [name, item] : Items()) {
            SCOPED_TRACE(name);
            // A cut in the middle of a pop must still switch the counter's animator on and the
            // particle off, as the pop would have done at its end.
            EXPECT_TRUE(item->hedefAnimator->enabled());
            EXPECT_FALSE(item->endPointParticle->activeSelf());
        }

        // Back on the home tab nothing lands a second time.
        world.StepSeconds(0.5);
        PageObject().SetActive(true);
        world.StepSeconds(3.0);
        EXPECT_EQ(Landings("gold"), 1);
        EXPECT_EQ(Landings("diamond"), 1);
        EXPECT_EQ(Landings("xp"), 1);
        EXPECT_FALSE(AnyItemShown());
    }
}

TEST_F(MainPageManagerTest, AChainStartedOnAHiddenPageLandsAtOnce) {
    QueueRewards(10, 0, 5);
    // Hidden before the show, so there will be no later hide to finish the chain; OnShow has to
    // land the items itself.
    PageObject().SetActive(false);
    page->OnShow();
    EXPECT_EQ(Landings("gold"), 1);
    // A zero diamond amount is skipped here just as in a visible chain.
    EXPECT_EQ(Landings("diamond"), 0);
    EXPECT_EQ(Landings("xp"), 1);
    EXPECT_TRUE(page->HomeButtonsActive);
    PageObject().SetActive(true);
    world.StepSeconds(3.0);
    EXPECT_EQ(Landings("xp"), 1);
    EXPECT_FALSE(AnyItemShown());
}

TEST_F(MainPageManagerTest, TheRankGiftBarsFlyOneOrTwoAndAlwaysGiveTheButtonsBack) {
    struct Case {
        const char* label;
        bool singleBar;
        double cutAfter;  // < 0: not cut
        int diamondBarLandings;
    };
    // The diamond bar follows the gold bar unless the single flag is set. At 0.5 s the diamond bar
    // has not started, yet a cut there still has to land it; at 1.8 s it is in the air. A single
    // bar never lands a diamond bar, cut or not.
    const std::vector<Case> cases{
        {"both bars", false, -1.0, 1},
        {"single bar", true, -1.0, 0},
        {"both bars, cut in the gold bar's flight", false, 0.5, 1},
        {"both bars, cut in the diamond bar's flight", false, 1.8, 1},
        {"single bar, cut", true, 0.5, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        landings.clear();
        SetBalances(1000, 20, 0);
        // As the rank road does it.
        page->GoldBarUFO()->SetRewardAmount(1000);
        page->DiamondBarUFO()->SetRewardAmount(20);
        // Set before the gold bar starts, because this flag decides what follows it.
        page->SetSingleBar(c.singleBar);
        page->EnableSceneButtons(false);
        // Only the gold bar is started from here; the diamond bar and the return of the home
        // buttons have to come from its landing.
        page->GoldBarUFO()->gameObject().SetActive(true);
        if (c.cutAfter >= 0) {
            world.StepSeconds(c.cutAfter);
            PageObject().SetActive(false);
        } else {
            world.StepSeconds(4.0);
        }
        EXPECT_EQ(Landings("goldBar"), 1);
        EXPECT_EQ(Landings("diamondBar"), c.diamondBarLandings);
        EXPECT_TRUE(page->HomeButtonsActive);
        EXPECT_EQ(TextAt("TopBar/GoldCounter/Amount"), "1000");
        // With a single bar nothing refreshes the diamond counter, so its text is left unchecked.
        if (c.diamondBarLandings > 0) {
            EXPECT_EQ(TextAt("TopBar/DiamondCounter/Amount"), "20");
        }
        EXPECT_FALSE(AnyItemShown());
        PageObject().SetActive(true);
        world.StepSeconds(3.0);
        EXPECT_EQ(Landings("goldBar"), 1);
        EXPECT_EQ(Landings("diamondBar"), c.diamondBarLandings);
    }
}

TEST_F(MainPageManagerTest, PlatformsRiseOneAfterTheOtherAndThePoliceTweenCanBeStopped) {
    // objToYs holds the height each platform should reach, at the same index as in objsToLevitate.
    const std::vector<float> heights = page->objToYs;
    ASSERT_EQ(heights.size(), 3u);
    std::vector<float> starts;
    for (const auto& platform : page->objsToLevitate) starts.push_back(platform->localPosition().y);
    page->OnShow();
    // The last platform waits 0.1 s before it moves; the first has started by then.
    world.StepSeconds(0.08);
    EXPECT_NE(page->objsToLevitate[0]->localPosition().y, starts[0]);
    EXPECT_EQ(page->objsToLevitate[2]->localPosition().y, starts[2]);
    // 0.78 s after the show every platform, the delayed last one included, has to stand at its
    // height.
    world.StepSeconds(0.7);
    for (size_t i = 0; i < heights.size(); ++i) EXPECT_FLOAT_EQ(page->objsToLevitate[i]->localPosition().y, heights[i]);

    // Shown again from below: the officer's platform stopped half-way, the others arrive.
    for (size_t i = 0; i < heights.size(); ++i) {
        // Only the height is put back; x and z stay as they are.
        auto p = page->objsToLevitate[i]->localPosition();
        page->objsToLevitate[i]->SetLocalPosition({p.x, starts[i], p.z});
    }
    page->OnShow();
    world.StepSeconds(0.1);
    page->KillPoliceTween();
    // Read right after the kill, before time moves on, as the height the platform must keep.
    const float stopped = page->objsToLevitate[0]->localPosition().y;
    world.StepSeconds(0.8);
    EXPECT_FLOAT_EQ(page->objsToLevitate[0]->localPosition().y, stopped);
    // Rules out that the platform had already arrived, in which case stopping it would prove
    // nothing.
    EXPECT_NE(stopped, heights[0]);
    EXPECT_FLOAT_EQ(page->objsToLevitate[1]->localPosition().y, heights[1]);
    EXPECT_FLOAT_EQ(page->objsToLevitate[2]->localPosition().y, heights[2]);
}

TEST_F(MainPageManagerTest, TheShowDressesTheSelectedModelsAvatarFrameAndBadge) {
    // Three different indices, so a platform that reads another model's selection shows the wrong
    // one.
    DataModel::SelectedCharacter().SetValue(1);
    DataModel::SelectedDog().SetValue(2);
    DataModel::SelectedCar().SetValue(0);
    DataModel::AvatarIndex().SetValue(4);
    DataModel::FrameIndex().SetValue(99);  // no such frame: the picture stays
    DataModel::RankIndex().SetValue(6);
    page->OnShow();
    for (const auto& [name, shown] : std::map<std::string, int>{{"Cop", 1}, {"Dog", 2}, {"Car", 0}}) {
        const std::string platform = "Showcase/" + name + "Platform/";
        // Each platform has models 0 to 2, and exactly the selected one may be active.
        for (int i = 0; i < 3; ++i) EXPECT_EQ(Find(platform + name + std::to_string(i))->activeSelf(), i == shown) << name << i;
    }
    EXPECT_EQ(page->avatarImg->sprite, "avatar_4");
    EXPECT_EQ(page->frameImg->sprite, "frame_0");
    EXPECT_TRUE(world.logs().Contains("No frame picture 99"));
    // The badge counts from one: rank index 6 shows as 7.
    EXPECT_EQ(TextAt("AvatarButton/Badge/Text"), "7");
}

TEST_F(MainPageManagerTest, ThePlayCaptionFallsBackToLevelXXWhenItsTextIsBlank) {
    struct Case {
        const char* text947;
        int32_t currentLevel;
        const char* caption;
    };
    // The caption replaces XX with the stored level plus one: level 4 turns NIVEAU XX into NIVEAU
    // 5. A text of spaces only counts as blank, so level 11 gives LEVEL 12.
    for (const Case& c : std::vector<Case>{{"   ", 11, "LEVEL 12"}, {"", 0, "LEVEL 1"}, {"NIVEAU XX", 4, "NIVEAU 5"}}) {
        SCOPED_TRACE(c.text947);
        Localizator::LocalizationDataArray data;
        data.localizationEntries = std::vector<Localizator::LocalizationData>{{947, c.text947}};
        // Replaces the whole table, so entry 947 is the only text the page can find.
        Localizator::localizationData = data.ToDictionary();
        DataModel::CurrentLevel().SetValue(c.currentLevel);
        page->OnShow();
        EXPECT_EQ(TextAt("PlayButton/Label"), c.caption);
    }
}

TEST_F(MainPageManagerTest, TheBottomAreasMakeRoomForTheBannerOnlyWhileAdsRun) {
    struct Case {
        const char* label;
        bool adsOff;
        bool tablet;
        float bottom, play;
    };
    // With ads on a phone both areas grow by about 126.78: 157.49 to 284.27 and 410.29 to 537.07.
    // A tablet raises only the bottom area further, to 380; the play area stays the same. Without
    // ads the device type makes no difference.
    const std::vector<Case> cases{
        {"ads, phone", false, false, 284.27f, 537.0659f},
        {"ads, tablet", false, true, 380.0f, 537.0659f},
        {"no ads, phone", true, false, 157.4905f, 410.2881f},
        {"no ads, tablet", true, true, 157.4905f, 410.2881f},
    };
    const float width = page->bottomButtonRectTra->sizeDelta().x;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DataModel::IsAdActive().SetValue(!c.adsOff);
        // Set on the page itself, so OnShow has to use this field and not measure the device
        // again.
        page->isTablet = c.tablet;
        page->OnShow();
        EXPECT_FLOAT_EQ(page->bottomButtonRectTra->sizeDelta().y, c.bottom);
        EXPECT_FLOAT_EQ(page->playButtonsRectTra->sizeDelta().y, c.play);
        // Only the height may change; the width stays as built.
        EXPECT_FLOAT_EQ(page->bottomButtonRectTra->sizeDelta().x, width);
    }
}

TEST(MainPageTablet, TheSmallestWidthDecidesAndTheScreenShapeStandsInWithoutOne) {
    // The device facts are shared by the whole process and this test has no fixture to reset them,
    // so they are kept and put back at the end.
    const engine::DeviceFacts saved = engine::Device::Facts();
    struct Case {
        float smallestWidthDp;
        int width, height;
        bool tablet;
    };
    // A known smallest width decides alone from 600 up: 599 is no tablet even on a 4:3 screen, and
    // 600 is one at 1.78. With 0 the longer side over the shorter counts, and 1.6 itself is still
    // a tablet.
    for (const Case& c : std::vector<Case>{{599.0f, 1536, 2048, false},
                                           {600.0f, 1080, 1920, true},
                                           {0.0f, 1536, 2048, true},    // 1.33
                                           {0.0f, 1000, 1600, true},    // exactly 1.6
                                           {0.0f, 1080, 1920, false}})  // 1.78
    {
        engine::DeviceFacts facts = saved;
        facts.smallestWidthDp = c.smallestWidthDp;
        facts.screenWidth = c.width;
        facts.screenHeight = c.height;
        engine::Device::SetFacts(facts);
        EXPECT_EQ(MainPageManager::IsTablet(), c.tablet) << c.smallestWidthDp << " " << c.width << "x" << c.height;
    }
    engine::Device::SetFacts(saved);
}

TEST_F(MainPageManagerTest, TheCrossPromotionShowsFromItsLevelWhileThereIsALink) {
    struct Case {
        const char* link;
        int32_t level;
        bool shown;
    };
    // The stored level is compared, not the caption's number: the button appears at stored level
    // 30, which the play button shows as 31.
    for (const Case& c : std::vector<Case>{{"https://games.example/police", 29, false},
                                           {"https://games.example/police", 30, true},
                                           {"", 30, false}}) {
        page->SetCrossPromoLink(c.link);
        DataModel::CurrentLevel().SetValue(c.level);
        // The link and level are set first, since the button is checked right after this show.
        page->OnShow();
        EXPECT_EQ(Find("CrossPromoButton")->activeSelf(), c.shown) << c.link << " at " << c.level;
    }
}

}  // namespace
