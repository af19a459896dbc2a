// The leaderboard tab and the avatar screen through the real host, on a returning player's save:
// the first start makes the bot files, the board shows the rows around the player's place in both
// modes, a restart reads the files rather than making them again; an avatar is bought with gold and
// the name loses what its font cannot show.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr const char* kBoard = "Canvas/HomeLayout/LeaderboardPage/";
constexpr const char* kAvatars = "Canvas/HomeLayout/MainPage/AvatarScreen/";
// Passed to each console run here, so bots made in separate runs can be compared as whole files.
const std::vector<std::string> kSeed = {"--seed", "7"};

// Records are joined by commas, so "a,b,c" has two commas and counts as 3. Empty text is handled
// first, because the plus one would otherwise report one record where there are none. Each comma
// counts, so the result holds only while no record contains one and the file does not end with
// one.
size_t Records(const std::string& text) { return text.empty() ? 0 : static_cast<size_t>(std::count(text.begin(), text.end(), ',')) + 1; }

// The place each shown row of the board starts with, in screen order; the player's row as "you N".
std::vector<std::string> Places(const std::string& screen) {
    std::vector<std::string> places;
    std::istringstream lines(screen);
    std::string line;
    // The kind of row whose place has not been read yet; empty while no row is waiting for its
    // text.
    std::string pending;
    while (std::getline(lines, line)) {
        if (line.find("panel Row") != std::string::npos) {
            pending = "row";
            continue;
        }
        if (line.find("panel YouRow") != std::string::npos) {
            pending = "you";
            continue;
        }
        const size_t open = line.find("text \"");
        // Texts outside a row are skipped, and so are the later texts of a row, since the first
        // one taken clears the pending mark.
        if (pending.empty() || open == std::string::npos) continue;
        // Steps over the six characters of the search string, its opening quote included, so a
        // line holding text "1996" yields 1996 up to the closing quote.
        const size_t from = open + 6;
        const std::string place = line.substr(from, line.find('"', from) - from);
        places.push_back(pending == "you" ? "you " + place : place);
        pending.clear();
    }
    return places;
}

// Nine consecutive ranks in the format Places returns. Expected(1996, 2000) runs from 1996 to 2004
// with "you 2000" in the middle, four rows on either side.
std::vector<std::string> Expected(int first, int you) {
    std::vector<std::string> out;
    for (int rank = first; rank < first + 9; ++rank)
        out.push_back(rank == you ? "you " + std::to_string(rank) : std::to_string(rank));
    return out;
}

}  // namespace

TEST(LeaderboardE2E, TheFirstStartMakesTheBotsTheBoardShowsThePlaceInBothModesAndARestartReadsThem) {
    const fs::path data = ReturningSave(FreshDir("zelta-e2e-leaderboard"), {{"CurrentLevel", 3}});
    // The script prints two screens, the league board the tab opens on and then the global one;
    // the Screen calls below pick them by that order, counted from 1.
    const std::string script = std::string("wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton4\nframes 5\nscreen\n") +
                               "tap " + kBoard + "GlobalButton\nframes 5\nscreen\nquit\n";
    const auto run = RunConsole(data, script, kSeed);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // Both files are kept as strings, so the later runs can be checked against them character for
    // character.
    const std::string league = ReadFile(data / "LeadData.txt");
    const std::string global = ReadFile(data / "GlobalLeadData.txt");
    EXPECT_EQ(Records(league), 100u);
    EXPECT_EQ(Records(global), 200u);

    const std::string leagueScreen = Screen(run.out, 1);
    EXPECT_EQ(Places(leagueScreen), Expected(1996, 2000)) << leagueScreen;
    EXPECT_TRUE(Has(leagueScreen, "LEAGUE LEADERBOARD")) << leagueScreen;
    EXPECT_TRUE(Has(leagueScreen, "\"LEAGUE\" " + std::string(kBoard) + "LeagueButton: selected")) << leagueScreen;
    // The seconds are left out, because the countdown has already moved on by the time the screen
    // is printed.
    EXPECT_TRUE(Has(leagueScreen, "\"23:59:")) << leagueScreen;  // the first league's 24 hours, running
    const std::string globalScreen = Screen(run.out, 2);
    EXPECT_EQ(Places(globalScreen), Expected(14996, 15000)) << globalScreen;
    EXPECT_TRUE(Has(globalScreen, "GLOBAL LEADERBOARD")) << globalScreen;
    EXPECT_EQ(StoredInt(data, "LigSiram"), 2000);

    // The next start reads both files: the same bots, nothing made anew.
    const auto again = RunConsole(data, "wait 8\ntap Canvas/HomeLayout/BottomBar/TabButton4\nframes 5\nscreen\nquit\n", kSeed);
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_EQ(ReadFile(data / "LeadData.txt"), league);
    EXPECT_EQ(ReadFile(data / "GlobalLeadData.txt"), global);
    const std::string kept = LastScreen(again.out);
    // The second run never taps the global button, so its last screen is the league board and is
    // compared with the league screen of the first run.
    EXPECT_EQ(Places(kept), Places(leagueScreen));

    // Another player's first start on the same seed makes the same bots.
    const fs::path other = ReturningSave(FreshDir("zelta-e2e-leaderboard-same-seed"), {{"CurrentLevel", 3}});
    // This run never opens the leaderboard tab, so both files have to come from the start itself.
    ASSERT_EQ(RunConsole(other, "wait 8\nquit\n", kSeed).exitCode, 0);
    EXPECT_EQ(ReadFile(other / "LeadData.txt"), league);
    EXPECT_EQ(ReadFile(other / "GlobalLeadData.txt"), global);
}

TEST(LeaderboardE2E, AnAvatarIsBoughtWithGoldAndTheNameLosesWhatItsFontCannotShow) {
    const fs::path data = ReturningSave(FreshDir("zelta-e2e-avatars"), {{"CurrentLevel", 3}, {"GoldCount", 1000}});
    const std::string cell = std::string(kAvatars) + "Content/AvatarPage/Avatar33";
    // Prints three screens in the order they are read below: the avatar page, the purchase offer
    // for the locked avatar, and the page after the purchase and the typed name. A new screen
    // command in between would shift those numbers.
    const std::string script = std::string("wait 8\ntap Canvas/HomeLayout/MainPage/AvatarButton\nframes 3\nscreen\n") +
                               "tap " + cell + "\nframes 3\nscreen\n" +
                               "tap " + kAvatars + "BuyPanel/AvatarPanel/UnlockButton\nframes 3\n" +
                               "type " + kAvatars + "NameField Max#1\nframes 30\nscreen\n" +
                               "tap " + kAvatars + "CloseButton\nframes 3\nquit\n";
    const auto run = RunConsole(data, script, kSeed);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string opened = Screen(run.out, 1);
    EXPECT_TRUE(Has(opened, "avatar_lock")) << opened;  // avatars 30 to 34 are locked
    EXPECT_TRUE(Has(opened, "AVATARS")) << opened;
    const std::string offer = Screen(run.out, 2);
    // The price and the balance, both 1000.
    EXPECT_EQ(Section(offer, "AvatarPanel"), "1000") << offer;
    EXPECT_TRUE(Has(offer, "UNLOCK")) << offer;
    // The boundary case: a balance exactly equal to the price is enough, so the offer is to unlock
    // and not to get more gold.
    EXPECT_FALSE(Has(offer, "GET GOLD")) << offer;
    const std::string named = Screen(run.out, 3);
    // The toast is looked for in the whole output, so the check does not depend on which printed
    // screen it falls next to.
    EXPECT_TRUE(Has(run.out, "toast: Some characters are not supported and were removed from your name.")) << run.out;
    EXPECT_TRUE(Has(named, "\"Max1\"")) << named;

    EXPECT_EQ(StoredInt(data, "AvatarIndex"), 33);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 0);
    // Only the # is dropped from Max#1; the digit after it stays, and the save holds the same name
    // the screen shows.
    EXPECT_EQ(StoredText(data, "Nickname"), "Max1");
    // Name changes are counted, so an event sent twice for the one typed name fails the test. For
    // the avatar a flag is enough: at least one event must carry the index 33 that was also saved.
    int nameChanges = 0;
    bool avatarChange = false;
    for (auto& j : AnalyticsLines(data)) {
        if (j["type"] != "event") continue;
        if (j["name"] == "NameChange") ++nameChanges;
        if (j["name"] == "AvatarChange" && j["properties"]["avatar_name"] == 33) avatarChange = true;
    }
    EXPECT_EQ(nameChanges, 1);
    EXPECT_TRUE(avatarChange);
}

TEST(LeaderboardE2E, ShortOfGoldAVideoPaysTheRestOfAnAvatarsPrice) {
    const fs::path data = ReturningSave(FreshDir("zelta-e2e-avatar-video"), {{"CurrentLevel", 3}, {"GoldCount", 300}});
    const std::string panel = std::string(kAvatars) + "BuyPanel/";
    // The offer is printed once before the video and once after going back from the ad panel, so
    // the two screens show the same panel with too little and with enough gold. The unlock tap
    // comes last, when the balance covers the price.
    const std::string script = std::string("wait 8\ntap Canvas/HomeLayout/MainPage/AvatarButton\nframes 3\n") + "tap " +
                               kAvatars + "Content/AvatarPage/Avatar31\nframes 3\nscreen\n" +  // 500 gold
                               "tap " + panel + "AvatarPanel/NotEnoughGold/GetGoldButton\nframes 3\n" +
                               "tap " + panel + "AdPanel/WatchVideoButton\nwait 1\nad watch\nwait 2\n" +
                               "tap " + panel + "AdPanel/BackButton\nframes 3\nscreen\n" +
                               "tap " + panel + "AvatarPanel/UnlockButton\nframes 3\nquit\n";
    const auto run = RunConsole(data, script, kSeed);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    // 300 gold against a price of 500, so the panel offers the way to more gold.
    EXPECT_TRUE(Has(Screen(run.out, 1), "GET GOLD")) << Screen(run.out, 1);
    const std::string back = Screen(run.out, 2);
    EXPECT_FALSE(Has(back, "GET GOLD")) << back;  // 550 covers the price now
    EXPECT_EQ(StoredInt(data, "AvatarIndex"), 31);
    // The video adds 250 to the 300, and the price of 500 is taken from the 550.
    EXPECT_EQ(StoredInt(data, "GoldCount"), 50);
}
