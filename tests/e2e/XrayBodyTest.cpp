// The body cabin played through the real host from a script: one man searched and released, one
// released with a pistol on him, one arrested with nothing on him. Then the cabin played only from
// what its screens print: the frisk zone by zone with the drags the level line gives, and the knife
// fight won by holding the baton or aiming the taser at the printed point, and lost.
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/TextFile.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// Level 12 of the shipped order is a body-cabin level; cabin 0's men resist an arrest.
const std::vector<std::pair<std::string, int>> kCabinSave = {{"IsAdActive", 0}, {"CurrentLevel", 12}, {"RankIndex", 1}, {"XP", 50}};

TEST(XrayBodyE2E, SearchedReleasedAndArrestedMenEndTheCabinWithTheirScore) {
    const fs::path dir = FreshDir("zelta-e2e-xray-body");
    const fs::path data = ReturningSave(dir, kCabinSave);
    const auto run = PlayScript(data, ScenarioScript("xray-body-search-release-arrest.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 7) << run.out;

    // Items by the names the analysis panel gives them.
    EXPECT_TRUE(Has(Screen(run.out, 1), "level: xray cabin 0 (Lunch break) resisting | success 1.0 | man 1/3 Oliver in the cabin | "
                                        "tablet: \"Hamburger\" \"Cup\" | buttons: search release arrest"))
        << Screen(run.out, 1);
    // The first drag lays the hands on the first zone; its bar fills with the finger lifted.
    EXPECT_TRUE(Has(Screen(run.out, 2), "| tablet: off | frisk 1/2 bar 0.00 | zones: \"Cup\" drag (")) << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 3), "frisk")) << "the last item ends the frisk: " << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 4), "| analysis: \"Hamburger\" harmless; \"Cup\" harmless;")) << Screen(run.out, 4);
    EXPECT_TRUE(Has(Screen(run.out, 4), "XrayKabinUI/AnalysisPanel/ReleaseButton: reachable")) << Screen(run.out, 4);
    // Releasing a harmless man is right; releasing one with a pistol is wrong.
    EXPECT_TRUE(Has(Screen(run.out, 5), "success 1.0 | man 2/3 Lucas in the cabin | tablet: \"Pistol\"")) << Screen(run.out, 5);
    EXPECT_TRUE(Has(Screen(run.out, 6), "success 0.7 | man 3/3 Mateo in the cabin | tablet: empty | buttons")) << Screen(run.out, 6);
    // Arresting a man with nothing on him is wrong too: 0.4 of the full 150.
    const std::string end = Screen(run.out, 7);
    EXPECT_TRUE(Has(end, "panel SuccessPanel")) << end;
    EXPECT_EQ(Section(end, "GoldSection"), "60") << end;
    EXPECT_EQ(StoredText(data, "XrayKabinNumber"), "1");
    EXPECT_EQ(StoredText(data, "CurrentLevel"), "13");
    fs::remove_all(dir);
}

// Plays a checked-in script on and on: each step appends commands (before its quit) and replays the
// whole on a fresh copy of the same save, as the run is the same up to there.
class Replay {
public:
    Replay(const fs::path& dir, const std::string& scriptName) : dir_(dir), pristine_(ReturningSave(dir, kCabinSave)) {
        script_ = ReadFile(ScenarioScript(scriptName));
        script_ = script_.substr(0, script_.rfind("quit"));
    }

    // Appends the commands and runs everything so far; the last run's output.
    const std::string& Then(const std::string& commands) {
        script_ += commands;
        const fs::path data = dir_ / ("run" + std::to_string(++runs_));
        fs::copy(pristine_, data, fs::copy_options::recursive);
        const fs::path file = dir_ / ("script" + std::to_string(runs_) + ".txt");
        std::ofstream(file) << script_ << "quit\n";
        result_ = PlayScript(data, file, 1, kScenarioNow);
        EXPECT_EQ(result_.exitCode, 0) << result_.out << result_.err;
        data_ = data;
        return result_.out;
    }
    const std::string& out() const { return result_.out; }
    const fs::path& data() const { return data_; }

private:
    fs::path dir_, pristine_, data_;
    std::string script_;
    int runs_ = 0;
    ProcessResult result_;
};

struct ZoneDrag {
    std::string name;
    int dx = 0, dy = 0;
};

// The first zone the level line offers, with its drag.
std::optional<ZoneDrag> FirstZone(const std::string& screen) {
    static const std::regex zone(R"re(zones: "([^"]+)" drag \(([+-]\d+), ([+-]\d+)\))re");
    std::smatch m;
    if (!std::regex_search(screen, m, zone)) return std::nullopt;
    return ZoneDrag{m[1].str(), std::stoi(m[2].str()), std::stoi(m[3].str())};
}

// A drag from a free spot of the screen by the printed displacement.
std::string DragBy(int dx, int dy, double seconds) {
    return "drag 540 1200 " + std::to_string(540 + dx) + " " + std::to_string(1200 + dy) + " " + std::to_string(seconds) + "\n";
}

std::optional<std::pair<int, int>> Point(const std::string& screen, const std::string& before) {
    const std::regex at(before + R"( at (\d+) (\d+))");
    std::smatch m;
    if (!std::regex_search(screen, m, at)) return std::nullopt;
    return std::make_pair(std::stoi(m[1].str()), std::stoi(m[2].str()));
}

// Follows the level line's zone drags one by one until the frisk ends; the items found, in order.
std::vector<std::string> FriskByPrintedDrags(Replay& play) {
    std::vector<std::string> found;
    std::string screen = LastScreen(play.out());
    for (int step = 0; step < 4; ++step) {
        const std::optional<ZoneDrag> zone = FirstZone(screen);
        if (!zone) break;
        found.push_back(zone->name);
        // The drag lays the hands on the zone; a second later its item is found and the next
        // screen offers only the zones left.
        play.Then(DragBy(zone->dx, zone->dy, 0.5) + "wait 1.5\nscreen\n");
        screen = LastScreen(play.out());
        EXPECT_FALSE(Has(screen, "\"" + zone->name + "\" drag")) << zone->name << " is still to search: " << screen;
    }
    EXPECT_FALSE(Has(screen, "frisk")) << screen;
    return found;
}

TEST(XrayBodyE2E, TheFriskZoneByZoneAndTheBatonHeldOnHimWinTheCabinFromPrintedPointsAlone) {
    const fs::path dir = FreshDir("zelta-e2e-xray-frisk");
    Replay play(dir, "xray-body-frisk-start.txt");
    play.Then("");
    std::string screen = LastScreen(play.out());
    EXPECT_TRUE(Has(screen, "| frisk 0/2 bar 0.00 | zones: \"Hamburger\" drag (+")) << screen;
    EXPECT_TRUE(Has(screen, ", \"Cup\" drag (-")) << screen;

    EXPECT_EQ(FriskByPrintedDrags(play), (std::vector<std::string>{"Hamburger", "Cup"}));
    EXPECT_FALSE(Has(play.out(), "has no receiver")) << "every pat of the hands has its receiver: " << play.out();

    play.Then("wait 2\nscreen\n");
    EXPECT_TRUE(Has(LastScreen(play.out()), "| analysis: \"Hamburger\" harmless; \"Cup\" harmless;")) << LastScreen(play.out());

    // The second man, a pistol on him, pulls a knife when arrested; the baton held where the line
    // says he is beats him.
    play.Then("tap XrayKabinUI/AnalysisPanel/ReleaseButton\nwait 5\ntap XrayKabinUI/Decisions/ArrestButton\nwait 2.1\n"
              "tap XrayKabinUI/SuspectButtons/BatonButton\nframes 1\nscreen\n");
    screen = LastScreen(play.out());
    EXPECT_TRUE(Has(screen, "man 2/3 Lucas in the cabin")) << screen;
    EXPECT_TRUE(Has(screen, "| impacts 0/10 | knife hits 0/5")) << screen;
    const auto him = Point(screen, "baton: hold him");
    ASSERT_TRUE(him) << screen;
    const std::string x = std::to_string(him->first), y = std::to_string(him->second);
    play.Then("press " + x + " " + y + "\nwait 2\nscreen\nwait 3\nrelease\nscreen\nwait 4.5\nscreen\n");
    const int n = ScreenCount(play.out());
    EXPECT_TRUE(Has(Screen(play.out(), n - 2), "| knife hits 0/5")) << "held on him, he cannot swing: " << Screen(play.out(), n - 2);
    EXPECT_FALSE(Has(Screen(play.out(), n - 1), "baton:")) << "ten impacts subdue him: " << Screen(play.out(), n - 1);
    screen = LastScreen(play.out());
    EXPECT_TRUE(Has(screen, "success 1.0 | man 3/3 Mateo in the cabin | tablet: empty | buttons: search release arrest")) << screen;

    // The third man has nothing on him: released, the cabin ends with the full score.
    play.Then("tap XrayKabinUI/Decisions/ReleaseButton\nwait 3\nscreen\n");
    screen = LastScreen(play.out());
    EXPECT_TRUE(Has(screen, "panel SuccessPanel")) << screen;
    EXPECT_EQ(Section(screen, "GoldSection"), "150") << screen;
    EXPECT_EQ(StoredText(play.data(), "XrayKabinNumber"), "1");
    fs::remove_all(dir);
}

TEST(XrayBodyE2E, AFriskedManWithAPistolArrestedAndTheTaserAimedByItsPrintedDragSubduesHim) {
    const fs::path dir = FreshDir("zelta-e2e-xray-taser");
    Replay play(dir, "xray-body-knife-start.txt");
    play.Then("");
    EXPECT_EQ(FriskByPrintedDrags(play), std::vector<std::string>{"Pistol"});
    // No gold for the taser: a rewarded video watched arms it.
    play.Then("wait 2\ntap XrayKabinUI/AnalysisPanel/ArrestButton\nwait 2.1\n"
              "tap XrayKabinUI/SuspectButtons/TaserButton\nad watch\nframes 2\nscreen\n");
    std::string screen = LastScreen(play.out());
    static const std::regex aim(R"(taser: aim (\d+) (\d+), him at (\d+) (\d+), aim drag \(([+-]\d+), ([+-]\d+)\), release to fire)");
    std::smatch m;
    ASSERT_TRUE(std::regex_search(screen, m, aim)) << screen;
    play.Then(DragBy(std::stoi(m[5].str()), std::stoi(m[6].str()), 2.0) + "screen\nwait 3.1\nscreen\n");
    const int n = ScreenCount(play.out());
    EXPECT_TRUE(Has(Screen(play.out(), n - 1), "| taser fired")) << Screen(play.out(), n - 1);
    screen = LastScreen(play.out());
    EXPECT_TRUE(Has(screen, "success 1.0 | man 3/3 Mateo")) << "three seconds after the shot he surrenders: " << screen;
    fs::remove_all(dir);
}

TEST(XrayBodyE2E, AFriskedManWithAPistolArrestedAndABatonNeverHeldOnHimLosesTheCabin) {
    const fs::path dir = FreshDir("zelta-e2e-xray-knife");
    Replay play(dir, "xray-body-knife-start.txt");
    play.Then("");
    EXPECT_EQ(FriskByPrintedDrags(play), std::vector<std::string>{"Pistol"});
    play.Then("wait 2\nscreen\n");
    EXPECT_TRUE(Has(LastScreen(play.out()), "| analysis: \"Pistol\" harmful;")) << LastScreen(play.out());
    // Arrested, he draws his knife. His swings come every 2.5 s from half a second after arming; each
    // lands in its swing.
    play.Then("tap XrayKabinUI/AnalysisPanel/ArrestButton\nwait 2.1\ntap XrayKabinUI/SuspectButtons/BatonButton\nwait 3.5\nscreen\nwait 7.5\nscreen\nwait 3\nscreen\n"
              "tap Canvas/FailPanel/ContinueButton\nwait 3\n");
    const int n = ScreenCount(play.out());
    EXPECT_TRUE(Has(Screen(play.out(), n - 2), "| knife hits 1/5")) << Screen(play.out(), n - 2);
    EXPECT_TRUE(Has(Screen(play.out(), n - 1), "| knife hits 4/5")) << Screen(play.out(), n - 1);
    const std::string lost = LastScreen(play.out());
    EXPECT_TRUE(Has(lost, "panel FailPanel")) << lost;
    EXPECT_TRUE(Has(lost, "panel Newspaper")) << "an injury headline: " << lost;
    // Continuing past the loss moves on to the next cabin.
    EXPECT_EQ(StoredText(play.data(), "XrayKabinNumber"), "1");
    fs::remove_all(dir);
}

// Today's free taser is armed free, and its free use spent, even though the remote order locks the
// taser and the spray until level 50; the spray, not free, stays locked and ignores its tap.
TEST(XrayBodyE2E, TheFreeTaserIsArmedUnderALevelLockAndTheLockedSprayIgnoresItsTap) {
    const fs::path dir = FreshDir("zelta-e2e-xray-free-taser");
    const fs::path data = ReturningSave(dir, kCabinSave);
    StoreText(data, "VideoButtonFreeStates", "0,1,0,0,0,0,0,0,0");
    nlohmann::json remote = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    remote["lockvidBtn_enabled"] = nlohmann::json::array();
    for (const char* tool : {"tazer", "pepper"})
        remote["lockvidBtn_enabled"].push_back({{"btnName", tool}, {"btnLevelEnabled", true}, {"leveltoActive", 50}});
    const fs::path file = dir / "remote.json";
    std::ofstream(file) << remote.dump();
    const auto run = PlayScript(data, ScenarioScript("xray-body-free-taser.txt"), 1, kScenarioNow, file);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    ASSERT_EQ(ScreenCount(run.out), 3) << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 1), "| fight: baton taser pepper (pepper locked)")) << "no lock on the free taser: " << Screen(run.out, 1);
    EXPECT_TRUE(Has(Screen(run.out, 2), "| fight: baton taser pepper (pepper locked)")) << "the locked spray's tap does nothing: " << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 2), "pepper:")) << Screen(run.out, 2);
    EXPECT_FALSE(Has(Screen(run.out, 3), "| fight:")) << "the free taser is armed: " << Screen(run.out, 3);
    EXPECT_TRUE(Has(Screen(run.out, 3), "| taser: aim ")) << Screen(run.out, 3);
    EXPECT_EQ(StoredText(data, "VideoButtonFreeStates"), "0,0,0,0,0,0,0,0,0") << "the free use spent";
    EXPECT_EQ(StoredText(data, "GoldCount"), "0");
    fs::remove_all(dir);
}

}  // namespace
