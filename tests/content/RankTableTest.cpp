// The shipped rank table: sound, in step with the stored default thresholds, and named in English.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "progression/RankTable.h"

namespace {

TEST(RankTableContent, ThirteenRisingRanksMatchTheDefaultThresholdsAndHaveEnglishNames) {
    const RankTable table = RankTable::Load();
    EXPECT_EQ(table.Problems(), std::vector<std::string>{});
    // The stored RankXPs defaults; the remote economy table replaces both at start.
    const std::vector<int32_t> defaults = {0, 40, 100, 180, 260, 400, 540, 720, 920, 1150, 1450, 1800, 2000};
    ASSERT_EQ(table.rankData.size(), defaults.size());
    Localizator::InitializeLocalizator();
    for (size_t i = 0; i < table.rankData.size(); ++i) {
        SCOPED_TRACE(table.rankData[i].name);
        EXPECT_EQ(table.rankData[i].xpToActivate, defaults[i]);
        EXPECT_NE(Localizator::Localize(table.rankData[i].localID, "<missing>"), "<missing>");
    }
    Localizator::ResetForTesting();
}

}  // namespace
