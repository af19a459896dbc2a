// The fence push's shipped content: the default level table and reward list against a copy made by
// hand, and the scene: the trail ring, a dressed walker for every pool place, an officer for every
// character the inventory sells, price lists, the HUD and the popup.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/testing/World.h"
#include "flow/scenes/InventoryContent.h"
#include "minigames/stadium/fence/FenceCharacterController.h"
#include "minigames/stadium/fence/FenceExtraTimePopup.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FencePushController.h"
#include "minigames/stadium/fence/FenceScene.h"
#include "minigames/stadium/fence/FenceUIManager.h"
#include "persistence/DataModel.h"

namespace {

using namespace FenceLevel;
using CharacterSelect::CharacterType;
using ZeltaSDK::DataModel;

TEST(FenceContent, TheDefaultLevelTableAndRewardListAreTheDesignedOnes) {
    // Each row holds the first five multiples of its first value, for example 125, 250, 375, 500,
    // 625. The last row is ten times the one before it, so it does not follow the gradual growth
    // of the earlier rows.
    const std::vector<std::vector<int32_t>> levels = {
        {50, 100, 150, 200, 250},          {100, 200, 300, 400, 500},          {125, 250, 375, 500, 625},
        {150, 300, 450, 600, 750},         {200, 400, 600, 800, 1000},         {250, 500, 750, 1000, 1250},
        {400, 800, 1200, 1600, 2000},      {500, 1000, 1500, 2000, 2500},      {600, 1200, 1800, 2400, 3000},
        {700, 1400, 2100, 2800, 3500},     {800, 1600, 2400, 3200, 4000},      {900, 1800, 2700, 3600, 4500},
        {1000, 2000, 3000, 4000, 5000},    {10000, 20000, 30000, 40000, 50000}};
    const auto& table = DataModel::FenceLevelDatas().Value();
    ASSERT_TRUE(table);
    // The row counts must agree before the loop, which indexes the shipped table by the rows of
    // the expected one.
    ASSERT_EQ(table->size(), levels.size());
    // Both the table and its rows are held through pointers; the two dereferences make this
    // compare the numbers and not the addresses.
    for (size_t r = 0; r < levels.size(); ++r) EXPECT_EQ(*(*table)[r], levels[r]) << "row " << r;

    // The enum is unscoped so that its values convert to the int in each pair. They must match the
    // numeric values of rewardType, which is cast to int for the comparison below.
    enum { D = 0, G = 1, B = 2 };
    // Shaped like the level table, with fourteen rows of five, each pair being a reward type and
    // its amount. Order within a row matters, since entries are compared by position.
    const std::vector<std::vector<std::pair<int, int>>> rewards = {
        {{D, 1}, {G, 20}, {B, 5}, {G, 25}, {D, 1}},       {{G, 30}, {D, 1}, {B, 8}, {G, 40}, {B, 10}},
        {{B, 10}, {G, 50}, {D, 2}, {B, 12}, {D, 2}},      {{D, 2}, {G, 60}, {B, 15}, {D, 3}, {G, 70}},
        {{G, 80}, {B, 15}, {D, 3}, {G, 90}, {D, 4}},      {{B, 18}, {D, 4}, {G, 100}, {B, 20}, {D, 5}},
        {{D, 5}, {G, 100}, {B, 20}, {G, 100}, {D, 5}},    {{B, 20}, {G, 100}, {D, 5}, {B, 20}, {G, 100}},
        {{G, 100}, {D, 5}, {B, 20}, {G, 100}, {D, 5}},    {{D, 5}, {B, 20}, {G, 100}, {D, 5}, {B, 20}},
        {{B, 20}, {G, 100}, {D, 5}, {B, 20}, {G, 100}},   {{G, 100}, {D, 5}, {B, 20}, {G, 100}, {D, 5}},
        {{D, 5}, {B, 20}, {G, 100}, {D, 5}, {B, 20}},     {{B, 20}, {G, 100}, {D, 5}, {B, 20}, {D, 5}}};
    const auto& list = DataModel::FenceRewardsList();
    ASSERT_EQ(list.size(), rewards.size());
    for (size_t r = 0; r < rewards.size(); ++r) {
        // The pointer and then the length are asserted first, because the inner loop reads five
        // entries without further checks.
        ASSERT_TRUE(list[r].fenceRewards) << r;
        ASSERT_EQ(list[r].fenceRewards->size(), 5u) << r;
        for (size_t i = 0; i < 5; ++i) {
            const FenceRewardData& got = (*list[r].fenceRewards)[i];
            EXPECT_EQ(static_cast<int>(got.rewardType), rewards[r][i].first) << "row " << r << " milestone " << i;
            EXPECT_EQ(got.amount, rewards[r][i].second) << "row " << r << " milestone " << i;
        }
    }
}

TEST(FenceContent, TheSceneHoldsTheTrailTheCrowdAnOfficerPerCharacterAndTheHud) {
    engine::testing::World world;
    world.LoadScene(FenceScene::kSceneName, FenceScene::Build);
    auto* game = engine::FindObjectOfType<FenceGameManager>(true);
    ASSERT_TRUE(game);
    // These are fatal because the references taken from them further down would otherwise be
    // formed from null.
    ASSERT_TRUE(game->pushController && game->uiManager && game->characterController && game->extraTimePopup &&
                game->headFollower && game->gameCamera);
    const FencePushController& push = *game->pushController;
    // Entries 1 to 21 need indices up to 21, hence at least 22 elements, counting entry 0.
    EXPECT_GE(push.fenceParts.size(), 22u) << "entries 1 to 21 are laid";
    for (const auto& part : push.fenceParts) EXPECT_TRUE(part);
    EXPECT_GE(push.charColors.size(), 2u);
    EXPECT_TRUE(push.fence && push.baseFences && push.fencePart && push.env && push.sweating);
    EXPECT_FALSE(push.particles.empty());
    EXPECT_GT(push.pushStats.baseStamina, 0.0f);
    EXPECT_GT(push.pushStats.baseFencePushRate, 0.0f);

    const FenceCharacterController& people = *game->characterController;
    ASSERT_GE(people.immiPeople.size(), 30u);
    // The two lists run in parallel: selector i dresses walker i, so a difference in length would
    // leave a walker without its dresser.
    ASSERT_EQ(people.selectors.size(), people.immiPeople.size());
    EXPECT_EQ(people.lvlMats.teamBody.size(), 9u);
    EXPECT_EQ(people.lvlMats.accessories.size(), 9u);
    EXPECT_EQ(people.lvlMats.bodyColor.size(), 3u);
    for (size_t i = 0; i < people.immiPeople.size(); ++i) {
        SCOPED_TRACE("walker " + std::to_string(i));
        ASSERT_TRUE(people.immiPeople[i] && people.selectors[i]);
        EXPECT_TRUE(people.immiPeople[i]->animator);
        const auto& dresser = *people.selectors[i];
        EXPECT_TRUE(dresser.bodyRef.head && dresser.bodyRef.lowerBody && dresser.bodyRef.upperBody);
        // The dresser's type decides which group of references has to be filled. A Fan needs a
        // forma where a Default walker needs a cap, and the groups of the other types are not
        // looked at.
        switch (dresser.type) {
        case CharacterType::Default: EXPECT_TRUE(dresser.defRef.jester && dresser.defRef.scarf && dresser.defRef.cap); break;
        case CharacterType::Fan: EXPECT_TRUE(dresser.fanRef.jester && dresser.fanRef.scarf && dresser.fanRef.forma); break;
        case CharacterType::Football:
            EXPECT_TRUE(dresser.footRef.forma && dresser.footRef.shoe && dresser.footRef.shorts && dresser.footRef.sock);
            break;
        }
        // Asked of each walker whatever its type, so every kind must have at least one hair
        // object.
        EXPECT_GT(dresser.GetHeadObjectsLenght(CharacterSelect::HeadObjectType::Hairs), 0);
    }
    // Each kind a roll can draw has walkers of that kind.
    for (int roll = 0; roll < 10; ++roll) {
        // The range is half open: from 10 to 20 it would cover walkers 10 to 19. The first
        // walker's type stands for the range and the others are compared with it, so walkers of
        // different kinds must not be mixed within a range.
        const auto range = people.RangeForRoll(roll);
        const CharacterType kind = people.selectors[static_cast<size_t>(range.first)]->type;
        for (int32_t i = range.first; i < range.last; ++i) EXPECT_EQ(people.selectors[static_cast<size_t>(i)]->type, kind) << i;
    }

    // An officer for every character of the inventory's character tab.
    const size_t characters = MainSceneNew::InventoryTables::Load().tabs.at(0).cells.size();
    // Four parallel lists indexed by character. Their length is taken from the inventory table, so
    // adding a character cell there fails here until the scene has an officer for it.
    ASSERT_EQ(people.characterGameobjects.size(), characters);
    ASSERT_EQ(people.fenceAniamtors.size(), characters);
    ASSERT_EQ(people.heads.size(), characters);
    ASSERT_EQ(people.characterBodies.size(), characters);
    for (size_t i = 0; i < characters; ++i) {
        SCOPED_TRACE("officer " + std::to_string(i));
        ASSERT_TRUE(people.characterGameobjects[i] && people.fenceAniamtors[i] && people.heads[i]);
        // Walks the enum values 0 to 9 and looks each state name up by hash on layer 0, so a state
        // renamed in only one place is reported by its name.
        for (int s = 0; s < 10; ++s) {
            const char* state = FenceCharacterController::StateName(static_cast<FenceAnimationStates>(s));
            EXPECT_TRUE(people.fenceAniamtors[i]->HasState(0, engine::Animator::StringToHash(state))) << state;
        }
        // Must hold before front() is called on the list, which is undefined for an empty vector.
        ASSERT_FALSE(people.characterBodies[i].characterBodies.empty());
        const auto* first = people.characterBodies[i].characterBodies.front().Get();
        ASSERT_TRUE(first && first->sharedMaterial()) << "the body colour the tint returns to";
    }
    ASSERT_TRUE(people.dravikHead);
    // Index 11 is the twelfth officer. The head must be a direct child of that very officer, so
    // reordering the characters breaks this link even when the counts still fit.
    EXPECT_EQ(&people.dravikHead->gameObject().transform().parent()->gameObject(), people.characterGameobjects.at(11).Get());

    const FenceUIManager& ui = *game->uiManager;
    ASSERT_EQ(ui.upgradeUI.buttons.size(), 2u);
    for (const auto& b : ui.upgradeUI.buttons) {
        EXPECT_FALSE(b.upgradeCost.empty()) << b.name;
        // A button has two versions, one for currency and one for ads, each with its own name,
        // cost and level labels. Both sets are required.
        EXPECT_TRUE(b.currencyVersion && b.adVersion && b.typeName && b.cost && b.level && b.typeNameAd && b.costAd && b.levelAd) << b.name;
    }
    // Five slots, as many as the rewards in each row of the reward list. Icons, amounts and meter
    // entries are parallel to the parents, so all four lists must grow together.
    EXPECT_EQ(ui.rewardParents.size(), 5u);
    EXPECT_EQ(ui.rewardIcons.size(), ui.rewardParents.size());
    EXPECT_EQ(ui.rewardAmount.size(), ui.rewardParents.size());
    EXPECT_EQ(ui.meterInfo.size(), ui.rewardParents.size());
    EXPECT_EQ(ui.rewardSprites.size(), 3u) << "one per reward type";
    EXPECT_TRUE(ui.timer && ui.distance && ui.progressBar && ui.deathInfo && ui.tapTutorial && ui.holdTutorial && ui.releaseTutorial &&
                ui.goldPanel && ui.goldInfo && ui.upgradeUI.upgradePanel);
    const FenceExtraTimePopup& popup = *game->extraTimePopup;
    EXPECT_TRUE(popup.panel && popup.titleText && popup.yesButton && popup.noButton);
}

}  // namespace
