/*
 * Runs physics steps over small scenes and checks the enter, stay and exit messages that touching
 * colliders send, including their order and frame. A logging component turns messages into lines
 * of text tagged with the current frame, and the tests that use it compare whole lists, so an
 * extra, missing or reordered message fails them. The crowd test moves many objects at random and
 * compares each step with a slow all-pairs model kept in the test, while the last test checks the
 * sphere overlap arithmetic alone, without a world.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/testing/World.h"

using namespace engine;
using engine::testing::World;
using Lines = std::vector<std::string>;

namespace {

// One fixed step per frame, so each frame is one contact pass.
World::Options OneStepPerFrame() {
    World::Options o;
    o.frameSeconds = 0.02;
    o.fixedDeltaTime = 0.02f;
    return o;
}

// "<self> <phase> <other>@<frame>" for every contact message its object hears.
class ContactLog : public Behaviour, public ITriggerHandler, public ICollisionHandler {
public:
    explicit ContactLog(Lines& lines) : lines_(lines) {}
    void OnTriggerEnter(Collider& other) override { Add("trigger-enter", other); }
    void OnTriggerStay(Collider& other) override { Add("trigger-stay", other); }
    void OnTriggerExit(Collider& other) override { Add("trigger-exit", other); }
    void OnCollisionEnter(const Collision& c) override { Add("enter", *c.collider); }
    void OnCollisionStay(const Collision& c) override { Add("stay", *c.collider); }
    void OnCollisionExit(const Collision& c) override { Add("exit", *c.collider); }

private:
    void Add(const char* phase, Collider& other) {
        // The frame is read when the message arrives, so the expected lines pin the step as well
        // as the order.
        lines_.push_back(gameObject().name + " " + phase + " " + other.gameObject().name + "@" + std::to_string(Time::frameCount()));
    }
    Lines& lines_;
};

// A trigger gate at the origin and a kinematic sphere that the test moves by setting its transform.
struct GateScene {
    Lines lines;
    GameObject* gate = nullptr;
    GameObject* mover = nullptr;
    SphereCollider* moverCollider = nullptr;

    void Build(World& world) {
        gate = &world.CreateObject("Gate");
        gate->AddComponent<BoxCollider>().SetIsTrigger(true);
        gate->AddComponent<ContactLog>(lines);
        mover = &world.CreateObject("Mover");
        moverCollider = &mover->AddComponent<SphereCollider>();
        // The gate has no body, so the mover needs one: a trigger pair without a body on either
        // side reports nothing.
        mover->AddComponent<Rigidbody>().SetIsKinematic(true);
        mover->AddComponent<ContactLog>(lines);
        mover->transform().SetPosition({-5, 0, 0});
    }
};

TEST(Contacts, ATransformDrivenMoverEntersStaysAndExitsOncePerFixedStep) {
    World world(OneStepPerFrame());
    GateScene s;
    s.Build(world);
    // The sphere (radius 0.5) touches the unit box while |x| <= 1.
    for (float x : {-2.0f, -0.9f, -0.4f, 0.0f, 0.9f, 2.0f, 3.0f}) {
        s.mover->transform().SetPosition({x, 0, 0});
        world.Step();
    }
    // Frame 1 has x = -2, still outside. Frame 2 (x = -0.9) enters, frames 3 to 5 stay, frame 6 (x
    // = 2) exits, and frame 7 (x = 3) is silent because an exit is sent once. In each pair of
    // lines the gate, created first, hears first.
    EXPECT_EQ(s.lines, (Lines{"Gate trigger-enter Mover@2", "Mover trigger-enter Gate@2", "Gate trigger-stay Mover@3",
                              "Mover trigger-stay Gate@3", "Gate trigger-stay Mover@4", "Mover trigger-stay Gate@4",
                              "Gate trigger-stay Mover@5", "Mover trigger-stay Gate@5", "Gate trigger-exit Mover@6",
                              "Mover trigger-exit Gate@6"}));
}

TEST(Contacts, LeavingByDeactivationDisablingOrDestroyingSendsNoExitAndComingBackEntersAgain) {
    enum class Leave { Deactivate, DisableCollider, Destroy };
    for (Leave leave : {Leave::Deactivate, Leave::DisableCollider, Leave::Destroy}) {
        SCOPED_TRACE(static_cast<int>(leave));
        World world(OneStepPerFrame());
        GateScene s;
        s.Build(world);
        s.mover->transform().SetPosition({0, 0, 0});
        world.Step(2);  // enter, stay
        s.lines.clear();
        if (leave == Leave::Deactivate) s.mover->SetActive(false);
        if (leave == Leave::DisableCollider) s.moverCollider->SetEnabled(false);
        if (leave == Leave::Destroy) Object::Destroy(s.mover);
        // Frames 3 to 5 pass without the mover, so a return is first seen at frame 6.
        world.Step(3);
        EXPECT_EQ(s.lines, Lines{});
        if (leave == Leave::Destroy) continue;
        if (leave == Leave::Deactivate) s.mover->SetActive(true);
        if (leave == Leave::DisableCollider) s.moverCollider->SetEnabled(true);
        world.Step();
        EXPECT_EQ(s.lines, (Lines{"Gate trigger-enter Mover@6", "Mover trigger-enter Gate@6"}));
    }
}

TEST(Contacts, DisablingAndReEnablingBetweenTwoStepsStillCountsAsANewContact) {
    World world(OneStepPerFrame());
    GateScene s;
    s.Build(world);
    s.mover->transform().SetPosition({0, 0, 0});
    world.Step();
    s.lines.clear();
    // By the next step the collider looks just as it did at the last one, so comparing the enabled
    // flag from step to step would show no change and give a stay; the message must be an enter.
    s.moverCollider->SetEnabled(false);
    s.moverCollider->SetEnabled(true);
    world.Step();
    EXPECT_EQ(s.lines, (Lines{"Gate trigger-enter Mover@2", "Mover trigger-enter Gate@2"}));
}

TEST(Contacts, APairReportsOnlyWithABodyAndSolidPairsOnlyWithAMovingOne) {
    enum class Body { None, Kinematic, Dynamic };
    struct Case {
        const char* name;
        bool trigger;
        Body body;
        Lines expected;
    };
    const Case cases[] = {
        {"trigger, no body", true, Body::None, {}},
        {"trigger, kinematic", true, Body::Kinematic, {"A trigger-enter B@1", "B trigger-enter A@1"}},
        {"solid, no body", false, Body::None, {}},
        {"solid, kinematic", false, Body::Kinematic, {}},
        {"solid, dynamic", false, Body::Dynamic, {"A enter B@1", "B enter A@1"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        World world(OneStepPerFrame());
        Lines lines;
        auto& a = world.CreateObject("A");
        a.AddComponent<BoxCollider>().SetIsTrigger(c.trigger);
        a.AddComponent<ContactLog>(lines);
        if (c.body != Body::None) {
            auto& rb = a.AddComponent<Rigidbody>();
            rb.SetIsKinematic(c.body == Body::Kinematic);
            rb.SetUseGravity(false);
        }
        auto& b = world.CreateObject("B");
        b.AddComponent<SphereCollider>();
        b.AddComponent<ContactLog>(lines);
        // The sphere's centre lies on an edge of the box, so the shapes overlap in each case and
        // only the trigger flag and the body decide the outcome.
        b.transform().SetPosition({0.5f, 0.5f, 0});
        world.Step();
        EXPECT_EQ(lines, c.expected);
    }
}

TEST(Contacts, CollidersOfOneBodyNeverPairAndTheBodysObjectHearsItsChildColliders) {
    World world(OneStepPerFrame());
    Lines lines;
    auto& car = world.CreateObject("Car");
    auto& rb = car.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    car.AddComponent<ContactLog>(lines);
    car.AddComponent<BoxCollider>();
    car.CreateChild("Bumper").AddComponent<SphereCollider>();  // overlaps the car's own box
    auto& cone = world.CreateObject("Cone");
    cone.AddComponent<SphereCollider>();
    // The cone reaches back to z = 0.4 while the box and the bumper both reach 0.5, so the car's
    // body has two contacts with it, one line for each collider.
    cone.transform().SetPosition({0, 0, 0.9f});
    world.Step();
    // The bumper's contact with the cone reaches the car too; the box and bumper ignore each other.
    EXPECT_EQ(lines, (Lines{"Car enter Cone@1", "Car enter Cone@1"}));
}

TEST(Contacts, ACollisionDescribesTheOtherSide) {
    World world(OneStepPerFrame());
    struct Catch : Behaviour, ICollisionHandler {
        Collision seen;
        bool got = false;
        void OnCollisionEnter(const Collision& c) override {
            seen = c;
            got = true;
        }
    };
    auto& ball = world.CreateObject("Ball");
    ball.AddComponent<SphereCollider>();
    auto& rb = ball.AddComponent<Rigidbody>();
    rb.SetUseGravity(false);
    rb.SetVelocity({0, 0, 1});
    auto& wall = world.CreateObject("Wall");
    wall.AddComponent<BoxCollider>().SetSize({4, 4, 0.2f});
    wall.transform().SetPosition({0, 0, 0.55f});
    auto& seen = wall.AddComponent<Catch>();
    world.Step();
    ASSERT_TRUE(seen.got);
    EXPECT_EQ(seen.seen.gameObject(), &ball);
    EXPECT_EQ(seen.seen.rigidbody, &rb);
    // Seen from the wall, which has no body and counts as still: 0 - 1 = -1 along z.
    EXPECT_EQ(seen.seen.relativeVelocity, Vector3(0, 0, -1));
    ASSERT_EQ(seen.seen.contactCount(), 1);
    // The step first moves the ball by 1 * 0.02, so its front is at 0.52; the wall's near face is
    // at 0.55 - 0.1 = 0.45. The contact point lies halfway, (0.52 + 0.45) / 2 = 0.485.
    EXPECT_NEAR(seen.seen.GetContact(0).point.z, 0.485f, 1e-4f);
}

// Whether anyone hears is kept between steps: a listener added while a contact goes on hears its next
// step, on either side and on a body's object above its collider; a removed one hears no more.
TEST(Contacts, AListenerAddedDuringAContactHearsTheNextStepAndARemovedOneNoMore) {
    struct Case {
        const char* listener;
        Lines expected;
    };
    const Case cases[] = {
        {"Cone", {"Cone trigger-stay Bumper@3"}},
        {"Bumper", {"Bumper trigger-stay Cone@3"}},
        {"Car", {"Car trigger-stay Cone@3"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listener);
        World world(OneStepPerFrame());
        Lines lines;
        auto& car = world.CreateObject("Car");
        car.AddComponent<Rigidbody>().SetIsKinematic(true);
        auto& bumper = car.CreateChild("Bumper");
        bumper.AddComponent<SphereCollider>();
        auto& cone = world.CreateObject("Cone");
        cone.AddComponent<SphereCollider>().SetIsTrigger(true);
        cone.transform().SetPosition({0, 0, 0.9f});
        // The enter at frame 1 and the stay at frame 2 pass with nobody listening, so the log
        // added next must hear a stay at frame 3 and no late enter.
        world.Step(2);
        GameObject& target = std::string(c.listener) == "Cone" ? cone : std::string(c.listener) == "Car" ? car : bumper;
        auto& log = target.AddComponent<ContactLog>(lines);
        world.Step();
        EXPECT_EQ(lines, c.expected);
        lines.clear();
        Object::Destroy(&log);
        world.Step(2);
        EXPECT_EQ(lines, Lines{});
    }
}

// A collider moved under another body in the middle of a contact: the exit goes to the body it
// touched with, the new body's object hears the enter.
TEST(Contacts, AColliderMovedToAnotherBodyEndsItsContactOnTheOldOne) {
    World world(OneStepPerFrame());
    Lines lines;
    auto& gate = world.CreateObject("Gate");
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    auto& red = world.CreateObject("Red");
    red.AddComponent<Rigidbody>().SetIsKinematic(true);
    red.AddComponent<ContactLog>(lines);
    auto& blue = world.CreateObject("Blue");
    blue.AddComponent<Rigidbody>().SetIsKinematic(true);
    blue.AddComponent<ContactLog>(lines);
    blue.transform().SetPosition({10, 0, 0});
    auto& probe = red.CreateChild("Probe");
    probe.AddComponent<SphereCollider>();
    world.Step();
    probe.SetParent(&blue, false);  // now at (10, 0, 0), away from the gate
    world.Step();
    probe.SetParent(&red, false);  // back at the gate, under its first body
    world.Step();
    // Blue logs nothing: while the probe is its child it is at x = 10, where there is no gate to
    // touch.
    EXPECT_EQ(lines, (Lines{"Red trigger-enter Gate@1", "Red trigger-exit Gate@2", "Red trigger-enter Gate@3"}));
}

// A physics step run from inside a contact handler finds nothing and says so; the running step
// still reports every pair, and the next step goes on as before.
TEST(Contacts, AStepRunFromAHandlerFindsNothingAndTheRunningStepGoesOn) {
    World world(OneStepPerFrame());
    struct Stepper : Behaviour, ITriggerHandler {
        Lines* lines = nullptr;
        void OnTriggerEnter(Collider& other) override {
            lines->push_back(gameObject().name + " enter " + other.gameObject().name);
            PhysicsWorld::Obtain().Simulate(0.02f);
        }
        void OnTriggerStay(Collider& other) override { lines->push_back(gameObject().name + " stay " + other.gameObject().name); }
    };
    Lines lines;
    auto& gate = world.CreateObject("Gate");
    gate.AddComponent<BoxCollider>().SetIsTrigger(true);
    gate.AddComponent<Stepper>().lines = &lines;
    for (const char* name : {"A", "B"}) {
        auto& mover = world.CreateObject(name);
        mover.AddComponent<SphereCollider>();
        mover.AddComponent<Rigidbody>().SetIsKinematic(true);
    }
    world.Step(2);
    EXPECT_EQ(lines, (Lines{"Gate enter A", "Gate enter B", "Gate stay A", "Gate stay B"}));
    // One entry for each of the two enters; the second step sends stays, whose handler runs no
    // nested step.
    EXPECT_EQ(world.logs().Count("run from a contact handler"), 2u);
}

// A crowd of spheres, turned boxes and capsules, triggers and solids, with and without bodies, that
// drift, jump, leave and come back, join in numbers, and one that goes NaN for a while. Every step's
// messages must be those an all-pairs check gives: the same pairs, in (low id, high id) order, an
// exit only while both sides still take part under the ids they paired with.
TEST(Contacts, ACrowdHearsWhatAnAllPairsCheckFindsInIdOrder) {
    World world(OneStepPerFrame());
    // A fixed seed replays the same crowd and moves in each run of a build, so a failing step can
    // be reproduced.
    uint32_t seed = 12345;
    auto next = [&] {
        // Unsigned arithmetic wraps at 2^32 by definition. The upper 24 bits fit a float exactly
        // and the largest result is (2^24 - 1) / 2^24, below 1, so next() * 40 used as an index
        // stays within 0 to 39.
        seed = seed * 1664525u + 1013904223u;
        return static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);  // [0, 1)
    };
    auto spot = [&] { return Vector3(next() * 9.0f, next() * 9.0f, next() * 3.0f); };
    Lines heard;
    std::vector<GameObject*> objects;
    // The remainders by 3, 4 and 5 pick shape, trigger flag and body independently, and the first
    // 60 kinds run through each combination of them. Kind 7 is a solid box with a kinematic body
    // (7 % 3 = 1, 7 % 4 = 3, 7 % 5 = 2); kind 44 is a trigger capsule with a dynamic one.
    auto add = [&](int kind) {
        auto& go = world.CreateObject("c" + std::to_string(objects.size()));
        go.transform().SetPosition(spot());
        Collider* c = nullptr;
        if (kind % 3 == 0) {
            auto& sphere = go.AddComponent<SphereCollider>();
            sphere.SetRadius(0.3f + next() * 0.6f);
            c = &sphere;
        } else if (kind % 3 == 1) {
            auto& box = go.AddComponent<BoxCollider>();
            box.SetSize({0.4f + next(), 0.4f + next(), 0.4f + next()});
            go.transform().SetEulerAngles({next() * 90.0f, next() * 90.0f, 0});
            c = &box;
        } else {
            auto& capsule = go.AddComponent<CapsuleCollider>();
            // The radius stays within 0.5 and the height is at least 1, so the height is never
            // less than two radii.
            capsule.SetRadius(0.2f + next() * 0.3f);
            capsule.SetHeight(1.0f + next());
            capsule.SetDirection(kind % 2);
            c = &capsule;
        }
        c->SetIsTrigger(kind % 4 == 0);
        if (kind % 5 != 0) {
            auto& body = go.AddComponent<Rigidbody>();
            body.SetUseGravity(false);
            body.SetIsKinematic(kind % 5 < 3);
        }
        go.AddComponent<ContactLog>(heard);
        objects.push_back(&go);
    };
    for (int i = 0; i < 60; ++i) add(i);

    // Both ids are stored beside the pointers so that a collider which came back under another
    // activation id counts as a new pair.
    struct Found {
        uint64_t low, high;
        Collider *a, *b;
        bool trigger;
    };
    std::vector<Found> last;
    // Works out the step's messages from scratch: gather the colliders taking part, test each
    // pair, then merge the result with the previous step's pairs. It replaces last, so it has to
    // be called exactly once per step, after the step has run and while the frame count is still
    // the one the messages carry.
    auto expected = [&] {
        std::vector<Collider*> taking;
        for (GameObject* go : objects)
            if (go && !go->IsDestroyed())
                if (auto* c = go->GetComponent<Collider>(); c && c->participating()) taking.push_back(c);
        // With ids ascending, i < j makes a the lower id, and now is filled already sorted by
        // (low, high), which the merge below depends on.
        std::sort(taking.begin(), taking.end(), [](Collider* l, Collider* r) { return l->activationId() < r->activationId(); });
        std::vector<Found> now;
        for (size_t i = 0; i < taking.size(); ++i)
            for (size_t j = i + 1; j < taking.size(); ++j) {
                Collider& a = *taking[i];
                Collider& b = *taking[j];
                if (!a.bounds().Intersects(b.bounds())) continue;
                // Looking on the object itself is enough because no crowd object has a parent or
                // child.
                Rigidbody* ra = a.gameObject().GetComponent<Rigidbody>();
                Rigidbody* rb = b.gameObject().GetComponent<Rigidbody>();
                const bool trigger = a.isTrigger() || b.isTrigger();
                if (trigger ? !ra && !rb : !(ra && !ra->isKinematic()) && !(rb && !rb->isKinematic())) continue;
                const float ax = a.bounds().min().x, bx = b.bounds().min().x;
                // At the edge of touching, rounding can make the answer depend on which shape
                // comes first, so the order is set: the smaller minimum x leads, and on a tie the
                // lower id.
                const bool aFirst = ax != bx ? ax < bx : true;
                if (!ColliderShape::Overlap((aFirst ? a : b).WorldShape(), (aFirst ? b : a).WorldShape())) continue;
                now.push_back({a.activationId(), b.activationId(), &a, &b, trigger});
            }
        Lines lines;
        auto say = [&](const Found& f, const char* phase) {
            const std::string p = std::string(f.trigger ? "trigger-" : "") + phase;
            const std::string frame = "@" + std::to_string(Time::frameCount());
            lines.push_back(f.a->gameObject().name + " " + p + " " + f.b->gameObject().name + frame);
            lines.push_back(f.b->gameObject().name + " " + p + " " + f.a->gameObject().name + frame);
        };
        auto before = [](const Found& l, const Found& r) { return l.low != r.low ? l.low < r.low : l.high < r.high; };
        size_t i = 0, j = 0;
        // Merges two sorted lists. With last = (1,2), (1,5) and now = (1,3), (1,5), the messages
        // are exit 1-2, enter 1-3, stay 1-5, so the phases are mixed in id order instead of
        // grouped.
        while (i < last.size() || j < now.size()) {
            if (j == now.size() || (i < last.size() && before(last[i], now[j]))) {
                const Found& f = last[i++];
                // Still taking part under the same ids (a gone side is not followed).
                auto same = [&](Collider* c, uint64_t id) {
                    // The pointer may belong to a destroyed collider, so it is first only compared
                    // with those taking part; the id is read only once it is found there.
                    return std::find(taking.begin(), taking.end(), c) != taking.end() && c->activationId() == id;
                };
                if (same(f.a, f.low) && same(f.b, f.high)) say(f, "exit");
            } else if (i == last.size() || before(now[j], last[i])) {
                say(now[j++], "enter");
            } else {
                ++i;
                say(now[j++], "stay");
            }
        }
        last = now;
        return lines;
    };

    size_t pairsSeen = 0, exitsSeen = 0;
    for (int step = 0; step < 160; ++step) {
        for (GameObject* go : objects) {
            if (!go || go->IsDestroyed()) continue;
            const Vector3 p = go->transform().position();
            const Vector3 drift(next() * 0.3f - 0.15f, next() * 0.3f - 0.15f, next() * 0.3f - 0.15f);
            // NaN plus a drift stays NaN, so an object left there gets a fresh spot, which is how
            // it rejoins the crowd after its NaN steps.
            go->transform().SetPosition(std::isnan(p.x) ? spot() : p + drift);
        }
        // Picks use the first 40 objects, which are not among those destroyed at step 100, so no
        // null check is needed here or in the two toggles below.
        if (step % 10 == 3)
            for (int k = 0; k < 3; ++k) objects[static_cast<size_t>(next() * 40)]->transform().SetPosition(spot());
        if (step == 40 || step == 120)
            for (GameObject* go : objects)
                if (go && !go->IsDestroyed()) go->transform().SetPosition(spot());
        if (step % 7 == 2) {
            auto* c = objects[static_cast<size_t>(next() * 40)]->GetComponent<Collider>();
            c->SetEnabled(!c->enabled());
        }
        if (step % 13 == 5) {
            GameObject* go = objects[static_cast<size_t>(next() * 40)];
            go->SetActive(!go->activeSelf());
        }
        // Object 45, a solid sphere without a body, is outside the random picks and the destroyed
        // range, and this is the last write before the step, so the step does see NaN.
        if (step >= 60 && step < 66) {
            const float nan = std::numeric_limits<float>::quiet_NaN();
            objects[45]->transform().SetPosition({nan, 1, 1});
        }
        if (step == 80)
            for (int k = 0; k < 14; ++k) add(k + 1);
        if (step == 90 || step == 91) add(step);
        if (step == 100)
            for (size_t k = 50; k < 55; ++k) {
                Object::Destroy(objects[k]);
                // The slot is emptied, not erased, so the indices of the others hold; the loops
                // over objects skip null.
                objects[k] = nullptr;
            }
        heard.clear();
        world.Step();
        const Lines want = expected();
        ASSERT_EQ(heard, want) << "step " << step;
        // This counts lines, two for each pair, so the 2000 below stand for more than 1000 pair
        // messages, stays included.
        pairsSeen += want.size();
        for (const std::string& line : want) exitsSeen += line.find("exit") != std::string::npos ? 1 : 0;
    }
    // The crowd is dense enough to touch often and part often.
    EXPECT_GT(pairsSeen, 2000u);
    EXPECT_GT(exitsSeen, 100u);
}

// The sphere pair test decides most pairs from squared distances; at and around the reach, for small,
// large and infinite radii, it must answer as the rooted sums do.
TEST(Contacts, TheSpherePairTestAnswersAsTheRootedSumsAtTheEdge) {
    // Measures from a's centre to b's surface, 0 when inside it. If the squared distance overflows
    // to infinity while b's radius is infinite, the difference is NaN and std::max returns its
    // first argument, 0, so the pair counts as touching.
    auto rooted = [](const ColliderShape& a, const ColliderShape& b) {
        const Vector3 d = a.center - b.center;
        return std::max(0.0f, std::sqrt(d.sqrMagnitude()) - b.radius) <= a.radius + ColliderShape::kTouch;
    };
    const float inf = std::numeric_limits<float>::infinity();
    const float radii[] = {0.0f, 1e-6f, 0.25f, 0.6f, 1.0f, 3.5f, 1000.0f, 1e7f, inf};
    const Vector3 directions[] = {{1, 0, 0}, Vector3(0.6f, 0.8f, 0), Vector3(0.3f, -0.5f, 0.8f).normalized()};
    const Vector3 origin(3.3f, -7.1f, 0.5f);
    int differ = 0, inside = 0, outside = 0;
    for (float ra : radii)
        for (float rb : radii)
            for (const Vector3& dir : directions)
                for (int k = -40; k <= 40; ++k) {
                    // With an infinite radius the reach would be infinite, and infinity times the
                    // zero parts of a direction gives NaN centres, so a large finite distance is
                    // used.
                    const float reach = std::isinf(ra) || std::isinf(rb) ? 1e30f : ra + rb + ColliderShape::kTouch;
                    ColliderShape a, b;
                    a.radius = ra;
                    b.radius = rb;
                    // k moves the centres from 0.99998 to 1.00002 of the reach in steps of 5e-7.
                    // With both radii 1 that is about 4e-5 to either side of the reach.
                    a.center = origin + dir * (reach * (1.0f + static_cast<float>(k) * 5e-7f));
                    b.center = origin;
                    const bool want = rooted(a, b);
                    (want ? inside : outside)++;
                    if (ColliderShape::SpheresOverlap(a, b) != want) ++differ;
                    // Each order is compared with the rooted sum in the same order, because the
                    // two radii enter it differently and rounding may part the two.
                    if (ColliderShape::SpheresOverlap(b, a) != rooted(b, a)) ++differ;
                }
    EXPECT_EQ(differ, 0);
    // Both answers occur, so the edge is where the cases lie.
    EXPECT_GT(inside, 1000);
    EXPECT_GT(outside, 1000);
}

}  // namespace
