// A plug's lift, drag and drop over a row of sockets, with real colliders under it.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rope.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"

namespace {

using namespace BombDefuseLevel;
using engine::Vector3;

// Builds a small board by hand, with sockets at x -1, 0 and 1 and a plug above the left one, and
// moves the plug either by direct calls or through the pointer. The game, input and collision
// components are wired by reference, and the game starts in Play. A resting plug sits at y -5 and
// a lifted one at y -4. Lifts and drops take many frames, so the tests settle the world before
// they read a position.
class PlugMoves : public ::testing::Test {
protected:
    PlugMoves() {
        game = &world.CreateObject("Game").AddComponent<RopeGameManager>();
        game->SetState(RopeGameState::Play);
        calc = &world.CreateObject("Calc").AddComponent<RopeCollisionCalculator>();
        calc->gameManager = engine::Ref<RopeGameManager>(game);
        input = &world.CreateObject("Input").AddComponent<RopeInputHandler>();
        input->gameManager = engine::Ref<RopeGameManager>(game);
        for (float x : {-1.0f, 0.0f, 1.0f}) {
            auto& socket = world.CreateObject("Socket");
            socket.tag = "PlugEnter";
            socket.transform().SetPosition(Vector3(x, -5.6f, -1.8f));
            socket.AddComponent<engine::BoxCollider>().SetSize(Vector3(0.5f, 0.2f, 0.5f));
        }
        plug = Plug(-1.0f);
    }
    // The plug rests 0.6 above its socket, so the two colliders do not overlap. The lift target is
    // set in the plug's own column, since no level build does it here.
    RopeMovementController* Plug(float x) {
        auto& go = world.CreateObject("Plug");
        go.tag = "Plug";
        go.transform().SetPosition(Vector3(x, -5.0f, -1.8f));
        go.AddComponent<engine::BoxCollider>().SetSize(Vector3(0.3f, 0.3f, 0.3f));
        auto& c = go.AddComponent<RopeMovementController>();
        c.gameManager = engine::Ref<RopeGameManager>(game);
        c.SetTargetUpPosition(x);
        return &c;
    }
    Vector3 At(const RopeMovementController* c) const { return c->transform().position(); }
    void Settle() { world.StepSeconds(2.0); }

    engine::testing::World world;
    RopeGameManager* game = nullptr;
    RopeCollisionCalculator* calc = nullptr;
    RopeInputHandler* input = nullptr;
    RopeMovementController* plug = nullptr;
};

TEST_F(PlugMoves, ALiftedPlugSentToAFreeSocketSinksThereAndReleasesTheTest) {
    plug->MoveTop();
    // Checked before any step: MoveTop itself marks the selection, and the finished drop clears
    // it.
    EXPECT_TRUE(calc->anySelected);
    Settle();
    EXPECT_NEAR(At(plug).y, -4.0f, 1e-4f);
    EXPECT_FALSE(plug->canGoUp) << "a lifted plug cannot be lifted again";
    // The argument is the socket's own position. The plug takes its x but comes to rest at y -5,
    // not at the socket's -5.6.
    plug->DropDown(Vector3(0.0f, -5.6f, -1.8f));
    Settle();
    EXPECT_NEAR(At(plug).x, 0.0f, 1e-4f);
    EXPECT_NEAR(At(plug).y, -5.0f, 1e-4f);
    EXPECT_FALSE(calc->anySelected);
    EXPECT_TRUE(plug->canGoUp);
}

TEST_F(PlugMoves, ATakenSocketSendsThePlugBackToSinkWhereItWasLifted) {
    // A second plug above the right socket is what makes that socket taken.
    Plug(1.0f);
    plug->MoveTop();
    Settle();
    plug->DropDown(Vector3(1.0f, -5.6f, -1.8f));
    Settle();
    EXPECT_NEAR(At(plug).x, -1.0f, 1e-4f);
    EXPECT_NEAR(At(plug).y, -5.0f, 1e-4f);
}

TEST_F(PlugMoves, DragsAreClampedAndAReleaseWithoutAMoveLeavesThePlugLifted) {
    // The pointer goes down before the lift, so the release below ends a real press that had no
    // move in it.
    engine::Input::PressPointer({100, 100});
    world.Step();
    plug->MoveTop();
    Settle();
    engine::Input::ReleasePointer();
    world.Step();
    world.Step();
    EXPECT_NEAR(At(plug).y, -4.0f, 1e-4f) << "no move, no drop";
    EXPECT_FALSE(plug->keepMoving);

    // Puts the lifted plug straight into a drag, with its present place as the old position.
    plug->isDrag = true;
    plug->plugOldPosition = At(plug);
    engine::Input::PressPointer({100, 100});
    world.Step();
    float before = At(plug).x;
    // A jump of 99,900 pixels asks for far more than one frame may move, so the step limit decides
    // the result.
    engine::Input::MovePointer({100000, 100});
    world.Step();
    EXPECT_NEAR(At(plug).x - before, 0.5f, 1e-4f) << "one frame moves at most 0.5";
    // The plug is near x -0.5 by now and needs six more steps of 0.5 to reach 2.5; twenty would
    // carry it well past without the clamp. The pointer moves again before each step, so every
    // frame has a fresh movement.
    for (int i = 0; i < 20; ++i) {
        engine::Input::MovePointer({100000.0f + 100000.0f * static_cast<float>(i + 1), 100});
        world.Step();
    }
    EXPECT_NEAR(At(plug).x, 2.5f, 1e-4f) << "never beyond 2.5";
    EXPECT_TRUE(plug->isSwipe);
}

TEST_F(PlugMoves, EveryPressInPlayBindsTheRopesEndToItsPlugAgain) {
    auto& rope = world.CreateObject("Rope").AddComponent<engine::Rope>();
    plug->myRope = engine::Ref<engine::Rope>(&rope);
    auto& elsewhere = world.CreateObject("Elsewhere");
    struct Case {
        RopeGameState state;
        bool bound;
    };
    for (const Case& c : {Case{RopeGameState::Wait, false}, Case{RopeGameState::Play, true}, Case{RopeGameState::Defuse, false}}) {
        SCOPED_TRACE(static_cast<int>(c.state));
        game->SetState(c.state);
        // Binding the rope to another object first makes a new binding by the press visible.
        rope.BindFirstNode(&elsewhere.transform());
        world.Step();
        EXPECT_EQ(rope.firstNodeObject(), &elsewhere.transform()) << "no press, no binding";
        engine::Input::PressPointer({100, 100});
        world.Step();
        EXPECT_EQ(rope.firstNodeObject() == &plug->transform(), c.bound);
        // Released so that the next case begins with a new press.
        engine::Input::ReleasePointer();
        world.Step();
    }
}

}  // namespace
