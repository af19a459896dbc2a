// The feature registries: each is made on its own first use, and the tribune's reward look-ups.
#include <gtest/gtest.h>

#include "tests/persistence/PersistenceFixture.h"

namespace persistence_test {
namespace {

using engine::DateTime;
using namespace ZeltaSDK;

// Runs the feature registries on an emptied store and checks what their first use leaves there,
// then their table values and the tribune's reward look-ups. The fixture boots a world on the
// fixed clock built here, so the race registry's stored time can be compared as exact text. The
// first test takes the registries one after another, wiping both the store and the process state
// between them. The other two start from the fixture's fresh state and read the defaults; the last
// one then replaces the reward lists to reach the fallbacks.
engine::testing::World::Options EveningClock() {
    engine::testing::World::Options options;
    options.utcNow = DateTime(2026, 7, 4, 18, 45, 10, engine::DateTimeKind::Utc);
    // Five hours behind UTC turns 18:45:10 into 13:45:10, which the race entry stores as 1:45:10
    // PM. Changing the time or the offset changes that expected text.
    options.utcOffset = engine::TimeSpan(-5, 0, 0);
    return options;
}

class FeatureDataModelsTest : public PersistenceTest {
protected:
    FeatureDataModelsTest() : PersistenceTest(EveningClock()) {}
};

// Expected entries written out from the feature key tables; the race's "now" is 7/4/2026 1:45:10 PM.
TEST_F(FeatureDataModelsTest, EachRegistryStoresOnlyItsOwnScalarsOnFirstUse) {
    struct Case {
        const char* name;
        // A plain function pointer is enough because the lambdas capture nothing. Each touches a
        // single member of one registry, and that has to bring in the registry's whole set of
        // entries.
        void (*firstUse)();
        std::map<std::string, Entry> entries;
    };
    const Case cases[] = {
        {"tribune",
         [] { TribuneUIDataModel::TribuneCurrentMissionIndex(); },
         {{"TribuneCurrentMissionIndex", {"int", "0"}},
          {"TribuneMissionShowLevelIndex", {"int", "2"}},
          {"TribuneMissionIsFree", {"int", "0"}}}},
        {"island",
         [] { IslandDataModel::IslandState(); },
         {{"IsHoldTutorialShowed", {"int", "0"}},
          {"IsMainTutorialShowed", {"int", "0"}},
          {"CurrentIslandIndex", {"int", "0"}},
          {"CurrentAreaIndex", {"int", "0"}},
          {"CurrentAreaPriceGiven", {"int", "0"}}}},
        {"bus escape",
         [] { BombUIDataModel::EnsureCreated(); },
         {{"BusCurrentMissionIndex", {"int", "0"}},
          {"BusMissionShowLevelIndex", {"int", "2"}},
          {"BusMissionIsFree", {"int", "0"}}}},
        {"stadium",
         [] { ShooterUIDataModel::StadiumJamSubLevelIndex(); },
         {{"StadCurrentMissionIndex", {"int", "0"}},
          {"StadMissionShowLevelIndex", {"int", "2"}},
          {"StadMissionIsFree", {"int", "0"}},
          {"StadiumJamSubLevelIndex", {"int", "0"}}}},
        {"race",
         [] { RaceEventDataModel::YouIndex(); },
         {{"RaceLastEnterTime", {"string", "7/4/2026 1:45:10 PM"}},
          {"RaceEventStarted", {"int", "0"}},
          {"RaceEventFinished", {"int", "0"}},
          {"IsJoinedRace", {"int", "0"}},
          {"IsRewardTaken", {"int", "1"}},
          {"AimedLevelCount", {"int", "15"}},
          {"PlayedLevelCount", {"int", "0"}},
          {"CheckCount", {"int", "5"}},
          {"CheckCurrentCount", {"int", "0"}},
          {"YouIndex", {"int", "0"}},
          {"RaceIndex", {"int", "0"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::PlayerPrefs::DeleteAll();
        // Both resets are needed: the line above empties the store, and this one drops what the
        // process remembers, so that the next call counts as a first use again.
        ForgetProcessState();
        c.firstUse();
        // The whole map is compared, so an extra key from another registry fails as surely as a
        // missing key or a wrong kind.
        EXPECT_EQ(StoreEntries(), c.entries);
    }
}

TEST_F(FeatureDataModelsTest, RaceBotTablesHaveTheirDeclaredRows) {
    const auto& aims = *RaceEventDataModel::BotAimValues().Value();
    ASSERT_EQ(aims.size(), 5u);
    EXPECT_NE(aims[0], aims[1]);  // separate rows, generated anew per race
    EXPECT_EQ(*aims[4], (std::vector<int32_t>{1, 20, 45, 89, 120, 340, 560, 760, 1000, 1200, 1300, 1400, 1500, 1600, 2000}));
    EXPECT_EQ(RaceEventDataModel::BotCharacters().Item(0, 11), 2);
    EXPECT_EQ(RaceEventDataModel::BotCharacters().Item(2, 11), 1);
    EXPECT_EQ(IslandDataModel::IslandShowState().Value()->size(), 6u);
}

TEST_F(FeatureDataModelsTest, TribuneRewardsClampTheMissionToTheList) {
    struct Case {
        int32_t mission;
        int32_t coins, diamonds, badges, xp;
    };
    // Missions -3 and 0 give the same rewards, and so do 25 and 19: an index outside the list
    // takes its nearest end. Only the coins vary over these cases, so they show which entry was
    // picked.
    const Case cases[] = {{-3, 100, 1, 50, 10}, {0, 100, 1, 50, 10}, {8, 200, 1, 50, 10},
                          {19, 300, 1, 50, 10}, {25, 300, 1, 50, 10}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mission);
        EXPECT_EQ(TribuneUIDataModel::GetCoinRewardForMission(c.mission), c.coins);
        EXPECT_EQ(TribuneUIDataModel::GetDiamondRewardForMission(c.mission), c.diamonds);
        EXPECT_EQ(TribuneUIDataModel::GetBadgeRewardForMission(c.mission), c.badges);
        EXPECT_EQ(TribuneUIDataModel::GetXPRewardForMission(c.mission), c.xp);
    }
    // With an empty list there is no entry to clamp to, so the look-up has to answer with a fixed
    // fallback: 100 coins, 1 diamond or 50 badges.
    TribuneUIDataModel::TribuneCoinRewards().SetValue(MakeArray<int32_t>({}));
    TribuneUIDataModel::TribuneDiamondRewards().SetValue(MakeArray<int32_t>({}));
    TribuneUIDataModel::TribuneBadgeRewards().SetValue(MakeArray<int32_t>({}));
    // Two entries are left here, so mission 3 clamps to index 1 and gives 8. The result differs
    // from the default of 10, which proves that the new list was read.
    TribuneUIDataModel::TribuneXPRewards().SetValue(MakeArray<int32_t>({7, 8}));
    EXPECT_EQ(TribuneUIDataModel::GetCoinRewardForMission(3), 100);
    EXPECT_EQ(TribuneUIDataModel::GetDiamondRewardForMission(3), 1);
    EXPECT_EQ(TribuneUIDataModel::GetBadgeRewardForMission(3), 50);
    EXPECT_EQ(TribuneUIDataModel::GetXPRewardForMission(3), 8);
}

}  // namespace
}  // namespace persistence_test
