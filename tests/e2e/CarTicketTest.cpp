// The car-ticket street played through the real host from a script: a full score with a tow paid
// in gold and its claim, and a low score with a tow paid by a video after a closed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// A save of a player at level 27 (the car-ticket street in the default order), ads off.
fs::path Save(const fs::path& dir, int gold) {
    return ReturningSave(dir, {{"CurrentLevel", 27}, {"IsAdActive", 0}, {"GoldCount", gold}});
}

ProcessResult Play(const fs::path& data, const std::string& scriptName) {
    return PlayScript(data, ScenarioScript(scriptName), 1, kScenarioNow);
}

std::string Analytics(const fs::path& data) { return ReadFile(data / "analytics.jsonl"); }

TEST(CarTicketE2E, ATicketALetGoAndAGoldTowScoreFullAndTheClaimPaysOut) {
    const fs::path dir = FreshDir("zelta-e2e-carticket-gold");
    const fs::path data = Save(dir, 300);
    const auto run = Play(data, "carticket-gold-tow.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The first car: its card with one red and two green rows, the tow's price, the cars ahead by
    // the models their photos show.
    const std::string first = Screen(run.out, 1);
    EXPECT_TRUE(Has(first, "with red sedan | cars ahead: blue hatchback, grey van | card")) << first;
    EXPECT_TRUE(Has(first, "card ZT 4821: Parking ticket: expired (red); Insurance: valid (green); Registration: valid (green)"))
        << first;
    EXPECT_TRUE(Has(first, "| tow: 250 gold")) << first;
    EXPECT_TRUE(Has(first, "button \"TICKET\" StreetCopCanvas/DecisionPanel/TicketButton: reachable")) << first;
    // The ticket closed the decision at once; 2.5 s later the driver offers money.
    const std::string offer = Screen(run.out, 2);
    EXPECT_TRUE(Has(offer, "the driver offers money")) << offer;
    EXPECT_TRUE(Has(offer, "button \"DECLINE\"")) << offer;
    EXPECT_FALSE(Has(offer, "TicketButton")) << "one decision per car";
    EXPECT_TRUE(Has(Screen(run.out, 3), "card MB 7740: Blocks a fire hydrant (red); Registration: expired (red)")) << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "tow truck driving in")) << Screen(run.out, 4);
    const std::string panel = Screen(run.out, 5);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_TRUE(Has(panel, "text \"LEVEL COMPLETE!\"")) << panel;
    EXPECT_EQ(Section(panel, "GoldSection"), "150");
    EXPECT_TRUE(Has(Screen(run.out, 6), "panel HomeLayout")) << Screen(run.out, 6);

    EXPECT_EQ(StoredInt(data, "GoldCount"), 200);  // 300 - 250 for the tow + 150
    EXPECT_EQ(StoredInt(data, "XP"), 20);
    EXPECT_EQ(StoredInt(data, "DiamondCount"), 1);
    EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 50);
    EXPECT_EQ(StoredInt(data, "CarTicketLevelData"), 1);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 28);
    const std::string events = Analytics(data);
    EXPECT_TRUE(Has(events, R"("name":"ResourceChange","properties":{"resource_name":"coin","change_amount":-250,"balance":50,"context":"patrol_car_tow_gold"})"))
        << events;
    EXPECT_TRUE(Has(events, R"("name":"DAILYREWARD","properties":{"item_type":"TowCar","status":"used"})")) << events;
    fs::remove_all(dir);
}

TEST(CarTicketE2E, MoneyTakenAWrongTicketAndAVideoTowAfterAClosedOneScoreLowOnTheSameSlots) {
    const fs::path dir = FreshDir("zelta-e2e-carticket-ad");
    const fs::path data = Save(dir, 0);
    const auto run = Play(data, "carticket-ad-tow.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The closed video leaves the third car's panel and card on screen.
    const std::string closed = Screen(run.out, 1);
    EXPECT_TRUE(Has(closed, "button \"TOW\" (image rewarded_video) StreetCopCanvas/DecisionPanel/TowButton: reachable")) << closed;
    EXPECT_TRUE(Has(closed, "text \"MB 7740\"")) << closed;
    EXPECT_TRUE(Has(closed, "| tow: video")) << closed;
    EXPECT_TRUE(Has(run.out, "ad: rewarded video closed early")) << run.out;
    // Slots false, false, true score 1/3 + 0.05 - 2 x 0.135 = 0.1133; the panel pays at that score.
    const std::string panel = Screen(run.out, 2);
    ASSERT_TRUE(Has(panel, "panel SuccessPanel")) << panel;
    EXPECT_EQ(Section(panel, "GoldSection"), "17");
    EXPECT_EQ(Section(panel, "XPSection"), "1");
    EXPECT_EQ(Section(panel, "DiamondSection"), "<none>") << "no diamond at this score";
    EXPECT_EQ(Section(panel, "RozetSection"), "6");
    fs::remove_all(dir);
}

}  // namespace
