// The shipped rescue scene's bots: every bot template carries a pistol or rifle rig for the gun it is
// given, one state component per kind and a head among its hit zones; the armour pieces absorb
// something; and each shipped level is won when the officer shoots every bot and lost when he
// shoots none.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/anim/Rig.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/testing/ProcessState.h"
#include "engine/testing/World.h"
#include "minigames/chase/rescue/ArmHandler.h"
#include "minigames/chase/rescue/ArsenalController.h"
#include "minigames/chase/rescue/BotCombat.h"
#include "minigames/chase/rescue/BotDeath.h"
#include "minigames/chase/rescue/BotPatrol.h"
#include "minigames/chase/rescue/BotSight.h"
#include "minigames/chase/rescue/EquipmentPool.h"
#include "minigames/chase/rescue/HumanoidCollider.h"
#include "minigames/chase/rescue/PlayerVitality.h"
#include "minigames/chase/rescue/RescueBotPool.h"
#include "minigames/chase/rescue/RescueEnemyBot.h"
#include "minigames/chase/rescue/RescueLevelManager.h"
#include "minigames/chase/rescue/RescueScene.h"
#include "minigames/chase/rescue/RescueWeaponHolder.h"

namespace {

using namespace Rescue;

class RescueBotContentTest : public ::testing::Test {
protected:
    ~RescueBotContentTest() override { engine::testing::ResetProcessState(); }
    engine::testing::World world;
    RescueLevelManager* level = nullptr;

    void Load() {
        world.LoadScene(RescueScene::kSceneName, RescueScene::Build);
        level = engine::FindObjectOfType<RescueLevelManager>();
        ASSERT_TRUE(level);
    }

    // Plays the level from its start to its end (or 300 s): `shoot` is asked every frame of first
    // person whether the officer holds the touch.
    int8_t Play(const std::function<bool()>& shoot) {
        level->LevelStart();
        for (int frame = 0; frame < 300 * 60 && level->Ended() == 0; ++frame) {
            if (level->arms->activeWeapon && shoot()) level->arms->WeaponFire();
            world.Step();
        }
        return level->Ended();
    }
};

TEST_F(RescueBotContentTest, EveryBotHasARigForItsGunOneStateOfEachKindAndAHeadAndTheArmourAbsorbs) {
    Load();
    const RescueBotPool& pool = *level->botPool;
    ASSERT_FALSE(pool.botPool.empty());
    for (const BotPoolData& entry : pool.botPool) {
        for (const auto& ref : entry.bots) {
            ASSERT_TRUE(ref);
            engine::GameObject& bot = ref->gameObject();
            const auto combats = bot.GetComponentsInChildren<BotCombat>(true);
            EXPECT_EQ(combats.size(), 1u) << bot.name;
            EXPECT_EQ(bot.GetComponentsInChildren<BotPatrol>(true).size(), 1u) << bot.name;
            EXPECT_EQ(bot.GetComponentsInChildren<BotDeath>(true).size(), 1u) << bot.name;
            EXPECT_EQ(bot.GetComponentsInChildren<BotSight>(true).size(), 1u) << bot.name;
            ASSERT_FALSE(combats.empty());
            // Pistol (kind 1) and rifle (kind 2): the rig at kind - 1.
            ASSERT_GE(combats[0]->rigs.size(), 2u) << bot.name;
            for (size_t i = 0; i < 2; ++i) EXPECT_TRUE(combats[0]->rigs[i]) << bot.name << " rig " << i;
            EXPECT_TRUE(combats[0]->playerTransform) << bot.name;
            int heads = 0;
            for (const auto& zone : ref->colliders) heads += zone && zone->isHead ? 1 : 0;
            EXPECT_GE(ref->colliders.size(), 2u) << bot.name;
            EXPECT_EQ(heads, 1) << bot.name;
        }
    }
    // Every bot of the level carries a pistol or a rifle that the arsenal holds in that kind's queue.
    for (const LevelData& data : level->levels)
        for (const BotProfileRef& profile : data.botProfiles) {
            ASSERT_TRUE(profile);
            const WeaponType type = profile->weaponData.type;
            EXPECT_TRUE(type == WeaponType::Pistol || type == WeaponType::Rifle) << static_cast<int>(type);
            const auto& queue = level->arsenalController->basicArsenal[profile->weaponData.weaponID];
            ASSERT_FALSE(queue.empty()) << profile->weaponData.weaponID;
            EXPECT_EQ(queue.front()->GetWeaponType(), type);
        }
    const EquipmentPool* armour = engine::FindObjectOfType<EquipmentPool>();
    ASSERT_TRUE(armour);
    for (const ArmorPoolData* p : {&armour->helmetEquiptmentPool, &armour->chestEquiptmentPool}) {
        ASSERT_FALSE(p->armorPool.empty());
        EXPECT_GT(p->armorPool.front()->armorData.armorAmount, 0);
    }
}

TEST_F(RescueBotContentTest, EachShippedLevelIsWonWhenTheOfficerShootsEveryBot) {
    Load();
    const std::vector<LevelData> shipped = level->levels;
    ASSERT_FALSE(shipped.empty());
    for (size_t i = 0; i < shipped.size(); ++i) {
        Load();
        level->currentLevel = shipped[i];
        // A perfect aim: each of the officer's shots lands on the first bot up.
        RescueLevelManager* lv = level;
        level->arms->OnWeaponFire.AddListener([lv](RescueWeaponHolder* gun) {
            for (const auto& ref : lv->botPool->activeBots)
                if (ref && !ref->isDead && gun) {
                    ref->colliders.front()->GetDamage(gun->GetDamage());
                    return;
                }
        });
        EXPECT_EQ(Play([] { return true; }), 1) << "level " << i;
        EXPECT_FALSE(level->vitality->isDead) << "level " << i;
        world.StepSeconds(0.9);
        EXPECT_TRUE(level->transitionGO->activeSelf()) << "level " << i;
    }
}

TEST_F(RescueBotContentTest, EachShippedLevelIsLostWhenTheOfficerShootsNoBot) {
    Load();
    const std::vector<LevelData> shipped = level->levels;
    for (size_t i = 0; i < shipped.size(); ++i) {
        Load();
        level->currentLevel = shipped[i];
        EXPECT_EQ(Play([] { return false; }), -1) << "level " << i;
        EXPECT_TRUE(level->vitality->isDead) << "level " << i;
    }
}

}  // namespace
