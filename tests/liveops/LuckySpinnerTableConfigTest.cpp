// The spinner's table: which of the remote JSON and the designer asset wins, tier by tier, what a
// table must hold to be played, how a wheel is rolled from it and how the winner is drawn.
#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <string>
#include <vector>

#include "engine/math/Random.h"
#include "engine/testing/World.h"
#include "liveops/LuckySpinnerController.h"
#include "liveops/LuckySpinnerData.h"
#include "liveops/LuckySpinnerRemoteOverrides.h"
#include "liveops/LuckySpinnerTableConfig.h"

namespace {

// Feeds small reward tables to LuckySpinnerTableConfig, as JSON text in the static
// LuckySpinnerRemoteOverrides::TableJson or as a LuckySpinnerData built in memory, and reads the
// outcome from picks, pools and logged warnings. Rewards are recognised by their amounts or by
// their shared pointers, so a test can tell which source or which object it got back. The roll and
// draw tests skip the JSON and give the controller hand-built tables and wheels, after seeding the
// global random state. TableJson keeps its value from case to case, so it must be written before
// each Resolve.
SpinnerRewardRef Reward(SpinnerRewardType type, int32_t amount, int32_t weight) {
    auto reward = std::make_shared<SpinnerReward>();
    reward->type = type;
    reward->amount = amount;
    reward->weight = weight;
    return reward;
}

// An asset whose rewards tell their tier by their amount: Low 1.., Mid 10.., High 100.., Jackpot 1000...
LuckySpinnerData Asset() {
    LuckySpinnerData data;
    // Amounts count up from the base, so pool(10, 10) holds 10 to 19 and pool(100, 4) holds 100 to
    // 103. The four ranges must not overlap, or an amount would no longer name its tier.
    auto pool = [](int32_t base, int count) {
        std::vector<SpinnerRewardRef> rewards;
        for (int i = 0; i < count; ++i) rewards.push_back(Reward(SpinnerRewardType::Coin, base + i, 1));
        return rewards;
    };
    data.lowPool = pool(1, 8);
    data.midPool = pool(10, 10);
    data.highPool = pool(100, 4);
    data.jackpotPool = pool(1000, 2);
    return data;
}

class LuckySpinnerTableTest : public ::testing::Test {
protected:
    engine::testing::World world;
};

// One asset serves every case, so a difference in the result comes from the JSON alone. Comparing
// each pool's first amount is enough to see where that pool came from.
TEST_F(LuckySpinnerTableTest, TheRemoteTableIsTakenWhenValidMergedWhenPartialAndOtherwiseTheAssetIs) {
    struct Case {
        const char* name;
        std::string json;
        std::vector<int32_t> picks;
        std::vector<int32_t> firstAmounts;  // each tier's first reward amount, 0 for an empty pool
        engine::LogLevel level;              // the line it logs; Info for none
    };
    // The asset's Low pool also holds a 7, but it starts with 1, so a first amount of 7 still
    // means the remote pool. The 70 lies outside the asset's 10 to 19.
    const std::string low = R"({"type":0,"amount":7,"weight":1})";
    const std::string mid = R"({"type":1,"amount":70,"weight":1})";
    // Merging happens only when the remote table cannot be played alone. Two good tiers stay as
    // {4, 2, 0, 0} with High and Jackpot empty, while an empty Mid pool with 3 picks brings in the
    // asset's pools for Mid, High and Jackpot, and the default single pick for the last two.
    const std::vector<Case> cases = {
        {"no remote table", "  ", {4, 2, 1, 1}, {1, 10, 100, 1000}, engine::LogLevel::Info},
        {"unreadable", "{\"tiers\": [", {4, 2, 1, 1}, {1, 10, 100, 1000}, engine::LogLevel::Warning},
        {"two tiers, valid alone", R"({"tiers":[{"picksPerDay":4,"rewards":[)" + low + R"(]},{"picksPerDay":2,"rewards":[)" + mid + "]}]}",
         {4, 2, 0, 0}, {7, 70, 0, 0}, engine::LogLevel::Info},
        {"an empty Mid pool takes the asset's and keeps its picks",
         R"({"tiers":[{"picksPerDay":4,"rewards":[)" + low + R"(]},{"picksPerDay":3,"rewards":[]}]})", {4, 3, 1, 1}, {7, 10, 100, 1000},
         engine::LogLevel::Info},
        {"picks above the cap take the asset's",
         R"({"tiers":[{"picksPerDay":2000000000,"rewards":[)" + low + R"(]},{"picksPerDay":2,"rewards":[)" + mid + "]}]}",
         {4, 2, 1, 1}, {7, 70, 100, 1000}, engine::LogLevel::Info},
        // A reward that pays nothing, is never drawn or grants no known thing is left out, with one warning.
        {"a tier of only rewards that cannot pay takes the asset's pool",
         R"({"tiers":[{"picksPerDay":4,"rewards":[{"type":0,"amount":0,"weight":5},{"type":0,"amount":5,"weight":0},)"
         R"({"type":9,"amount":5,"weight":5}]},{"picksPerDay":2,"rewards":[)" + mid + "]}]}",
         {4, 2, 1, 1}, {1, 70, 100, 1000}, engine::LogLevel::Warning},
        {"a negative amount and weight are left out, the rest kept",
         R"({"tiers":[{"picksPerDay":4,"rewards":[{"type":0,"amount":-5,"weight":1},)" + low +
             R"(,{"type":0,"amount":9,"weight":-1}]},{"picksPerDay":2,"rewards":[)" + mid + "]}]}",
         {4, 2, 0, 0}, {7, 70, 0, 0}, engine::LogLevel::Warning},
        {"a null tier and negative picks", R"({"tiers":[null,{"picksPerDay":-3,"rewards":[)" + mid + R"(]}]})", {4, 2, 1, 1},
         {1, 70, 100, 1000}, engine::LogLevel::Info},
    };
    const LuckySpinnerData asset = Asset();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LuckySpinnerRemoteOverrides::TableJson = c.json;
        // Without this the warning of one case would be counted in the next.
        world.logs().Clear();
        const auto table = LuckySpinnerTableConfig::Resolve(&asset);
        ASSERT_TRUE(table);
        EXPECT_TRUE(table->IsValid());
        EXPECT_EQ(table->PicksPerTier, c.picks);
        std::vector<int32_t> firsts;
        // The 0 cannot be mistaken for a reward, because a kept reward has an amount of at least
        // 1.
        for (const auto& pool : table->Pools) firsts.push_back(pool.empty() ? 0 : pool.front()->amount);
        EXPECT_EQ(firsts, c.firstAmounts);
        for (const auto& pool : table->Pools)
            for (const auto& reward : pool) EXPECT_TRUE(reward->amount >= 1 && reward->weight >= 1);
        // Exactly one warning is expected per table, even where three rewards are dropped from the
        // same tier.
        if (c.level == engine::LogLevel::Warning) EXPECT_EQ(world.logs().Texts(engine::LogLevel::Warning).size(), 1u);
        else EXPECT_TRUE(world.logs().Texts(engine::LogLevel::Warning).empty());
    }
    // Without an asset an invalid remote table leaves nothing to play.
    LuckySpinnerRemoteOverrides::TableJson = R"({"tiers":[{"picksPerDay":2,"rewards":[]}]})";
    // Low asks for 2 picks from an empty pool and there is no asset to fill it, so the result is
    // null instead of a table that could not be rolled.
    EXPECT_EQ(LuckySpinnerTableConfig::Resolve(nullptr), nullptr);
}

TEST_F(LuckySpinnerTableTest, ValidityNeedsFourTiersAPoolForEveryPickedTierAndAtMostSixtyFourPicksEach) {
    struct Case {
        const char* name;
        std::vector<int32_t> picks;
        std::vector<int> poolSizes;
        bool valid;
    };
    // Each invalid row isolates its rule where it can: "three tiers" has a pool and allowed picks
    // for each tier it lists, and "no picks at all" has all four pools filled. Two INT_MAX picks
    // would wrap to -2 in a 32-bit sum, and each is over the limit of 64 as well.
    const std::vector<Case> cases = {
        {"the default", {4, 2, 1, 1}, {8, 10, 4, 2}, true},
        {"a tier without picks may have no pool", {4, 0, 0, 0}, {1, 0, 0, 0}, true},
        {"picks without a pool", {4, 1, 0, 0}, {1, 0, 0, 0}, false},
        {"no picks at all", {0, 0, 0, 0}, {1, 1, 1, 1}, false},
        {"three tiers", {4, 2, 1}, {1, 1, 1}, false},
        {"sixty-four picks", {64, 0, 0, 0}, {1, 0, 0, 0}, true},
        {"sixty-five picks", {65, 0, 0, 0}, {1, 0, 0, 0}, false},
        {"picks summing past 32 bits", {INT_MAX, INT_MAX, 0, 0}, {1, 1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LuckySpinnerTableConfig table;
        table.PicksPerTier = c.picks;
        // Each pool is filled with the given number of pointers to one reward; a size of 0 gives
        // an empty pool. Only the sizes matter to this test.
        for (int size : c.poolSizes) table.Pools.emplace_back(static_cast<size_t>(size), Reward(SpinnerRewardType::Coin, 1, 1));
        EXPECT_EQ(table.IsValid(), c.valid);
    }
}

TEST_F(LuckySpinnerTableTest, ARollLaysTheTiersOutInOrderAndRepeatsTheLastPickWhenAPoolRunsShort) {
    LuckySpinnerController& controller = world.CreateObject("Spinner").AddComponent<LuckySpinnerController>();
    controller._table = std::make_shared<LuckySpinnerTableConfig>();
    auto a = Reward(SpinnerRewardType::Coin, 1, 1), b = Reward(SpinnerRewardType::Coin, 2, 1);
    auto jackpot = Reward(SpinnerRewardType::Gem, 50, 1);
    // Low has two rewards for three picks, so the wheel has three Low slots and one Jackpot slot,
    // four in all. Mid and High have no picks and may stay empty.
    controller._table->Pools = {{a, b}, {}, {}, {jackpot}};
    controller._table->PicksPerTier = {3, 0, 0, 1};
    // Either order of a and b is correct, so the checks hold for whatever shuffle a seed gives.
    for (int32_t seed : {1, 2, 3, 4}) {
        SCOPED_TRACE(seed);
        engine::Random::InitState(seed);
        const auto wheel = controller.RollFreshWheel();
        ASSERT_EQ(wheel.size(), 4u);
        // Both rewards in shuffled order, then the second one again: the pool's own objects.
        EXPECT_EQ(std::set<SpinnerRewardRef>(wheel.begin(), wheel.begin() + 2), (std::set<SpinnerRewardRef>{a, b}));
        EXPECT_EQ(wheel[2], wheel[1]);
        EXPECT_EQ(wheel[3], jackpot);
    }
    // An empty pool with picks (a table the controller never rolls) writes placeholders, logged.
    controller._table->PicksPerTier = {0, 2, 0, 0};
    // The warning list is compared as a whole below, so older lines must go first.
    world.logs().Clear();
    const auto placeholders = controller.RollFreshWheel();
    ASSERT_EQ(placeholders.size(), 2u);
    EXPECT_EQ(placeholders[0]->amount, 0);
    EXPECT_EQ(placeholders[1]->tier, SpinnerTier::Mid);
    // One line covers the whole tier with its pick count, not one line per placeholder.
    EXPECT_EQ(world.logs().Texts(engine::LogLevel::Warning), std::vector<std::string>{"[LuckySpinner] Tier Mid pool empty — skipping 2 pick(s)."});
}

TEST_F(LuckySpinnerTableTest, TheWinnerIsDrawnByWeightSummedWideAndUniformlyWithoutWeights) {
    struct Case {
        const char* name;
        std::vector<int32_t> weights;
        std::vector<double> shares;  // expected share of each index
    };
    // Shares are weight over total: 1 and 3 give 1/4 and 3/4. Two INT_MAX weights add up to
    // 4294967294, which a signed 32-bit total cannot hold.
    const std::vector<Case> cases = {
        {"weights 1 and 3", {1, 3}, {0.25, 0.75}},
        {"all weights 0", {0, 0, 0, 0}, {0.25, 0.25, 0.25, 0.25}},
        {"a negative weight counts 0", {-5, 1}, {0.0, 1.0}},
        {"weights past 32 bits together", {0, INT_MAX, INT_MAX}, {0.0, 0.5, 0.5}},
    };
    // With 8000 draws a share of 0.5 has a standard deviation of about 0.0056, so the tolerance of
    // 0.03 used below is more than five deviations wide.
    constexpr int kDraws = 8000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        engine::Random::InitState(7);
        std::vector<SpinnerRewardRef> wheel;
        for (int32_t w : c.weights) wheel.push_back(Reward(SpinnerRewardType::Coin, 1, w));
        std::vector<int> hits(wheel.size(), 0);
        for (int i = 0; i < kDraws; ++i) {
            const int32_t index = LuckySpinnerController::PickWeightedTargetIndex(wheel);
            // The bounds are asserted, not just expected, because the index is used to write into
            // hits.
            ASSERT_GE(index, 0);
            ASSERT_LT(index, static_cast<int32_t>(wheel.size()));
            ++hits[static_cast<size_t>(index)];
        }
        for (size_t i = 0; i < hits.size(); ++i) EXPECT_NEAR(hits[i] / static_cast<double>(kDraws), c.shares[i], 0.03) << i;
    }
}

TEST_F(LuckySpinnerTableTest, TheExportWritesTheAssetInTheRemoteFormatThatReadsBackTheSame) {
    const LuckySpinnerData asset = Asset();
    // Writing and reading are checked as a pair. The asset built here sets no picks, so the ones
    // read back are compared with the defaults.
    const auto read = LuckySpinnerTableConfig::TryFromJson(LuckySpinnerTableConfig::ExportToJson(&asset));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->PicksPerTier, LuckySpinnerTableConfig::DefaultPicks());
    ASSERT_EQ(read->Pools.size(), 4u);
    EXPECT_EQ(read->Pools[1].size(), 10u);
    EXPECT_EQ(read->Pools[3][1]->amount, 1001);
    // Reward() sets no tier, so the Jackpot tier found here was given on the way through export
    // and reading.
    EXPECT_EQ(read->Pools[3][1]->tier, SpinnerTier::Jackpot);
    EXPECT_EQ(LuckySpinnerTableConfig::ExportToJson(nullptr), "{}");
}

}  // namespace
