// The shipped roadmap bubbles and the rank-up ceremony's animator controllers, against what the
// roadmap and the ceremony read.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/resources/ContentPath.h"
#include "engine/testing/ProcessState.h"
#include "flow/levels/LevelManager.h"
#include "flow/scenes/RoadmapContent.h"

namespace {

using Zelta::Game::Level::LevelShowData;

TEST(RoadmapContent, EveryBubbleNamesATypeOfTheOrderOrAnInventoryTabAndHasAnEnglishCaption) {
    const MainSceneNew::RoadmapTables tables = MainSceneNew::RoadmapTables::Load();
    ASSERT_FALSE(tables.levelShowDatas.empty());
    EXPECT_GE(tables.showPassedCount, 0);
    // The count must stay strictly below the number of roadmap items; a value equal to it is
    // refused as well.
    EXPECT_LT(tables.showPassedCount, MainSceneNew::kRoadmapItemCount);
    Localizator::InitializeLocalizator();
    const std::vector<int32_t>& order = LevelManager::DefaultLevelOrder();
    bool dog = false;
    for (const LevelShowData& data : tables.levelShowDatas) {
        const auto item = static_cast<int32_t>(data.showItem);
        SCOPED_TRACE(item);
        // A negative result means that the item is not an inventory tab and must then be a level
        // type.
        const bool tab = LevelShowData::InventoryTab(data.showItem) >= 0;
        // An item that is no tab has to occur in the default level order, or the bubble would
        // announce a level type that this order never brings.
        EXPECT_TRUE(tab || std::find(order.begin(), order.end(), item) != order.end());
        if (tab) {
            EXPECT_GT(data.showLevelIndex, 0) << "a tab locked from the very first level could never be reached";
        }
        // The officers' tab is where the first visit goes: no bubble locks it.
        EXPECT_NE(data.showItem, LevelShowData::LevelShowItem::Character);
        EXPECT_NE(Localizator::Localize(data.localizationID, "<missing>"), "<missing>");
        EXPECT_FALSE(data.sprite.empty());
        // Remembers across the loop whether a dog bubble was seen, since its place in the list
        // does not matter.
        dog = dog || data.showItem == LevelShowData::LevelShowItem::Dog;
    }
    EXPECT_TRUE(dog) << "the locked tabs' toast names the dog bubble's level";
    engine::testing::ResetProcessState();
}

TEST(RankUpContent, TheCeremonyControllersHoldTheStatesAndTriggersItPlays) {
    struct Case {
        const char* file;
        std::vector<std::string> states, triggers;
    };
    // The states and triggers needed from each file. The overlay lists no states, so only its
    // trigger is checked.
    const std::vector<Case> cases{
        {"RankUpPolice.json", {"RankUp", "RankUpEnd", "Rand0", "Rand1", "Rand2", "Rand3", "Rand4"}, {"RankUp", "RankUpEnd"}},
        {"RankUpOverlay.json", {}, {"RankUp"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        const auto controller = engine::AnimatorController::LoadFile((engine::ContentRoot() / "Ranks" / c.file).string());
        ASSERT_NE(controller, nullptr);
        // Calling front() on an empty list is undefined, so a controller without layers must stop
        // the test before the state lookup.
        ASSERT_FALSE(controller->layers.empty());
        for (const std::string& state : c.states) EXPECT_NE(controller->layers.front().FindState(state), nullptr) << state;
        for (const std::string& trigger : c.triggers) {
            const auto& ps = controller->parameters;
            // Name and type must both match: a bool parameter called "RankUp" would not do for a
            // trigger.
            EXPECT_TRUE(std::any_of(ps.begin(), ps.end(), [&](const auto& p) {
                return p.name == trigger && p.type == engine::AnimatorControllerParameterType::Trigger;
            })) << trigger;
        }
    }
}

}  // namespace
