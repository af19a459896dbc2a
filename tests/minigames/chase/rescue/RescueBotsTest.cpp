// The rescue shooter's bots: the fight's hit chance and its shot and reload rhythm, the alert on the
// officer's first shot, patrol and idle waiting, the death and the 2 s hide, a bot spawned straight
// into combat, and the two ways a bot's last life used to leak into the next.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/Rig.h"
#include "engine/anim/RigBuilder.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/time/Time.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/BotCombat.h"
#include "minigames/chase/rescue/BotDeath.h"
#include "minigames/chase/rescue/BotPatrol.h"
#include "minigames/chase/rescue/BotProfile.h"
#include "minigames/chase/rescue/BotSight.h"
#include "minigames/chase/rescue/EquipmentController.h"
#include "minigames/chase/rescue/RescueBotBehaviour.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueBotTemplate.h"
#include "minigames/chase/rescue/RescueEnemyBot.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace {

using namespace Rescue;
using engine::Vector3;

// The largest Build in these tests makes three bots, so each of them can hold a pistol at once and
// the arsenal's queue still has one left.
constexpr int kPistols = 4;

class RescueBotsTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so the process state is reset
    // while `world` still exists.
    ~RescueBotsTest() override { engine::testing::ResetProcessState(); }

    engine::testing::World world;
    // This and the pointers below are borrowed from objects made in `world`. They stay null until
    // Build has run, so a test has to call Build before Spawn or any of the accessors.
    engine::GameObject* root = nullptr;
    ArsenalController* arsenal = nullptr;
    engine::Transform* officer = nullptr;
    RescueBotPool* pool = nullptr;
    // Indexed like `hits` and `deaths`, in the order the bots were put into the pool's entry. The
    // tests count on the pool handing them out in that order: the first Spawn is bots[0], the
    // second bots[1].
    std::vector<RescueBotTemplate::Bot> bots;
    // Per bot: the times its shots hit the officer.
    std::vector<std::vector<double>> hits;
    // Counts how often each bot raised OnDeath, so a second Death() on the same body would show as
    // 2.
    std::vector<int> deaths;

    // `count` pistol bots (pool entry 0) with magazines of `magazine`; the officer far off, unseen.
    void Build(int count, int32_t magazine = 12) {
        root = &world.CreateObject("Level");
        engine::GameObject& arsenalObject = root->CreateChild("Arsenal");
        // The arsenal object stays inactive until its parent transform and guns are in place.
        // Switching it on at the end lets the controller wake with everything it has to queue.
        arsenalObject.SetActive(false);
        arsenal = &arsenalObject.AddComponent<ArsenalController>();
        engine::GameObject& pistols = arsenalObject.CreateChild("Pistols");
        arsenal->pistolParent = &pistols.transform();
        for (int i = 0; i < kPistols; ++i) {
            auto& gun = pistols.CreateChild("Pistol").AddComponent<RescueWeaponHolder>();
            gun.weaponData.type = WeaponType::Pistol;
            // The arsenal's queue is looked up by this number: Profile asks for weapon 1, and the
            // tests read basicArsenal[1].
            gun.weaponData.weaponID = 1;
            gun.weaponData.maxAmmo = magazine;
            gun.gameObject().SetActive(false);
        }
        arsenalObject.SetActive(true);
        officer = &root->CreateChild("Officer").transform();
        // The bots stand at z 6 to 20 and face the officer's side, so a hundred units behind the
        // origin keeps him out of their sight until a test moves him.
        officer->SetPosition({0, 2.8f, -100});

        engine::GameObject& poolObject = root->CreateChild("BotPool");
        pool = &poolObject.AddComponent<RescueBotPool>();
        BotPoolData entry;
        // Both lists get their full size before the listeners are added, because each listener
        // writes straight to its own index `i`.
        hits.assign(static_cast<size_t>(count), {});
        deaths.assign(static_cast<size_t>(count), 0);
        for (int i = 0; i < count; ++i) {
            RescueFeedbackContent::SceneLinks links;
            links.arsenal = arsenal;
            RescueBotTemplate::Bot b = RescueBotTemplate::Build(poolObject, "Bot_" + std::to_string(i), 0, officer, links);
            // The listener drops the damage amount and keeps the game time. The length of hits[i]
            // is then the number of hits, and the differences between its entries give the firing
            // rhythm.
            b.combat->OnDamagePlayer.AddPersistentListener([this, i](int32_t) {
                hits[static_cast<size_t>(i)].push_back(engine::Time::timeAsDouble());
            });
            b.bot->OnDeath.AddPersistentListener([this, i] { ++deaths[static_cast<size_t>(i)]; });
            entry.bots.emplace_back(b.bot);
            bots.push_back(b);
        }
        pool->botPool.push_back(std::move(entry));
        // Called by hand after the entry is filled: the pool component was added to an active
        // object while its list was still empty.
        pool->Awake();
    }

    // A new profile on each call, so a test can change one bot's fields before Spawn without
    // touching another's. The firing position equals the starting position, which leaves a Combat
    // bot no distance to run unless the test moves one of them. The patrol leg runs from x -2 to 2
    // along z 10.
    static std::shared_ptr<BotProfileScriptable> Profile(BotState start = BotState::Patrol) {
        auto p = std::make_shared<BotProfileScriptable>();
        p->BotData.maxHealth = 40;
        p->BotData.attackDamage = 10;
        p->weaponData.type = WeaponType::Pistol;
        p->weaponData.weaponID = 1;
        p->startState = start;
        p->startingPosition = {0, 0, 10};
        p->startingRotation = {0, 180, 0};
        p->toRunPosition = {0, 0, 10};
        p->patrolPoint1 = {-2, 0, 10};
        p->patrolPoint2 = {2, 0, 10};
        return p;
    }

    // EXPECT is used because gtest's ASSERT macros return without a value and so do not compile in
    // a function that returns a reference.
    RescueEnemyBot& Spawn(const BotProfileRef& profile) {
        RescueEnemyBot* bot = pool->GetBotFromPool(profile);
        EXPECT_TRUE(bot);
        return *bot;
    }
    engine::Animator& AnimatorOf(size_t i) { return *bots[i].model->GetComponent<engine::Animator>(); }
    Vector3 Where(size_t i) { return bots[i].bot->transform().position(); }
    // The -1 keeps a bot without a gun apart from one whose magazine is empty, which reads 0.
    int AmmoOf(size_t i) { return bots[i].equipment->ActiveWeapon() ? bots[i].equipment->ActiveWeapon()->GetAmmo() : -1; }
};

TEST_F(RescueBotsTest, EachShotHitsWithTheBotsChanceDrawnFromTheSeededSource) {
    struct Case {
        float chance;
        int least;
        int most;
    };
    // 40 shots each; chance 0 hits only on a draw of exactly 0, which the seeded source does not give here.
    const std::vector<Case> cases = {{1.0f, 40, 40}, {0.0f, 0, 0}, {0.25f, 5, 15}};
    // A magazine of 100 lets a bot fire 40 shots, down to 60, with no reload in between. Ammo
    // falls on misses too, so it counts the shots while `hits` counts only those that landed. For
    // chance 0.25 the mean is 40 * 0.25 = 10, and the band of 5 to 15 lies evenly around it.
    Build(static_cast<int>(cases.size()), 100);
    for (const Case& c : cases) {
        auto profile = Profile(BotState::Combat);
        // The rate is the number of seconds between shots, not shots per second: 40 shots take
        // about 4 s.
        profile->BotData.fireRate = 0.1f;
        profile->BotData.succesfulFireChange = c.chance;
        Spawn(profile);
    }
    // No run (each stands at its firing position), the 0.4 s turn, then a shot every 0.1 s.
    ASSERT_TRUE(world.StepUntil([&] { return AmmoOf(0) <= 60 && AmmoOf(1) <= 60 && AmmoOf(2) <= 60; }, 2000));
    for (size_t i = 0; i < cases.size(); ++i) {
        const int hitCount = static_cast<int>(hits[i].size());
        EXPECT_GE(hitCount, cases[i].least) << cases[i].chance;
        EXPECT_LE(hitCount, cases[i].most) << cases[i].chance;
        EXPECT_EQ(bots[i].bot->indicator->activeSelf(), hitCount > 0) << "the marker shows from the first hit";
    }
}

TEST_F(RescueBotsTest, AMagazineOfThreeFiresAtZeroOneAndTwoReloadsCrouchedAtThreeAndFiresAgainAtFive) {
    Build(1, 3);
    auto profile = Profile(BotState::Combat);
    profile->BotData.fireRate = 1.0f;
    profile->BotData.reloadDuration = 2.0f;
    Spawn(profile);
    ASSERT_TRUE(world.StepUntil([&] { return !hits[0].empty(); }, 200));
    // Times are measured from the first hit, so the turn before it does not enter into them. The
    // test expects each shot to land, which lets hit times stand for shot times.
    const double t0 = hits[0][0];
    EXPECT_TRUE(AnimatorOf(0).GetBool("Aim"));
    EXPECT_EQ(bots[0].combat->CurrentPhase(), BotCombat::Phase::Firing);
    // The checks fall just beside the events. At 2.9 s the shots at 0, 1 and 2 have emptied the
    // magazine and the reload has not begun; at 3.1 s the bot crouches with 3 rounds; at 5.1 s the
    // 2 s reload is over and the shot at 5 has left 2.
    world.StepSeconds(2.9);
    EXPECT_EQ(AmmoOf(0), 0);
    EXPECT_FALSE(AnimatorOf(0).GetBool("Crouch"));
    world.StepSeconds(0.2);
    EXPECT_TRUE(AnimatorOf(0).GetBool("Crouch")) << "the reload starts at 3 s";
    EXPECT_EQ(AmmoOf(0), 3) << "the magazine is full from its start";
    world.StepSeconds(2.0);
    EXPECT_FALSE(AnimatorOf(0).GetBool("Crouch"));
    ASSERT_EQ(hits[0].size(), 4u);
    const std::vector<double> expected = {0.0, 1.0, 2.0, 5.0};
    for (size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(hits[0][i] - t0, expected[i], 0.05) << i;
    EXPECT_EQ(AmmoOf(0), 2);
}

TEST_F(RescueBotsTest, TheOfficersFirstShotSendsEveryBotIntoCombatAndAnIdleOneWaitsTillThen) {
    Build(3);
    auto walker = Profile();
    auto idle = Profile();
    // An idle waiter stays where it was placed and ignores its patrol points until the alert. Its
    // run is then from z 20 to z 12.
    idle->isIdleWaiting = true;
    idle->startingPosition = {5, 0, 20};
    idle->toRunPosition = {5, 0, 12};
    auto other = Profile();
    other->startingPosition = {-5, 0, 20};
    other->patrolPoint1 = {-7, 0, 20};
    other->patrolPoint2 = {-3, 0, 20};
    Spawn(walker);
    Spawn(idle);
    Spawn(other);
    world.StepSeconds(4.0);
    // The walkers are out on their legs; the idle one stands in "Idle" where it was put.
    EXPECT_TRUE(AnimatorOf(0).GetBool("isWalking"));
    EXPECT_GT(std::abs(Where(0).x), 0.5f);
    EXPECT_FALSE(AnimatorOf(1).GetBool("isWalking"));
    EXPECT_TRUE(AnimatorOf(1).GetCurrentAnimatorStateInfo(0).IsName("Idle"));
    EXPECT_EQ(Where(1), Vector3(5, 0, 20));
    for (const auto& b : bots) EXPECT_EQ(b.behaviour->currentState, BotState::Patrol);

    // The call goes to the pool, not to a bot, and has to reach all three: two that walk and one
    // that waits. The states are read before any step, so the change must happen within the call.
    pool->WeaponFired();
    for (const auto& b : bots) EXPECT_EQ(b.behaviour->currentState, BotState::Combat) << b.bot->gameObject().name;
    EXPECT_TRUE(AnimatorOf(1).GetBool("isRunning"));
    // 8 units at 4 a second, then the turn and the first shot.
    world.StepSeconds(2.2);
    EXPECT_LT(Vector3::Distance(Where(1), Vector3(5, 0, 12)), 0.01f);
    EXPECT_FALSE(AnimatorOf(1).GetBool("isRunning"));
    // This makes 2.7 s since the alert. The run ends at 2.0 s and the 0.4 s turn at 2.4 s, so the
    // first shot has been fired by now.
    world.StepSeconds(0.5);
    EXPECT_EQ(bots[1].combat->CurrentPhase(), BotCombat::Phase::Firing);
    EXPECT_FALSE(hits[1].empty());
    // The pistol's aim rig (weapon kind 1) is the one raised.
    EXPECT_EQ(bots[1].combat->rigs[0]->weight(), 1.0f);
    EXPECT_EQ(bots[1].combat->rigs[1]->weight(), 0.0f);
    EXPECT_TRUE(bots[1].combat->rigBuilder->enabled());
}

TEST_F(RescueBotsTest, ABotThatSeesTheOfficerGoesToCombatAndOneStartingInCombatRunsAtOnce) {
    Build(2);
    auto patroller = Profile();
    auto fighter = Profile(BotState::Combat);
    fighter->startingPosition = {3, 0, 10};
    // Four units at 4 a second take 1 s. Half a second in, the bot is near z 8, which is why z
    // must be below 9 there.
    fighter->toRunPosition = {3, 0, 6};
    Spawn(patroller);
    Spawn(fighter);
    world.Step();
    EXPECT_EQ(bots[0].behaviour->currentState, BotState::Patrol);
    EXPECT_EQ(bots[1].behaviour->currentState, BotState::Combat);
    EXPECT_TRUE(AnimatorOf(1).GetBool("isRunning"));
    world.StepSeconds(0.5);
    EXPECT_LT(Where(1).z, 9.0f) << "on its way to its firing position";

    // The officer out of sight and hidden: nothing; in sight: combat.
    officer->SetPosition({0, 2.8f, 0});
    // He is already placed in front of the patroller, which faces him from z 10, before he is
    // hidden. Between the two checks only his active flag changes, so that flag alone decides
    // whether he is seen.
    officer->gameObject().SetActive(false);
    world.StepSeconds(0.2);
    EXPECT_EQ(bots[0].behaviour->currentState, BotState::Patrol) << "a hidden officer is not seen";
    officer->gameObject().SetActive(true);
    world.StepSeconds(0.1);
    EXPECT_EQ(bots[0].behaviour->currentState, BotState::Combat);
}

TEST_F(RescueBotsTest, ADeadBotIsDownOnceGivesItsGunBackAndVanishesTwoSecondsLater) {
    Build(1);
    RescueEnemyBot& bot = Spawn(Profile(BotState::Combat));
    world.StepSeconds(1.0);
    RescueWeaponHolder* gun = bots[0].equipment->ActiveWeapon();
    ASSERT_TRUE(gun);
    // Counted while the bot still holds its pistol: 3 of the 4 are queued, and the death must
    // bring that to 4.
    const size_t queued = arsenal->basicArsenal[1].size();
    bot.Death();
    EXPECT_EQ(bots[0].behaviour->currentState, BotState::Death);
    EXPECT_EQ(arsenal->basicArsenal[1].size(), queued + 1) << "the gun is back in the arsenal";
    EXPECT_TRUE(pool->activeBots.empty()) << "back in its pool at once";
    // Within its 2 s: no second death, no hit reaction, no return to patrol or combat.
    world.StepSeconds(0.5);
    bot.Death();
    // Cleared first, so that a "Hit" seen below could only have come from the GetHit call on the
    // dead bot.
    AnimatorOf(0).ResetTrigger("Hit");
    bot.GetHit();
    bot.PlayerWeaponFired();
    EXPECT_EQ(deaths[0], 1);
    EXPECT_FALSE(AnimatorOf(0).GetBool("Hit"));
    EXPECT_EQ(bots[0].behaviour->currentState, BotState::Death);
    EXPECT_TRUE(bot.gameObject().activeSelf()) << "the body stays shown";
    // Together with the 0.5 s above this is 2.1 s after the death, just past the 2 s hide.
    world.StepSeconds(1.6);
    EXPECT_FALSE(bot.gameObject().activeSelf());
}

TEST_F(RescueBotsTest, ABotFallingDuringItsRunNeitherRunsOnNorFires) {
    Build(1);
    auto profile = Profile(BotState::Combat);
    profile->toRunPosition = {0, 0, 2};  // 2 s of running
    RescueEnemyBot& bot = Spawn(profile);
    world.StepSeconds(0.5);
    // The holder is kept from before the death, because afterwards the bot no longer has an active
    // weapon through which the gun could be checked.
    RescueWeaponHolder* gun = bots[0].equipment->ActiveWeapon();
    ASSERT_TRUE(gun);
    const float fellAt = Where(0).z;
    bot.Death();
    // Past the run's end and the turn: still where it fell, not aiming, nothing fired.
    world.StepSeconds(1.9);
    EXPECT_NEAR(Where(0).z, fellAt, 0.01f);
    EXPECT_FALSE(AnimatorOf(0).GetBool("Aim"));
    EXPECT_TRUE(hits[0].empty());
    EXPECT_EQ(gun->GetAmmo(), gun->weaponData.maxAmmo) << "the gun, back in the arsenal, was not fired";
    EXPECT_FALSE(gun->gameObject().activeSelf());
    EXPECT_FALSE(world.logs().Contains("has no gun"));
}

TEST_F(RescueBotsTest, ABotSpawnedAgainBeforeItsHideKeepsItsNewLife) {
    Build(1);
    RescueEnemyBot& bot = Spawn(Profile());
    bot.Death();
    world.StepSeconds(1.0);
    RescueEnemyBot& again = Spawn(Profile());
    // The pool holds a single bot and took it back at the moment of death, so the second spawn has
    // to reuse the very body whose hide is still pending.
    ASSERT_EQ(&again, &bot);
    // The old hide was due 2 s after the death. The check comes 3 s after it, when a hide left
    // running would already have switched the new life off.
    world.StepSeconds(2.0);
    EXPECT_TRUE(bot.gameObject().activeSelf()) << "the last life's hide was stopped";
    EXPECT_FALSE(bot.isDead);
    EXPECT_EQ(bots[0].behaviour->currentState, BotState::Patrol);
    // Put away alive: hidden at once; a dead one is left to its hide.
    pool->OnReset();
    EXPECT_FALSE(bot.gameObject().activeSelf());
}

TEST_F(RescueBotsTest, ABotPutAwayMidRunStartsItsNextLifeWithoutTheOldFight) {
    Build(1);
    auto fighter = Profile(BotState::Combat);
    fighter->toRunPosition = {0, 0, 2};  // 2 s of running
    Spawn(fighter);
    world.StepSeconds(0.5);
    // The level ends: the bot is put away alive, its run still going; the next level calls it to patrol.
    pool->OnReset();
    auto walker = Profile();
    walker->startingPosition = {6, 0, 20};
    walker->patrolPoint1 = {4, 0, 20};
    walker->patrolPoint2 = {8, 0, 20};
    Spawn(walker);
    // The old run had 1.5 s left and its turn takes 0.4 s, so a fight that lived on would have
    // aimed and fired within these 2.5 s. The new patrol leg lies wholly at z 20, so a change in z
    // could only come from the old run towards z 2.
    world.StepSeconds(2.5);
    EXPECT_EQ(bots[0].behaviour->currentState, BotState::Patrol);
    EXPECT_NEAR(Where(0).z, 20.0f, 0.01f) << "the old run does not carry it off";
    EXPECT_FALSE(AnimatorOf(0).GetBool("Aim"));
    EXPECT_TRUE(hits[0].empty());
}

TEST_F(RescueBotsTest, AStateKindRegisteredTwiceIsReportedAndTheFirstStays) {
    Build(1);
    Spawn(Profile());
    RescueBotBehaviour& machine = *bots[0].behaviour;
    engine::GameObject& extra = bots[0].bot->gameObject().CreateChild("Extra");
    // Inactive while the component is added, so that `botBehaviour` is set before the second state
    // wakes and registers itself with the machine.
    extra.SetActive(false);
    auto& second = extra.AddComponent<BotDeath>();
    second.botBehaviour = &machine;
    extra.SetActive(true);
    EXPECT_TRUE(world.logs().Contains("RescueBotBehaviour: state 2 is registered twice"));
    EXPECT_NE(machine.StateOf(BotState::Death), &second);
}

}  // namespace
