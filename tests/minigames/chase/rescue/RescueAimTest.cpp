// A bullet's flight and its single hit, the aim's drag and limits, the view's drop in cover and the
// touch that began on the HUD.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/chase/rescue/BulletProjectile.h"
#include "minigames/chase/rescue/IDamagable.h"
#include "minigames/chase/rescue/PlayerRotator.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace rescue_aim_test {
namespace {

using namespace Rescue;

// Counts what reaches it.
class Target : public engine::Behaviour, public IDamagable {
public:
    // Keeping the amounts in a list lets one comparison check both how many hits came and how much
    // damage each did.
    std::vector<int32_t> hits;
    void GetDamage(int32_t damage) override { hits.push_back(damage); }
    BulletMuzzleType GetMuzzleType() const override { return BulletMuzzleType::metal; }
};

// The world is shared by the bullet test and, through the derived fixture, by the aim tests. Each
// test gets a new one.
class RescueAimTest : public ::testing::Test {
protected:
    ~RescueAimTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
};

// Whether a shot hits is settled when the bullet opens, but the damage waits for the end of the
// flight. A miss has nothing to wait for and is returned within the opening call.
TEST_F(RescueAimTest, ABulletHitsItsTargetOnceAtTheFlightsEndAndComesBackOnceAMissAtOnce) {
    engine::GameObject& wall = world.CreateObject("Wall");
    wall.transform().SetPosition({0, 0, 10});
    wall.AddComponent<engine::BoxCollider>().SetSize({2, 2, 1});
    Target& target = wall.AddComponent<Target>();
    auto& gunObject = world.CreateObject("Gun");
    auto& gun = gunObject.AddComponent<RescueWeaponHolder>();
    // The bullet is given no damage of its own, so a hit of 17 shows that the amount comes from
    // the gun it was opened with.
    gun.weaponData.damage = 17;

    // The returns at once are counted before any time is stepped: 0 for a bullet still on its way,
    // 1 for a miss.
    struct Row {
        const char* what;
        engine::Vector3 forward;
        size_t returnsAtOnce;
        std::vector<int32_t> hitsAfter;
    };
    const std::vector<Row> rows = {{"at the wall", {0, 0, 1}, 0, {17}}, {"past it", {0, 0, -1}, 1, {}}};
    for (const Row& row : rows) {
        // Both rows share the one target, so the first row's hit has to be cleared before the
        // second expects none.
        target.hits.clear();
        engine::GameObject& go = world.CreateObject("Bullet");
        auto& bullet = go.AddComponent<BulletProjectile>();
        // The flight time is 1 / speed whatever the distance. Read as units per second, 4 would
        // take about 2.5 s to the wall 10 units away, and the hit expected within 0.4 s would not
        // come.
        bullet.speed = 4.0f;  // a flight of 0.25 s
        std::vector<BulletMuzzleType> effects;
        int returns = 0;
        auto onCollision = std::make_shared<BulletProjectile::CollisionEvent>();
        onCollision->AddListener([&](engine::Vector3, engine::Vector3, BulletMuzzleType t) { effects.push_back(t); });
        auto onReturn = std::make_shared<BulletProjectile::ReturnEvent>();
        // This listener stands in for the pool: it counts the return and closes the bullet.
        onReturn->AddListener([&](BulletProjectile* b) {
            ++returns;
            b->Close();
        });
        // The events have to be in place before the bullet opens, because a miss raises its return
        // from inside that call.
        bullet.Init({}, onCollision, onReturn);
        // The shot goes along the object's forward, so the rotation has to be set before opening.
        go.transform().SetRotation(engine::Quaternion::LookRotation(row.forward));
        bullet.Open(gun);
        EXPECT_EQ(static_cast<size_t>(returns), row.returnsAtOnce) << row.what;
        EXPECT_TRUE(target.hits.empty()) << row.what << ": no damage before the flight ends";
        // At 0.2 s the flight of 0.25 s is still under way. The next 0.2 s takes it past its end.
        world.StepSeconds(0.2);
        EXPECT_TRUE(target.hits.empty()) << row.what;
        world.StepSeconds(0.2);
        EXPECT_EQ(target.hits, row.hitsAfter) << row.what;
        EXPECT_EQ(returns, 1) << row.what;
        EXPECT_EQ(effects.size(), row.hitsAfter.size()) << row.what;
        // Long enough for the safety timer to run out on a bullet that was already returned. A
        // second return would hand the same bullet back twice.
        world.StepSeconds(6.0);
        EXPECT_EQ(returns, 1) << row.what << ": the safety timer does not return it again";
    }
}

class RotatorTest : public RescueAimTest {
protected:
    PlayerRotator& Rotator() {
        engine::GameObject& go = world.CreateObject("Rig");
        // The object is off while the component is added and its fields are filled, and comes on
        // last, so whatever runs on activation finds them set.
        go.SetActive(false);
        auto& r = go.AddComponent<PlayerRotator>();
        r.rotatingObject = &go.CreateChild("Aim").transform();
        r.cameraTransforms = {engine::Ref<engine::Transform>(&go.CreateChild("View").transform()),
                              engine::Ref<engine::Transform>(&go.CreateChild("Drop").transform())};
        // The first pair limits the yaw to -30..30 and the second the pitch to -15..15. The last
        // two are the dividers: a drag of 100 units turns the aim by 100 / 10 = 10 degrees.
        r.inputs = {-30.0f, 30.0f, -15.0f, 15.0f, 10.0f, 10.0f};
        go.SetActive(true);
        return r;
    }
    // The press has to be stepped before the down handler and the move before the drag handler, so
    // that each reads the new pointer state. The pointer is left pressed, and the caller releases
    // it.
    void Drag(PlayerRotator& r, engine::Vector2 from, engine::Vector2 to) {
        engine::Input::PressPointer(from);
        world.Step(1);
        r.OnMouseInputDown();
        engine::Input::MovePointer(to);
        world.Step(1);
        r.OnMouseInputDrag();
    }
};

TEST_F(RotatorTest, ADragTurnsTheTargetByUnitsOverTheDividerWithinTheLimitsOnEveryDrag) {
    struct Row {
        const char* what;
        engine::Vector2 to;
        float yaw, pitch;
    };
    // Up on the screen is a negative pitch. In the fourth row the drag is 1000 right and 1000
    // down, 100 degrees each way, and the limits cut it to 30 and 15.
    const std::vector<Row> rows = {
        {"held still", {500, 500}, 0.0f, 0.0f},
        {"100 right", {600, 500}, 10.0f, 0.0f},
        {"100 up tilts up", {500, 600}, 0.0f, -10.0f},
        {"far right and down, at the limits", {1500, -500}, 30.0f, 15.0f},
        {"far left and up", {-1500, 1500}, -30.0f, -15.0f},
    };
    for (const Row& row : rows) {
        // A new rig for each row, so every drag starts from an aim of zero and not from the last
        // row's result.
        PlayerRotator& r = Rotator();
        Drag(r, {500, 500}, row.to);
        EXPECT_NEAR(r.objNextRot.y, row.yaw, 1e-4f) << row.what;
        EXPECT_NEAR(r.objNextRot.x, row.pitch, 1e-4f) << row.what;
        // Without the release and its step, the next row's press would not be the start of a new
        // touch.
        engine::Input::ReleasePointer();
        world.Step(1);
    }
    // A crossed pair: the lower limit wins.
    PlayerRotator& r = Rotator();
    r.inputs.xMin = 5.0f;
    r.inputs.xMax = -5.0f;
    // 400 / 10 = 40 is first cut to the upper limit of -5 and then raised to the lower limit of 5.
    // Applied the other way round, the limits would end at -5.
    Drag(r, {500, 500}, {900, 500});
    EXPECT_NEAR(r.objNextRot.y, 5.0f, 1e-4f);
    engine::Input::ReleasePointer();
}

TEST_F(RotatorTest, TheDropInCoverFollowsTheAimReadFrom0To360AndTheReCentreRacesADrag) {
    struct Row {
        const char* what;
        engine::Vector3 aim;
        float drop;
    };
    // A turn of -5 arrives as 355 because angles are read from 0 to 360, and it gets the same drop
    // as a turn of 20 to the right. Looking straight ahead barely drops the view at all.
    const std::vector<Row> rows = {{"turned 20 right", {0, 20, 0}, -0.3f},
                                   {"turned 5 left reads 355", {0, -5, 0}, -0.3f},
                                   {"tilted 5 down", {5, 0, 0}, -0.4615385f},
                                   {"straight and level", {0, 0, 0}, -0.06f}};
    for (const Row& row : rows) {
        PlayerRotator& r = Rotator();
        // The aim object itself is turned, before the call, since the drop is worked out from its
        // rotation when cover is taken.
        r.rotatingObject->SetLocalRotation(engine::Quaternion::Euler(row.aim));
        r.PlayerCover();
        world.StepSeconds(0.2);
        EXPECT_NEAR(r.cameraTransforms[1]->localPosition().y, row.drop, 1e-4f) << row.what;
        r.PlayerUnCover();
        world.StepSeconds(0.2);
        EXPECT_NEAR(r.cameraTransforms[1]->localPosition().y, 0.0f, 1e-4f) << row.what;
    }
    PlayerRotator& r = Rotator();
    r.objNextRot = {10, 20, 0};
    r.OnMovingPoint();
    world.StepSeconds(0.15);
    // Partway through, the yaw lies strictly between its start and zero: the aim glides back
    // rather than jumping. By 0.35 s it has arrived.
    EXPECT_GT(r.objNextRot.y, 0.0f);
    EXPECT_LT(r.objNextRot.y, 20.0f);
    world.StepSeconds(0.2);
    EXPECT_NEAR(r.objNextRot.y, 0.0f, 1e-4f);
}

}  // namespace
}  // namespace rescue_aim_test
