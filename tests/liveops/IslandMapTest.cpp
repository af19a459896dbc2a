// The island map over the shipped "IslandScene": the view a new game opens on, areas and islands
// moving on as they are paid, the last island's repeat, paging, a restart in the middle of an area,
// the state map, the narrator's lines, and a stored price table the island cannot divide by.
#include <gtest/gtest.h>

#include <string>

#include "core/events/ZeltaBus.h"
#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/render/ParticleSystem.h"
#include "liveops/EyaletManager.h"
#include "liveops/IslandFixture.h"

namespace {

using namespace island_test;
using Zelta::Events::ZeltaBus;

// Fixture for the island map tests. A test usually stores a progress with Progress(island, area,
// paid, badges), opens the scene with Open(), then drives it by holding the island or by calling
// the button handlers, and reads the result back from IslandDataModel, the scene's objects and the
// recorded analytics. The progress has to be stored before Open(), because the scene builds its
// first view from it. Indices start at 0, so island 2, area 4 is the fifth area of the third
// island.
class IslandMapTest : public IslandTest {
protected:
    // Holds the island until the area index reads `area` on island `island` (or gives up).
    bool HoldUntil(int32_t island, int32_t area, int maxFrames = 600) {
        // Holding is what pays, so the press stays down for as long as the world steps. The
        // release comes before the return even when maxFrames runs out, so a failed wait does not
        // leave the press down for the rest of the test.
        Press();
        const bool reached = world.StepUntil(
            [&] { return IslandDataModel::CurrentIslandIndex().Value() == island && IslandDataModel::CurrentAreaIndex().Value() == area; },
            maxFrames);
        Release();
        return reached;
    }
    // A property holds one of several types, and this turns it into text so a test can compare
    // numbers and names alike. A property that was not sent reads "<unset>" and one of another
    // type "<other>", so a failure shows which of the two happened.
    std::string UserProperty(const std::string& name) const {
        const auto value = analytics->LastUserProperty(name);
        if (!value) return "<unset>";
        if (const auto* i = std::get_if<int32_t>(&*value)) return std::to_string(*i);
        if (const auto* s = std::get_if<std::string>(&*value)) return *s;
        return "<other>";
    }

public:
    bool ListenedLeaderboard = false;
    // Public because a TEST_F body is a class derived from this fixture, and C++ does not let it
    // form &IslandMapTest::OnLeaderboard for a protected member.
    void OnLeaderboard() { ListenedLeaderboard = true; }
};

TEST_F(IslandMapTest, ANewGameOpensOnTheFirstAreaOfTheFirstIslandStillGrey) {
    Open();
    EXPECT_EQ(manager->MyState(), ShowState::SuccessScene);
    // Exactly one island may stand on the platform, so the others are checked to be off as well.
    for (int i = 0; i < manager->IslandCount(); ++i) EXPECT_EQ(Island(i).gameObject().activeSelf(), i == 0) << "island " << i;
    // Not revealed: grey, but the first area stands on its own ground; the later areas' ground is grey too.
    EXPECT_TRUE(WearsPassive(Area(0, 0))) << Look(Area(0, 0));
    EXPECT_TRUE(GroundOwn(Area(0, 0))) << Look(Area(0, 0));
    EXPECT_FALSE(GroundOwn(Area(0, 1))) << Look(Area(0, 1));
    // With nothing paid, the bar does not start empty: it rests at the area's own barStartAmount,
    // which the state text below prints as 0.10.
    EXPECT_NEAR(Area(0, 0).Fill(), Area(0, 0).barStartAmount, 1e-6);
    // Both counters carry the amount still to pay, 40 - 0 = 40, although one of them is visible at
    // a time.
    EXPECT_EQ(Text(manager->leftCurrencyCountTxt), "40");
    EXPECT_EQ(Text(manager->rightCurrencyCountTxt), "40");
    // The count is the current area's index plus one, so area 0 reads "1/5" before anything is
    // built.
    EXPECT_EQ(Text(manager->buildingCountTxt), "1/5");
    EXPECT_EQ(Text(manager->islandNameTxt), Localizator::Localize(931, "?"));
    EXPECT_EQ(Text(manager->newComingCountTxt), "0");
    // The first area stands on the left: its counter beside its left anchor, the bubble above it.
    EXPECT_TRUE(Shown(manager->leftCurrencyTra.Get()));
    EXPECT_FALSE(Shown(manager->rightCurrencyTra.Get()));
    EXPECT_TRUE(Shown(manager->CollectAmountTransform()));
    // The counters are placed in screen space, so the area's anchor is projected first. The bubble
    // then sits 150 to the left of the anchor and 165 above it.
    const engine::Vector3 anchor = ScreenOf(*Area(0, 0).badgePointLeftTra);
    EXPECT_NEAR(manager->leftCurrencyTra->position().x, anchor.x, 0.5f);
    EXPECT_NEAR(manager->leftCurrencyTra->position().y, anchor.y, 0.5f);
    EXPECT_NEAR(manager->CollectAmountTransform()->position().x, anchor.x - 150.0f, 0.5f);
    EXPECT_NEAR(manager->CollectAmountTransform()->position().y, anchor.y + 165.0f, 0.5f);
    // Index under "name", name under "number".
    EXPECT_EQ(UserProperty("current_island_name"), "0");
    EXPECT_EQ(UserProperty("current_island_number"), "Hollywood");
    EXPECT_EQ(Text(manager->viewStateTxt), "island 1 of 6, area 1/5, built: none, revealed: none, paid 0/40, building fill 0.10");
}

TEST_F(IslandMapTest, TheSecondAreaDoneSendsTwoOfFiveAndTheCountersMoveToTheThird) {
    // One badge short of the price: 39 paid plus the 1 badge owned makes 40, so a short hold
    // finishes the area.
    Progress(0, 1, 39, 1);
    Open();
    // Events sent while opening are left out by counting from here.
    const size_t from = analytics->Events().size();
    ASSERT_TRUE(HoldUntil(0, 2));
    // The event counts finished areas and not the current index: areas 0 and 1 are done, hence
    // 2/5, while the label below already reads "3/5" for the third area being current.
    EXPECT_EQ(IslandProgress(from), (std::vector<std::string>{"0:2/5"}));
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 0);
    EXPECT_EQ(Text(manager->buildingCountTxt), "3/5");
    // HoldUntil stops in the very frame the stored index changes. The counter's text and place are
    // checked one frame later, once the view has followed.
    world.Step();
    EXPECT_EQ(Text(manager->leftCurrencyCountTxt), "40");
    // The third area stands on the left.
    const engine::Vector3 anchor = ScreenOf(*Area(0, 2).badgePointLeftTra);
    EXPECT_TRUE(Shown(manager->leftCurrencyTra.Get()));
    EXPECT_NEAR(manager->leftCurrencyTra->position().x, anchor.x, 0.5f);
    EXPECT_NEAR(manager->leftCurrencyTra->position().y, anchor.y, 0.5f);
    // The two finished areas look built, with full buildings.
    for (int a : {0, 1}) {
        EXPECT_TRUE(WearsOwn(Area(0, a))) << Look(Area(0, a));
        EXPECT_NEAR(Area(0, a).Fill(), Area(0, a).totalBarAmount, 1e-6) << "area " << a;
    }
    // Becoming current does not colour an area: the third one stays grey while nothing has been
    // paid into it.
    EXPECT_TRUE(WearsPassive(Area(0, 2))) << Look(Area(0, 2));
}

TEST_F(IslandMapTest, TheFifthAreaOfIslandTwoCompletesItAndBringsUpIslandThreeTwoSecondsLater) {
    // The fifth area of island 2 costs 80, so 79 paid and 1 badge complete the area and the island
    // with it.
    Progress(2, 4, 79, 1);
    Open();
    const size_t from = analytics->Events().size();
    // The stored indices move to island 3 at once, while the platform still shows island 2. That
    // gap is what the checks below look at, so no extra time may be stepped before them.
    ASSERT_TRUE(HoldUntil(3, 0));
    // Each event carries the island current when it is sent.
    EXPECT_EQ(IslandProgress(from), (std::vector<std::string>{"2:5/5", "3:0/5"}));
    // Completion is recorded per island: the finished one is set and the newly current one is not.
    EXPECT_TRUE(IslandDataModel::IslandState().Item(2));
    EXPECT_FALSE(IslandDataModel::IslandState().Item(3));
    EXPECT_TRUE(manager->confettiEffect->isPlaying());
    EXPECT_EQ(Plays(ZeltaSDK::WhichSound::IslandComplete), 1u);
    EXPECT_EQ(UserProperty("current_island_name"), "3");
    EXPECT_EQ(UserProperty("current_island_number"), "New York");
    // The completed island stays on the platform and bounces; presses wait for the next island.
    EXPECT_TRUE(Island(2).gameObject().activeSelf());
    EXPECT_FALSE(Island(3).gameObject().activeSelf());
    // The test catches the bounce part-way, when the island is squashed below its full height.
    EXPECT_LT(Island(2).transform().localScale().y, 1.0f);
    // A marker in the hit area's given amount holds presses back while the islands change. It has
    // to be back at 0 after the swap, or the new island could not be paid.
    EXPECT_EQ(hit->FakeGiven(), HitAreaButton::kClosing);
    // Slightly more than the two seconds the swap waits, so the check does not fall on its last
    // frame.
    world.StepSeconds(2.1);
    EXPECT_FALSE(Island(2).gameObject().activeSelf());
    EXPECT_TRUE(Island(3).gameObject().activeSelf());
    EXPECT_EQ(hit->FakeGiven(), 0);
    // Names follow the island index from 931, so island 3 is 931 + 3 = 934.
    EXPECT_EQ(Text(manager->islandNameTxt), Localizator::Localize(934, "?"));
    EXPECT_EQ(Text(manager->leftCurrencyCountTxt), "100");
    EXPECT_TRUE(manager->buyukSeritAnims[0]->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(IslandMapTest, TheLastIslandStaysOnItsFifthAreaFullyBuiltAndTheScreenStepsBackAfterTwoSeconds) {
    Progress(5, 4, 199, 1);
    Open();
    const size_t from = analytics->Events().size();
    // HoldUntil cannot be used here: the last island keeps its indices at 5 and 4, so its
    // condition would be true before anything was paid. The press is held for a fixed time
    // instead.
    Press();
    world.StepSeconds(2.0);
    Release();
    // The same two events go out as for other islands, but the second names island 5 again because
    // there is no next one.
    EXPECT_EQ(IslandProgress(from), (std::vector<std::string>{"5:5/5", "5:0/5"}));
    EXPECT_EQ(IslandDataModel::CurrentIslandIndex().Value(), 5);
    EXPECT_EQ(IslandDataModel::CurrentAreaIndex().Value(), 4);
    EXPECT_TRUE(IslandDataModel::IslandState().Item(5));
    world.StepSeconds(2.5);
    // No interstitial is due: the close follows at once, into the backdrop view.
    EXPECT_EQ(manager->MyState(), ShowState::PassiveMainScene);
    // With the area index still at 4, the last area would look unfinished if its look came from
    // the index alone. All five have to appear built and full.
    for (int a = 0; a < 5; ++a) {
        EXPECT_TRUE(WearsOwn(Area(5, a))) << "area " << a << ": " << Look(Area(5, a));
        EXPECT_NEAR(Area(5, a).Fill(), Area(5, a).totalBarAmount, 1e-6) << "area " << a;
    }
    EXPECT_FALSE(Shown(manager->leftCurrencyTra.Get()));
    EXPECT_FALSE(Shown(manager->rightCurrencyTra.Get()));
    EXPECT_FALSE(Shown(manager->CollectAmountTransform()));
    EXPECT_TRUE(manager->goEyaletButtonObj->activeInHierarchy());
}

TEST_F(IslandMapTest, BrowsingShowsEarlierIslandsBuiltLaterOnesGreyAndTheCountersOnlyOnTheCurrentOne) {
    // Island 2 costs 80 per area, so 10 paid leaves the 70 read at the end. No badges are given,
    // since this test pays nothing.
    Progress(2, 1, 10, 0);
    Open();
    // Browsing is reached the way a player gets there: close the platform, open the state map,
    // close the map. The second stepped afterwards lets the view settle in MainScene.
    manager->OnCloseButtonClick();
    manager->OnGoEyaletBtnClick();
    manager->eyaletManager->CloseEyaletButtonClick();
    world.StepSeconds(1.0);
    ASSERT_EQ(manager->MyState(), ShowState::MainScene);
    EXPECT_TRUE(manager->preButtonObj->activeSelf());
    EXPECT_TRUE(manager->nextButtonObj->activeSelf());
    EXPECT_TRUE(manager->mainCloseBtn->activeSelf()) << "the browsing view's list shows the close button again";
    // The steps add up from row to row, so the order of the cases matters: 2 to 1, 1 to 0, 0 to 3,
    // then 3 to 5. The rows cover both ends, where one of the paging buttons has to disappear.
    struct Case {
        int steps;  // pages from island 2: negative back, positive on
        int island;
        bool built;
        bool pre, next;
    };
    for (const Case& c : {Case{-1, 1, true, true, true}, Case{-1, 0, true, false, true}, Case{3, 3, false, true, true},
                          Case{2, 5, false, true, false}}) {
        // Pages one island per click, as the buttons do; a jump from 0 to 3 therefore passes
        // island 2, whose counters have to be gone again by the time island 3 shows.
        for (int s = 0; s < (c.steps < 0 ? -c.steps : c.steps); ++s) c.steps < 0 ? manager->OnPreButtonClick() : manager->OnNextButtonClick();
        world.Step();
        SCOPED_TRACE("island " + std::to_string(c.island));
        ASSERT_EQ(manager->SelectedIslandIndex(), c.island);
        EXPECT_TRUE(Island(c.island).gameObject().activeSelf());
        for (int a = 0; a < 5; ++a) {
            // An island ahead must have none of its areas in their own colours, and an island
            // behind must have all five.
            EXPECT_EQ(WearsOwn(Area(c.island, a)), c.built) << "area " << a << ": " << Look(Area(c.island, a));
            if (c.built) {
                EXPECT_NEAR(Area(c.island, a).Fill(), Area(c.island, a).totalBarAmount, 1e-6);
            }
        }
        EXPECT_FALSE(Shown(manager->leftCurrencyTra.Get()));
        EXPECT_FALSE(Shown(manager->CollectAmountTransform()));
        EXPECT_FALSE(manager->buildingCountTxt->gameObject().activeSelf());
        EXPECT_EQ(manager->preButtonObj->activeSelf(), c.pre);
        EXPECT_EQ(manager->nextButtonObj->activeSelf(), c.next);
        EXPECT_EQ(Text(manager->islandNameTxt), Localizator::Localize(931 + c.island, "?"));
    }
    // Back on the current island the counters come back.
    manager->OnPreButtonClick();
    manager->OnPreButtonClick();
    manager->OnPreButtonClick();
    world.Step();
    EXPECT_EQ(manager->SelectedIslandIndex(), 2);
    EXPECT_TRUE(Shown(manager->rightCurrencyTra.Get()));
    EXPECT_EQ(Text(manager->rightCurrencyCountTxt), "70");
}

TEST_F(IslandMapTest, ARestartInTheMiddleOfAnAreaShowsItRevealedAndFilledToWhatWasPaid) {
    // Half of the price of 40 is paid, so the bars are expected at the fraction 0.5 and the
    // counter at 40 - 20 = 20.
    Progress(0, 1, 20, 0);
    // Whether an area is revealed is stored apart from what was paid, so both areas are marked
    // here to stand for a session that had already revealed them.
    IslandDataModel::IslandShowState().SetItem(0, 0, true);
    IslandDataModel::IslandShowState().SetItem(0, 1, true);
    Open();
    EXPECT_TRUE(WearsOwn(Area(0, 1))) << Look(Area(0, 1));
    EXPECT_NEAR(Area(0, 1).Fill(), ExpectedFill(Area(0, 1), 0.5f), 1e-6);
    // The bubble's fill image shares the building's fraction and range, so the two must agree
    // after a restart.
    EXPECT_NEAR(manager->collectAmountFillImage->fillAmount(), ExpectedFill(Area(0, 1), 0.5f), 1e-6);
    EXPECT_TRUE(WearsPassive(Area(0, 2))) << Look(Area(0, 2));
    EXPECT_EQ(Text(manager->rightCurrencyCountTxt), "20");
    EXPECT_EQ(Text(manager->buildingCountTxt), "2/5");
}

TEST_F(IslandMapTest, TheNarratorSpeaksEachIslandLineOnceAndOnlyForAStoredFalseFlag) {
    CaptainController* captain = CaptainController::instance();
    ASSERT_NE(captain, nullptr);
    // Gathers the line being spoken first and the waiting ones after it, so a line counts whether
    // it has started or is still queued, and a repeated one would show up twice.
    auto spoken = [&] {
        std::vector<int32_t> ids;
        if (captain->captainInUse) ids.push_back(captain->activeQueue.localID);
        for (const auto& line : captain->captainQueue) ids.push_back(line.localID);
        return ids;
    };
    // The flags default to true: nothing is said.
    Progress(0, 0, 39, 1);
    Open();
    manager->OnCloseButtonClick();
    manager->OnGoEyaletBtnClick();
    manager->eyaletManager->CloseEyaletButtonClick();
    EXPECT_TRUE(spoken().empty());

    // A stored false means "not said yet". All three are cleared together, so the checks that
    // follow also prove each line waits for its own moment and does not come out on opening.
    DataModel::IsCaptainShowedIsland().SetValue(false);
    DataModel::IsCaptainShowedIslandState().SetValue(false);
    DataModel::IsCaptainIslandFirstBuildOpened().SetValue(false);
    Reopen();
    EXPECT_EQ(spoken(), (std::vector<int32_t>{902}));
    EXPECT_TRUE(DataModel::IsCaptainShowedIsland().Value());
    // Skipping empties the narrator before each next step; otherwise the earlier line would still
    // be in the list.
    captain->SkipCaptainWhenTutorial();
    Press();
    ASSERT_TRUE(world.StepUntil([] { return IslandDataModel::CurrentAreaIndex().Value() == 1; }, 300));
    Release();
    EXPECT_EQ(spoken(), (std::vector<int32_t>{903}));
    EXPECT_EQ(captain->activeQueue.pose, CaptainPose::FingerOk);
    captain->SkipCaptainWhenTutorial();
    manager->OnCloseButtonClick();
    manager->OnGoEyaletBtnClick();
    EXPECT_EQ(spoken(), (std::vector<int32_t>{904}));
    EXPECT_EQ(captain->activeQueue.pose, CaptainPose::Victory);
    captain->SkipCaptainWhenTutorial();
    manager->eyaletManager->CloseEyaletButtonClick();

    // A second visit: every line has been said.
    DataModel::CurrentBadgeAmount().SetValue(40);
    Reopen();
    Press();
    ASSERT_TRUE(world.StepUntil([] { return IslandDataModel::CurrentAreaIndex().Value() == 2; }, 300));
    Release();
    manager->OnCloseButtonClick();
    manager->OnGoEyaletBtnClick();
    EXPECT_TRUE(spoken().empty());
}

TEST_F(IslandMapTest, TheStateMapLocksTheStatesAheadMarksTheCurrentOneAndDragsWithinItsBounds) {
    // Island 2 is current, so states 0 to 2 are open and those from 3 on carry a lock.
    Progress(2, 0, 0, 0);
    Open();
    manager->OnCloseButtonClick();
    manager->OnGoEyaletBtnClick();
    IslandSpace::EyaletManager& map = *manager->eyaletManager;
    ASSERT_TRUE(map.gameObject().activeInHierarchy());
    EXPECT_FALSE(manager->gameObject().activeSelf()) << "the platform hides behind the map";
    for (size_t i = 0; i < map.eyalets.size(); ++i) EXPECT_EQ(map.eyalets[i].lockObj->activeSelf(), i > 2) << "state " << i;
    EXPECT_EQ(map.eyaletTxt->text(), map.eyalets[2].eyaletName);
    // The "here" badge is compared with the lock's place, which still gives the state's position
    // while the lock itself is hidden.
    EXPECT_NEAR(map.hereBadgeTra->position().x, map.eyalets[2].lockObj->transform().position().x, 1e-3);
    EXPECT_TRUE(map.closeBtnObj->activeInHierarchy());
    for (auto* hidden : {manager->goEyaletButtonObj.Get(), manager->mainCloseBtn.Get(), manager->preButtonObj.Get(),
                         manager->nextButtonObj.Get()})
        EXPECT_FALSE(hidden->activeSelf()) << hidden->name;

    // A drag: each move goes half-way toward the pointer's target, which stops at the bounds.
    auto& mapRect = engine::UIBuilder::Rect(map.mapParentTra->gameObject());
    const engine::Vector2 start = mapRect.anchoredPosition();
    const auto centre = engine::UIBuilder::Rect(map.gameObject()).WorldCenter();
    engine::Input::PressPointer({centre.x, centre.y});
    world.Step();
    engine::Input::MovePointer({centre.x + 500.0f, centre.y});
    world.Step();
    // A move of 500 out of 2000 asks for a quarter of the map's range. One step covers half of
    // that, so the map is an eighth of its range further after the frame.
    const float span = (map.maximumX - map.minimumX) * 500.0f / 2000.0f;
    EXPECT_NEAR(mapRect.anchoredPosition().x, start.x + span * 0.5f, 1e-3);
    engine::Input::MovePointer({centre.x + 5000.0f, centre.y - 5000.0f});
    world.Step();
    // Each call halves what is left, so thirty more bring the map within the tolerance of the
    // bound. The target lies far past both bounds, which shows that it is clamped and not the
    // result of a lucky distance.
    for (int i = 0; i < 30; ++i) map.OnMouseInputMove();
    EXPECT_NEAR(mapRect.anchoredPosition().x, map.maximumX, 1e-2);
    EXPECT_NEAR(mapRect.anchoredPosition().y, map.minimumY, 1e-2);
    engine::Input::ReleasePointer();
    world.Step();

    // The close button, as a finger taps it.
    const auto close = engine::UIBuilder::Rect(*map.closeBtnObj).WorldCenter();
    // Goes through the real input instead of the handler, so anything lying over the button would
    // fail the test. Press and release need a frame each, or the tap would not be seen as two
    // steps.
    engine::Input::PressPointer({close.x, close.y});
    world.Step();
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_TRUE(manager->gameObject().activeSelf());
    EXPECT_FALSE(map.gameObject().activeSelf());
    EXPECT_EQ(manager->MyState(), ShowState::MainScene);

    // The cup counter leads to the league.
    ZeltaBus::Subscribe("island.on_go_to_leaderboard", this, &IslandMapTest::OnLeaderboard);
    manager->OnCupImageClicked();
    EXPECT_TRUE(ListenedLeaderboard);
    // The bus was given a pointer to this fixture, so the subscription must end before the test
    // object is destroyed.
    ZeltaBus::Unsubscribe("island.on_go_to_leaderboard", this, &IslandMapTest::OnLeaderboard);
}

TEST_F(IslandMapTest, AStoredProgressOutsideTheMapIsBroughtInsideItWithALogLine) {
    struct Case {
        int32_t island, area, given;
        int32_t islandAfter, areaAfter, givenAfter;
    };
    // Each value is brought to the nearest valid one separately: island 9 becomes 5, area 7
    // becomes 4, negatives become 0. Values already in range, such as the 5 paid in the first row,
    // are kept.
    for (const Case& c : {Case{9, 2, 5, 5, 2, 5}, Case{-1, 7, 3, 0, 4, 3}, Case{1, -2, -8, 1, 0, 0}}) {
        SCOPED_TRACE(std::to_string(c.island) + "/" + std::to_string(c.area) + "/" + std::to_string(c.given));
        Progress(c.island, c.area, c.given, 0);
        // Cleared per row, so the log line found below belongs to this row's opening.
        world.logs().Clear();
        Open();
        EXPECT_EQ(IslandDataModel::CurrentIslandIndex().Value(), c.islandAfter);
        EXPECT_EQ(IslandDataModel::CurrentAreaIndex().Value(), c.areaAfter);
        EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), c.givenAfter);
        EXPECT_TRUE(world.logs().Contains("[Island] the stored"));
        EXPECT_TRUE(Island(c.islandAfter).gameObject().activeSelf());
        // The scene has to be gone before the next row opens it, because the stored progress is
        // brought into range on opening.
        engine::AsyncOperation op = engine::SceneManager::UnloadSceneAsync(IslandScene::kSceneName);
        ASSERT_TRUE(world.StepUntil([&] { return op.isDone(); }, 100));
        world.Step();
    }
}

TEST_F(IslandMapTest, AStoredPriceBelowOneReadsAsTheBuiltInPriceInsteadOfDividingByZero) {
    // The first price alone is broken; the rest of the table is valid, so the fallback to 40 is
    // for that one entry.
    auto prices = ZeltaSDK::MakeArray2D<int32_t>({{0, 40, 40, 40, 40}, {60, 60, 60, 60, 60}, {80, 80, 80, 80, 80},
                                                  {100, 100, 100, 100, 100}, {120, 120, 120, 120, 120}, {200, 200, 200, 200, 200}});
    DataModel::IslandAreaPrices().SetValue(prices);
    Progress(0, 0, 0, 3);
    Open();
    EXPECT_EQ(manager->currentAreaPriceTotal(), 40);
    EXPECT_TRUE(world.logs().Contains("price of island 0 area 0"));
    Press();
    // A fixed hold, as the area is not expected to change. All 3 badges go in and the payment
    // stops there, at 3 / 40 = 0.075 of the bar.
    world.StepSeconds(1.5);
    Release();
    EXPECT_EQ(IslandDataModel::CurrentAreaPriceGiven().Value(), 3);
    EXPECT_EQ(IslandDataModel::CurrentAreaIndex().Value(), 0) << "three badges do not pay a price of 40";
    EXPECT_NEAR(Area(0, 0).Fill(), ExpectedFill(Area(0, 0), 3.0f / 40.0f), 1e-6);
}

}  // namespace
