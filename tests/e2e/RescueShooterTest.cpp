// The rescue shooter through the real host. No menu leads there while a stadium mission scene is
// listed, so the scenarios enter it with the developer command `play`: the minigun offer and its
// decline, the HUD at the start, the walk to point 1 and the hand-over to first person, the
// operation close button back to the main page, with the shooting operation's own level id; the
// offer taken with a watched and with a closed video.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "support/Console.h"
#include "support/Process.h"
#include "support/SaveFile.h"
#include "support/Scenario.h"
#include "support/ScreenTable.h"

using namespace zelta::testsupport;

namespace {

namespace fs = std::filesystem;

TEST(RescueShooterE2E, TheOfferDeclinedAfterThreeSecondsTheWalkToPointOneAndTheCloseButtonBack) {
    const RescueRun run = PlayRescue("zelta-e2e-rescue-decline", "rescue-decline-walk-close.txt");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    EXPECT_TRUE(Has(out, "play: rescue_shooter as a shooting operation")) << out;
    ASSERT_EQ(ScreenCount(out), 7) << out;

    const std::string offer = Screen(out, 1);
    EXPECT_TRUE(Has(offer, "scenes: MainSceneNew (active), rescue_shooter\n")) << offer;
    EXPECT_TRUE(Has(offer, "text \"TAKE THE MINIGUN FOR THIS MISSION!\"")) << offer;
    // The minigun: damage 30 of 35, 0.1 s between shots, reload 0.8, 100 rounds (beyond the scale).
    EXPECT_TRUE(Has(offer, "level: rescue shooter | offer: minigun for a video (damage 0.86, fire rate 0.80, reload 0.50, "
                           "magazine 1.00) | buttons: accept\n"))
        << offer;
    EXPECT_TRUE(Has(offer, "RescueUI/SwatGunPopup/GetButton: reachable")) << offer;
    EXPECT_FALSE(Has(offer, "NO THANKS")) << offer;
    const std::string declineShown = Screen(out, 2);
    EXPECT_TRUE(Has(declineShown, "button \"NO THANKS\" RescueUI/SwatGunPopup/NoThanksButton: reachable")) << declineShown;
    EXPECT_TRUE(Has(declineShown, "| buttons: accept, no thanks\n")) << declineShown;

    // The body shows first, turns round 0.4 s later, and walks only once it has turned.
    const std::string started = Screen(out, 3);
    EXPECT_FALSE(Has(started, "SwatGunPopup")) << started;
    EXPECT_TRUE(Has(started, "level: rescue shooter | ammo 0 | kills 0/9 | health 100% | officer 100/100 | hits taken 0 | at "
                             "point 0 of 3 | bots up 2: PistolBot_0 patrol, health 40, no armour, at (-3, 0, 22); PistolBot_1 "
                             "patrol, health 40, helmet 30, at (3, 0, 23) | third person standing, holding Pistol_1\n"))
        << started;
    const std::string turning = Screen(out, 4);
    EXPECT_TRUE(Has(turning, "| at point 0 of 3 |")) << turning;
    EXPECT_TRUE(Has(turning, "| third person turning, holding Pistol_1\n")) << turning;
    const std::string walking = Screen(out, 5);
    EXPECT_TRUE(Has(walking, "| moving to point 1 of 3 |")) << walking;
    EXPECT_TRUE(Has(walking, "| third person walking, holding Pistol_1\n")) << walking;

    // At point 1: first person, the own gun in hand with a full magazine; the bots saw the officer
    // appear, ran to their firing positions and fire (a standing officer takes a sixth: 1 a hit).
    const std::string atPoint = Screen(out, 6);
    EXPECT_TRUE(Has(atPoint, "| ammo 12 | kills 0/9 | health 99% | officer 99/100 | hits taken 1 | at point 1 of 3 | point bots "
                             "down 0/3, waiting 1 | bots up 2: PistolBot_0 combat, health 40, no armour, at (-3, 0, 20), screen "))
        << atPoint;
    EXPECT_TRUE(Has(atPoint, "| in hand Pistol_1 | arms ready | magazine 12/12 |")) << atPoint;
    EXPECT_FALSE(Has(atPoint, "third person")) << atPoint;

    const std::string back = Screen(out, 7);
    EXPECT_FALSE(Has(back, "rescue_shooter")) << back;
    EXPECT_TRUE(Has(back, "Canvas/HomeLayout/MainPage/PlayButton")) << back;
    // The close button's event, with the game mode of the operation it left: the shooting kind.
    int closes = 0;
    for (const auto& line : AnalyticsLines(run.data)) {
        if (line.value("name", "") != "LevelEnd" || line["properties"].value("result", "") != "back_button") continue;
        ++closes;
        EXPECT_EQ(line["properties"].value("level_type", ""), "rescue_shooter") << line.dump();
        EXPECT_EQ(line["properties"].value("game_mode", ""), "stadium") << line.dump();
    }
    EXPECT_EQ(closes, 1);
    fs::remove_all(run.data.parent_path());
}

TEST(RescueShooterE2E, AWatchedVideoPutsTheMinigunInTheOfficersHands) {
    const RescueRun run = PlayRescue("zelta-e2e-rescue-minigun", "rescue-minigun-watch.txt");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 3) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "| waiting for the video")) << Screen(out, 1);
    EXPECT_TRUE(Has(Screen(out, 2), "holding Minigun\n")) << Screen(out, 2);
    EXPECT_TRUE(Has(Screen(out, 3), "| ammo 100 |")) << Screen(out, 3);
    EXPECT_TRUE(Has(Screen(out, 3), "| in hand Minigun | arms ready | magazine 100/100 |")) << Screen(out, 3);
    fs::remove_all(run.data.parent_path());
}

TEST(RescueShooterE2E, AVideoClosedEarlyStartsWithTheOwnGunAndSaysNothing) {
    const RescueRun run = PlayRescue("zelta-e2e-rescue-closed", "rescue-minigun-close.txt");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 1) << out;
    EXPECT_TRUE(Has(Screen(out, 1), "holding Pistol_1\n")) << Screen(out, 1);
    EXPECT_FALSE(Has(out, "toast:")) << out;
    fs::remove_all(run.data.parent_path());
}

TEST(RescueShooterE2E, AHoldOnABotFiresThePistolDownToTheReloadAndAPressOnTheHudDoesNothing) {
    const RescueRun run = PlayRescue("zelta-e2e-rescue-shoot", "rescue-shoot.txt");
    ASSERT_EQ(run.result.exitCode, 0) << run.result.out << run.result.err;
    const std::string& out = run.result.out;
    ASSERT_EQ(ScreenCount(out), 11) << out;
    // The pistol: 12 rounds, 0.4 s between shots, reload clip 1.4 s at speed 1.4 (1 s); the bot 40 health, 10 a hit.
    const std::vector<Seen> table = {
        {1, {"| ammo 12 |", "| in hand Pistol_1 | arms ready | magazine 12/12 |", "| camera first person"}, {}},
        // The drag's touch fired twice, its release dropped him into cover, and the view lower still (aimed down).
        {2, {"| arms cover | magazine 10/12 |", "| camera first person, view down 0.46"}, {}},
        {3, {"| arms rising | magazine 10/12 |"}, {", view down"}},  // the first press in cover only rises
        // Over the bot the crosshair shows its on-enemy picture.
        {4, {"| arms ready | magazine 9/12 |", "on enemy", "image rescue_crosshair_on_enemy"}, {"image rescue_crosshair\n"}},
        {5, {"| ammo 8 |", "| arms ready | magazine 8/12 |", "on enemy", "image rescue_crosshair_on_enemy"}, {}},
        // The release: the crosshair back to its own picture; down again 0.1 s later.
        {6, {"| arms ready | magazine 8/12 |", "image rescue_crosshair\n"}, {"on enemy", "rescue_crosshair_on_enemy"}},
        {7, {"| arms cover | magazine 8/12 |", ", view down"}, {}},
        // The last shot started the reload: the magazine full from its start, the counter at its end.
        {8, {"| ammo 0 | kills 1/9 |", "| arms cover, reloading | magazine 12/12 |"}, {}},
        {9, {"| arms cover, reloading |"}, {}},
        {10, {"| ammo 12 |", "| arms cover | magazine 12/12 |"}, {}},  // the reload ended the touch
        {11, {"| ammo 12 |", "| arms cover | magazine 12/12 |"}, {}},  // pressing on the HUD raised nothing
    };
    CheckScreens(out, table);
    fs::remove_all(run.data.parent_path());
}

TEST(RescueShooterE2E, LeftByItsCloseButtonItReportsTheShootingOperationsLevelId) {
    const RescueRun rescue = PlayRescue("zelta-e2e-flow-rescue-id", "rescue-close-at-once.txt");
    const fs::path& data = rescue.data;
    const ProcessResult& run = rescue.result;
    ASSERT_EQ(run.exitCode, 0) << run.out << run.err;
    EXPECT_FALSE(Has(LastScreen(run.out), "rescue_shooter")) << LastScreen(run.out);
    std::vector<std::string> ids;
    for (const auto& line : AnalyticsLines(data))
        if (line.value("name", "") == "LevelEnd" && line["properties"].value("result", "") == "back_button")
            ids.push_back(line["properties"].value("level_id", ""));
    EXPECT_EQ(ids, std::vector<std::string>{"4000"});
    fs::remove_all(data.parent_path());
}

}  // namespace
