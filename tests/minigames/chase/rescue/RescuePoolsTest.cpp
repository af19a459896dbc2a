// The rescue pools: bullets and buckshot, armour pieces, bots (their order back, a kind run dry,
// dead bots), hit effects in turn (and a pool switched off), and the damage texts' shotgun stagger.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/ParticleSystem.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "engine/ui/UIText.h"
#include "minigames/chase/rescue/BotArmorHolder.h"
#include "minigames/chase/rescue/BulletPool.h"
#include "minigames/chase/rescue/BulletProjectile.h"
#include "minigames/chase/rescue/EquipmentPool.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"
#include "minigames/chase/rescue/VfxPool.h"
#include "minigames/chase/rescue/WorldDamageText.h"
#include "minigames/chase/rescue/WorldTextPool.h"
#include "minigames/chase/rescue/RescueTestRig.h"

namespace rescue_test {
namespace {

// Exercises each rescue pool directly, with no shipped scene. GoogleTest builds a new fixture for
// each test, so no pool, gun or log line carries over. Bullets and Gun make the two halves of a
// shot, and Fired reads back what is in flight. Pools on inactive objects fill when their object
// is switched on, so their settings have to be in place before that. The bot tests build a
// RescueRig in the same world instead.
class RescuePoolsTest : public ::testing::Test {
protected:
    // A destructor's body runs before the members are destroyed, so process-wide state is reset
    // while the world still exists.
    ~RescuePoolsTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;

    // The pool's object stays inactive while it is filled in, as a scene's objects are built.
    BulletPool& Bullets(int32_t size) {
        engine::GameObject& go = world.CreateObject("BulletPool");
        go.SetActive(false);
        auto& pool = go.AddComponent<BulletPool>();
        pool.poolSize = size;
        // The pool calls this both to fill its queue and to grow it. The bullet has to be a child
        // of the given parent, because Fired searches only below the pool.
        pool.bulletPrefab = [](engine::Transform& parent) -> BulletProjectile& {
            return parent.gameObject().CreateChild("Bullet").AddComponent<BulletProjectile>();
        };
        // Switching on fills the queue: the buckshot test finds its three bullets without stepping
        // a frame.
        go.SetActive(true);
        return pool;
    }
    // The gun is turned off the world axes, so a bullet that ignored the pivot's rotation would
    // fail the direction checks. The damage of 22 is what the pellets are later compared with.
    RescueWeaponHolder& Gun(bool buckshot) {
        engine::GameObject& go = world.CreateObject("Gun");
        go.transform().SetPositionAndRotation({1, 2, 3}, engine::Quaternion::Euler(10, 30, 0));
        auto& gun = go.AddComponent<RescueWeaponHolder>();
        gun.weaponData.isBuckShot = buckshot;
        gun.weaponData.damage = 22;
        gun.bulletPivot = &go.CreateChild("Pivot").transform();
        // A wall ahead keeps the shots in flight (a miss comes back at once).
        engine::GameObject& wall = world.CreateObject("Wall");
        // The wall shares the gun's rotation and so stands square to the shot. At 20 units a
        // pellet strays at most 20 / 30, about 0.67, on each axis, far inside the 20 units from
        // the wall's centre to its edge.
        wall.transform().SetPositionAndRotation(go.transform().position() + go.transform().forward() * 20.0f,
                                                go.transform().rotation());
        wall.AddComponent<engine::BoxCollider>().SetSize({40, 40, 1});
        return gun;
    }
    // Inactive children are searched too, and isFlying alone decides. The result follows the
    // children's order, not a record of the shots; the buckshot test relies on the straight pellet
    // coming first.
    static std::vector<BulletProjectile*> Fired(const BulletPool& pool) {
        std::vector<BulletProjectile*> fired;
        for (auto* bullet : pool.GetComponentsInChildren<BulletProjectile>(true))
            if (bullet->isFlying) fired.push_back(bullet);
        return fired;
    }
};

// Five pellets from a queue of three drain it and need two more bullets, so five exist under the
// pool and none is left queued.
TEST_F(RescuePoolsTest, ABuckshotWithThreeQueuedCreatesTwoAndFiresFivePelletsOneInEachQuarter) {
    BulletPool& pool = Bullets(3);
    ASSERT_EQ(pool.bulletPool.size(), 3u);
    const RescueWeaponHolder& gun = Gun(true);
    const engine::Transform& pivot = *gun.bulletPivot;
    pool.GetBulletFromPool(gun);
    EXPECT_EQ(pool.GetComponentsInChildren<BulletProjectile>(true).size(), 5u) << "two created";
    EXPECT_TRUE(pool.bulletPool.empty());
    const auto pellets = Fired(pool);
    ASSERT_EQ(pellets.size(), 5u);
    // Both vectors have length one, so a dot product of 1 means the same direction.
    EXPECT_NEAR(engine::Vector3::Dot(pellets[0]->transform().forward(), pivot.forward()), 1.0f, 1e-5f) << "straight";
    // The offset of each outer pellet, recovered from its direction: (sign of right, sign of up).
    const int signs[4][2] = {{1, -1}, {1, 1}, {-1, -1}, {-1, 1}};
    // Starts at 1 because pellet 0 is the straight one; the sign table has rows for the outer four
    // only, hence i - 1.
    for (int i = 1; i < 5; ++i) {
        const engine::Vector3 dir = pellets[i]->transform().forward();
        // Undoes the normalising. Dividing by the forward part makes that part 1, and subtracting
        // forward leaves only the sideways offset: a pellet sent along forward + 0.02 * right
        // gives back 0.02 * right.
        const engine::Vector3 offset = dir / engine::Vector3::Dot(dir, pivot.forward()) - pivot.forward();
        const float right = engine::Vector3::Dot(offset, pivot.right());
        const float up = engine::Vector3::Dot(offset, pivot.up());
        // An offset of exactly zero would count as -1 here, but the size check below rules zero
        // out.
        EXPECT_EQ(right > 0 ? 1 : -1, signs[i - 1][0]) << "pellet " << i;
        EXPECT_EQ(up > 0 ? 1 : -1, signs[i - 1][1]) << "pellet " << i;
        // Each axis is checked by itself: its size lies between 1/99, about 0.0101, and 1/30,
        // about 0.0333, with 1e-4 allowed for rounding.
        for (float part : {std::fabs(right), std::fabs(up)}) {
            EXPECT_GE(part, 1.0f / 99.0f - 1e-4f) << "pellet " << i;
            EXPECT_LE(part, 1.0f / 30.0f + 1e-4f) << "pellet " << i;
        }
        EXPECT_EQ(pellets[i]->damage, 22) << "every pellet carries the full damage";
    }
}

// With one bullet queued, the first shot empties the queue and the second has to create its own.
TEST_F(RescuePoolsTest, ABulletLeavesThePivotAlongItsForwardAndComesBackThroughTheEvent) {
    BulletPool& pool = Bullets(1);
    const RescueWeaponHolder& gun = Gun(false);
    pool.GetBulletFromPool(gun);
    pool.GetBulletFromPool(gun);
    const auto fired = Fired(pool);
    ASSERT_EQ(fired.size(), 2u) << "an empty queue gets a new bullet first";
    // No frame has run since the shots, so both bullets are still at the pivot.
    for (BulletProjectile* bullet : fired) {
        EXPECT_NEAR((bullet->transform().position() - gun.bulletPivot->position()).magnitude(), 0.0f, 1e-4f);
        EXPECT_NEAR(engine::Vector3::Dot(bullet->transform().forward(), gun.bulletPivot->forward()), 1.0f, 1e-5f);
    }
    fired[0]->ReturnToPool();
    EXPECT_FALSE(fired[0]->gameObject().activeSelf());
    // Both shots had left the queue empty, so the single entry can only be the bullet just
    // returned.
    ASSERT_EQ(pool.bulletPool.size(), 1u);
    EXPECT_EQ(pool.bulletPool.front().Get(), fired[0]);
}

TEST_F(RescuePoolsTest, ArmourPiecesAreFittedGrownWhenEmptyAndResetWhenBack) {
    engine::GameObject& go = world.CreateObject("EquipmentPool");
    go.SetActive(false);
    auto& pool = go.AddComponent<EquipmentPool>();
    // The helmet and chest pools get the same set-up and differ only in the armour type stamped on
    // their pieces.
    for (auto [data, type] : {std::pair{&pool.helmetEquiptmentPool, ArmorType::helmet},
                              std::pair{&pool.chestEquiptmentPool, ArmorType::chestArmor}}) {
        // With a single piece each, the second helmet request already meets an empty pool.
        data->poolSize = 1;
        // The type is captured by value because the pool calls this after the loop's variables are
        // gone.
        data->armorPrefab = [type](engine::Transform& parent) -> BotArmorHolder& {
            auto& piece = parent.gameObject().CreateChild("Piece").AddComponent<BotArmorHolder>();
            piece.armorData.armorType = type;
            return piece;
        };
    }
    go.SetActive(true);
    engine::Transform& slot = world.CreateObject("HeadSlot").transform();
    // Position, Euler angles and scale, relative to the slot; the 0.2 height and 1.1 scale are
    // read back below.
    const TransformData pose{{0, 0.2f, 0}, {0, 90, 0}, {1.1f, 1.1f, 1.1f}};
    BotArmorHolder* first = pool.GetArmorFromPool(slot, ArmorType::helmet, pose);
    BotArmorHolder* second = pool.GetArmorFromPool(slot, ArmorType::helmet, pose);
    ASSERT_TRUE(first && second);
    EXPECT_NE(first, second) << "grown when empty";
    EXPECT_TRUE(first->IsActive());
    EXPECT_EQ(first->transform().parent(), &slot);
    EXPECT_NEAR(first->transform().localPosition().y, 0.2f, 1e-5f);
    EXPECT_NEAR(first->transform().localScale().x, 1.1f, 1e-5f);
    // A type without a pool gives null and an error naming the type's number, rather than a piece
    // of another type.
    EXPECT_EQ(pool.GetArmorFromPool(slot, ArmorType::none, pose), nullptr);
    EXPECT_TRUE(world.logs().Contains("EquipmentPool: no pool for armour kind 0."));
    first->ReturnToPool();
    EXPECT_FALSE(first->IsActive());
    EXPECT_FALSE(first->gameObject().activeSelf());
    // Two helmets were out and one came back, so the queue holds one although the pool now owns
    // two.
    ASSERT_EQ(pool.helmetEquiptmentPool.armorPool.size(), 1u);
    EXPECT_TRUE(pool.chestEquiptmentPool.armorPool.size() == 1u) << "the chest pool is untouched";
}

TEST_F(RescuePoolsTest, TheResetReturnsTheLastBotFirstAndLeavesNoneOut) {
    // One kind with three bots, which matches the default kind 0 that Bot(1) asks for.
    RescueRig r(world, {{{0, 0, 0}}, {{0, 0, 10}}}, {3});
    std::vector<RescueEnemyBot*> taken;
    for (int i = 0; i < 3; ++i) taken.push_back(r.pool->GetBotFromPool(Bot(1)));
    r.pool->OnReset();
    EXPECT_TRUE(r.pool->activeBots.empty());
    ASSERT_EQ(r.pool->botPool[0].botPool.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        // The reset takes active bots from the end: bots taken as 0, 1, 2 are queued as 2, 1, 0,
        // so position 0 holds taken[2].
        EXPECT_EQ(r.pool->botPool[0].botPool[i].Get(), taken[2 - i]) << "queued back in position " << i;
        EXPECT_FALSE(taken[i]->gameObject().activeSelf());
        // A bot in the queue counts as dead, which keeps it out of the rig's Up list.
        EXPECT_TRUE(taken[i]->isDead);
    }
}

TEST_F(RescuePoolsTest, ADeadBotIsBackInItsQueueAtOnceWithItsBodyStillShown) {
    RescueRig r(world, {{{0, 0, 0}}, {{0, 0, 10}}}, {1});
    RescueEnemyBot* bot = r.pool->GetBotFromPool(Bot(1));
    ASSERT_TRUE(bot);
    // Death does two things at different times: the bot is queued at once, while its object is
    // hidden only after kCloseDelay.
    bot->Death();
    EXPECT_TRUE(r.pool->activeBots.empty());
    EXPECT_EQ(r.pool->botPool[0].botPool.size(), 1u);
    EXPECT_TRUE(bot->gameObject().activeSelf()) << "the pool does not hide a dead bot";
    // The extra 0.1 s carries the clock past the delay.
    world.StepSeconds(RescueEnemyBot::kCloseDelay + 0.1);
    EXPECT_FALSE(bot->gameObject().activeSelf()) << "its close delay does";
}

TEST_F(RescuePoolsTest, ARequestForAKindRunDryWaitsForTheNextBotOfThatKindToComeBack) {
    RescueRig r(world, {{{0, 0, 0}}, {{0, 0, 10}}}, {1, 1});
    RescueEnemyBot* first = r.pool->GetBotFromPool(Bot(1, false, 0));
    ASSERT_TRUE(first);
    // A copy with its own starting position, since Bot(1) would give (1, 0, 30) to both requests
    // and the check below could not tell them apart.
    auto waitingProfile = std::make_shared<BotProfileScriptable>(*Bot(1, false, 0));
    waitingProfile->startingPosition = {7, 0, 7};
    const BotProfileRef waiting = waitingProfile;
    // Null here means "not yet": unlike the unknown kind further down, this request is kept and
    // counted as waiting.
    EXPECT_EQ(r.pool->GetBotFromPool(waiting), nullptr);
    EXPECT_TRUE(world.logs().Contains("RescueBotPool: every bot of kind 0 is out; the bot comes when one is back."));
    EXPECT_EQ(r.pool->WaitingRequests(), 1u);
    // A bot of the other kind coming back does not serve it.
    RescueEnemyBot* other = r.pool->GetBotFromPool(Bot(1, false, 1));
    other->Death();
    EXPECT_EQ(r.pool->WaitingRequests(), 1u);
    // The kind's bot falls: the waiting request takes it at once, and its close delay no longer applies.
    first->Death();
    EXPECT_EQ(r.pool->WaitingRequests(), 0u);
    ASSERT_EQ(r.Up().size(), 1u);
    EXPECT_EQ(r.Up()[0], first);
    EXPECT_EQ(first->GetProfile()->startingPosition, engine::Vector3(7, 0, 7)) << "it took the waiting profile";
    // The delay began with the death. If it still ran after the reuse, it would hide a living bot.
    world.StepSeconds(RescueEnemyBot::kCloseDelay + 0.1);
    EXPECT_TRUE(first->gameObject().activeSelf());
    // An unknown kind is refused with an error; a reset forgets what still waits.
    EXPECT_EQ(r.pool->GetBotFromPool(Bot(1, false, 5)), nullptr);
    EXPECT_TRUE(world.logs().Contains("RescueBotPool: no bot kind 5; the bot is not spawned."));
    // The kind's only bot is out again, so this request waits. The reset has to drop it, or the
    // bot it brings back could be sent straight out again.
    EXPECT_EQ(r.pool->GetBotFromPool(Bot(1, false, 0)), nullptr);
    r.pool->OnReset();
    EXPECT_EQ(r.pool->WaitingRequests(), 0u);
    EXPECT_TRUE(r.pool->activeBots.empty());
}

TEST_F(RescuePoolsTest, EffectsAreReusedInTurnAndAPoolSwitchedOffShowsNothing) {
    // This object is active from the start, so the pools are set up before the first step, which
    // is what fills them.
    engine::GameObject& go = world.CreateObject("VfxPool");
    auto& vfx = go.AddComponent<VfxPool>();
    for (ParticlePoolData* p : {&vfx.bloodPool, &vfx.woodPool, &vfx.stonePool, &vfx.metalPool, &vfx.sandPool})
        p->particlePrefab = [](engine::Transform& parent) -> engine::ParticleSystem& {
            return parent.gameObject().CreateChild("Effect").AddComponent<engine::ParticleSystem>();
        };
    // Has to be set before the step, as the list is made there.
    vfx.sandPool.isActive = false;
    world.Step();
    ASSERT_EQ(vfx.woodPool.particlePool.size(), 10u);
    EXPECT_TRUE(vfx.sandPool.particlePool.empty());
    // Hit n lands at x = n. With ten effects, hits 0 to 9 use each one once and hit 10 wraps round
    // to effect 0.
    for (int hit = 0; hit < 11; ++hit) vfx.PlayParticle({static_cast<float>(hit), 0, 0}, {0, 0, -1}, BulletMuzzleType::wood);
    // The eleventh hit moved the first effect; the second stays at the second hit.
    EXPECT_NEAR(vfx.woodPool.particlePool[0]->transform().position().x, 10.0f, 1e-5f);
    EXPECT_NEAR(vfx.woodPool.particlePool[1]->transform().position().x, 1.0f, 1e-5f);
    EXPECT_TRUE(vfx.woodPool.particlePool[0]->isPlaying());
    EXPECT_EQ(vfx.metalPool.currentParticle, 0) << "other kinds untouched";
    // Switched off: no list to turn through, no effect and no fault.
    vfx.PlayParticle({0, 0, 0}, {0, 0, 1}, BulletMuzzleType::sand);
    EXPECT_EQ(vfx.sandPool.currentParticle, 0);
}

TEST_F(RescuePoolsTest, ShotgunTextsAreStaggeredInEightStepsAndReadTheirRecordWhenTheyShow) {
    engine::GameObject& go = world.CreateObject("TextPool");
    go.SetActive(false);
    auto& pool = go.AddComponent<WorldTextPool>();
    pool.poolSize = 2;
    pool.prefab = [](engine::Transform& parent) -> WorldDamageText& {
        engine::GameObject& text = parent.gameObject().CreateChild("Text");
        text.AddComponent<engine::UIText>();
        return text.AddComponent<WorldDamageText>();
    };
    // The delay of the first text. Each shotgun text uses the current value and then moves it on
    // by 0.05 s.
    pool.appearDuration = 0.2f;
    pool.SetSelectedWeaponType(WeaponType::Shotgun);
    int headShots = 0;
    pool.ShowHeadShotKill.AddListener([&] { ++headShots; });
    go.SetActive(true);
    world.Step();
    ASSERT_EQ(pool.textPool.size(), 2u);

    // The value seen before each request. After 0.35 the next step would be 0.4, and it goes back
    // to 0 instead, so the cycle has eight values, 0 to 0.35; thirteen texts run through more than
    // one cycle.
    const std::vector<float> delays = {0.2f, 0.25f, 0.3f, 0.35f, 0.0f, 0.05f, 0.1f, 0.15f, 0.2f, 0.25f, 0.3f, 0.35f, 0.0f};
    for (size_t i = 0; i < delays.size(); ++i) {
        EXPECT_NEAR(pool.appearDuration, delays[i], 1e-5f) << "text " << i;
        pool.GetTextFromPool(std::make_shared<WorldTextData>());
    }

    // A staggered text shows the record as it is when its turn comes.
    world.StepSeconds(1.0);
    pool.appearDuration = 0.3f;
    auto record = std::make_shared<WorldTextData>();
    record->Damage = 10;
    pool.GetTextFromPool(record);
    // Changed after the request but before the text is due. The record is shared, so a text that
    // copied it at the request would show 10.
    record->Damage = 25;
    record->isHeadShot = record->isKilledEntity = true;
    // 0.2 s is short of the 0.3 s delay; the next step brings the total to 0.4 s and past it.
    world.StepSeconds(0.2);
    EXPECT_EQ(headShots, 0) << "not shown yet";
    world.StepSeconds(0.2);
    EXPECT_EQ(headShots, 1);
    bool shown25 = false;
    for (auto* text : go.GetComponentsInChildren<WorldDamageText>(true))
        shown25 |= text->gameObject().activeSelf() && text->damageText->text() == "25";
    EXPECT_TRUE(shown25);
    // Its spread moved the record by a whole number of screen units in -50..49.
    EXPECT_GE(record->startPos.x, -50.0f);
    EXPECT_LE(record->startPos.x, 49.0f);
    // A value equal to its own rounding has no fraction.
    EXPECT_FLOAT_EQ(record->startPos.x, std::round(record->startPos.x));

    // Other weapons show at once.
    pool.SetSelectedWeaponType(WeaponType::Pistol);
    const float before = pool.appearDuration;
    pool.GetTextFromPool(record);
    // The count rises without a frame being stepped, so the text did not go through the delay.
    EXPECT_EQ(headShots, 2);
    EXPECT_FLOAT_EQ(pool.appearDuration, before);
}

}  // namespace
}  // namespace rescue_test
