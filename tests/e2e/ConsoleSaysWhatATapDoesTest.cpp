// The console read and played as a player would: the XP bar's text with the next rank's XP and the
// ranks at its ends, the lock pictured in the tribune button, the island's hold area with the point
// to press (and a press there holds the island), the ad ladder's steps top to bottom after a claim,
// a fail panel tapped on its first frame while its level is on its way out, and console input that
// names no option, no key or no point of the screen refused with one line while nothing changes.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr const char* kPage = "Canvas/HomeLayout/MainPage/";

std::vector<std::string> Fixed(const fs::path& data, int seed) {
    return {"--fixed-step", "--seed", std::to_string(seed), "--now", kScenarioNow, "--data-dir", data.string(), "--remote-config-fail"};
}

// The lines a command printed, up to the next command.
std::string AnswerTo(const std::string& out, const std::string& command) {
    const size_t at = out.find("> " + command + "\n");
    if (at == std::string::npos) return "<not typed>";
    const size_t from = at + command.size() + 3;
    const size_t next = out.find("\n> ", from - 1);
    return out.substr(from, next == std::string::npos ? std::string::npos : next + 1 - from);
}

TEST(ConsoleSaysWhatATapDoesE2E, TheXPBarShowsItsTextTheRanksAtItsEndsAndTheTribuneButtonItsLock) {
    struct Case {
        const char* label;
        int level, rank, xp;
        std::string bar, tribune;
    };
    const std::vector<Case> cases{
        // Rank 1 needs 100 XP for rank 2; the tribune opens at level 3 (the counter is one behind).
        {"on the way to rank 2", 1, 1, 57, "slider \"57/100\" (image rank_badge_1, rank_badge_2) Canvas/HomeLayout/MainPage/XPBar: 0.57, not interactable",
         "button \"TRIBUNE\" \"Lvl. 3\" (image tribune_icon, lock_icon) Canvas/HomeLayout/MainPage/TribuneButton: reachable"},
        // Past the last rank's 2000 XP: no next rank, the bar full and completed; the tribune open.
        {"past the last rank", 30, 12, 2100, "slider \"Completed!\" (image rank_badge_12) Canvas/HomeLayout/MainPage/XPBar: 1, not interactable",
         "button \"TRIBUNE\" (image tribune_icon) Canvas/HomeLayout/MainPage/TribuneButton: selected, reachable"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const fs::path dir = FreshDir("zelta-e2e-console-bar");
        const fs::path data =
            ReturningSave(dir, {{"CurrentLevel", c.level}, {"XP", c.xp}, {"RankIndex", c.rank}, {"IsAdActive", 0}});
        const auto run = RunConsole(data, "wait 8\nscreen\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        const std::string page = Screen(run.out, 1);
        EXPECT_TRUE(Has(page, c.bar + "\n")) << page;
        EXPECT_TRUE(Has(page, c.tribune + "\n")) << page;
        fs::remove_all(dir);
    }
}

TEST(ConsoleSaysWhatATapDoesE2E, TheIslandsHoldAreaIsPrintedWithItsPointAndAPressThereBuilds) {
    const fs::path dir = FreshDir("zelta-e2e-console-island");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"CurrentBadgeAmount", 45}, {"GoldCount", 100}});
    const auto run = RunHost(Fixed(data, 11), "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton3\nwait 2\nscreen\n"
                                              "press 540 980\nhold 4\nwait 2\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string opened = Screen(run.out, 1);
    // The hint is drawn on the area: it is listed under it.
    EXPECT_TRUE(Has(opened, "\n  press area IslandCanvas/HitArea at 540 980: reachable\n    image tutorial_hand\n"
                            "    text \"Hold the island to build!\"\n"))
        << opened;
    // Held at the printed point: 40 badges pay the first area, 5 go to the second.
    const std::string built = Screen(run.out, 2);
    EXPECT_TRUE(Has(built, "text \"island 1 of 6, area 2/5, built: 1, revealed: 1 2, paid 5/40, building fill 0.20\"")) << built;
    EXPECT_EQ(StoredInt(data, "CurrentAreaIndex"), 1);
    EXPECT_EQ(StoredInt(data, "CurrentAreaPriceGiven"), 5);
    EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 0);
    fs::remove_all(dir);
}

TEST(ConsoleSaysWhatATapDoesE2E, AfterAClaimTheLaddersStepsArePrintedTopToBottom) {
    const fs::path dir = FreshDir("zelta-e2e-console-ladder");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}, {"GoldCount", 0}, {"OwnedSkipItCount", 15}});
    const auto run = RunHost(Fixed(data, 11), "wait 8\ntap Canvas/HomeLayout/MainPage/AdLadderButton\nwait 3\n"
                                              "tap Canvas/AdLadder/Body/Path/Step0/FreeButton\nwait 4.2\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_EQ(StoredInt(data, "adladder_CurrentIndex"), 1);
    // The path climbs from the head at the bottom. The claimed step's object took step 7 and moved
    // to the top slot, the others one slot down: top to bottom the numbers run from 7 down to 2,
    // whatever the objects' order.
    const std::string ladder = Screen(run.out, 1);
    std::vector<std::pair<std::string, std::string>> steps;
    for (size_t at = ladder.find("panel Step"); at != std::string::npos; at = ladder.find("panel Step", at + 1)) {
        if (!std::isdigit(static_cast<unsigned char>(ladder[at + 10]))) continue;
        const std::string name = ladder.substr(at + 6, ladder.find('\n', at) - at - 6);
        const size_t number = ladder.find("text \"", ladder.find("panel StepNumber", at)) + 6;
        steps.emplace_back(name, ladder.substr(number, ladder.find('"', number) - number));
    }
    const std::vector<std::pair<std::string, std::string>> expected{{"Step0", "7"}, {"Step5", "6"}, {"Step4", "5"},
                                                                    {"Step3", "4"}, {"Step2", "3"}, {"Step1", "2"}};
    EXPECT_EQ(steps, expected) << ladder;
    fs::remove_all(dir);
}

TEST(ConsoleSaysWhatATapDoesE2E, AFailPanelTappedOnItsFirstFrameContinuesAsTheScreenSays) {
    const fs::path dir = FreshDir("zelta-e2e-console-first-frame");
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"CurrentLevel", 2}, {"RankIndex", 1}, {"XP", 50}});
    // The field invader left to run out; the panel comes 3 s after the end, on the 12th frame here.
    const std::string script = "wait 8\ntap Canvas/HomeLayout/MainPage/PlayButton\nwait 3\npress 540 500\nrelease\nwait 32.8\n"
                               "frames 11\nscreen\nframes 1\nscreen\ntap Canvas/FailPanel/ContinueButton\nwait 4\nscreen\nquit\n";
    const auto run = RunHost({"--fixed-step", "--seed", "3", "--now", kScenarioNow, "--data-dir", data.string()}, script);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(Has(Screen(run.out, 1), "panel FailPanel")) << Screen(run.out, 1);
    // Its first frame: the level's canvas still lies over the panel, but its scene goes before a tap lands.
    const std::string first = Screen(run.out, 2);
    EXPECT_TRUE(Has(first, "scenes: MainSceneNew (active), Level_Field_Runner\n")) << first;
    EXPECT_TRUE(Has(first, "press area FieldRunnerUI/JoystickArea at 540 550: leaving: its scene unloads before a tap lands\n")) << first;
    EXPECT_TRUE(Has(first, "button \"CONTINUE\" Canvas/FailPanel/ContinueButton: reachable\n")) << first;
    // The tap says nothing against it, and the continue happens.
    EXPECT_EQ(AnswerTo(run.out, "tap Canvas/FailPanel/ContinueButton"), "") << run.out;
    EXPECT_TRUE(Has(Screen(run.out, 3), "Canvas/HomeLayout/MainPage/PlayButton")) << Screen(run.out, 3);
    EXPECT_EQ(StoredInt(data, "CurrentLevel"), 3);
    fs::remove_all(dir);
}

TEST(ConsoleSaysWhatATapDoesE2E, InputTheDeviceHasNotGetsOneLineAndChangesNothing) {
    const std::string dropdown = "Canvas/SettingsScreen/SettingsPanel/Language/LanguageDropdown";
    const std::vector<std::pair<std::string, std::string>> cases{
        {"select " + dropdown + " 99", "select: " + dropdown + " has no option 99 (its options are 0 to 27); nothing changes\n"},
        {"select " + dropdown + " -1", "select: " + dropdown + " has no option -1 (its options are 0 to 27); nothing changes\n"},
        {"key zzz", "key: no key is named 'zzz' (keys: a to z, 0 to 9, escape, space, return, backspace, tab, up, down, left, "
                    "right); nothing pressed\n"},
        {"press 5000 5000", "press: 5000 5000 is off the 1080 x 1920 screen (x 0 to 1080, y 0 to 1920); nothing pressed\n"},
    };
    for (const auto& [command, answer] : cases) {
        SCOPED_TRACE(command);
        const fs::path dir = FreshDir("zelta-e2e-console-refused");
        // German, neither end of the list: picking the last or the first would show.
        const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"Language", 8}});
        const auto run = RunConsole(data, "wait 8\ntap " + std::string(kPage) + "SettingsButton\nframes 2\nscreen\n" + command +
                                              "\nscreen\nframes 3\nscreen\nquit\n");
        ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
        EXPECT_EQ(AnswerTo(run.out, command), answer) << run.out;
        const std::string before = Screen(run.out, 1);
        EXPECT_TRUE(Has(before, "8 Deutsch (chosen)")) << before;
        EXPECT_EQ(Screen(run.out, 2), before);
        EXPECT_TRUE(Has(Screen(run.out, 3), "8 Deutsch (chosen)")) << Screen(run.out, 3);
        EXPECT_EQ(StoredInt(data, "Language"), 8);
        fs::remove_all(dir);
    }
}

}  // namespace
