#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collision.h"
#include "engine/physics/ICollisionHandler.h"
#include "engine/physics/ITriggerHandler.h"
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
    EXPECT_EQ(seen.seen.relativeVelocity, Vector3(0, 0, -1));
    ASSERT_EQ(seen.seen.contactCount(), 1);
    EXPECT_NEAR(seen.seen.GetContact(0).point.z, 0.485f, 1e-4f);
}

}  // namespace
