/*
 * Drives a DragMovement with a simulated pointer and checks where the dragged transform ends up.
 * Press, Move and Release on a Rig change the pointer and then run one frame, in which the Dragger
 * steps the drag, so an expectation placed after them sees the result. The target is the position
 * at the press plus the pointer's travel over the divider, limited to a rectangle, and the object
 * approaches it at the given speed.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/moreutils/DragMovement.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Errors.h"
#include "engine/testing/World.h"

using namespace engine;
using MoreUtils::DragMovement;
using Type = DragMovement::MovementType;

namespace {

// Steps the drag from its frame callback: input, then movement, as several owners do.
class Dragger : public Behaviour {
public:
    // Update dereferences this, so it must be set before the first frame runs.
    std::unique_ptr<DragMovement> drag;
    void Update() override {
        drag->MyUpdate();
        drag->MyFixedUpdate();
    }
};

struct Rig {
    explicit Rig(Type type, Vector3 start = {1, 2, 3}, float speed = 1000, float limit = 10) {
        GameObject& go = world.CreateObject("Hand");
        go.transform().SetLocalPosition(start);
        hand = &go.transform();
        dragger = &world.CreateObject("Owner").AddComponent<Dragger>();
        // Both limit pairs run from -limit to limit, and 100 units of pointer travel make one unit
        // of movement.
        dragger->drag = std::make_unique<DragMovement>(hand, -limit, limit, -limit, limit, 100.0f, speed, type);
    }
    DragMovement& drag() { return *dragger->drag; }
    void Press(Vector2 at = {500, 500}) {
        Input::PressPointer(at);
        world.Step();
    }
    void Move(Vector2 to) {
        Input::MovePointer(to);
        world.Step();
    }
    void Release() {
        Input::ReleasePointer();
        world.Step();
    }
    Vector3 at() const { return hand->localPosition(); }

    engine::testing::World world;
    Transform* hand = nullptr;
    Dragger* dragger = nullptr;
};

// From (1, 2, 3), the pointer moves 200 right and 100 up: dx 2, dy 1 with a divider of 100. The speed
// is high enough for every step to land on the target.
TEST(DragMovement, EachPlaneDrivesItsAxesFromThePointer) {
    // The first letter of the type takes the horizontal travel and the second the vertical. XZ
    // therefore adds 2 to x and 1 to z, giving (3, 2, 4), while ZX adds 2 to z and 1 to x, giving
    // (2, 2, 5).
    struct Case {
        Type type;
        Vector3 expected;
    };
    for (Case c : {Case{Type::XY, {3, 3, 3}}, Case{Type::XZ, {3, 2, 4}}, Case{Type::YZ, {1, 4, 4}}, Case{Type::YX, {2, 4, 3}},
                   Case{Type::ZX, {2, 2, 5}}, Case{Type::ZY, {1, 3, 5}}}) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Rig rig(c.type);
        rig.Press();
        EXPECT_EQ(rig.at(), Vector3(1, 2, 3));
        EXPECT_TRUE(rig.drag().IsInputDown());
        rig.Move({700, 600});
        EXPECT_EQ(rig.at(), c.expected);
        rig.Release();
        EXPECT_FALSE(rig.drag().GetInputDown());
    }
}

TEST(DragMovement, LimitsClampAndNegationReverses) {
    Rig rig(Type::XY, {20, 0, 0});
    rig.Press();
    EXPECT_EQ(rig.at(), Vector3(10, 0, 0));  // glides into the rectangle from the press on
    // The travel is (5000 - 500) / 100 = 45 and (-5000 - 500) / 100 = -55, and both are cut to the
    // limit of 10.
    rig.Move({5000, -5000});
    EXPECT_EQ(rig.at(), Vector3(10, -10, 0));
    rig.Release();
    rig.drag().isNegatedX = true;
    rig.Press({500, 500});
    // The new press starts from the object's current x of 10, and the travel of 2 now counts
    // backwards: 10 - 2 = 8.
    rig.Move({700, 500});
    EXPECT_EQ(rig.at(), Vector3(8, -10, 0));
}

TEST(DragMovement, TheKeptAxisFollowsOtherCodeAndTheObjectStopsOnRelease) {
    Rig rig(Type::XY, {0, 0, 0}, 6.0f);  // 6 x 1/60: a tenth of the way per frame
    rig.Press();
    // XY does not drive z, so z has to be read from the transform on every step; a value
    // remembered from the press would put it back to 0.
    rig.hand->SetLocalPosition({0, 0, 7});
    rig.Move({1500, 500});  // target x 10
    EXPECT_NEAR(rig.at().x, 1.0f, 1e-5f);
    EXPECT_FLOAT_EQ(rig.at().z, 7.0f);
    rig.Release();
    const Vector3 stopped = rig.at();
    rig.world.Step(5);
    EXPECT_EQ(rig.at(), stopped);
    EXPECT_EQ(rig.hand->localRotation(), Quaternion::identity);
}

TEST(DragMovement, ALockHidesPressesAndReleases) {
    {
        Rig rig(Type::XY);
        rig.drag().isInputLocked = true;
        rig.Press();
        // The press fell under the lock, so after unlocking the held pointer does not count as a
        // drag and moving it has no effect.
        rig.drag().isInputLocked = false;
        rig.Move({700, 600});
        EXPECT_FALSE(rig.drag().IsInputDown());
        EXPECT_EQ(rig.at(), Vector3(1, 2, 3));
    }
    Rig rig(Type::XY, {0, 0, 0}, 6.0f);
    rig.Press();
    rig.Move({1500, 500});
    // The object is stopped well short of its target x of 10, so any step taken during the lock
    // would show.
    rig.drag().isInputLocked = true;
    const Vector3 frozen = rig.at();
    rig.Release();
    EXPECT_EQ(rig.at(), frozen);
    rig.drag().isInputLocked = false;
    // The release went unseen: the drag goes on toward its last target until the next release.
    rig.world.Step();
    EXPECT_TRUE(rig.drag().IsInputDown());
    EXPECT_GT(rig.at().x, frozen.x);
    // The drag still counts as held; this second press and release give it a release it can see.
    rig.Press();
    rig.Release();
    EXPECT_FALSE(rig.drag().IsInputDown());
}

TEST(DragMovement, ANullObjectOrADividerOfZeroOrLessIsRefused) {
    engine::testing::World world;
    Transform& t = world.CreateObject("Hand").transform();
    EXPECT_THROW(DragMovement(nullptr, 0, 1, 0, 1, 100, 3, Type::XY), ArgumentError);
    EXPECT_THROW(DragMovement(&t, 0, 1, 0, 1, 0, 3, Type::XY), ArgumentError);
    EXPECT_THROW(DragMovement(&t, 0, 1, 0, 1, -5, 3, Type::XY, 1.5f, 5), ArgumentError);
    EXPECT_NO_THROW(DragMovement(&t, 0, 1, 0, 1, 0.5f, 3, Type::XY));
}

}  // namespace
