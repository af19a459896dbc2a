/*
 * Feeds scripted pointer input into a test world and compares the mouse callbacks a box receives,
 * with their frame numbers, against an exact list. Button and Watcher append to one shared Log, so
 * the order of its lines is the order of the calls. Scene spends the first frame on setup and
 * clears the log, which is why its tests expect their first lines at frame 2. Input is set before
 * the Step that has to deliver it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/IMouseHandler.h"
#include "engine/render/Camera.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using Lines = std::vector<std::string>;

namespace {

struct Log {
    Lines lines;
    // The frame number separates calls of one frame from those of the next: an Enter in frame 2
    // reads Box.Enter@2.
    void Add(const std::string& what) { lines.push_back(what + "@" + std::to_string(Time::frameCount())); }
};

class Button : public Behaviour, public IMouseHandler {
public:
    explicit Button(Log& log) : log_(log) {}
    void OnMouseEnter() override { log_.Add(gameObject().name + ".Enter"); }
    void OnMouseOver() override { log_.Add(gameObject().name + ".Over"); }
    void OnMouseExit() override { log_.Add(gameObject().name + ".Exit"); }
    void OnMouseDown() override { log_.Add(gameObject().name + ".Down"); }
    void OnMouseDrag() override { log_.Add(gameObject().name + ".Drag"); }
    void OnMouseUp() override { log_.Add(gameObject().name + ".Up"); }
    void OnMouseUpAsButton() override { log_.Add(gameObject().name + ".Click"); }

private:
    Log& log_;
};

// Notes each Update, so the log shows the pointer events came first.
class Watcher : public Behaviour {
public:
    explicit Watcher(Log& log) : log_(log) {}
    void Update() override { log_.Add("Update"); }

private:
    Log& log_;
};

struct Scene {
    Log log;
    Vector2 onBox{540, 960};  // the screen's centre
    Vector2 offBox{10, 10};

    void Build(World& world) {
        auto& cam = world.CreateObject("Camera");
        cam.tag = "MainCamera";
        cam.AddComponent<Camera>();
        cam.transform().SetPosition({0, 0, -10});
        auto& box = world.CreateObject("Box");
        box.AddComponent<BoxCollider>().SetSize({2, 2, 2});
        box.AddComponent<Button>(log);
        world.CreateObject("Watcher").AddComponent<Watcher>(log);
        world.Step();  // Starts
        // Drops what the setup frame logged, so the expected lists hold input frames alone.
        log.lines.clear();
    }
};

TEST(PointerEvents, CollidersUnderThePointerHearItBeforeUpdate) {
    World world;
    Scene s;
    s.Build(world);
    Input::MovePointer(s.onBox);
    world.Step();
    Input::PressPointer(s.onBox);
    world.Step();
    world.Step();
    // The pointer is still held here. The box gets Exit in frame 5 but also Drag, because the
    // press belongs to it until the release; frame 6 then brings Up without Click, since the
    // pointer is elsewhere.
    Input::MovePointer(s.offBox);
    world.Step();
    Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(s.log.lines, (Lines{"Box.Enter@2", "Box.Over@2", "Update@2", "Box.Over@3", "Box.Down@3", "Update@3",
                                  "Box.Over@4", "Box.Drag@4", "Update@4", "Box.Exit@5", "Box.Drag@5", "Update@5",
                                  "Box.Up@6", "Update@6"}));
}

TEST(PointerEvents, AReleaseOverTheColliderThatGotThePressIsAClick) {
    World world;
    Scene s;
    s.Build(world);
    Input::PressPointer(s.onBox);
    Input::ReleasePointer();  // a tap between two frames: down in one, up in the next
    // Two frames are needed, as the release arrives in frame 3; that frame gives Up and Click and
    // no Drag.
    world.Step(2);
    EXPECT_EQ(s.log.lines, (Lines{"Box.Enter@2", "Box.Over@2", "Box.Down@2", "Update@2", "Box.Over@3", "Box.Up@3",
                                  "Box.Click@3", "Update@3"}));
}

TEST(PointerEvents, NothingWithoutAMainCamera) {
    World world;
    Scene s;
    s.Build(world);
    Camera::main()->gameObject().tag = "Untagged";
    Input::PressPointer(s.onBox);
    world.Step();
    EXPECT_EQ(s.log.lines, (Lines{"Update@2"}));
}

// While no handler exists nothing is tracked: a handler added under a held pointer starts fresh,
// with an Enter and no Drag of a press nobody heard.
TEST(PointerEvents, AHandlerAddedUnderAHeldPointerStartsFresh) {
    World world;
    Log log;
    auto& cam = world.CreateObject("Camera");
    cam.tag = "MainCamera";
    cam.AddComponent<Camera>();
    cam.transform().SetPosition({0, 0, -10});
    auto& box = world.CreateObject("Box");
    box.AddComponent<BoxCollider>().SetSize({2, 2, 2});
    world.Step();
    ASSERT_EQ(IMouseHandler::liveCount(), 0u);
    Input::PressPointer({540, 960});
    // Frames 2 and 3 pass with the pointer down and nobody listening, so the Button added next
    // gets no Down in frame 4, and no Up or Click for the release in frame 5.
    world.Step(2);
    box.AddComponent<Button>(log);
    world.Step();
    Input::ReleasePointer();
    world.Step();
    EXPECT_EQ(log.lines, (Lines{"Box.Enter@4", "Box.Over@4", "Box.Over@5"}));
}

}  // namespace
