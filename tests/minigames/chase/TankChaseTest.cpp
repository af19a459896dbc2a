// The tank chase in the shipped main scene, entered as the chase choice enters it: the result
// operations it reaches (one per play), its aim, reload ring, rocket, damage and traffic.
#include <gtest/gtest.h>

#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/ui/UIText.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/chase/tank/TankAttack.h"
#include "minigames/chase/tank/TankCarPathFollower.h"
#include "minigames/chase/tank/TankDamageGetter.h"
#include "minigames/chase/tank/TankGameManager.h"
#include "minigames/chase/tank/TankRocket.h"
#include "minigames/chase/tank/TankScene.h"
#include "minigames/chase/tank/TankTraffic.h"

namespace tank_test {
namespace {

using namespace TankLevel;
using ZeltaSDK::DataModel;

// Loads the tank chase and reaches its parts through tank, which the accessors do not check, so
// Enter comes first in each test. Unlike the motorcycle chase it needs no starting tap.
class TankChaseTest : public result_panels_test::ResultPanelsTest {
protected:
    TankChaseTest() {
        engine::SceneRegistry::Register(TankScene::kSceneName, TankScene::Build);
        world.StepSeconds(1.0);
    }

    // Sets the level and the chase index before the transition starts the load, and picks catch
    // scene 1. The index of 2 is there to be cleared: a finished tank chase must leave it at -1.
    TankGameManager& Enter(int32_t currentLevel) {
        DataModel::CurrentLevel().SetValue(currentLevel);
        DataModel::ChaseLevelIndex().SetValue(2);
        LevelManager::instance()->SetCatchLevelData(1, false);
        transition->Show(Transition::LoadType::Catch, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        tank = engine::FindObjectOfType<TankGameManager>();
        if (!tank) throw std::runtime_error("the tank chase did not load");
        return *tank;
    }
    TankAttack& Gun() const { return *tank->attack; }
    // The first rocket in the gun's list; the tests fire this same object again and again, so its
    // flags carry over from one shot to the next.
    TankRocket& Rocket() const { return *Gun().rockets.front()->GetComponent<TankRocket>(); }
    TankDamageGetter& Health() const { return *tank->enemyDamage; }
    // Puts the car half a unit before the end of its path, not on it, so that its own movement
    // crosses the finish in the following steps and the loss comes about through the normal check.
    void DriveToTheFinish() const { tank->enemy->distanceTravelled = tank->pathEndValue - 0.5f; }
    // Counts the damage stages that are active at the moment, without regard to which ones they
    // are.
    int StagesShown() const {
        int shown = 0;
        for (const auto& stage : Health().particles) shown += stage->activeSelf() ? 1 : 0;
        return shown;
    }
    std::set<std::string> TankHeadlines() const {
        std::set<std::string> lines;
        for (int32_t id : game->failPanel->tankLocalID) lines.insert(Text(id));
        return lines;
    }
    void Tap() {
        engine::Input::PressPointer({540, 1000});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }
    // A solid collider with that tag, for contacts.
    engine::Collider& Body(const std::string& tag) {
        // Unlike the motorcycle fixture, no position is set, as the tests hand this collider
        // straight to the callbacks.
        engine::GameObject& go = world.CreateObject("Contact_" + tag);
        go.tag = tag;
        return go.AddComponent<engine::BoxCollider>();
    }

    TankGameManager* tank = nullptr;
};

// The level before the loss and the level expected after it. A loss at level 0 still moves on to
// 1; at level 5 the level stays.
struct FailRow {
    int32_t level, after;
};
class TankChaseFailTest : public TankChaseTest, public ::testing::WithParamInterface<FailRow> {};

// Brings the car to the finish, then checks that a fatal hit cannot turn the loss into a win while
// the report is pending, and that the chase index is cleared afterwards.
TEST_P(TankChaseFailTest, TheFleeingCarAtTheFinishLosesOnceWithTheTankHeadline) {
    const FailRow row = GetParam();
    TankGameManager& t = Enter(row.level);
    EXPECT_TRUE(t.IsThatState(TankState::None)) << "a tank chase plays from its reset on";
    DriveToTheFinish();
    ASSERT_TRUE(world.StepUntil([&] { return t.IsThatState(TankState::Fail); }, 30));
    // A last hit while the report waits wins nothing.
    Health().TakeDamage(200.0f);
    // The damage of 200 is more than the full health of 100, so the hit would win if the result
    // were still open. 0.15 s stays within the report's delay, and the wait below allows ten more
    // steps.
    world.StepSeconds(0.15);
    EXPECT_FALSE(Shown(kFail)) << "the report waits 0.2 s";
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kFail); }, 10));
    EXPECT_TRUE(TankHeadlines().count(game->failPanel->newTitle->text())) << game->failPanel->newTitle->text();
    EXPECT_EQ(DataModel::CurrentLevel().Value(), row.after);
    world.StepSeconds(2.0);
    EXPECT_FALSE(Shown(kSuccess));
    EXPECT_FALSE(engine::FindObjectOfType<TankGameManager>()) << "the chase is unloaded behind the panel";
    EXPECT_EQ(DataModel::ChaseLevelIndex().Value(), -1);
}

INSTANTIATE_TEST_SUITE_P(AtLevelZeroAndLater, TankChaseFailTest, ::testing::Values(FailRow{0, 1}, FailRow{5, 5}));

TEST_F(TankChaseTest, ThreeHitsWinOnceAndTheCarReachingTheFinishBehindTheAdIsIgnored) {
    // Set before the win, so that an ad stands between the report and the success panel. That gap
    // is where the late finish is tried.
    ads->interstitialReady = true;
    TankGameManager& t = Enter(7);
    // Health starts at 100 and each hit takes 34: 66, 32, -2. The last value is below zero and is
    // not clamped; crossing zero is what wins.
    const std::vector<float> healths{66, 32, -2};
    for (size_t hit = 0; hit < healths.size(); ++hit) {
        Health().TakeDamage(TankRocket::damage);
        EXPECT_FLOAT_EQ(Health().currentHp, healths[hit]);
        EXPECT_EQ(StagesShown(), static_cast<int>(hit) + 1);
    }
    EXPECT_TRUE(t.IsThatState(TankState::Win));
    Health().TakeDamage(TankRocket::damage);
    EXPECT_EQ(StagesShown(), 3) << "later hits show nothing new";
    world.StepSeconds(0.3);
    EXPECT_TRUE(t.IsThatState(TankState::Win));
    EXPECT_TRUE(Health().carAnimator->GetCurrentAnimatorStateInfo(0).IsName("CarCrash"));
    // 1 s after the report the chase is back in its playing state, still loaded under the ad that
    // comes before the panel.
    ASSERT_TRUE(world.StepUntil([&] { return ads->InterstitialOnScreen(); }, 120));
    // The state alone no longer shows that a result was reached, since it is back to None. The
    // late finish must therefore be refused by the record of the play's result, which the log line
    // confirms.
    ASSERT_TRUE(world.StepUntil([&] { return t.IsThatState(TankState::None); }, 120));
    DriveToTheFinish();
    world.StepSeconds(0.5);
    EXPECT_TRUE(world.logs().Contains("a fail after the play's result; ignored"));
    ads->CloseInterstitial();
    ASSERT_TRUE(world.StepUntil([&] { return Shown(kSuccess); }, 120));
    world.StepSeconds(1.0);
    EXPECT_FALSE(Shown(kFail));
    EXPECT_EQ(DataModel::CurrentLevel().Value(), 8);
    EXPECT_EQ(DataModel::ChaseLevelIndex().Value(), -1);
}

// Feeds pointer positions into the target formula without firing or stepping. Dragging right moves
// the target to negative x, while y follows the pointer upward.
TEST_F(TankChaseTest, TheDragMirrorsAcrossShiftsByTheRangeAndClamps) {
    TankAttack& gun = *Enter(3).attack;
    gun.inputStartPos = {500, 1000, 0};
    gun.objectStartPos = {0, -0.6f, TankAttack::kDragDepth};
    // For the pointer at x 700, x is -(200 / 100) - 0.08 = -2.08. At y 1100, y is -0.6 + 1 - 0.06
    // = 0.34. The last two cases overshoot both limits and are clamped; z keeps the fixed drag
    // depth.
    struct Case {
        engine::Vector3 pointer, target;
    };
    // Limits x -4..4, y -4..2, 100 pixels a unit: the ranges' widths 8 and 6 shift by 0.08 and 0.06.
    for (const Case c : {Case{{500, 1000, 0}, {-0.08f, -0.66f, -9}}, Case{{700, 1000, 0}, {-2.08f, -0.66f, -9}},
                         Case{{300, 1000, 0}, {1.92f, -0.66f, -9}}, Case{{500, 1100, 0}, {-0.08f, 0.34f, -9}},
                         Case{{2000, 0, 0}, {-4, -4, -9}}, Case{{-2000, 3000, 0}, {4, 2, -9}}}) {
        SCOPED_TRACE(c.pointer.x);
        const engine::Vector3 got = gun.DragTarget(c.pointer);
        EXPECT_NEAR(got.x, c.target.x, 1e-4f);
        EXPECT_NEAR(got.y, c.target.y, 1e-4f);
        EXPECT_FLOAT_EQ(got.z, c.target.z);
    }
}

// Times shots against the reload, then calls FillingBar directly with chosen fractions to check
// what the ring shows.
TEST_F(TankChaseTest, OnlyAReleaseAfterTheRingHasFilledFiresAndTheRingShowsTheReload) {
    TankAttack& gun = *Enter(3).attack;
    ASSERT_TRUE(world.StepUntil([&] { return gun.reloadTimer > TankAttack::kReloadSeconds; }, 120));
    // A release nobody pressed for fires nothing.
    gun.isInputDown = false;
    gun.OnMouseInputUp();
    EXPECT_FALSE(Rocket().isFired);
    Tap();
    // Either flag proves the shot: the rocket may already have exploded by the time the tap's
    // steps are over.
    EXPECT_TRUE(Rocket().isFired || Rocket().isDone);
    EXPECT_LT(gun.reloadTimer, 0.1f);
    world.StepSeconds(0.85);
    // Cleared so that the last check in this part cannot pass on the explosion of the first shot.
    Rocket().isDone = false;
    const float before = gun.reloadTimer;
    Tap();
    EXPECT_FALSE(Rocket().isFired) << "0.9 s after the shot";
    EXPECT_GT(gun.reloadTimer, before) << "the reload is not restarted";
    // Brings the time since the first shot to about 1.1 s. The refused tap must not have restarted
    // the reload, or this one would be refused too.
    world.StepSeconds(0.2);
    Tap();
    EXPECT_TRUE(Rocket().isFired || Rocket().isDone);

    // The ring: hidden when full, shown again only at 0.1 or less; red to green; the arc closing.
    engine::SpriteRenderer& ring = *gun.fillBar;
    // The order of the values matters: 0.5 comes while the ring is hidden and keeps it hidden, and
    // 0.25 comes after 0.1 has shown it and keeps it visible.
    gun.FillingBar(1.0f);
    EXPECT_FALSE(ring.gameObject().activeSelf());
    gun.FillingBar(0.5f);
    EXPECT_FALSE(ring.gameObject().activeSelf());
    gun.FillingBar(0.1f);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    gun.FillingBar(0.25f);
    EXPECT_TRUE(ring.gameObject().activeSelf());
    // Colour and arc are read back from the renderer's property block. At 0.25 red is 1 - 0.25 =
    // 0.75 and green 0.25, and the arc is 360 * 0.75 = 270 degrees.
    engine::MaterialPropertyBlock block;
    ring.GetPropertyBlock(block);
    EXPECT_EQ(block.GetColor("_Color"), (engine::Color{0.75f, 0.25f, 0, 1}));
    EXPECT_FLOAT_EQ(block.GetFloat("_Arc1"), 270.0f);
}

// Checks the ways a flight can end, one after another on a single rocket. Fire has to make the
// rocket usable again each time, with its lifetime at zero and its model shown.
TEST_F(TankChaseTest, ARocketExplodesAtItsFirstSolidContactBelowHalfAUnitOrAfterTwoSeconds) {
    Enter(3);
    TankRocket& rocket = Rocket();
    rocket.gameObject().SetActive(true);
    rocket.transform().SetPosition({0, 30, 500});
    // Fired upward from height 30, so it stays clear of the height limit and only the lifetime can
    // end the flight.
    rocket.Fire({0, 1, 0});
    ASSERT_TRUE(world.StepUntil([&] { return rocket.isDone; }, 300));
    EXPECT_GT(rocket.lifeTime, 2.0f);
    // The lifetime grows in fixed steps of 0.02 s, so it may pass 2 s by up to one step; the extra
    // 0.001 allows for rounding.
    EXPECT_LE(rocket.lifeTime, 2.0f + 0.021f);
    EXPECT_TRUE(rocket.explosion->activeSelf());
    EXPECT_FALSE(rocket.model->activeSelf());

    rocket.transform().SetPosition({0, 3, 500});
    rocket.Fire({0, -1, 0});
    EXPECT_TRUE(rocket.model->activeSelf());
    ASSERT_TRUE(world.StepUntil([&] { return rocket.isDone; }, 10));
    // From height 3 the first fixed step already carries the rocket below 0.5. The value also
    // shows that Fire cleared the two seconds of the flight before.
    EXPECT_NEAR(rocket.lifeTime, 0.02f, 1e-4f) << "the first step below 0.5";

    // health is the total expected after the case, not the loss. The order counts: EnemyCar takes
    // 34, and the other two explode the rocket but leave the health where the first case put it.
    struct Case {
        const char* tag;
        float health;
    };
    const float full = Health().currentHp;
    float expected = full;
    for (const Case c : {Case{"EnemyCar", full - 34}, Case{"Car", full - 34}, Case{"Untagged", full - 34}}) {
        SCOPED_TRACE(c.tag);
        // The damaging case uses the real fleeing car's collider; the others only need a solid
        // body with the right tag.
        engine::Collider& other = c.tag == std::string("EnemyCar") ? *tank->enemy->GetComponent<engine::Collider>() : Body(c.tag);
        rocket.transform().SetPosition({0, 30, 500});
        rocket.Fire({0, 0, 1});
        rocket.OnTriggerEnter(other);
        EXPECT_TRUE(rocket.isDone);
        expected = c.health;
        EXPECT_FLOAT_EQ(Health().currentHp, expected);
        rocket.OnTriggerEnter(*tank->enemy->GetComponent<engine::Collider>());
        EXPECT_FLOAT_EQ(Health().currentHp, expected) << "a done rocket meets nothing";
    }
    // A zone is no contact.
    engine::Collider& zone = Body("Untagged");
    zone.SetIsTrigger(true);
    rocket.Fire({0, 0, 1});
    rocket.OnTriggerEnter(zone);
    EXPECT_FALSE(rocket.isDone);
}

// Two separate checks: the waking of the police cars by the distance the fleeing car has covered,
// and a traffic car that keeps its first reaction when a second contact follows.
TEST_F(TankChaseTest, APursuerWakesOnceTheFleeingCarHasPassedTenUnitsAndATrafficCarReactsOnce) {
    TankGameManager& t = Enter(3);
    std::vector<TankCarPathFollower*> pursuers;
    for (auto* v : t.gameObject().GetComponentsInChildren<TankCarPathFollower>(true))
        if (v->isCop) pursuers.push_back(v);
    // Fatal, since the lines below index both entries.
    ASSERT_EQ(pursuers.size(), 2u);
    for (auto* p : pursuers) EXPECT_FALSE(p->canMove);
    ASSERT_TRUE(world.StepUntil([&] { return pursuers[0]->canMove; }, 200));
    EXPECT_GT(t.enemy->distanceTravelled, 10.0f);
    // The narrow band shows that the pursuers wake soon after the 10 units, not merely at some
    // later time.
    EXPECT_LT(t.enemy->distanceTravelled, 10.5f);
    EXPECT_TRUE(pursuers[1]->canMove);

    ConstantMove& traffic = *engine::FindObjectOfType<ConstantMove>();
    // Set by hand so that the car counts as moving; the contact then has a movement to stop.
    traffic.canMove = true;
    traffic.OnTriggerEnter(Body("Missile"));
    // Comes after the Missile contact and must change nothing, so the animation expected below is
    // the rocket's and not the tank's.
    traffic.OnTriggerEnter(Body("Player"));
    world.StepSeconds(0.3);
    EXPECT_TRUE(traffic.isHitted);
    EXPECT_FALSE(traffic.canMove);
    EXPECT_TRUE(traffic.animator->GetCurrentAnimatorStateInfo(0).IsName(traffic.isLeft ? "RocketHitL" : "RocketHitR"));
    const engine::Vector3 stopped = traffic.transform().position();
    world.StepSeconds(0.5);
    EXPECT_EQ(traffic.transform().position(), stopped);
}

// Lets the chase run with no input until a result is requested, watching the police cars in each
// step and counting the rammed traffic at the end.
TEST_F(TankChaseTest, LeftAloneTheTankRamsTheTrafficItOvertakesWhileThePoliceCarsNeverTouchIt) {
    TankGameManager& t = Enter(3);
    std::vector<ConstantMove*> traffic = t.gameObject().GetComponentsInChildren<ConstantMove>(true);
    std::vector<engine::Collider*> police;
    for (auto* v : t.gameObject().GetComponentsInChildren<TankCarPathFollower>(true))
        if (v->isCop) police.push_back(v->GetComponent<engine::Collider>());
    ASSERT_FALSE(traffic.empty());
    ASSERT_EQ(police.size(), 2u);
    bool policeTouched = false;
    // The condition doubles as a probe: it is evaluated again and again as the world steps, so a
    // brief overlap of a police car with traffic is remembered even if it is over by the end. The
    // limit is 20 s at 60 steps a second.
    ASSERT_TRUE(world.StepUntil(
        [&] {
            for (auto* car : traffic)
                for (auto* cop : police)
                    if (cop->bounds().Intersects(car->GetComponent<engine::Collider>()->bounds())) policeTouched = true;
            return t.ResultRequested();
        },
        60 * 20));
    EXPECT_FALSE(policeTouched);
    int rammed = 0;
    for (auto* car : traffic) {
        // Only cars whose recorded hit came from the tank are counted; the stop and the animation
        // that follow are expected for that kind of hit.
        if (car->hitBy != ConstantMove::Hit::Tank) continue;
        ++rammed;
        EXPECT_FALSE(car->canMove);
        EXPECT_TRUE(car->animator->GetCurrentAnimatorStateInfo(0).IsName(car->isLeft ? "TankHitL" : "TankHitR"));
    }
    EXPECT_GE(rammed, 1) << "the tank overtakes the first wave before the car reaches the finish";
    EXPECT_NE(t.LevelStatusLine().find("hit by the tank"), std::string::npos) << t.LevelStatusLine();
}

}  // namespace
}  // namespace tank_test
