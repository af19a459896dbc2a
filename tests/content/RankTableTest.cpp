// The shipped rank table: sound, in step with the stored default thresholds, and named in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/testing/ProcessState.h"
#include "progression/RankTable.h"

namespace {

TEST(RankTableContent, ThirteenRisingRanksMatchTheDefaultThresholdsAndHaveEnglishNames) {
    const RankTable table = RankTable::Load();
    EXPECT_EQ(table.Problems(), std::vector<std::string>{});
    // The stored RankXPs defaults; the remote economy table replaces both at start.
    const std::vector<int32_t> defaults = {0, 40, 100, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000};
    // The loop below indexes the defaults with the table's positions, so unequal lengths must stop
    // the test first.
    ASSERT_EQ(table.rankData.size(), defaults.size());
    Localizator::InitializeLocalizator();
    for (size_t i = 0; i < table.rankData.size(); ++i) {
        SCOPED_TRACE(table.rankData[i].name);
        // Compared by position: rank 5, for example, must need exactly 400.
        EXPECT_EQ(table.rankData[i].xpToActivate, defaults[i]);
        EXPECT_NE(Localizator::Localize(table.rankData[i].localID, "<missing>"), "<missing>");
    }
    engine::testing::ResetProcessState();
}

TEST(RankTableContent, BrokenGiftsAreReported) {
    using Type = RankRoadEnums::GiftType;
    struct Case {
        const char* label;
        RankManager::Gift gift;
        const char* problem;  // empty: sound
    };
    // Skin numbers count from 0 within their tab. Tab 1 has 10 items, so dog 9 is the last one
    // accepted and 10 is reported; the officers' tab 0 has 12, and -1 falls below its range.
    const std::vector<Case> cases{
        {"gold", {Type::Gold, 100}, ""},
        {"no gold", {Type::Gold, 0}, "rank 1 gift 0 gives nothing"},
        {"negative diamonds", {Type::Diamond, -5}, "rank 1 gift 0 gives nothing"},
        {"the last dog", {Type::SkinDog, 9, "dog"}, ""},
        {"a dog past the tab", {Type::SkinDog, 10, "dog"}, "rank 1 gift 0 names skin 10 outside tab 1's 10 items"},
        {"the last car", {Type::SkinCar, 11, "car"}, ""},
        {"a negative officer", {Type::SkinChar, -1, "officer"}, "rank 1 gift 0 names skin -1 outside tab 0's 12 items"},
        {"a skin without a picture", {Type::SkinChar, 4}, "rank 1 gift 0 lacks a skin picture"},
        {"an unknown type", {static_cast<Type>(7), 1}, "rank 1 gift 0 has the unknown type 7"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Each case starts from a freshly loaded table, so no gift carries over. The shipped table
        // has no problems of its own, so whatever is reported comes from the gift put in.
        RankTable table = RankTable::Load();
        ASSERT_EQ(table.rankData.size(), RankTable::kRankCount);
        // Replacing the whole list leaves one gift at index 0 of rank 1, which is why the messages
        // say "rank 1 gift 0".
        table.rankData[1].gifts = {c.gift};
        // A sound case must expect an empty list, not a list holding one empty text.
        const std::vector<std::string> expected = *c.problem ? std::vector<std::string>{c.problem} : std::vector<std::string>{};
        EXPECT_EQ(table.Problems(), expected);
    }
}

}  // namespace
