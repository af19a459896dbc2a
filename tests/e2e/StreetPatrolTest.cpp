#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

// The first street patrol from a fresh data folder up to the chase choice: the character selection,
// the narrator's introduction tapped away, the hand tutorial, the jogger let go (innocent: right), the dealer arrested on the spot (criminal:
// right) and the thief, a runner, arrested.
const char* kToChaseChoice = R"(wait 15
tap MALE OFFICER
wait 1
tap CONFIRM
wait 6
screen
tap NarratorCanvas/View/SpeechBox
wait 1
press 540 960
release
wait 5
tap LET GO
wait 9
tap ARREST
wait 12
tap ARREST
wait 1
screen
)";

// The foot chase of the first chase ever is the tutorial: time nearly stops at each of the five
// obstacles until a swipe, and a wrong swipe costs nothing, so the chase scores 1 - 0 / 3.
const char* kChase = R"(tap CHASE ON FOOT
wait 3
drag 540 900 840 900 0.1
wait 2
drag 540 900 840 900 0.1
wait 2
drag 540 900 840 900 0.1
wait 2
drag 540 900 840 900 0.1
wait 2
drag 540 900 840 900 0.1
wait 4
ad close
wait 3
screen
)";

// The second street patrol (the next layout): the VIP declined, the remaining suspect talked
// through his closing exchange, the offer paid with a video, the baton taken and never used: five
// knife swings land (the first 0.5 s after arming, then every 2.5 s at 60 frames a second, each
// 0.6 s into its swing) and the fail panel opens 1 s after the fifth, at about 12 s.
const char* kLostFight = R"(tap NEXT LEVEL
wait 6
press 540 960
release
wait 5
tap NO THANKS
wait 11
tap Calm down.
wait 2
tap Last warning.
wait 1
tap WATCH
wait 1
ad watch
wait 1
screen
tap BATON
wait 11
screen
wait 2
screen
)";

struct Dir {
    fs::path root, data;
    explicit Dir(const std::string& name) : root(FreshDir(name)), data(root / "data") {}
    ~Dir() { fs::remove_all(root); }
    ProcessResult Run(const std::string& script) const {
        const fs::path file = root / "script.txt";
        std::ofstream(file) << script;
        return PlayScript(data, file, 7, "2026-03-01T12:00:00Z");
    }
};

// The stored values of those keys that the save in the folder of `file` holds.
std::map<std::string, std::string> Stored(const fs::path& file, const std::vector<std::string>& keys) {
    std::map<std::string, std::string> out;
    for (const auto& key : keys)
        if (const std::string value = StoredText(file.parent_path(), key); value != "<none>") out[key] = value;
    return out;
}

// The n-th screen counted from 0, without its command line.
std::string Screen(const std::string& out, int n) {
    const std::string screen = zelta::testsupport::Screen(out, n + 1);
    return screen.empty() ? screen : screen.substr(std::string("> screen\n").size());
}

TEST(StreetPatrolE2E, TheFirstPatrolIsWonThroughTheChaseAndTheMainPageSurvivesARestart) {
    Dir dir("zelta-e2e-street-patrol-win");
    const auto run = dir.Run(std::string(kToChaseChoice) + kChase + "tap CLAIM\nwait 5\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    const std::string start = Screen(run.out, 0);
    EXPECT_TRUE(Has(start, "text \"Tap to start your patrol\"")) << start;
    EXPECT_TRUE(Has(start, "level: street patrol: officer standing, walk 0%")) << start;
    const std::string choice = Screen(run.out, 1);
    EXPECT_TRUE(Has(choice, "button \"CHASE ON FOOT\"")) << choice;
    EXPECT_TRUE(Has(choice, "officer arrested a runner, dodges failed 0")) << choice;
    const std::string success = Screen(run.out, 2);
    EXPECT_TRUE(Has(success, "text \"LEVEL COMPLETE!\"")) << success;
    EXPECT_FALSE(Has(success, "level: street patrol")) << "the level is unloaded before the panel";
    const std::string home = Screen(run.out, 3);
    EXPECT_TRUE(Has(home, "panel MainPage")) << home;
    EXPECT_FALSE(Has(home, "SuccessPanel")) << home;

    // One street patrol played (its counter advances on close), the level won, the chase tutorial
    // over and the chase choice's funnel step sent once.
    const auto stored = Stored(dir.data / "prefs.sqlite", {"CurrentLevel", "StreetCopLevelData", "StreetCopTutorialData",
                                                           "FtueStreetCopEndGameSelected", "CharacterSelectionEnded"});
    EXPECT_EQ(stored, (std::map<std::string, std::string>{{"CurrentLevel", "1"},
                                                         {"StreetCopLevelData", "1"},
                                                         {"StreetCopTutorialData", "1"},
                                                         {"FtueStreetCopEndGameSelected", "1"},
                                                         {"CharacterSelectionEnded", "1"}}));

    const auto again = dir.Run("wait 15\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    const std::string restarted = Screen(again.out, 0);
    EXPECT_TRUE(Has(restarted, "panel MainPage")) << restarted;
    EXPECT_FALSE(Has(restarted, "CHOOSE YOUR OFFICER")) << restarted;
    EXPECT_FALSE(Has(restarted, "level: street patrol")) << restarted;
    EXPECT_EQ(Stored(dir.data / "prefs.sqlite", {"StreetCopLevelData"}).at("StreetCopLevelData"), "1");
}

TEST(StreetPatrolE2E, ALostFightWithTheRemainingSuspectFailsWithAnInjuryAndAdvancesNoCheckpointCounter) {
    Dir dir("zelta-e2e-street-patrol-fail");
    const auto run = dir.Run(std::string(kToChaseChoice) + kChase + kLostFight + "tap CONTINUE\nwait 3\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string offer = Screen(run.out, 3);
    EXPECT_TRUE(Has(offer, "button \"BATON\"")) << offer;
    EXPECT_TRUE(Has(offer, "button \"TASER\"")) << offer;
    EXPECT_TRUE(Has(offer, "text \"Name: Max Rudd\"")) << offer;
    const std::string fighting = Screen(run.out, 4);
    EXPECT_FALSE(Has(fighting, "LEVEL FAILED")) << "four swings have landed by 11 s";
    EXPECT_TRUE(Has(fighting, "level: street patrol")) << fighting;
    const std::string lost = Screen(run.out, 5);
    EXPECT_TRUE(Has(lost, "text \"LEVEL FAILED\"")) << lost;
    EXPECT_TRUE(Has(lost, "OFFICER")) << lost;  // one of the injury headlines
    EXPECT_TRUE(Has(lost, "button \"CONTINUE\"")) << lost;

    const auto stored =
        Stored(dir.data / "prefs.sqlite", {"StreetCopLevelData", "BorderCheckNumber", "XrayKabinNumber"});
    EXPECT_EQ(stored.at("StreetCopLevelData"), "2");
    EXPECT_EQ(stored.at("BorderCheckNumber"), "0");
    EXPECT_EQ(stored.at("XrayKabinNumber"), "0");
}

}  // namespace
