// The bomb level's keypad, timer display, countdown, untangled test and row layout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/TextMeshPro.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/BombButton.h"
#include "minigames/stadium/bomb_defuse/BombDefuseManager.h"
#include "minigames/stadium/bomb_defuse/BombUIManager.h"
#include "minigames/stadium/bomb_defuse/ObjectLayoutManager.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"

namespace {

using namespace BombDefuseLevel;

// Wires a game manager to a keypad and a timer display, without a camera, a level or ropes. Tests
// that need those add them, and the Untangle fixture builds on this one.
class BombLevel : public ::testing::Test {
protected:
    BombLevel() {
        game = &world.CreateObject("Game").AddComponent<RopeGameManager>();
        auto& keypadObject = world.CreateObject("Keypad");
        keypad = &keypadObject.AddComponent<BombDefuseManager>();
        front = &world.CreateObject("Front").AddComponent<engine::TextMeshPro>();
        shown = &world.CreateObject("Code").AddComponent<engine::TextMeshPro>();
        keypad->frontText = engine::Ref<engine::TextMeshPro>(front);
        keypad->passwordText = engine::Ref<engine::TextMeshPro>(shown);
        keypad->ropeGameManager = engine::Ref<RopeGameManager>(game);
        // With a single entry there is only one code the keypad can arm with, so the tests know
        // what to type.
        keypad->passwords = {"4071"};
        game->defuseManager = engine::Ref<BombDefuseManager>(keypad);
        ui = &world.CreateObject("Display").AddComponent<BombUIManager>();
        timerText = &world.CreateObject("Timer").AddComponent<engine::TextMeshPro>();
        ui->timer = engine::Ref<engine::TextMeshPro>(timerText);
        game->uiManager = engine::Ref<BombUIManager>(ui);
    }
    // Sends the keys one after another without stepping the world, so whatever a test reads
    // afterwards was done by the key presses themselves. The check and delete keys take the same
    // way in.
    void Type(const std::vector<int>& keys) {
        for (int k : keys) keypad->KeyPressed(k);
    }

    engine::testing::World world;
    RopeGameManager* game = nullptr;
    BombDefuseManager* keypad = nullptr;
    BombUIManager* ui = nullptr;
    engine::TextMeshPro* front = nullptr;
    engine::TextMeshPro* shown = nullptr;
    engine::TextMeshPro* timerText = nullptr;
};

TEST_F(BombLevel, TheKeypadDefusesOnTheFourthRightDigitAndCountsWrongCodesFromTheLastArming) {
    struct Case {
        const char* name;
        std::vector<int> keys;
        RopeGameState state;
        std::string display;
        int wrongCount;
    };
    const int C = BombButton::kCheck, D = BombButton::kDelete;
    // In the third case the digits 4, 0, 9 stand in the first three places; delete frees the
    // third, and 7 and 1 complete 4071. In the fifth, 1234 is wrong and stays on display, so the 9
    // overwrites only its first digit and 9234 shows. The last case presses check with no new
    // digit typed, which counts as the fourth wrong code and fails the level.
    const std::vector<Case> cases = {
        {"four right digits, no check key", {4, 0, 7, 1}, RopeGameState::Success, "4071", 0},
        {"a check after two digits is a wrong code", {4, 0, C}, RopeGameState::Defuse, "40**", 1},
        {"delete after three digits frees the third place", {4, 0, 9, D, 7, 1}, RopeGameState::Success, "4071", 0},
        {"delete with nothing typed does nothing", {D, D, 4, 0, 7, 1}, RopeGameState::Success, "4071", 0},
        {"after a wrong code the next digit goes first, the rest still show", {1, 2, 3, 4, 9},
         RopeGameState::Defuse, "9234", 1},
        {"three wrong codes leave the level playable", {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3},
         RopeGameState::Defuse, "3333", 3},
        {"the fourth wrong code fails", {1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, C}, RopeGameState::Fail, "3333", 4},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous case may have ended in success or failure, where keys have no effect, so
        // the stage is set again.
        game->SetState(RopeGameState::Defuse);
        // Arming again also starts the wrong count from zero, which the expected counts of each
        // case rely on.
        keypad->SetBombDefuse();
        Type(c.keys);
        EXPECT_EQ(game->gameState, c.state);
        EXPECT_EQ(front->text(), c.display);
        EXPECT_EQ(keypad->wrongCount, c.wrongCount);
    }
}

TEST_F(BombLevel, KeysActOnlyInTheKeypadStageAndTheSecondArmingCounts) {
    keypad->passwords = {"1111"};
    keypad->SetBombDefuse();
    // The keypad is armed and the typed code is the right one, so only the stage can be what keeps
    // the keys out.
    game->SetState(RopeGameState::Play);
    Type({1, 1, 1, 1});
    EXPECT_EQ(front->text(), "****") << "the rope stage takes no keys";
    EXPECT_EQ(game->gameState, RopeGameState::Play);

    // Changing the list has no effect on the code already armed; the call below takes up the new
    // one.
    keypad->passwords = {"2222"};
    game->GetDefuseState();  // arms again
    EXPECT_EQ(shown->text(), "2222");
    // Counts as one wrong code, which is below the limit of four, so the right code can still
    // follow directly.
    Type({1, 1, 1, 1});
    EXPECT_EQ(game->gameState, RopeGameState::Defuse) << "the first arming's code no longer counts";
    Type({2, 2, 2, 2});
    EXPECT_EQ(game->gameState, RopeGameState::Success);
    EXPECT_EQ(front->color(), engine::Color(0, 1, 0, 1));
}


TEST_F(BombLevel, TheWrongCodeShakesTheRedDisplayAndClearingKeepsTheWrongCount) {
    // The fixture's display has no animator, so the test adds one with just the two states it
    // looks for.
    auto& shake = front->gameObject().AddComponent<engine::Animator>();
    shake.AddState("Default", engine::AnimationClip{"still", 1.0f, true});
    shake.AddState("Shake", engine::AnimationClip{"shake", 0.4f});
    game->SetState(RopeGameState::Defuse);
    keypad->SetBombDefuse();
    // Three digits are not judged yet, so the display has to be still. The fourth completes 1234,
    // which is wrong.
    Type({1, 2, 3});
    world.Step();
    EXPECT_TRUE(shake.GetCurrentAnimatorStateInfo(0).IsName("Default"));
    Type({4});
    // No step has passed since the key, so the shake shows only as the state being blended into.
    EXPECT_TRUE(shake.IsInTransition(0) && shake.GetNextAnimatorStateInfo(0).IsName("Shake"));
    EXPECT_EQ(front->color(), engine::Color(1, 0, 0, 1));
    EXPECT_TRUE(keypad->lockInput);
    // Called directly here, so the clearing is tested apart from whatever triggers it in play.
    keypad->ResetAfterWrong();
    EXPECT_EQ(front->text(), "****");
    EXPECT_EQ(front->color(), engine::Color(1, 1, 1, 1));
    // If clearing reset the count, the limit on wrong codes would never be reached.
    EXPECT_EQ(keypad->wrongCount, 1);
    EXPECT_FALSE(keypad->lockInput);
}

TEST(BombDisplay, ShowsMinutesAndSecondsRedAtSixSecondsOrLess) {
    engine::testing::World world;
    auto& ui = world.CreateObject("Display").AddComponent<BombUIManager>();
    auto& text = world.CreateObject("Timer").AddComponent<engine::TextMeshPro>();
    ui.timer = engine::Ref<engine::TextMeshPro>(&text);
    struct Case {
        float time;
        const char* shown;
        bool red;
    };
    // 6.0 and 6.01 show the same text, yet only the first is red, so the colour follows the exact
    // time and not the rounded one. 75.4 gives 1 minute and 15 seconds, with the fraction dropped.
    for (const Case& c : {Case{6.0f, "00:06", true}, Case{6.01f, "00:06", false}, Case{600.0f, "10:00", false},
                          Case{75.4f, "01:15", false}, Case{0.0f, "00:00", true}}) {
        SCOPED_TRACE(c.time);
        ui.UpdateText(c.time);
        EXPECT_EQ(text.text(), c.shown);
        EXPECT_EQ(text.color(), c.red ? engine::Color(1, 0, 0, 1) : engine::Color(1, 1, 1, 1));
    }
}

TEST_F(BombLevel, TheExplosionBlinksTheTimerTwentyTimesInOneAndAHalfSeconds) {
    game->SetState(RopeGameState::Defuse);
    game->GameFailed();
    EXPECT_EQ(game->gameState, RopeGameState::Fail);
    int changes = 0;
    bool last = timerText->gameObject().activeSelf();
    double elapsed = 0;
    double lastChange = 0;
    // Goes on well past the twentieth change, so a blink too many would be counted as well.
    for (int frame = 0; frame < 200; ++frame) {
        world.Step();
        elapsed += world.frameSeconds();
        // Counts changes of visibility, not frames: the display may stay in one state for several
        // frames.
        if (timerText->gameObject().activeSelf() != last) {
            last = !last;
            ++changes;
            lastChange = elapsed;
            if (changes == 1) {
                EXPECT_FALSE(last) << "hidden at the first step";
            }
        }
    }
    // Twenty changes in 1.5 seconds are 0.075 seconds apart. The number is even, so a timer that
    // was visible at the start ends visible.
    EXPECT_EQ(changes, 20);
    EXPECT_TRUE(last) << "shown again at the last step";
    // A change is noticed only at the end of a frame, so the tolerance allows for the length of a
    // few frames.
    EXPECT_NEAR(lastChange, 1.5, 0.05);
}

TEST_F(BombLevel, TheCountdownRunsInPlayAndDefuseAfterTheIntroAndFailsAtZero) {
    struct Length {
        int defuseTime;
        float countdown;
    };
    // 10 still gives the 40 second countdown, while 11 is taken as it is, so the limit lies
    // between them. The order matters: the last entry leaves 11 seconds on the clock for the
    // checks after the loop.
    for (const Length& l : {Length{10, 40.0f}, Length{0, 40.0f}, Length{11, 11.0f}}) {
        game->SetupGame(l.defuseTime);
        EXPECT_FLOAT_EQ(game->timer, l.countdown) << l.defuseTime;
        EXPECT_EQ(timerText->text(), BombUIManager::Format(l.countdown));
    }
    game->SetState(RopeGameState::Play);
    // The state is already Play, so it is the unset startTimer alone that holds the clock.
    game->CountDown(0.5f);
    EXPECT_FLOAT_EQ(game->timer, 11.0f) << "no countdown during the intro";
    game->startTimer = true;
    game->CountDown(0.5f);
    EXPECT_FLOAT_EQ(game->timer, 10.5f);
    // After the decrement 10.5 seconds are left, which would be shown as 00:10.
    EXPECT_EQ(timerText->text(), "00:11") << "the time is shown before the decrement";
    game->GetDefuseState();
    // Less than the next tick, so the countdown passes zero within it and doesn't have to hit it
    // exactly.
    game->timer = 0.25f;
    game->CountDown(0.5f);
    EXPECT_EQ(game->gameState, RopeGameState::Fail) << "reaching 0 in the keypad stage fails too";
}

TEST_F(BombLevel, TheIntroLastsTwoAndAHalfSecondsAndTestModeNeverCountsDown) {
    // The intro moves the camera, so this test supplies one with a target to travel to.
    auto& rig = world.CreateObject("Rig");
    game->cam = engine::Ref<engine::Transform>(&rig.transform());
    game->camEndPos = engine::Vector3(0, 0, 5);
    game->SetupGame(20);
    // The checks at 2.4 and 2.6 seconds enclose the end of the intro. The clock still reads the
    // full 20 before it.
    world.StepSeconds(2.4);
    EXPECT_EQ(game->gameState, RopeGameState::Wait);
    EXPECT_FLOAT_EQ(game->timer, 20.0f);
    world.StepSeconds(0.2);
    EXPECT_EQ(game->gameState, RopeGameState::Play);
    world.StepSeconds(1.0);
    EXPECT_LT(game->timer, 20.0f);
    auto& level = world.CreateObject("Level").AddComponent<RopeLevelManager>();
    game->levelManager = engine::Ref<RopeLevelManager>(&level);
    world.Step();
    level.isTest = true;  // the level's test mode, read by the game manager at every step
    // Read after the flag is set and compared for equality later, so not even one step may count
    // down.
    const float held = game->timer;
    world.StepSeconds(1.0);
    EXPECT_FLOAT_EQ(game->timer, held);
}

// Adds the contact counter and two ropes of one link each. The tests report contacts and pass time
// by hand through Tick(), so no physics takes part.
class Untangle : public BombLevel {
protected:
    Untangle() {
        calc = &world.CreateObject("Calc").AddComponent<RopeCollisionCalculator>();
        input = &world.CreateObject("Input").AddComponent<RopeInputHandler>();
        input->gameManager = engine::Ref<RopeGameManager>(game);
        calc->gameManager = engine::Ref<RopeGameManager>(game);
        auto& ropeA = world.CreateObject("RopeA");
        auto& ropeB = world.CreateObject("RopeB");
        a = &world.CreateObject("a");
        b = &world.CreateObject("b");
        // The links hang under different rope objects, so a touch between them is one between two
        // ropes.
        a->transform().SetParent(&ropeA.transform());
        b->transform().SetParent(&ropeB.transform());
        calc->Reseting();
        // The test for untangled ropes is made during play, and passing it moves the game on to
        // the keypad stage.
        game->SetState(RopeGameState::Play);
    }
    RopeCollisionCalculator* calc = nullptr;
    RopeInputHandler* input = nullptr;
    engine::GameObject* a = nullptr;
    engine::GameObject* b = nullptr;
};

TEST_F(Untangle, TheTimerWaitsForThePressIsSetBackByContactsAndHoldsWhileAPlugMoves) {
    // Twice the one second the ropes have to stay apart, so only the missing press can hold the
    // result back.
    calc->Tick(2.0f);
    EXPECT_EQ(game->gameState, RopeGameState::Play) << "idle before the first press";
    input->anyInputPressed = true;
    calc->LinksTouched(*a, *b);
    calc->LinksTouched(*b, *a);  // the other side reports the same contact
    // One touching pair counts as 2, since each side reports it, and both sides have to report the
    // end before the count is back at 0.
    EXPECT_EQ(calc->collidingRopeCount, 2);
    calc->Tick(0.5f);
    // The contact puts the wait back to its full second, so the half second just passed isn't
    // taken off.
    EXPECT_FLOAT_EQ(calc->nothingCollidedTimer, 1.0f);
    calc->LinksParted(*a, *b);
    calc->LinksParted(*b, *a);
    EXPECT_EQ(calc->collidingRopeCount, 0);
    calc->AnySelected();
    calc->Tick(0.6f);
    EXPECT_FLOAT_EQ(calc->nothingCollidedTimer, 1.0f) << "held while a plug is on its way";
    calc->AnyReleased();
    // Leaves 0.4 of the second, which the next tick uses up. The two ticks together show that the
    // time adds up once the plug is released.
    calc->Tick(0.6f);
    EXPECT_EQ(game->gameState, RopeGameState::Play);
    calc->Tick(0.4f);
    EXPECT_EQ(game->gameState, RopeGameState::Defuse);
}

TEST_F(Untangle, AResetInsideAContactNeverDrivesTheCountBelowZero) {
    input->anyInputPressed = true;
    calc->LinksTouched(*a, *b);
    calc->LinksTouched(*b, *a);
    calc->Reseting();  // a rebuild while the ropes touch
    // Clearing the count here would leave the two coming ends without a beginning, and they would
    // take it to -2.
    EXPECT_EQ(calc->collidingRopeCount, 2) << "the contact is still live";
    calc->LinksParted(*a, *b);
    calc->LinksParted(*b, *a);
    // If this were subtracted, the count would be -1 and no longer 0, the value that means
    // untangled.
    calc->LinksParted(*a, *b);  // an end for a pair no longer known
    EXPECT_EQ(calc->collidingRopeCount, 0);
    calc->Tick(1.0f);
    EXPECT_EQ(game->gameState, RopeGameState::Defuse);
}

TEST_F(Untangle, TheLevelsAuthoringModeHoldsTheTest) {
    auto& level = world.CreateObject("Level").AddComponent<RopeLevelManager>();
    game->levelManager = engine::Ref<RopeLevelManager>(&level);
    level.isLevelCreate = true;
    input->anyInputPressed = true;
    // The press is made and nothing touches, so the ropes would pass the test if the mode didn't
    // hold it.
    calc->Tick(2.0f);
    EXPECT_EQ(game->gameState, RopeGameState::Play) << "a layout being posed by hand is never judged";
    level.isLevelCreate = false;
    calc->Tick(1.0f);
    EXPECT_EQ(game->gameState, RopeGameState::Defuse);
}

TEST(BombRows, ARowIsCentredOnItsParentOverItsActiveChildren) {
    engine::testing::World world;
    struct Case {
        int children;
        int active;
        std::vector<float> xs;
    };
    // With n active children at a spacing of 1, child i stands at i - (n - 1) / 2: for four that
    // runs from -1.5 to 1.5, for three from -1 to 1, and a single one sits at 0.
    for (const Case& c : {Case{4, 4, {-1.5f, -0.5f, 0.5f, 1.5f}}, Case{3, 1, {0.0f}}, Case{5, 3, {-1.0f, 0.0f, 1.0f}}}) {
        auto& row = world.CreateObject("Row");
        auto& layout = row.AddComponent<ObjectLayoutManager>();
        std::vector<engine::Transform*> kids;
        for (int i = 0; i < c.children; ++i) {
            auto& kid = world.CreateObject("Slot");
            kid.transform().SetParent(&row.transform());
            // The odd starting place tells the outcomes apart: an arranged child has to leave x =
            // 9 but keep its height of 2.
            kid.transform().SetLocalPosition(engine::Vector3(9, 2, 3));
            // The active children come first, so the positions in the list belong to the first
            // children in order.
            kid.SetActive(i < c.active);
            kids.push_back(&kid.transform());
        }
        layout.ArrangeObjects();
        for (size_t i = 0; i < c.xs.size(); ++i) {
            EXPECT_FLOAT_EQ(kids[i]->localPosition().x, c.xs[i]) << c.active << " at " << i;
            EXPECT_FLOAT_EQ(kids[i]->localPosition().y, 2.0f);
        }
        // The last child is hidden in the second and third cases and has to stay at 9. In the
        // first it is active and takes the last place in the row.
        EXPECT_FLOAT_EQ(kids.back()->localPosition().x, c.active < c.children ? 9.0f : c.xs.back())
            << "hidden slots keep their place";
    }
}

}  // namespace
