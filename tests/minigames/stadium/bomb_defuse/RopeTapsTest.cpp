// Taps on the shipped bomb board through the level camera: a plug, then a socket, move it; a socket
// alone or a second plug change nothing.
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Camera.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/BombDefuseScene.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"

namespace {

using namespace BombDefuseLevel;
using engine::Vector3;

// Plays the shipped bomb board with nothing but pointer taps and checks which plug is selected and
// where the plugs end up. The constructor loads the scene, picks the first record and waits for
// Play. Tap projects an object's present world position through the level camera, so an object is
// hit where it stands now, even when lifted. The input handler keeps the chosen plug between taps,
// which is why the order of taps decides what each one does.
class RopeTaps : public ::testing::Test {
protected:
    RopeTaps() {
        engine::SceneRegistry::Register(kSceneName, BuildScene);
        engine::SceneManager::LoadSceneAsync(kSceneName);
        // The load is asynchronous, so the level root is looked up after these steps.
        world.Step(2);
        level = engine::FindObjectOfType<RopeLevelManager>();
        // Set before LoadLevel, which takes its record index from this field.
        level->fakeLevelValue = 0;  // two ropes: red in socket 2, blue in socket 0, socket 1 free
        level->LoadLevel();
        game = level->gameManager.Get();
        board = level->editor.Get();
        // The result is not checked here; the test asserts Play before its first tap.
        world.StepUntil([&] { return game->gameState == RopeGameState::Play; }, 300);
    }
    ~RopeTaps() override { engine::SceneRegistry::Unregister(kSceneName); }

    // Press and release get a step each, so the game sees both as separate frames.
    void Tap(const engine::Transform& target) {
        const Vector3 p = level->gameCamera->WorldToScreenPoint(target.position());
        engine::Input::PressPointer({p.x, p.y});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }
    engine::Transform& Plug(int i) const { return *board->plugs[static_cast<size_t>(i)]; }
    engine::Transform& Socket(int i) const { return *board->endSlots[static_cast<size_t>(i)]; }
    RopeMovementController& Mover(int i) const { return *Plug(i).gameObject().GetComponent<RopeMovementController>(); }
    engine::GameObject* Selected() const { return RopeInputHandler::Instance()->selectedPlug.Get(); }

    engine::testing::World world;
    RopeLevelManager* level = nullptr;
    RopeGameManager* game = nullptr;
    RopeLevelEditor* board = nullptr;
};

TEST_F(RopeTaps, APlugThenASocketMoveItAndASocketAloneOrASecondPlugChangeNothing) {
    ASSERT_EQ(game->gameState, RopeGameState::Play);
    const Vector3 red = Plug(0).position(), blue = Plug(1).position();
    Tap(Socket(1));
    EXPECT_EQ(Selected(), nullptr) << "a socket with no plug chosen";
    // Gives a wrongly started move time to show. The comparisons after it are exact, because an
    // untouched plug must not shift at all.
    world.StepSeconds(1.0);
    EXPECT_EQ(Plug(0).position(), red);
    EXPECT_EQ(Plug(1).position(), blue);

    Tap(Plug(1));
    EXPECT_EQ(Selected(), &Plug(1).gameObject());
    world.StepSeconds(0.5);
    EXPECT_NEAR(Plug(1).position().y, -4.0f, 1e-4f) << "lifted";
    // The first plug is still lifted and selected here, so this tap must neither replace it nor
    // lift the other.
    Tap(Plug(0));
    EXPECT_EQ(Selected(), &Plug(1).gameObject()) << "a second plug is not chosen";
    EXPECT_FALSE(Mover(0).goingUp);
    world.StepSeconds(0.5);
    EXPECT_EQ(Plug(0).position(), red) << "nor lifted";

    Tap(Socket(1));
    // The selection ends with the tap itself, while the plug is still on its way to the socket.
    EXPECT_EQ(Selected(), nullptr);
    world.StepSeconds(1.5);
    EXPECT_NEAR(Plug(1).position().x, Socket(1).position().x, 1e-4f);
    EXPECT_NEAR(Plug(1).position().y, -5.0f, 1e-4f) << "sunk into the socket";
    EXPECT_EQ(Plug(0).position(), red);
}

}  // namespace
