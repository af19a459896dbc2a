// Building a bomb level's rope layout from its record, and the level root picking the record.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/Rope.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "minigames/stadium/bomb_defuse/RopeCollisionCheck.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeLevelEditor.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "minigames/stadium/bomb_defuse/RopeMovementController.h"
#include "minigames/stadium/bomb_defuse/SlotData.h"

namespace {

using namespace BombDefuseLevel;
using engine::Vector3;

// Checks how the level editor turns a record into a board over several frames, and how the level
// root picks that record. Slots appear at once; ropes follow one per frame, then the colliders,
// then the link poses, and simulation starts last. Ropes, plugs and sockets are matched by index,
// while start slots are looked up by id. The tests count single world steps, so one more or one
// fewer wait in the build changes what each check sees.
constexpr int kLinks = 4;

// Holds an editor with three of each board part, made from bare objects that carry just the
// components these tests read.
class RopeBuild : public ::testing::Test {
protected:
    RopeBuild() {
        editor = &world.CreateObject("Editor").AddComponent<RopeLevelEditor>();
        // Each colour has its own red value, so a wrong index into the list shows up in the
        // comparison.
        for (int i = 0; i < 11; ++i) editor->ropeColors.push_back(engine::Color(0.1f * i, 0, 0, 1));
        for (int i = 0; i < 3; ++i) {
            auto& rope = world.CreateObject("Rope");
            for (int l = 0; l < kLinks; ++l) world.CreateObject("Link").transform().SetParent(&rope.transform());
            rope.AddComponent<engine::Rope>();
            rope.AddComponent<engine::SkinnedMeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
            editor->ropes.push_back(&rope.transform());
            auto& plug = world.CreateObject("Plug");
            plug.AddComponent<engine::MeshRenderer>().SetSharedMaterial(std::make_shared<engine::Material>());
            plug.AddComponent<RopeMovementController>();
            editor->plugs.push_back(&plug.transform());
            auto& top = world.CreateObject("Top");
            editor->topSlots.push_back(&top.transform());
            auto& socket = world.CreateObject("Socket");
            editor->endSlots.push_back(&socket.transform());
        }
        for (int id : {0, 1, 1}) {  // two slots share id 1
            auto& slot = world.CreateObject("Start");
            slot.AddComponent<SlotData>().slotID = id;
            // The list size is read before the push, which places the slots at x 0, 1 and 2 and
            // tells the two with id 1 apart by position.
            slot.transform().SetPosition(Vector3(static_cast<float>(editor->startSlots.size()), 3, 0));
            editor->startSlots.push_back(&slot.transform());
        }
        // Starts hidden, so its activation marks the frame in which the build turns the colliders
        // on.
        wall = &world.CreateObject("Wall");
        wall->SetActive(false);
        editor->colliders.push_back(wall);
    }
    // Link poses sit at x 9, away from the start slots at 0 to 2, with y equal to the link index,
    // so a posed link can be recognised by its position.
    SingleRopeData Rope(int slot, RopeColor colour, float plugX) {
        SingleRopeData d;
        d.startSlotID = slot;
        d.startColor = colour;
        d.plugEndTransform.pos = Vector3(plugX, -5, -1.8f);
        for (int l = 0; l < kLinks; ++l) {
            TolviHelper::ETransform e;
            e.pos = Vector3(9, static_cast<float>(l), 0);
            d.linkPosses.push_back(e);
        }
        return d;
    }
    bool Active(engine::Transform* t) const { return t->gameObject().activeSelf(); }

    engine::testing::World world;
    RopeLevelEditor* editor = nullptr;
    engine::GameObject* wall = nullptr;
};

TEST_F(RopeBuild, NoRopesShowsTheSlotsAndTheCollidersOnTheNextFrameAndEnds) {
    // The third and fourth fields are the numbers of top slots and sockets to show: two of the
    // three top slots, all three sockets.
    RopeData level{0, 0, 2, 3, {}};
    editor->ShowRopeLevel(level);
    EXPECT_TRUE(Active(editor->topSlots[1]));
    EXPECT_FALSE(Active(editor->topSlots[2]));
    EXPECT_TRUE(Active(editor->endSlots[2]));
    EXPECT_FALSE(Active(editor->ropes[0]));
    EXPECT_FALSE(wall->activeSelf());
    world.Step();
    EXPECT_TRUE(wall->activeSelf());
}

TEST_F(RopeBuild, ARecordIsBuiltRopeByRopeThenLinkByLinkAndThenSimulated) {
    // Rope 0 asks for slot id 1 and rope 1 for id 0, so the slot cannot simply follow the rope's
    // index.
    RopeData level{20, 2, 3, 3, {Rope(1, RopeColor::Brown, 1.0f), Rope(0, RopeColor::Red, -1.0f)}};
    editor->ShowRopeLevel(level);
    auto* rope0 = editor->ropes[0]->gameObject().GetComponent<engine::Rope>();
    auto* rope1 = editor->ropes[1]->gameObject().GetComponent<engine::Rope>();
    EXPECT_FALSE(Active(editor->ropes[0])) << "the first rope comes on the next frame";
    world.Step();
    EXPECT_TRUE(Active(editor->ropes[0]));
    EXPECT_FALSE(Active(editor->ropes[1]));
    EXPECT_EQ(rope0->startObject(), editor->startSlots[2]) << "the later slot with the same id wins";
    EXPECT_EQ(rope0->firstNodeObject(), editor->plugs[0]);
    EXPECT_FALSE(rope0->simulating()) << "off while the build poses the links";
    world.Step();
    EXPECT_TRUE(Active(editor->ropes[1]));
    EXPECT_EQ(rope1->startObject(), editor->startSlots[0]);
    // The fixture adds no contact checks to the links, so this one comes from the build.
    EXPECT_NE(editor->ropes[1]->GetChild(3)->gameObject().GetComponent<RopeCollisionCheck>(), nullptr);
    engine::MaterialPropertyBlock block;
    editor->ropes[0]->gameObject().GetComponent<engine::SkinnedMeshRenderer>()->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetColor("_BaseColor"), editor->ropeColors[10]) << "Brown is the eleventh colour";
    editor->plugs[1]->gameObject().GetComponent<engine::MeshRenderer>()->GetPropertyBlock(block, 0);
    EXPECT_EQ(block.GetColor("_BaseColor"), editor->ropeColors[0]) << "each rope keeps its own colour";
    EXPECT_FLOAT_EQ(editor->plugs[0]->localPosition().x, 1.0f);

    world.Step();  // the colliders, and link 0 by its start slot
    EXPECT_TRUE(wall->activeSelf());
    // Slot 2 stands at (2, 3, 0), so link 0 belongs at (2, 3.5, 0.3) and not at its recorded (9,
    // 0, 0).
    EXPECT_EQ(editor->ropes[0]->GetChild(0)->position(), editor->startSlots[2]->position() + Vector3(0, 0.5f, 0.3f))
        << "pose 0 is never applied";
    // With four links this is 2 * 3 = 6 frames. After five of them the last link of the second
    // rope is already posed, and the sixth turns simulation on for both ropes.
    const int linkFrames = 2 * (kLinks - 1);  // one per link index, once for each rope
    world.Step(linkFrames - 1);
    EXPECT_FALSE(rope0->simulating());
    EXPECT_EQ(editor->ropes[1]->GetChild(3)->localPosition(), Vector3(9, 3, 0));
    world.Step();
    EXPECT_TRUE(rope0->simulating());
    EXPECT_TRUE(rope1->simulating());
    auto* plug = editor->plugs[1]->gameObject().GetComponent<RopeMovementController>();
    // The x comes from the record's plug position, -1 for the second rope; height and depth come
    // from the controller's own fields.
    EXPECT_EQ(plug->plugTargetUpPosition, Vector3(-1.0f, plug->yUpPos, plug->zPos));
    EXPECT_TRUE(plug->canGoUp);

    editor->CloseRopes();
    for (auto* list : {&editor->topSlots, &editor->plugs, &editor->ropes, &editor->endSlots})
        for (auto* t : *list) EXPECT_FALSE(Active(t));
}

TEST_F(RopeBuild, TheRootClampsTheRecordIndexAndStartsNothingWithoutRecords) {
    auto& root = world.CreateObject("Root");
    auto& level = root.AddComponent<RopeLevelManager>();
    auto& game = world.CreateObject("Game").AddComponent<RopeGameManager>();
    level.editor = engine::Ref<RopeLevelEditor>(editor);
    level.gameManager = engine::Ref<RopeGameManager>(&game);
    // A build would show this slot at once, so finding it still hidden after the failed load
    // proves that none began.
    editor->topSlots[0]->gameObject().SetActive(false);
    EXPECT_FALSE(level.LoadLevel());
    EXPECT_TRUE(world.logs().Contains("no records"));
    EXPECT_FALSE(Active(editor->topSlots[0])) << "no build began";

    level.levels = {RopeData{5, 0, 1, 1, {}}, RopeData{30, 0, 2, 2, {}}};
    struct Case {
        int asked;
        int played;
        float countdown;
    };
    // Index -3 becomes 0 and 7 becomes 1, the last record, and the corrected index is written
    // back. The countdowns show which record was used: the one with 5 plays with 40, the one with
    // 30 keeps 30.
    for (const Case& c : {Case{-3, 0, 40.0f}, Case{7, 1, 30.0f}, Case{1, 1, 30.0f}}) {
        level.fakeLevelValue = c.asked;
        ASSERT_TRUE(level.LoadLevel());
        EXPECT_EQ(level.fakeLevelValue, c.played) << c.asked;
        EXPECT_FLOAT_EQ(game.timer, c.countdown) << c.asked;
        // No step has run since LoadLevel, so the game has not moved on to Play yet.
        EXPECT_EQ(game.gameState, RopeGameState::Wait);
    }
}

}  // namespace
