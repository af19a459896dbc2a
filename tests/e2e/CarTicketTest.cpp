// The car-ticket street played through the real host from a script: a full score with a tow paid
// in gold and its claim, and a low score with a tow paid by a video after a closed one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Process.h"
#include "support/SaveFile.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// A save of a player at level 27 (the car-ticket street in the default order), ads off.
fs::path Save(const fs::path& dir, int gold) {
    const fs::path data = dir / "data";
    EXPECT_EQ(RunHost({"--fixed-step", "--now", "2026-03-10T09:00:00Z", "--data-dir", data.string()}, "quit\n").exitCode, 0);
    SetStored(data, "CharacterSelectionEnded", 1);
    SetStored(data, "UpdatedUserPropertySet_2", 1);
    SetStored(data, "CurrentLevel", 27);
    SetStored(data, "IsAdActive", 0);
    SetStored(data, "GoldCount", gold);
    return data;
}

ProcessResult Play(const fs::path& data, const std::string& scriptName) {
    const fs::path script = SourceDir() / "tests" / "e2e" / "scripts" / scriptName;
    return RunHost({"--fixed-step", "--seed", "1", "--now", "2026-03-10T09:00:00Z", "--data-dir", data.string(), "--script",
                    script.string()});
}

// What the console printed for the n-th `screen` (from 1), up to the next command.
std::string Screen(const std::string& out, int n) {
    size_t at = std::string::npos;
    for (int i = 0; i < n; ++i) {
        at = out.find("> screen\n", at == std::string::npos ? 0 : at + 1);
        if (at == std::string::npos) return {};
    }
    const size_t end = out.find("\n> ", at + 1);
    return out.substr(at, end == std::string::npos ? std::string::npos : end - at);
}
bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// The first text under a panel of the success panel.
std::string Section(const std::string& panel, const std::string& name) {
    const size_t at = panel.find("panel " + name);
    if (at == std::string::npos) return "<none>";
    const size_t text = panel.find("text \"", at);
    return panel.substr(text + 6, panel.find('"', text + 6) - text - 6);
}

std::string Analytics(const fs::path& data) { return ReadFile(data / "analytics.jsonl"); }

TEST(CarTicketE2E, ATicketALetGoAndAGoldTowScoreFullAndTheClaimPaysOut) {
    const fs::path dir = FreshDir("zelta-e2e-carticket-gold");
    const fs::path data = Save(dir, 300);
    const auto run = Play(data, "carticket-gold-tow.txt");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // The first car: its card with one red and two green rows, the tow's price, the cars ahead.
    const std::string first = Screen(run.out, 1);
    EXPECT_TRUE(Has(first, "with Car_RedSedan | cars ahead: Car_BlueHatchback (")) << first;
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
    EXPECT_TRUE(Has(closed, "button \"TOW\" StreetCopCanvas/DecisionPanel/TowButton: reachable")) << closed;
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
