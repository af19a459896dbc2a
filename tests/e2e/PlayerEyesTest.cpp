// The console read as a player's eyes, through the real host: the selections of the character
// choice, the narrator's line on top of the level, a tap on a text that starts the patrol, the sound
// switch of the settings, the rate-me dialog, and a level's end with the panel on top; and nothing a
// player could not see (a role in a name, raw markup, a raw escape).
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The n-th screen counted from 1, without its command line.
std::string Shown(const std::string& out, int n) {
    const std::string screen = Screen(out, n);
    return screen.empty() ? screen : screen.substr(std::string("> screen\n").size());
}

// Nothing on the console gives a hidden role away or reaches the terminal raw.
void ExpectNothingAPlayerCannotSee(const std::string& out) {
    // Role names as the designers named objects and photos (the texts a card prints are seen, and fine).
    for (const char* hidden : {"Npc_", "_Jogger", "_Dealer", "_Thief", "_robber", "_smuggler", "_speeder", "_fake", "<color", "</", "\x1b"})
        EXPECT_EQ(out.find(hidden), std::string::npos) << hidden;
}

TEST(PlayerEyesE2E, TheChoiceShowsItsSelectionAndTheLevelOpensWithTheNarratorsLineOnTop) {
    const fs::path dir = FreshDir("zelta-e2e-eyes-first");
    const fs::path script = dir / "script.txt";
    std::ofstream(script) << "wait 15\nscreen\ntap MALE OFFICER\nwait 1\nscreen\ntap FEMALE OFFICER\ntap DARK\nwait 1\nscreen\n"
                             "tap CONFIRM\nwait 6\nscreen\ntap NarratorCanvas/View/SpeechBox\nwait 1\n"
                             "tap Tap to start your patrol\nwait 2\nscreen\nwait 3\nscreen\nquit\n";
    const auto run = PlayScript(dir / "data", script, 7, "2026-03-01T12:00:00Z");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string none = Shown(run.out, 1), male = Shown(run.out, 2), female = Shown(run.out, 3);
    EXPECT_TRUE(Has(none, "button \"MALE OFFICER\" Canvas/CharacterSelection/MaleButton: reachable")) << none;
    EXPECT_TRUE(Has(none, "button \"FEMALE OFFICER\" Canvas/CharacterSelection/FemaleButton: reachable")) << none;
    EXPECT_TRUE(Has(male, "MaleButton: selected, reachable")) << male;
    EXPECT_TRUE(Has(male, "FemaleButton: reachable")) << male;
    EXPECT_TRUE(Has(male, "button \"LIGHT\" Canvas/CharacterSelection/ColorSelector/ColorWhite: selected")) << male;
    EXPECT_TRUE(Has(female, "MaleButton: reachable")) << female;
    EXPECT_TRUE(Has(female, "FemaleButton: selected, reachable")) << female;
    EXPECT_TRUE(Has(female, "ColorWhite: reachable")) << female;
    EXPECT_TRUE(Has(female, "button \"DARK\" Canvas/CharacterSelection/ColorSelector/ColorBlack: selected")) << female;

    // The narrator's box on top, with its title and its whole message.
    const std::string level = Shown(run.out, 4);
    const size_t firstCanvas = level.find("\ncanvas ");
    EXPECT_EQ(level.substr(firstCanvas + 1, level.find('\n', firstCanvas + 1) - firstCanvas - 1), "canvas NarratorCanvas (order 60)")
        << level;
    EXPECT_TRUE(Has(level, "button \"CAPTAIN\" \"Welcome to the force, ")) << level;
    EXPECT_TRUE(Has(level, "NarratorCanvas/View/SpeechBox: reachable")) << level;

    // The hint is a text, no control: the console says the touch goes to the game, which starts the walk.
    EXPECT_TRUE(Has(run.out, "tap: StreetCopCanvas/HandTutorial/")) << run.out;
    EXPECT_TRUE(Has(run.out, "is not a control; no control is at 540 ")) << run.out;
    EXPECT_TRUE(Has(Shown(run.out, 5), "level: street patrol: officer walking")) << Shown(run.out, 5);
    // The first suspect as the picture shows him.
    EXPECT_TRUE(Has(Shown(run.out, 6), "image npc_man_in_a_blue_tracksuit")) << Shown(run.out, 6);
    EXPECT_TRUE(Has(Shown(run.out, 6), "| with man in a blue tracksuit")) << Shown(run.out, 6);
    ExpectNothingAPlayerCannotSee(run.out);
    fs::remove_all(dir);
}

TEST(PlayerEyesE2E, TheSoundSwitchShowsItsStateAndTheRateMeDialogShowsOnceUntilAnswered) {
    const fs::path dir = FreshDir("zelta-e2e-eyes-settings");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 3}, {"TotalSessionCount", 5}});
    const auto run = RunConsole(data,
                                "wait 8\ntap Canvas/HomeLayout/MainPage/SettingsButton\nframes 2\nscreen\n"
                                "tap Canvas/SettingsScreen/SettingsPanel/Sound/Toggle\nframes 2\nscreen\nrate later\nrate later\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string on = Shown(run.out, 1), off = Shown(run.out, 2);
    EXPECT_TRUE(Has(on, "switch Canvas/SettingsScreen/SettingsPanel/Sound/Toggle: on, reachable")) << on;
    EXPECT_TRUE(Has(off, "switch Canvas/SettingsScreen/SettingsPanel/Sound/Toggle: off, reachable")) << off;
    EXPECT_TRUE(Has(off, "switch Canvas/SettingsScreen/SettingsPanel/Vibration/Toggle: on")) << off;
    EXPECT_TRUE(Has(on, "LanguageDropdown \"English\": reachable | options: 0 English (chosen), 1 Türkçe,")) << on;
    // The settings cover the main page: one line for it.
    EXPECT_TRUE(Has(on, "  covered by Canvas/SettingsScreen/SettingsPanel: HomeLayout")) << on;
    EXPECT_FALSE(Has(on, "PlayButton")) << on;

    // The main page asks for the dialog more than once at the start: one dialog.
    size_t dialogs = 0;
    for (size_t at = run.out.find("rate-me: dialog on screen"); at != std::string::npos; at = run.out.find("rate-me: dialog on screen", at + 1))
        ++dialogs;
    EXPECT_EQ(dialogs, 1u) << run.out;
    EXPECT_TRUE(Has(on, "rate-me on screen: ")) << on;
    EXPECT_TRUE(Has(run.out, "rate-me: the player will rate later")) << run.out;
    EXPECT_TRUE(Has(run.out, "no rate-me dialog is on screen")) << "the second answer finds none";
    EXPECT_FALSE(Has(Shown(run.out, 3), "rate-me")) << Shown(run.out, 3);
    ExpectNothingAPlayerCannotSee(run.out);
    fs::remove_all(dir);
}

TEST(PlayerEyesE2E, ALevelsEndScreenStartsWithThePanelOnTopAndShowsTheNeedle) {
    const fs::path dir = FreshDir("zelta-e2e-eyes-end");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 27}, {"IsAdActive", 0}, {"GoldCount", 300}});
    const auto run = PlayScript(data, ScenarioScript("carticket-gold-tow.txt"), 1, kScenarioNow);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    std::string end;
    for (int n = 1; n <= ScreenCount(run.out) && end.empty(); ++n)
        if (Has(Screen(run.out, n), "SuccessPanel")) end = Shown(run.out, n);
    ASSERT_FALSE(end.empty()) << run.out;
    const size_t firstCanvas = end.find("\ncanvas ");
    EXPECT_EQ(end.find("canvas Canvas (order 0)\n  panel SuccessPanel\n    panel Panel (sprite success_bg)\n"), firstCanvas + 1)
        << end;
    // The needle's multiplier is the one of the zone it stands over (the bar reads 2 3 5 3 2).
    const std::string needle = "needle Canvas/SuccessPanel/Panel/Multiplier/Needle: x";
    const size_t at = end.find(needle);
    ASSERT_NE(at, std::string::npos) << end;
    const int multiplier = end[at + needle.size()] - '0';
    const size_t zone = end.find(" over Zone", at);
    ASSERT_NE(zone, std::string::npos) << end;
    const int zones[] = {2, 3, 5, 3, 2};
    const int index = end[zone + 10] - '0';
    ASSERT_TRUE(index >= 0 && index < 5) << end.substr(at, 120);
    EXPECT_EQ(zones[index], multiplier) << end.substr(at, 120);
    EXPECT_TRUE(Has(end, "along the bar, moving")) << end;
    EXPECT_TRUE(Has(end, "  covered by Canvas/SuccessPanel/Panel: HomeLayout\n")) << end;
    EXPECT_FALSE(Has(end, "panel MainPage")) << "the covered page is one line: " << end;
    ExpectNothingAPlayerCannotSee(run.out);
    fs::remove_all(dir);
}

// The car-plate check's drivers show as their photos show them, whatever their hidden status.
TEST(PlayerEyesE2E, TheCarPlateDriversShowAsTheirPhotosShowThem) {
    const fs::path dir = FreshDir("zelta-e2e-eyes-plate");
    const fs::path data = ReturningSave(dir, {{"IsAdActive", 0}, {"GoldCount", 300}});
    auto config = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    config["roadmap_level_arrange"] = "7";  // every level a car-plate check
    const fs::path file = dir / "remote-config.json";
    std::ofstream(file) << config.dump();
    const auto run = PlayScript(data, ScenarioScript("carplate-win.txt"), 1, kScenarioNow, file);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_TRUE(Has(run.out, "image face_")) << run.out;
    ExpectNothingAPlayerCannotSee(run.out);
    fs::remove_all(dir);
}

}  // namespace
