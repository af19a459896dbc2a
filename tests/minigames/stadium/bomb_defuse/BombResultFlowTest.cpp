// The bomb level in the shipped main scene, loaded as a bomb-kind operation: its countdown beeps, its
// two endings and the operation forms of the result panels they open.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/sound/SoundManager.h"
#include "flow/ResultPanelsFixture.h"
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"
#include "minigames/stadium/bomb_defuse/BombDefuseScene.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "persistence/DataModel.h"

namespace bomb_result_flow_test {
namespace {

using namespace BombDefuseLevel;
using ZeltaSDK::DataModel;
using ZeltaSDK::WhichSound;

// Loads the bomb level through the real transition, then steps the world until one of its two
// endings opens a result panel. The constructor registers the scene and stores a level counter;
// Enter requests the load and returns the game once it is in Play. Each test then pushes the game
// towards an ending, through the timer in one and the keypad in the other, and checks the panel,
// the unchanged counter and the unloading behind the panel.
class BombResultFlowTest : public result_panels_test::ResultPanelsTest {
protected:
    BombResultFlowTest() {
        engine::SceneRegistry::Register(kSceneName, BuildScene);
        world.StepSeconds(1.0);
        // Both tests compare the counter with this value after the ending, so a level advance by
        // an operation would show.
        DataModel::CurrentLevel().SetValue(7);
    }
    // The countdown test installs listeners that capture its locals by reference. A failed ASSERT
    // returns early and skips that test's own clearing, so the listener is cleared here as well.
    ~BombResultFlowTest() override {
        ZeltaSDK::SoundManager::SetStartListener(nullptr);
        engine::SceneRegistry::Unregister(kSceneName);
    }

    // As the developer command enters it: the operation load of the bomb kind, with this scene.
    RopeGameManager& Enter() {
        LevelManager::instance()->_nextOperationScene = kSceneName;
        transition->Show(Transition::LoadType::OperationBomb, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        RopeLevelManager* level = engine::FindObjectOfType<RopeLevelManager>();
        // Throws because ASSERT macros need a void function and this one returns a reference.
        if (!level || !level->gameManager) throw std::runtime_error("the bomb level did not load");
        RopeGameManager& game = *level->gameManager;
        EXPECT_TRUE(world.StepUntil([&] { return game.gameState == RopeGameState::Play; }, 300));
        return game;
    }
    static bool Loaded() { return engine::FindObjectOfType<RopeLevelManager>() != nullptr; }
};

TEST_F(BombResultFlowTest, TheCountdownBeepsEverySecondUntilOneIsLeftAndTheExplosionOpensTheInjuryFailForm) {
    RopeGameManager& game = Enter();
    std::vector<float> beeps;
    ZeltaSDK::SoundManager::SetStartListener([&](WhichSound s) {
        if (s == WhichSound::Beep && game.gameState != RopeGameState::Fail) beeps.push_back(game.timer);
    });
    // Each case sets the time left and a fresh beep timer; a beep falls due 1 s of steps later.
    struct Case {
        float left;
        std::vector<float> beepsAt;
    };
    // From 3.5 the beeps come just after 1 s and 2 s, at about 2.48 and 1.48; a third would fall
    // at about 0.48, inside the last second, so none is expected. From 1.95 even the first would
    // come at about 0.93.
    for (const Case& c : {Case{3.5f, {2.48f, 1.48f}}, Case{2.05f, {1.03f}}, Case{1.95f, {}}}) {
        SCOPED_TRACE(c.left);
        beeps.clear();
        game.timer = c.left;
        game.beepTimer = 1.0f;
        // Stops short of zero so the game stays in Play and the next case can set the timer again.
        ASSERT_TRUE(world.StepUntil([&] { return game.timer < 0.2f; }, 400));
        ASSERT_EQ(beeps.size(), c.beepsAt.size());
        for (size_t i = 0; i < beeps.size(); ++i) EXPECT_NEAR(beeps[i], c.beepsAt[i], 0.021f);
    }
    int blinkBeeps = 0;
    ZeltaSDK::SoundManager::SetStartListener([&](WhichSound s) {
        if (s != WhichSound::Beep) return;
        if (game.gameState == RopeGameState::Fail) ++blinkBeeps;
        else beeps.push_back(game.timer);
    });
    ASSERT_TRUE(world.StepUntil([&] { return game.gameState == RopeGameState::Fail; }, 60));
    EXPECT_TRUE(beeps.empty()) << "none in the last second";
    world.StepSeconds(1.6);
    EXPECT_EQ(blinkBeeps, 20) << "the timer blinks with a beep at every step";
    ZeltaSDK::SoundManager::SetStartListener(nullptr);

    // With the 1.6 s above this makes 3.8 s since the failure, just under the 4 s the panel needs.
    world.StepSeconds(2.2);
    EXPECT_FALSE(Shown(kFail)) << "the bomb goes off 2 s after the failure, the panel 2 s after that";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 60));
    // The title may be any of the injury texts, so the test checks membership instead of one
    // string.
    std::set<std::string> injury;
    for (int32_t id : fail->injuryLocalID) injury.insert(Text(id));
    EXPECT_TRUE(injury.count(fail->newTitle->text())) << fail->newTitle->text();
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 7) << "an operation leaves the level counter alone";
    world.Step(3);
    EXPECT_FALSE(Loaded()) << "unloaded behind the panel";
}

TEST_F(BombResultFlowTest, TheRightCodeOpensTheOperationSuccessFormHalfASecondAfterTheCameraIsBack) {
    RopeGameManager& game = Enter();
    game.GetDefuseState();
    BombDefuseManager& keypad = *game.defuseManager;
    // Each entry holds one digit as text, and KeyPressed takes a number: '7' - '0' gives 7.
    for (const std::string& digit : keypad.currentPassword) keypad.KeyPressed(digit[0] - '0');
    ASSERT_EQ(game.gameState, RopeGameState::Success);
    // 1.4 s is just short of the 1.5 s total, which the wait below then crosses.
    world.StepSeconds(1.4);
    EXPECT_FALSE(Shown(kSuccess));
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 30)) << "1 s of camera, then 0.5 s";
    EXPECT_FALSE(Shown(kFail));
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 7);
    world.Step(3);
    EXPECT_FALSE(Loaded()) << "unloaded behind the panel";
}

}  // namespace
}  // namespace bomb_result_flow_test
