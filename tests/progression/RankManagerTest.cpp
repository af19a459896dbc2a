// The rank road: the rank from XP, the gifts each reached rank gives once with their fly-ins and
// ceremonies, the demotion, and the rank analytics.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/testing/ProcessState.h"
#include "progression/RankRoadFixture.h"
#include "core/localization/Localizator.h"
#include "engine/ui/UIBuilder.h"
#include "services/analytics/AmplitudeManager.h"
#include "support/ProcessReset.h"

using namespace rank_road_test;
using sdk::analytics::UserPropertyValue;

namespace {

TEST_F(RankRoadTest, TheRankIsTheHighestThresholdReachedAndItsNeighboursStopAtTheEnds) {
    struct Case {
        int64_t xp;
        int32_t rank;
        const char* next;
        const char* old;
    };
    const std::vector<Case> cases{
        {0, 0, "Rank 1", "Rank 0"},     {39, 0, "Rank 1", "Rank 0"},    {40, 1, "Rank 2", "Rank 0"},
        {41, 1, "Rank 2", "Rank 0"},    {1999, 11, "Rank 12", "Rank 10"}, {2000, 12, "Rank 12", "Rank 11"},
        {90000, 12, "Rank 12", "Rank 11"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.xp);
        DataModel::XP().SetValue(c.xp);
        ranks->SetRankIndex();
        EXPECT_EQ(DataModel::RankIndex().Value(), c.rank);
        EXPECT_EQ(ranks->_youIndex, c.rank);
        EXPECT_EQ(ranks->NextRank().name, c.next);
        EXPECT_EQ(ranks->OldRank().name, c.old);
    }
    // Thresholds that do not rise: the highest index met still wins.
    ranks->rankData[3].xpToActivate = 10;
    DataModel::XP().SetValue(20);
    ranks->SetRankIndex();
    EXPECT_EQ(DataModel::RankIndex().Value(), 3);
}

TEST_F(RankRoadTest, OneLargeGainGrantsEverySkippedRankInOrderOnceWithOneCeremonyEach) {
    std::vector<int32_t> order;
    ranks->onCheckEvent.AddListener([&](const std::vector<Gift>&, int32_t index) { order.push_back(index); });
    XPLands(180);  // ranks 1 to 3 at once
    EXPECT_EQ(DataModel::RankIndex().Value(), 3);
    EXPECT_EQ(order, (std::vector<int32_t>{0, 1, 2, 3}));  // every reached rank is offered
    EXPECT_EQ(DataModel::GoldCount().Value(), 10 + 20 + 30);
    EXPECT_EQ(DataModel::DiamondCount().Value(), 2);
    for (int32_t rank = 0; rank < 13; ++rank) EXPECT_EQ(Given(rank), rank <= 3) << rank;
    EXPECT_EQ(RankUps(), 3);
    // The bars show the last rank granted: rank 3 gives gold only.
    EXPECT_EQ(page->GoldBarUFO()->RewardAmount(), 30);
    EXPECT_EQ(page->DiamondBarUFO()->RewardAmount(), 0);
    EXPECT_TRUE(page->SingleBar());

    // The next check grants nothing again, and the flags are in the store.
    XPLands(180);
    EXPECT_EQ(DataModel::GoldCount().Value(), 60);
    EXPECT_EQ(RankUps(), 3);
    zelta::testsupport::ForgetSavedState();
    EXPECT_TRUE(Given(3));
    EXPECT_FALSE(Given(4));
}

TEST_F(RankRoadTest, ReachingTheLastRankGrantsEveryRankButQueuesNoCeremony) {
    XPLands(2500);
    EXPECT_EQ(DataModel::RankIndex().Value(), 12);
    for (int32_t rank = 0; rank < 13; ++rank) EXPECT_TRUE(Given(rank)) << rank;
    int32_t gold = 0;
    for (int32_t i = 1; i < 13; ++i) gold += 10 * i;
    EXPECT_EQ(DataModel::GoldCount().Value(), gold);
    EXPECT_EQ(RankUps(), 0);
}

TEST_F(RankRoadTest, ADemotionAtRankZeroClearsItsFlagAndTheNextCheckGrantsItsGiftsAndCeremonyAgain) {
    ranks->rankData[0].gifts = {{Type::Diamond, 3}};
    ranks->ReduceRank();
    EXPECT_EQ(DataModel::XP().Value(), 0);
    EXPECT_EQ(DataModel::RankIndex().Value(), 0);
    EXPECT_FALSE(Given(0));
    ranks->GiveRankGifts(false);  // the rank page grants nothing
    EXPECT_EQ(DataModel::DiamondCount().Value(), 0);
    XPLands(0);
    EXPECT_EQ(DataModel::DiamondCount().Value(), 3);
    EXPECT_TRUE(Given(0));
    EXPECT_EQ(RankUps(), 1);

    // From rank 2 the XP falls to rank 1's threshold; rank 2's gifts come again when it is regained.
    XPLands(150);
    const int32_t gold = DataModel::GoldCount().Value();
    ranks->ReduceRank();
    EXPECT_EQ(DataModel::XP().Value(), 40);
    EXPECT_EQ(DataModel::RankIndex().Value(), 1);
    EXPECT_FALSE(Given(2));
    XPLands(100);
    EXPECT_EQ(DataModel::GoldCount().Value(), gold + 20);
    EXPECT_TRUE(Given(2));
}

TEST_F(RankRoadTest, TheRankAnalyticsGoOutOnAChangeAlsoDownwardAndNeverWithoutOne) {
    AmplitudeManager::InitSDK("k", "");
    const auto rankUps = [&] {
        std::vector<std::string> names;
        for (const auto& e : analytics->Events())
            if (e.name == "RankUp") names.push_back(e.properties.Find("Rank")->Text());
        return names;
    };
    XPLands(45);
    EXPECT_EQ(rankUps(), std::vector<std::string>{"Rank 1"});
    EXPECT_EQ(analytics->LastUserProperty("user_rank"), UserPropertyValue(std::string("Rank 1")));
    // The rank page recomputes without a change: nothing more.
    ranks->OnShow();
    world.Step(2);
    XPLands(50);
    EXPECT_EQ(rankUps(), std::vector<std::string>{"Rank 1"});
    ranks->ReduceRank();
    EXPECT_EQ(rankUps(), (std::vector<std::string>{"Rank 1", "Rank 0"}));
    EXPECT_EQ(analytics->LastUserProperty("user_rank"), UserPropertyValue(std::string("Rank 0")));
}

TEST_F(RankRoadTest, TheGiftBarsFlyForWhatWasGiven) {
    struct Case {
        const char* label;
        std::vector<Gift> gifts;
        int32_t goldBar, diamondBar;
        bool single;
        bool goldShown, diamondShown;
    };
    const std::vector<Case> cases{
        {"gold only", {{Type::Gold, 100}}, 100, 0, true, true, false},
        {"diamonds only", {{Type::Diamond, 5}}, 0, 5, true, false, true},
        {"both, summed per kind", {{Type::Gold, 100}, {Type::Diamond, 5}, {Type::Gold, 50}}, 150, 5, false, true, false},
        {"none", {}, 0, 0, true, false, false},
        {"a skin only", {{Type::SkinDog, 4}}, 0, 0, true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        DataModel::RankGiftVerilenler().SetItem(5, false);
        page->EnableSceneButtons(true);
        page->GoldBarUFO()->gameObject().SetActive(false);
        page->DiamondBarUFO()->gameObject().SetActive(false);
        const int32_t gold = DataModel::GoldCount().Value();
        grants->OnOpenEvent(c.gifts, 5);
        EXPECT_EQ(DataModel::GoldCount().Value(), gold + c.goldBar);
        EXPECT_EQ(page->GoldBarUFO()->RewardAmount(), c.goldBar);
        EXPECT_EQ(page->DiamondBarUFO()->RewardAmount(), c.diamondBar);
        EXPECT_EQ(page->SingleBar(), c.single);
        EXPECT_EQ(page->GoldBarUFO()->gameObject().activeSelf(), c.goldShown);
        EXPECT_EQ(page->DiamondBarUFO()->gameObject().activeSelf(), c.diamondShown);
        EXPECT_EQ(page->HomeButtonsActive, !(c.goldShown || c.diamondShown));
        // Every rank queues its ceremony and keeps its flag, also with nothing to give.
        EXPECT_TRUE(Given(5));
        // The bars land and the buttons come back.
        world.StepSeconds(5.0);
        EXPECT_TRUE(page->HomeButtonsActive);
        EXPECT_EQ(Landings("diamondBar") > 0, c.diamondBar > 0);
        landings.clear();
    }
    EXPECT_TRUE(DataModel::InventoryStates().Item(1, 4));
}

TEST_F(RankRoadTest, ARankWithoutAGiftFlagLogsAndGivesNothing) {
    grants->OnOpenEvent({{Type::Gold, 100}}, 13);
    grants->OnOpenEvent({{Type::Gold, 100}}, -1);
    EXPECT_EQ(DataModel::GoldCount().Value(), 0);
    EXPECT_TRUE(world.logs().Contains("has no entry in RankGiftVerilenler"));
    EXPECT_EQ(RankUps(), 0);
}

TEST_F(RankRoadTest, TheNameTextFollowsTheRankAndThePageWorksWithoutItsPieces) {
    engine::GameObject& label = engine::UIBuilder::CreateElement(PageObject(), "RankName");
    auto& text = label.AddComponent<engine::UIText>();
    ranks->rankData[1].localID = 2601;
    ranks->rankName = text;
    Localizator::InitializeLocalizator();
    XPLands(40);
    EXPECT_EQ(text.text(), "OFFICER II");
    // No rows, lines or content: the page opening just recomputes, without a log line.
    const size_t logged = world.logs().entries.size();
    ranks->OnShow();
    world.Step(3);
    EXPECT_EQ(world.logs().entries.size(), logged);
    engine::testing::ResetProcessState();
}

}  // namespace

namespace {

// The demotion's cleared gift flag is in the store at once: a restart before the next grant still
// finds the left rank's gifts due, also at rank 0.
TEST_F(RankRoadTest, ADemotionIsReadAgainFromAReopenedStore) {
    struct Case {
        const char* label;
        int64_t xp;           // where the rank road stood
        int32_t left;         // the rank left by the demotion
        int64_t xpAfter;      // the XP the demotion leaves
        int32_t rankAfter;
        int64_t regain;       // the XP that reaches the left rank again
        int32_t giftGold;     // what its gifts pay then
    };
    const std::vector<Case> cases{
        {"from rank 2", 150, 2, 40, 1, 100, 20},
        {"at rank 0", 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        zelta::testsupport::ForgetSavedState();
        engine::PlayerPrefs::DeleteAll();
        XPLands(c.xp);
        ASSERT_TRUE(Given(c.left));
        ranks->ReduceRank();

        zelta::testsupport::ForgetSavedState();
        engine::PlayerPrefs::Open(world.dataDir());
        EXPECT_EQ(DataModel::XP().Value(), c.xpAfter);
        EXPECT_EQ(DataModel::RankIndex().Value(), c.rankAfter);
        EXPECT_FALSE(Given(c.left));
        const int32_t gold = DataModel::GoldCount().Value();
        const int32_t before = DataModel::RankUpCeremoniesOwed().Value();
        XPLands(c.regain);
        EXPECT_TRUE(Given(c.left));
        EXPECT_EQ(DataModel::GoldCount().Value(), gold + c.giftGold);
        // The regained rank's ceremony is owed again, and the queue holds an order for it.
        EXPECT_EQ(DataModel::RankUpCeremoniesOwed().Value(), before + 1);
        EXPECT_GE(RankUps(), before + 1);
    }
}

}  // namespace
