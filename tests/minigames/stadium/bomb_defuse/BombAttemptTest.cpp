// A bomb attempt's character draw and its two endings, as the camera brings the character back.
#include <gtest/gtest.h>

#include <array>

#include "engine/math/Random.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

namespace {

using namespace BombDefuseLevel;

// The 18 characters fall into three groups: 0 to 13 share a tenth of the draws, 14 to 16 share
// four tenths, and 17 alone takes half.
TEST(BombAttempt, TheDefaultThresholdsDrawCharacterSeventeenHalfTheTime) {
    engine::testing::World world;
    auto& game = world.CreateObject("Game").AddComponent<RopeGameManager>();
    // The fixed seed gives the same draws in each run, so the shares can't drift over the
    // tolerance by chance.
    engine::Random::InitState(53);
    std::array<int, 18> drawn{};
    // For a share of one half, 10000 draws have a standard deviation of 0.005, so the tolerance of
    // 0.02 is four times that.
    const int draws = 10000;
    for (int i = 0; i < draws; ++i) {
        const int c = game.SelectRandomChar();
        // These stop the test at once because the value is used as an index into the 18 counters
        // just below.
        ASSERT_GE(c, 0);
        ASSERT_LE(c, 17);
        ++drawn[static_cast<size_t>(c)];
    }
    int low = 0, fans = 0;
    for (int c = 0; c < 14; ++c) low += drawn[static_cast<size_t>(c)];
    for (int c = 14; c < 17; ++c) fans += drawn[static_cast<size_t>(c)];
    EXPECT_NEAR(drawn[17] / double(draws), 0.5, 0.02);
    EXPECT_NEAR(fans / double(draws), 0.4, 0.02);
    EXPECT_NEAR(low / double(draws), 0.1, 0.02);
}

// Sets up an attempt with bare objects in place of the scene's parts and brings it to the point
// where play has begun, so that each test starts at an ending.
class BombEnding : public ::testing::Test {
protected:
    BombEnding() {
        game = &world.CreateObject("Game").AddComponent<RopeGameManager>();
        auto& rig = world.CreateObject("Rig");
        game->cam = engine::Ref<engine::Transform>(&rig.transform());
        game->camStartPos = engine::Vector3(0, 0, -10);
        game->camEndPos = engine::Vector3(0, 0, -2);
        // The list holds the addresses of the five pointers, so the loop fills each with an object
        // of its own. They are distinct so that a test can tell which one was shown or hidden.
        for (auto** go : {&bomb, &area, &effect, &tutorial, &confetti}) *go = &world.CreateObject("Part");
        game->bomb = engine::Ref<engine::Transform>(&bomb->transform());
        game->gameArea = engine::Ref<engine::Transform>(&area->transform());
        game->bomEffect = engine::Ref<engine::GameObject>(effect);
        game->tutorial = engine::Ref<engine::GameObject>(tutorial);
        game->confetti = {confetti};
        auto& root = world.CreateObject("Root");
        level = &root.AddComponent<RopeLevelManager>();
        editor = &world.CreateObject("Editor").AddComponent<RopeLevelEditor>();
        socket = &world.CreateObject("Socket");
        // A single end slot is enough to see whether a failure also hides what belongs to the
        // level's board and not to the game manager.
        editor->endSlots = {&socket->transform()};
        level->editor = engine::Ref<RopeLevelEditor>(editor);
        game->levelManager = engine::Ref<RopeLevelManager>(level);
        // The references above have to be in place first, as the setup shows, hides and moves
        // these objects.
        game->SetupGame(30);
        // Outlasts the intro, which takes two and a half seconds. Of the 30 seconds given, far
        // more remain than any test here uses, so the countdown can't cause an ending.
        world.StepSeconds(2.6);
    }
    engine::testing::World world;
    RopeGameManager* game = nullptr;
    RopeLevelManager* level = nullptr;
    RopeLevelEditor* editor = nullptr;
    engine::GameObject *bomb = nullptr, *area = nullptr, *effect = nullptr, *tutorial = nullptr, *confetti = nullptr,
                       *socket = nullptr;
};

TEST_F(BombEnding, TheSetupShowsTheBombAndTheTutorialAndHidesTheEffects) {
    EXPECT_EQ(game->gameState, RopeGameState::Play);
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_TRUE(tutorial->activeSelf());
    EXPECT_FALSE(effect->activeSelf());
    EXPECT_FALSE(confetti->activeSelf());
}

TEST_F(BombEnding, ADefusedBombShowsTheConfettiOnceTheCameraIsBack) {
    // Follows the order of a real attempt, in which the keypad stage comes before the win.
    game->GetDefuseState();
    game->GameFinished();
    EXPECT_EQ(game->gameState, RopeGameState::Success);
    EXPECT_FALSE(tutorial->activeSelf());
    // The checks at 0.9 and 1.1 seconds enclose the moment at which the camera arrives and the
    // confetti appears.
    world.StepSeconds(0.9);
    EXPECT_FALSE(confetti->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_TRUE(confetti->activeSelf());
    EXPECT_TRUE(bomb->activeSelf());
}

TEST_F(BombEnding, TheBombGoesOffTwoSecondsAfterTheFailureAndTheRopesAreHidden) {
    game->GameFailed();
    // The state changes at once, while the visible explosion waits; the checks at 1.9 and 2.1
    // seconds enclose it.
    EXPECT_EQ(game->gameState, RopeGameState::Fail);
    world.StepSeconds(1.9);
    EXPECT_TRUE(bomb->activeSelf());
    EXPECT_FALSE(effect->activeSelf());
    world.StepSeconds(0.2);
    EXPECT_TRUE(effect->activeSelf());
    EXPECT_FALSE(bomb->activeSelf());
    EXPECT_FALSE(area->activeSelf());
    // The slot is reached through the level manager's editor, so this also shows that the failure
    // passes on to the level.
    EXPECT_FALSE(socket->activeSelf());
}

}  // namespace
