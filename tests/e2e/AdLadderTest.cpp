// The ad ladder through the real host, on the built-in chain (the remote configuration fails, so
// nothing replaces it): a returning player with 15 skip tickets opens the panel from the main page
// and climbs from step 1 to step 31, every video step paid with a ticket. What the steps grant
// follows from the chain's table; the position survives a restart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

constexpr int kSeed = 11;

std::vector<std::string> Args(const fs::path& data) {
    return {"--fixed-step", "--seed", std::to_string(kSeed), "--now", kScenarioNow, "--remote-config-fail",
            "--data-dir", data.string()};
}

TEST(AdLadderE2E, ClimbingStepsOneToThirtyOneGrantsTheChainAndTheHeadIsStepThirtyTwoAfterARestart) {
    const fs::path dir = FreshDir("zelta-e2e-ad-ladder");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5},
                                              {"GoldCount", 0},
                                              {"DiamondCount", 0},
                                              {"CurrentBadgeAmount", 0},
                                              {"OwnedSkipItCount", 15}});
    StoreText(data, "OwnedGameItems", "0,0,0,0,0,0,0,0,0");
    std::vector<std::string> args = Args(data);
    args.insert(args.end(), {"--script", ScenarioScript("ad-ladder-climb.txt").string()});
    const ProcessResult run = RunHost(args);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;

    // The main page's button with its badge, the first time in the run.
    const std::string home = Screen(run.out, 1);
    EXPECT_TRUE(Has(home, "button \"AD LADDER\" \"!\" (image ladder_badge_dot) Canvas/HomeLayout/MainPage/AdLadderButton: reachable")) << home;

    // Steps 1 to 6: the head (100 gold, free) claimable, the others locked; a ticket is held, so
    // the video steps show the ticket.
    const std::string window = Screen(run.out, 2);
    for (const char* part :
         {"panel Step0\n          image ladder_step_back\n          panel StepNumber (sprite ladder_step_number)\n            text \"1\"\n"
          "          image ladder_coin\n          text \"100\"",
          "button \"FREE\" Canvas/AdLadder/Body/Path/Step0/FreeButton: reachable",
          "text \"2\"\n          image ladder_item_pepper_spray\n          text \"1\"",
          "button (image ladder_skip_ticket) Canvas/AdLadder/Body/Path/Step1/AdButton: not interactable",
          "button (image ladder_lock) Canvas/AdLadder/Body/Path/Step1/Locked: reachable",
          "text \"4\"\n          image ladder_coin\n          text \"250\"",
          // Step 5, the vault of three currencies: the big chest, no amount.
          "text \"5\"\n          image ladder_vault\n          image ladder_chest_three\n          button (image ladder_info)",
          "text \"6\"\n          image ladder_gem\n          text \"5\"",
          "panel Gold\n          image ladder_coin\n          text \"0\"",
          "button (image button) Canvas/AdLadder/Body/CloseButton: reachable"})
        EXPECT_TRUE(Has(window, part)) << part << "\n" << window;
    EXPECT_FALSE(Has(window, "Step6")) << window;

    // The vault's info button: its three contents in the bubble.
    const std::string bubble = Screen(run.out, 3);
    EXPECT_TRUE(Has(bubble, "panel Pair0\n                image ladder_coin\n                text \"200\"\n"
                            "              panel Pair1\n                image ladder_gem\n                text \"1\"\n"
                            "              panel Pair2\n                image ladder_badge\n                text \"25\""))
        << bubble;
    EXPECT_FALSE(Has(bubble, "Pair3")) << bubble;

    // Half a second into the first claim (tapped twice): the stamp and the burst, the panel locked.
    const std::string claiming = Screen(run.out, 4);
    for (const char* part : {"image ladder_claimed", "image ladder_claim_burst",
                             "button (image button) Canvas/AdLadder/Body/CloseButton: not interactable"})
        EXPECT_TRUE(Has(claiming, part)) << part << "\n" << claiming;

    // After step 31: the balances, and step 32 (15 diamonds, a video now that the tickets are
    // spent) as the claimable head on the object the head moved to.
    const std::string after = Screen(run.out, 5);
    for (const char* part : {"panel Gold\n          image ladder_coin\n          text \"14.6K\"",
                             "panel Diamonds\n          image ladder_gem\n          text \"132\"",
                             "panel Badges\n          image ladder_badge\n          text \"400\"",
                             "text \"32\"\n          image ladder_gem\n          text \"15\"",
                             "button (image ladder_watch_video) Canvas/AdLadder/Body/Path/Step1/AdButton: reachable",
                             "button (image button) Canvas/AdLadder/Body/CloseButton: reachable"})
        EXPECT_TRUE(Has(after, part)) << part << "\n" << after;
    // Tapped once, the badge is gone for the rest of the run.
    EXPECT_TRUE(Has(Screen(run.out, 6), "button \"AD LADDER\" Canvas/HomeLayout/MainPage/AdLadderButton: reachable"))
        << Screen(run.out, 6);

    // The double tap claimed once: exactly the sums of steps 1 to 31.
    EXPECT_EQ(StoredInt(data, "GoldCount"), 14550);
    EXPECT_EQ(StoredInt(data, "DiamondCount"), 132);
    EXPECT_EQ(StoredInt(data, "CurrentBadgeAmount"), 400);
    EXPECT_EQ(StoredInt(data, "OwnedSkipItCount"), 0);
    // Moto, Heli, Tazer, Dog, Pepper, ...: Motorcycle twice, Helicopter once, Teaser twice, Spray once.
    EXPECT_EQ(StoredText(data, "OwnedGameItems"), "2,1,2,0,1,0,0,0,0");
    EXPECT_EQ(StoredInt(data, "adladder_CurrentIndex"), 31);
    EXPECT_EQ(StoredInt(data, "adladder_ClaimedCount"), 31);

    // A restart: the badge again (a new run), and the panel opens on step 32.
    const ProcessResult again =
        RunHost(Args(data), "wait 8\nscreen\ntap Canvas/HomeLayout/MainPage/AdLadderButton\nwait 1\nscreen\nquit\n");
    ASSERT_EQ(again.exitCode, 0) << again.out << again.err;
    EXPECT_TRUE(Has(Screen(again.out, 1), "button \"AD LADDER\" \"!\" (image ladder_badge_dot) Canvas/HomeLayout/MainPage/AdLadderButton"))
        << Screen(again.out, 1);
    const std::string reopened = Screen(again.out, 2);
    for (const char* part : {"panel Step0\n          image ladder_step_back\n          panel StepNumber (sprite ladder_step_number)\n"
                             "            text \"32\"\n          image ladder_gem\n          text \"15\"",
                             "button (image ladder_watch_video) Canvas/AdLadder/Body/Path/Step0/AdButton: reachable",
                             "text \"37\"\n          image ladder_coin\n          text \"1.5K\""})
        EXPECT_TRUE(Has(reopened, part)) << part << "\n" << reopened;
    EXPECT_EQ(StoredInt(data, "adladder_CurrentIndex"), 31);
    fs::remove_all(dir);
}

// The position and the grant are flushed with the claim: a game stopped at once, half-way through
// the chain advance, finds both at its next start.
TEST(AdLadderE2E, AClaimSurvivesACrashRightAfterIt) {
    const fs::path dir = FreshDir("zelta-e2e-ad-ladder-crash");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}, {"GoldCount", 0}});
    RunHost(Args(data), "wait 8\ntap Canvas/HomeLayout/MainPage/AdLadderButton\nwait 1\n"
                        "tap Canvas/AdLadder/Body/Path/Step0/FreeButton\nwait 2.5\ncrash\n");
    EXPECT_EQ(StoredInt(data, "adladder_CurrentIndex"), 1);
    EXPECT_EQ(StoredInt(data, "adladder_ClaimedCount"), 1);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 100);
    fs::remove_all(dir);
}

// A chain in this run's remote configuration replaces the built-in one once the values arrive,
// read through the stored position: index 7 over three steps looping from the first is the
// second step, labelled step 8.
TEST(AdLadderE2E, ARemoteChainTakesOverAtStartUpKeepingTheStoredPosition) {
    const fs::path dir = FreshDir("zelta-e2e-ad-ladder-remote");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}});
    StoreInt(data, "adladder_CurrentIndex", 7);
    nlohmann::json remote = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    remote["ad_ladder_config"] = nlohmann::json::parse(
        R"({"displayCount":3,"loopStartIndex":0,"rewards":[{"coins":1600},{"gems":7,"requiresAd":true},{"badge":9}]})");
    const fs::path file = dir / "remote.json";
    std::ofstream(file) << remote.dump();
    const ProcessResult run = RunHost({"--fixed-step", "--seed", std::to_string(kSeed), "--now", kScenarioNow, "--remote-config",
                                       file.string(), "--data-dir", data.string()},
                                      "wait 8\ntap Canvas/HomeLayout/MainPage/AdLadderButton\nwait 1\nscreen\nquit\n");
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    const std::string window = Screen(run.out, 1);
    for (const char* part : {"text \"8\"\n          image ladder_gem\n          text \"7\"",
                             "text \"9\"\n          image ladder_badge\n          text \"9\"",
                             "text \"10\"\n          image ladder_coin\n          text \"1.6K\""})
        EXPECT_TRUE(Has(window, part)) << part << "\n" << window;
    EXPECT_FALSE(Has(window, "Step3")) << window;
    EXPECT_TRUE(Has(run.out, "[AdLadder] Loaded config from Firebase: enabled=True, rewards=3, loopStartIndex=0")) << run.out;
    fs::remove_all(dir);
}

// JSON null under the ladder's key is the built-in chain, said nowhere; and the contents bubble
// open when the panel closes does not outlive it: it is gone behind the closed panel and at the
// next opening. The first step claimed then is the built-in one's 100 gold.
TEST(AdLadderE2E, ANullRemoteChainIsTheBuiltInOneAndTheBubbleGoesWithThePanel) {
    const fs::path dir = FreshDir("zelta-e2e-ad-ladder-null");
    const fs::path data = ReturningSave(dir, {{"CurrentLevel", 5}, {"GoldCount", 0}});
    nlohmann::json remote = nlohmann::json::parse(ReadFile(SourceDir() / "content" / "remote-config.json"));
    remote["ad_ladder_config"] = nullptr;
    const fs::path file = dir / "remote.json";
    std::ofstream(file) << remote.dump();
    const ProcessResult run = PlayScript(data, ScenarioScript("ad-ladder-null-config-bubble.txt"), kSeed, kScenarioNow, file);
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(Has(run.out, "[AdLadder]")) << run.out;

    const std::string bubble = Screen(run.out, 1);
    EXPECT_TRUE(Has(bubble, "panel Bubble\n          panel Content\n            image ladder_bubble_back")) << bubble;
    for (int shot : {2, 3}) {
        SCOPED_TRACE(shot);
        const std::string after = Screen(run.out, shot);
        EXPECT_FALSE(Has(after, "panel Bubble")) << after;
    }
    const std::string reopened = Screen(run.out, 3);
    EXPECT_TRUE(Has(reopened, "text \"1\"\n          image ladder_coin\n          text \"100\"")) << reopened;
    EXPECT_EQ(StoredInt(data, "adladder_CurrentIndex"), 1);
    EXPECT_EQ(StoredInt(data, "GoldCount"), 100);
    fs::remove_all(dir);
}

}  // namespace
