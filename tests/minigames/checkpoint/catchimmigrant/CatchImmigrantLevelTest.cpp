// Catch the immigrant played in the real scene: the clock's texts, catching by light, a bot leaving
// the light early, the last catch, a catch after the clock ran out, and the light's drift.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/paths/SplineFollower.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIText.h"
#include "flow/levels/LevelManager.h"
#include "flow/ResultPanelsFixture.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantController.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantInputSpotcontroller.h"
#include "minigames/checkpoint/catchimmigrant/CatchImmigrantScene.h"
#include "minigames/checkpoint/catchimmigrant/ImmigrantBot.h"

namespace immigrant_test {
namespace {

using ZeltaSDK::DataModel;

// Plays the level by stepping the real scene and then reads the controller's own fields. Enter
// writes the level counter, runs the transition and stores the controller it finds in level; the
// bot and timer helpers go through that pointer, so Enter has to come first. Touch then starts the
// clock, and the tests place stopped bots under the light by hand instead of chasing them. Every
// time limit is counted in world steps, so nothing depends on real time.
class CatchImmigrantLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = CatchImmigrantScene::kSceneName;

    CatchImmigrantLevelTest() {
        engine::SceneRegistry::Register(kScene, CatchImmigrantScene::Build);
        world.StepSeconds(1.0);
    }

    // All sixty entries of the level order get the same type, so whichever of them is looked up
    // leads to this scene. A missing controller throws because a gtest ASSERT needs a void
    // function and this one returns a reference.
    CatchImmigrantController& Enter(int32_t counter) {
        DataModel::CatchImmigrantLevelData().SetValue(counter);
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 11);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        level = engine::FindObjectOfType<CatchImmigrantController>();
        if (!level) throw std::runtime_error("the immigrant level did not load");
        return *level;
    }

    // Press and release each get a step of their own, so the scene sees a frame with the finger
    // down and then one with it up.
    void Touch() {
        engine::Input::PressPointer({540, 900});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }

    // The bot stopped right under the light, where every physics step lights it.
    ImmigrantBot& UnderTheLight(size_t type) {
        ImmigrantBot& bot = *level->bots.at(type);
        // The follower stops before the bot is placed; while still following, it could carry the
        // bot along its path and out of the light.
        bot.follower->StopFollowing();
        bot.transform().SetPosition(level->spotOnGround->position());
        return bot;
    }
    // The offset is taken from where the light is now, so it still clears the light after the
    // light has moved.
    void AwayFromTheLight(ImmigrantBot& bot) { bot.transform().SetPosition(level->spotOnGround->position() + engine::Vector3{0, 0, 8}); }

    std::string Timer() const { return level->timerText->text(); }

    // Null until Enter, and replaced by each further Enter.
    CatchImmigrantController* level = nullptr;
};

TEST_F(CatchImmigrantLevelTest, TheClockReadsThirtyStartsAtTheFirstTouchTurnsRedAtNineAndFailsAtZero) {
    CatchImmigrantController& c = Enter(0);
    EXPECT_EQ(Timer(), "00:30");
    EXPECT_EQ(c.levelImmigrantCount, 3);
    EXPECT_EQ(c.immCountTextCloser->text(), "/3");
    world.StepSeconds(2.0);
    EXPECT_EQ(Timer(), "00:30") << "no clock before the first touch";
    EXPECT_TRUE(c.immTutoAnimator->activeSelf()) << "the hint shows after 1 s";
    Touch();
    // The touch takes only two steps, yet the text already drops to 00:29, so a started second is
    // cut off and not rounded up.
    EXPECT_EQ(Timer(), "00:29");
    EXPECT_EQ(c.timerText->color, (engine::Color{0, 1, 0, 1}));
    // The step count is a ceiling and not a wait: the loop ends at the first frame that reads
    // 00:10.
    world.StepUntil([&] { return Timer() == "00:10"; }, 6000);
    EXPECT_EQ(c.timerText->color, (engine::Color{0, 1, 0, 1}));
    world.StepUntil([&] { return Timer() == "00:09"; }, 600);
    EXPECT_EQ(c.timerText->color, (engine::Color{1, 0, 0, 1})) << "red from the first 00:09";
    EXPECT_TRUE(c.isLevelActive);
    ASSERT_TRUE(world.StepUntil([&] { return c.ResultRequested(); }, 1200));
    EXPECT_FALSE(c.isLevelActive);
    EXPECT_FALSE(c.inputController->isActive);
    // The counter moves together with the result request, while the fail panel is still about
    // three seconds away.
    EXPECT_EQ(DataModel::CatchImmigrantLevelData().Value(), 1);
    // Brackets the panel's delay: still hidden at 2.9 s, then shown within the next 60 steps.
    world.StepSeconds(2.9);
    EXPECT_FALSE(Shown(kFail));
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 60));
    TapPath(kContinue);
    world.StepSeconds(2.0);
    EXPECT_EQ(DataModel::CatchImmigrantLevelData().Value(), 1) << "the counter moves once";

    // The replay after a failure plays the next level data.
    CatchImmigrantController& next = Enter(DataModel::CatchImmigrantLevelData().Value());
    EXPECT_EQ(next.currentLevelIndex, 1);
    EXPECT_EQ(next.levelImmigrantCount, 4);
}

TEST_F(CatchImmigrantLevelTest, ASecondOfLightCatchesAndLeavingOneStepEarlyStartsAgainFromFull) {
    CatchImmigrantController& c = Enter(0);
    Touch();
    ImmigrantBot& bot = UnderTheLight(0);
    world.StepUntil([&] { return bot.wasInsight; }, 10);
    ASSERT_TRUE(bot.wasInsight);
    // Out of the light with one physics step of meter left.
    world.StepUntil([&] { return bot.tFillAmount <= 0.02f * 1.5f; }, 200);
    EXPECT_FALSE(bot.isCaught);
    AwayFromTheLight(bot);
    world.StepUntil([&] { return !bot.wasInsight; }, 10);
    EXPECT_FLOAT_EQ(bot.tFillAmount, 1.0f) << "the meter is full again";
    EXPECT_FALSE(bot.isCaught);
    EXPECT_EQ(c.caughtImmigrantCount, 0);

    // The same bot goes back under the light, so a meter that had kept its old value would catch
    // it almost at once instead of after a full second.
    UnderTheLight(0);
    ASSERT_TRUE(world.StepUntil([&] { return bot.isCaught; }, 120));
    EXPECT_EQ(c.caughtImmigrantCount, 1);
    EXPECT_EQ(c.immCountText->text(), "1");
    EXPECT_FALSE(bot.follower->follow);
    world.StepSeconds(2.0);
    EXPECT_FALSE(bot.gameObject().activeSelf()) << "the caught bot vanishes 1.5 s after the catch";
}

TEST_F(CatchImmigrantLevelTest, TheLastCatchStopsTheClockAndSucceedsOnce) {
    CatchImmigrantController& c = Enter(0);
    Touch();
    for (size_t type = 0; type < 3; ++type) {
        ImmigrantBot& bot = UnderTheLight(type);
        ASSERT_TRUE(world.StepUntil([&] { return bot.isCaught; }, 120)) << type;
        // The caught bot is moved aside so that the next one is alone under the light.
        AwayFromTheLight(bot);
    }
    EXPECT_TRUE(c.ResultRequested());
    EXPECT_FALSE(c.isTimerOn);
    // One full second would change the text of a running clock, so an equal text afterwards shows
    // that it stands still.
    const std::string stopped = Timer();
    world.StepSeconds(1.0);
    EXPECT_EQ(Timer(), stopped);
    EXPECT_EQ(DataModel::CatchImmigrantLevelData().Value(), 1);
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 300));
}

TEST_F(CatchImmigrantLevelTest, ABotLitAfterTheClockRanOutIsNotCaught) {
    CatchImmigrantController& c = Enter(0);
    Touch();
    // The touch has already started the clock, so cutting the remaining time to half a second
    // makes it run out without playing the level through.
    c.fakeTimerCount = 0.5f;
    ASSERT_TRUE(world.StepUntil([&] { return c.ResultRequested(); }, 120));
    ImmigrantBot& bot = UnderTheLight(0);
    // Longer than the one second of light that catches a bot while the level runs.
    world.StepSeconds(1.5);
    EXPECT_FALSE(bot.isCaught);
    // These calls bypass the light, so each of them has to refuse by itself once the result is in.
    // A success accepted here would move the counter to 2.
    bot.GetCaught();
    c.CaughtNewImmigrant();
    c.LevelComplete(true);
    EXPECT_EQ(c.caughtImmigrantCount, 0);
    EXPECT_EQ(DataModel::CatchImmigrantLevelData().Value(), 1) << "one result, one step";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 300));
    EXPECT_FALSE(Shown(kSuccess));
}

TEST_F(CatchImmigrantLevelTest, AFingerAtRestAfterADragRightKeepsTheLightCreepingToXMax) {
    CatchImmigrantController& c = Enter(0);
    auto& input = *c.inputController;
    const float startX = c.spotOnGround->localPosition().x;
    // The press gets a step before the move, so the drag has a starting point to be measured from.
    engine::Input::PressPointer({400, 900});
    world.Step();
    engine::Input::MovePointer({480, 900});  // 80 px right: 2 units at 40 px per unit
    world.StepSeconds(1.0);
    const float afterDrag = c.spotOnGround->localPosition().x;
    EXPECT_GT(afterDrag, startX + 2.0f) << "the drag plus its creep";
    // The measurement starts a second after the drag, when its 2 units are already covered, so the
    // distance of these two seconds is creep alone: 2 s at about 0.2 gives 0.4.
    world.StepSeconds(2.0);
    const float crept = c.spotOnGround->localPosition().x - afterDrag;
    EXPECT_NEAR(crept, 0.4f, 0.1f) << "about 0.2 units per second while the finger rests";
    // An offset of 0 counts as a drag toward smaller values, so z creeps down the same way.
    EXPECT_LT(c.spotOnGround->localPosition().z, CatchImmigrantController::kSpotStart.z - 0.3f);
    c.fakeTimerCount = 1000.0f;  // the press started the clock; keep the level on while the light creeps
    // At about 0.2 units per second this allows some 6 units of travel, enough to reach the limit
    // and then show that the target stays on it.
    world.StepSeconds(30.0);
    EXPECT_FLOAT_EQ(input.objNextPos.x, input.inputs.xMax);
    EXPECT_NEAR(c.spotOnGround->localPosition().x, input.inputs.xMax, 0.01f);
    engine::Input::ReleasePointer();
    world.Step();
    EXPECT_FALSE(input.isInputDown);
}

}  // namespace
}  // namespace immigrant_test
