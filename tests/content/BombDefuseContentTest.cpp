// The shipped bomb levels: each record fits the board, starts tangled once built, and is untangled
// by moving its plugs into record order through the game's own plug moves.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/BombDefuseRecords.h"
#include "minigames/stadium/bomb_defuse/BombDefuseScene.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCalculator.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"

namespace {

using namespace BombDefuseLevel;

// Checks the shipped bomb records first as plain data and then by playing every one of them. The
// second test loads the scene again for each record, selects the level by its index, waits for the
// Play state and then sorts the plugs with the lift and drop calls of their movement controllers.
// The sorting needs one free socket at all times, which the first test secures by asking for more
// end sockets than ropes. A solved board has to show no colliding ropes and the game has to have
// moved on to Defuse.
TEST(BombDefuseContent, EveryRecordFitsTheBoardAndHoldsAPosePerLink) {
    const auto records = ShippedRecords();
    ASSERT_GE(records.size(), 3u);
    std::set<RopeColor> colours;
    for (const RopeData& r : records) {
        EXPECT_EQ(r.datas.size(), static_cast<size_t>(r.ropeCount));
        EXPECT_GE(r.ropeCount, 2);
        EXPECT_LE(r.ropeCount, 6);
        EXPECT_LE(r.startSlotCount, 6);
        EXPECT_LE(r.endSlotCount, 7);
        EXPECT_GT(r.endSlotCount, r.ropeCount) << "a free socket to move through";
        for (const SingleRopeData& d : r.datas) {
            EXPECT_EQ(d.linkPosses.size(), static_cast<size_t>(kLinksPerRope));
            EXPECT_LT(d.startSlotID, r.startSlotCount);
            colours.insert(d.startColor);
        }
    }
    EXPECT_EQ(colours.size(), 11u) << "every colour is used somewhere";
}

TEST(BombDefuseContent, EachRecordStartsTangledAndItsPlugsInRecordOrderUntangleIt) {
    engine::testing::World world;
    engine::SceneRegistry::Register(kSceneName, BuildScene);
    const size_t count = ShippedRecords().size();
    for (size_t index = 0; index < count; ++index) {
        SCOPED_TRACE(index);
        engine::SceneManager::LoadSceneAsync(kSceneName);
        world.Step(2);
        RopeLevelManager* level = engine::FindObjectOfType<RopeLevelManager>();
        ASSERT_NE(level, nullptr);
        RopeGameManager* game = level->gameManager.Get();
        RopeLevelEditor* board = level->editor.Get();
        // The index is set before LoadLevel so that the board being built belongs to the record
        // read below from levels[index].
        level->fakeLevelValue = static_cast<int>(index);
        ASSERT_TRUE(level->LoadLevel());
        // The step limit makes a board that never reaches Play fail here instead of looping
        // forever.
        ASSERT_TRUE(world.StepUntil([&] { return game->gameState == RopeGameState::Play; }, 400));
        RopeCollisionCalculator* calc = board->colCalc.Get();
        EXPECT_GT(calc->collidingRopeCount, 0) << "tangled after the build";
        RopeInputHandler::Instance()->anyInputPressed = true;

        const RopeData& record = level->levels[index];
        const int n = record.ropeCount;
        // Only x is compared, so a plug lifted straight above its socket still counts as being in
        // it. A plug further than 0.05 from every socket gives -1.
        auto socketOf = [&](int rope) {
            const float x = board->plugs[static_cast<size_t>(rope)]->position().x;
            for (int s = 0; s < record.endSlotCount; ++s)
                if (std::fabs(board->endSlots[static_cast<size_t>(s)]->position().x - x) < 0.05f) return s;
            return -1;
        };
        // The waits let the lift and the drop finish before the socket is read. A failed assertion
        // leaves only this lambda, so the guard of the loop below is what bounds the run
        // afterwards.
        auto move = [&](int rope, int socket) {
            auto* plug = board->plugs[static_cast<size_t>(rope)]->gameObject().GetComponent<RopeMovementController>();
            plug->MoveTop();
            world.StepSeconds(0.5);
            plug->DropDown(board->endSlots[static_cast<size_t>(socket)]->position());
            world.StepSeconds(1.5);
            ASSERT_EQ(socketOf(rope), socket);
        };
        // Rope i belongs in socket i: fill the free target socket with its rope, or, when the free
        // socket is no target, park any misplaced rope there.
        for (int guard = 0; guard < 4 * n && game->gameState == RopeGameState::Play; ++guard) {
            // With three ropes in sockets {1, 0, 2} of four, socket 3 is free and no target, so
            // rope 1 parks there. Socket 0 is then free and takes rope 0, and socket 1 takes rope
            // 1: three moves, well under the guard of 12.
            std::vector<int> at(static_cast<size_t>(n));
            std::set<int> taken;
            for (int r = 0; r < n; ++r) taken.insert(at[static_cast<size_t>(r)] = socketOf(r));
            int misplaced = -1;
            for (int r = 0; r < n; ++r)
                if (at[static_cast<size_t>(r)] != r) misplaced = r;
            if (misplaced < 0) break;
            int free = -1;
            for (int s = 0; s < record.endSlotCount && free < 0; ++s)
                if (!taken.count(s)) free = s;
            // A free socket below n cannot hold its own rope, so that rope is certainly misplaced
            // and the move always brings it home.
            if (free < n) move(free, free);
            else move(misplaced, free);
        }
        world.StepSeconds(1.5);
        EXPECT_EQ(calc->collidingRopeCount, 0);
        EXPECT_EQ(game->gameState, RopeGameState::Defuse) << "untangled, the keypad stage";
    }
    // The registration is not tied to the world object, so it is taken back by hand.
    engine::SceneRegistry::Unregister(kSceneName);
}

}  // namespace
