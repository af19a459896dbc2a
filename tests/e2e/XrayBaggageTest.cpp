// The baggage scanner played through the real host from a script: three passengers let go, the
// level and takedown counters moving on from their last values; and, in German, the guilty arrested
// and the innocent let go for the full score, each bag named in the player's language; and the line
// once the quota is met.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

TEST(XrayBaggageE2E, ThreeLetGoDecisionsEndTheLevelAndWrapItsCounters) {
    const fs::path dir = FreshDir("zelta-e2e-xray-baggage");
    // Level 5 of the shipped order is a baggage level.
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 5}, {"RankIndex", 1}, {"XP", 50},
                                              {"XrayBaggageLevelNumber", 6}, {"BaggageAnimationCounter", 2}});
    const auto run = PlayScript(data, ScenarioScript("xray-baggage-three-let-go.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 4) << run.out;
    // Level 6 of the data (the counter's last value before it wraps): guilty, innocent, guilty.
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: xray baggage 6 (Last call) | right 0 | passenger 1/3 | bag: \"CIGARETTES\" | "
                                        "screen red | buttons: arrest let-go | quota now next next"))
        << Screen(run.out, 1);
    EXPECT_FALSE(Has(Screen(run.out, 2), "buttons:")) << "one decision per passenger: " << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 3), "right 0 | passenger 2/3 | bag: \"TOYS, SUNGLASSES, PHONE, CLOTHES\" | screen green | "
                                        "buttons: arrest let-go | quota done now next"))
        << Screen(run.out, 3);
    // Only the innocent one let go was right: a third of the full 150.
    const std::string end = Screen(run.out, 4);
    EXPECT_TRUE(Has(end, "panel SuccessPanel")) << end;
    EXPECT_EQ(Section(end, "GoldSection"), "50") << end;
    EXPECT_EQ(StoredText(data, "XrayBaggageLevelNumber"), "0");
    EXPECT_EQ(StoredText(data, "BaggageAnimationCounter"), "1") << "releases move the takedowns on too: 2, 3, 0, 1";
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "6");
    fs::remove_all(dir);
}

TEST(XrayBaggageE2E, TheGuiltyArrestedAndTheInnocentLetGoScoreInFullWithEveryBagNamedInThePlayersLanguage) {
    const fs::path dir = FreshDir("zelta-e2e-xray-baggage-arrest");
    // German (language 8).
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 5}, {"RankIndex", 1}, {"XP", 50},
                                              {"XrayBaggageLevelNumber", 6}, {"BaggageAnimationCounter", 2}, {"Language", 8}});
    const auto run = PlayScript(data, ScenarioScript("xray-baggage-arrest-the-guilty.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 6) << run.out;
    // The level and what the scanner shows in the bags by their German names.
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: xray baggage 6 (Letzter Aufruf) | right 0 | passenger 1/3 | bag: \"ZIGARETTEN\" | "
                                        "screen red | buttons: arrest let-go"))
        << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "| right 1 | passenger 1/3 | quota now next next | takedown Shackle")) << Screen(run.out, 2);
    EXPECT_TRUE(Has(Screen(run.out, 3), "| right 1 | passenger 2/3 | bag: \"SPIELZEUG, SONNENBRILLE, TELEFON, KLEIDUNG\" | "
                                        "screen green"))
        << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "| right 2 | passenger 3/3 | bag: \"FALSCHGELD\" | screen red")) << Screen(run.out, 4);
    const std::string end = Screen(run.out, 6);
    EXPECT_TRUE(Has(end, "panel SuccessPanel")) << end;
    EXPECT_EQ(Section(end, "GoldSection"), "150") << "three right decisions of three: " << end;
    EXPECT_EQ(StoredText(data, "XrayBaggageLevelNumber"), "0");
    fs::remove_all(dir);
}

TEST(XrayBaggageE2E, TheMetQuotaReadsCompleteWithNoDotLeftCurrent) {
    const fs::path dir = FreshDir("zelta-e2e-xray-baggage-quota");
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 5}, {"RankIndex", 1}, {"XP", 50},
                                              {"XrayBaggageLevelNumber", 6}, {"BaggageAnimationCounter", 2}});
    const auto run = PlayScript(data, ScenarioScript("xray-baggage-quota-complete.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "| passenger 3/3 | quota done done now")) << "the last passenger is still the current one: " << Screen(run.out, 1);
    const std::string met = Screen(run.out, 2);
    EXPECT_TRUE(Has(met, "text \"QUOTA COMPLETE!\"")) << met;
    EXPECT_TRUE(Has(met, "| right 1 | quota complete")) << met;
    EXPECT_FALSE(Has(met, "| quota done")) << "the dots give way to the met quota: " << met;
    EXPECT_FALSE(Has(met, "image quota_current")) << met;
    EXPECT_TRUE(Has(Screen(run.out, 3), "panel SuccessPanel")) << Screen(run.out, 3);
    fs::remove_all(dir);
}

}  // namespace
