/*
 * Loses levels in a running scene and follows the fail panel from opening to closing, by calling
 * the panel code directly or through a probe level that reports its own defeat. The tests tap
 * continue or replay, let the ad finish, then step frames until the screen is uncovered before
 * checking level, rank, XP and what is loaded. Progress lives in the shared DataModel and ad state
 * in the fixture, so each test sets the values it relies on before the panel opens.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/scene/SceneRegistry.h"
#include "engine/ui/Image.h"
#include "flow/ResultPanelsFixture.h"
#include "liveops/ShooterUIManager.h"

using namespace result_panels_test;

namespace {

constexpr const char* kRankView = "Canvas/FailPanel/RankView/";
constexpr const char* kHeadline = "Canvas/FailPanel/Newspaper/Headline";

class FailPanelTest : public ResultPanelsTest {
protected:
    // A missing object and a missing image component give the same marker text, so a wrong path
    // shows up as a failed comparison instead of a null dereference.
    std::string SpriteAt(const std::string& path) const {
        auto* target = Find(path);
        auto* image = target ? target->GetComponent<engine::Image>() : nullptr;
        return image ? image->sprite : "<no image>";
    }
    // Officer III with 120 XP (thresholds 0, 40, 100).
    static void AtThirdRank() {
        // XP and rank index are stored separately, so both are set to agree: 120 lies past the
        // last threshold, 100, which is index 2. One demotion then means index 1 and XP 40.
        DataModel::XP().SetValue(120);
        DataModel::RankIndex().SetValue(2);
    }
};

TEST_F(FailPanelTest, ContinueSkipsTheLevelAndDemotesOnceEvenWhenTappedAgain) {
    struct Case {
        const char* label;
        bool isMainLevel;
        int32_t levelAfter;
    };
    for (const Case c : {Case{"main level", true, 6}, Case{"chase", false, 5}}) {
        SCOPED_TRACE(c.label);
        DataModel::CurrentLevel().SetValue(5);
        AtThirdRank();
        // Rewards on and buttons off are the opposite of what is expected later, so those checks
        // pass only if the panel changes them.
        mainPage->SetSendRewards(true);
        mainPage->EnableSceneButtons(false);
        // Both passes share one ad manager. An old interstitial time and an empty call list give
        // the second pass the same start as the first, and let the later count of 1 cover this
        // pass alone.
        AdManager::SetLastInterstitial(engine::DateTime::Now().AddSeconds(-3600));
        ads->interstitialReady = true;
        ads->calls.clear();
        std::vector<bool> outcomes;
        // A list records how often the callback runs as well as its value; a second call would add
        // a second entry.
        OpenFail(c.isMainLevel, [&](bool replay) { outcomes.push_back(replay); });
        EXPECT_TRUE(FailPanelManager::IsOpen);
        EXPECT_FALSE(mainPage->SendRewards());
        // The rank view: where the player stands and where continuing takes them.
        EXPECT_EQ(TextAt(std::string(kRankView) + "CurrentRankText"), "Officer III");
        EXPECT_EQ(SpriteAt(std::string(kRankView) + "CurrentRank"), "rank_2");
        EXPECT_EQ(TextAt(std::string(kRankView) + "TargetRankText"), "Officer II");
        EXPECT_EQ(SpriteAt(std::string(kRankView) + "TargetRank"), "rank_1");
        EXPECT_EQ(TextAt(std::string(kRankView) + "DemoteText"), Text(1276));
        EXPECT_EQ(TextAt("Canvas/FailPanel/InfoText"), Text(1277));
        EXPECT_EQ(TextAt(std::string(kReplay) + "/Label"), Text(349));

        TapPath(kContinue);
        ASSERT_TRUE(ads->InterstitialOnScreen());
        TapPath(kContinue);  // while the interstitial is on screen
        // These are read with the ad still open, so the choice is applied at the tap, not when the
        // ad closes. If the second tap counted, the main level case would reach level 7 and rank
        // index 0.
        EXPECT_EQ(outcomes, std::vector<bool>{false});
        EXPECT_EQ(DataModel::CurrentLevel().Value(), c.levelAfter);
        EXPECT_EQ(DataModel::RankIndex().Value(), 1);
        EXPECT_EQ(DataModel::XP().Value(), 40) << "down to the old rank's threshold";
        EXPECT_EQ(ads->Count("ShowIntersititial"), 1);
        EXPECT_TRUE(Shown(kFail)) << "the panel waits for the interstitial";

        ads->CloseInterstitial();
        EXPECT_TRUE(StepUntilUncovered());
        EXPECT_FALSE(Shown(kFail));
        EXPECT_FALSE(FailPanelManager::IsOpen);
        EXPECT_TRUE(mainPage->HomeButtonsActive);
        EXPECT_EQ(fail->levelType, FailPanelManager::GameLevelType::None);
        // Reading again after reopening the store shows that the skip and the demotion were saved,
        // not just held in memory.
        ReopenStore();
        EXPECT_EQ(DataModel::CurrentLevel().Value(), c.levelAfter);
        EXPECT_EQ(DataModel::XP().Value(), 40);
        EXPECT_EQ(DataModel::RankIndex().Value(), 1);
    }
}

TEST_F(FailPanelTest, ALostLevelIsReplayedOnceAfterTheRewardedVideo) {
    ProbeLevel& first = PlayFirstLevel();
    std::vector<bool> outcomes;
    first.ReportFail(0.5f, true, [&](bool replay) { outcomes.push_back(replay); });
    world.StepSeconds(0.6);
    ASSERT_TRUE(Shown(kFail));
    ASSERT_TRUE(Shown(kReplay));
    // The lost level is already unloaded here, so the reference to it must not be used again; the
    // replayed one is fetched afresh below.
    EXPECT_EQ(LoadedProbe(), nullptr);

    ads->rewardedReady = true;
    TapPath(kReplay);
    EXPECT_EQ(outcomes, std::vector<bool>{true}) << "told before the video runs";
    ASSERT_TRUE(ads->RewardedOnScreen());
    TapPath(kReplay);  // while the video runs
    EXPECT_EQ(outcomes, std::vector<bool>{true});
    EXPECT_EQ(ads->Count("ShowRewarded"), 1);

    ads->CloseRewarded(true);
    EXPECT_TRUE(StepUntilUncovered());
    ProbeLevel* again = LoadedProbe();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->initCount, 1);
    EXPECT_TRUE(LevelManager::instance()->IsLevelPlaying());
    EXPECT_FALSE(Shown(kFail));
    EXPECT_FALSE(FailPanelManager::IsOpen);
    EXPECT_FALSE(transition->isFromReplay) << "the closing Unload used the replay marker";
    // Replaying neither skips the level nor counts it as won: the index stays at 0.
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 0);
    EXPECT_EQ(DataModel::RankIndex().Value(), 0);
}

TEST_F(FailPanelTest, ALostStadiumMissionReopensItsListOnTheWayBackButNotOverItsReplay) {
    // A returning player past the list's unlock, on the main page; the stadium mission plays the probe.
    DataModel::CurrentLevel().SetValue(5);
    world.StepSeconds(1.0);
    // The scene's own builder comes back however the test ends.
    struct StadiumProbe {
        // Holds a copy of the builder, since registering the probe under the same name replaces
        // the entry. It stays empty if the name had no builder, and the destructor then removes
        // the probe's entry.
        std::optional<engine::SceneBuilder> previous;
        StadiumProbe() {
            if (const engine::SceneBuilder* shipped = engine::SceneRegistry::Find("stadium_jam")) previous = *shipped;
            engine::SceneRegistry::Register("stadium_jam", [](engine::Scene& scene) {
                scene.CreateGameObject("stadium_jam").AddComponent<ProbeLevel>().sceneName = "stadium_jam";
            });
        }
        ~StadiumProbe() {
            if (previous)
                engine::SceneRegistry::Register("stadium_jam", *previous);
            else
                engine::SceneRegistry::Unregister("stadium_jam");
        }
    } probe;
    ShooterUIManager* list = engine::FindObjectOfType<ShooterUIManager>(true);
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(list->shooterPanelObj);

    struct Case {
        const char* label;
        const char* button;
        bool listShown;
        bool levelRunning;
    };
    // Lost, replayed, lost again and left.
    transition->Show(Transition::LoadType::OperationShoot, nullptr);
    ASSERT_TRUE(StepUntilUncovered());
    // The order matters: the replay pass leaves a level running, which the continue pass then
    // loses. The other way round, the second pass would find no level loaded.
    for (const Case c : {Case{"replay", kReplay, false, true}, Case{"continue", kContinue, true, false}}) {
        SCOPED_TRACE(c.label);
        ProbeLevel* level = LoadedProbe();
        ASSERT_NE(level, nullptr);
        level->ReportOperationFail(true, 0.0f);
        world.Step(2);
        ASSERT_TRUE(Shown(kFail));
        ASSERT_TRUE(Shown(kReplay));

        ads->rewardedReady = true;
        TapPath(c.button);
        // Which ad appears depends on the button, and continuing may show none, so each is closed
        // only if it is up.
        if (ads->RewardedOnScreen()) ads->CloseRewarded(true);
        if (ads->InterstitialOnScreen()) ads->CloseInterstitial();
        ASSERT_TRUE(StepUntilUncovered());
        EXPECT_FALSE(Shown(kFail));
        EXPECT_EQ(list->shooterPanelObj->activeSelf(), c.listShown);
        EXPECT_EQ(LevelManager::instance()->IsLevelPlaying(), c.levelRunning);
        EXPECT_EQ(LoadedProbe() != nullptr, c.levelRunning);
    }
}

TEST_F(FailPanelTest, AFailedVideoKeepsThePanelAndTicketsPayForOneReplayOnly) {
    ProbeLevel& first = PlayFirstLevel();
    first.ReportFail(0.0f, true);
    world.Step(2);
    ASSERT_TRUE(Shown(kFail));

    ads->rewardedReady = false;
    TapPath(kReplay);
    EXPECT_EQ(LastToast(), Text(738));
    EXPECT_TRUE(Shown(kFail));
    EXPECT_TRUE(FailPanelManager::IsOpen);
    EXPECT_EQ(LoadedProbe(), nullptr);

    // Two requests at once with two tickets: one is spent, one replay.
    DataModel::OwnedSkipItCount().SetValue(2);
    // The handler is called directly, so the second request reaches it whatever the button's
    // state. With two tickets it could be paid for, so a count of 1 shows that it was refused, not
    // that the tickets ran out.
    fail->OnReplayButtonClick();
    fail->OnReplayButtonClick();
    EXPECT_EQ(DataModel::OwnedSkipItCount().Value(), 1);
    EXPECT_TRUE(StepUntilUncovered());
    ProbeLevel* again = LoadedProbe();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again->initCount, 1);
    EXPECT_FALSE(FailPanelManager::IsOpen);
}

TEST_F(FailPanelTest, TheHeadlineIsTheSpecialTitleOrALineOfTheCause) {
    const std::vector<std::pair<FailNewsTitle, std::vector<int>>> causes{
        {FailNewsTitle::Weapon, {2200, 2201, 2202}},  {FailNewsTitle::Alcohol, {2203, 2204, 2205}},
        {FailNewsTitle::Drug, {2206, 2207, 2208}},    {FailNewsTitle::Parking, {2209, 2210, 2211}},
        {FailNewsTitle::Helicopter, {2212, 2213, 2214}}, {FailNewsTitle::Motor, {2215, 2216, 2217}},
        {FailNewsTitle::Innocent, {2218, 2219, 2220}}, {FailNewsTitle::Injury, {2221, 2222, 2223}},
        {FailNewsTitle::Tank, {2224, 2225, 2226}},    {FailNewsTitle::Border, {2227, 2228, 2229}},
    };
    for (const auto& [cause, ids] : causes) {
        SCOPED_TRACE(static_cast<int>(cause));
        std::set<std::string> lines;
        for (int id : ids) lines.insert(Text(id));
        std::set<std::string> seen;
        // With three lines drawn evenly, 30 draws all giving the same one has a chance of about 1
        // in 3 to the 29th, so the check for more than one line won't fail by bad luck.
        for (int draw = 0; draw < 30; ++draw) {
            game->SetNewspaperTitle(cause, "");
            EXPECT_TRUE(lines.count(TextAt(kHeadline))) << TextAt(kHeadline);
            seen.insert(TextAt(kHeadline));
        }
        EXPECT_GT(seen.size(), 1u) << "drawn at random";
    }
    // A non-empty title wins even though this cause has lines of its own.
    game->SetNewspaperTitle(FailNewsTitle::Tank, "TANK RAMPAGE DOWNTOWN");
    EXPECT_EQ(TextAt(kHeadline), "TANK RAMPAGE DOWNTOWN");
    // A cause without lines and no title must clear the headline; otherwise the previous title
    // would still be showing.
    game->SetNewspaperTitle(static_cast<FailNewsTitle>(42), "");
    EXPECT_EQ(TextAt(kHeadline), "");
}

}  // namespace
