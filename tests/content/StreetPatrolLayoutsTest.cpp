/*
 * Checks the shipped street patrol content first as parsed data and then as the scene built from
 * it. The data tests walk through roads, layouts, NPCs and dialogue exchanges, with EnglishIds()
 * resolving the text ids and ReachableDecisions() working out how a conversation can end. The
 * scene test loads the registered scene and compares its level managers with the same content
 * index by index, so both must keep the layouts in the same order.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <string_view>

#include "core/localization/Localizator.h"
#include "engine/json/Json.h"
#include "engine/resources/ContentPath.h"
#include "minigames/traffic/streetcop/NPCDialogs.h"
#include "minigames/traffic/streetcop/StreetPatrolContent.h"

using CopPatrol::DialogSelectionType;
using CopPatrol::StreetPatrolContent;

namespace {

// A shipped content file's text ("" when it is missing: the parse then fails the test).
std::string Read(std::string_view relative) { return engine::ReadContentText(relative).value_or(""); }

// Throws when nothing was parsed, so no caller has to test the result before using it.
StreetPatrolContent Shipped() {
    auto parsed = engine::Json::FromJson<StreetPatrolContent>(Read(std::string(StreetPatrolContent::kResourcePath) + ".json"));
    if (!parsed) throw std::runtime_error("the street patrol layouts are empty");
    return *parsed;
}

// Returns an empty set when the file is missing or has no entries. The helper itself reports
// nothing then; the lookups of the calling test fail instead.
std::set<int> EnglishIds() {
    std::set<int> ids;
    auto parsed = Localizator::Parse(Read("Localization/00English.json"));
    if (parsed && parsed->localizationEntries)
        for (const auto& r : *parsed->localizationEntries) ids.insert(r.id);
    return ids;
}

// What an encounter with the NPC can end in: the decision panel's let-go and arrest, and every
// decision an option reachable through the conversation makes.
std::set<DialogSelectionType> ReachableDecisions(const StreetPatrolContent::Npc& npc) {
    std::set<DialogSelectionType> out;
    // A remaining NPC starts with no decisions at all, so its set holds only what its own options
    // decide.
    if (!npc.isRemaining) out = {DialogSelectionType::LETGO, DialogSelectionType::ARREST};
    for (const auto& exchange : npc.exchanges) {
        // The conversation moves to the next exchange only if at least one option decides nothing.
        // With the option types {None, ARREST}, {SEARCH, ARREST}, {LETGO} the loop adds ARREST,
        // goes on because of the None, adds SEARCH and stops before the third exchange, whose
        // LETGO is not collected.
        bool goesOn = false;
        for (const auto& option : exchange.options) {
            const auto type = static_cast<DialogSelectionType>(option.selectionType);
            if (type == DialogSelectionType::None)
                goesOn = true;
            else
                out.insert(type);
        }
        if (!goesOn) break;
    }
    return out;
}

TEST(StreetPatrolLayouts, EveryLayoutHoldsWhatTheLevelsCodeExpects) {
    const StreetPatrolContent content = Shipped();
    const std::set<int> english = EnglishIds();
    ASSERT_FALSE(content.roads.empty());
    ASSERT_FALSE(content.layouts.empty());
    for (const auto& road : content.roads) {
        EXPECT_GE(road.walk.size(), 2u);
        EXPECT_GE(road.run.size(), 2u);
    }
    // Two points are the least that make a path with a direction, here as for the roads above.
    EXPECT_GE(content.startRoad.walk.size(), 2u);
    EXPECT_FALSE(content.fighterClips.empty());
    for (const auto& clip : content.fighterClips) EXPECT_EQ(clip.offset.size(), 3u) << clip.name;
    // Each lane's list holds an obstacle for every placer that draws from it (the lanes cycle).
    const size_t perLane = (content.dodgePlacers.size() + 2) / 3;
    // The division above rounds up over the three lanes: 7 placers need (7 + 2) / 3 = 3 entries in
    // each lane, while 6 placers need 2.
    for (const auto* lane : {&content.dodgeItems.left, &content.dodgeItems.mid, &content.dodgeItems.right}) {
        EXPECT_GE(lane->size(), perLane);
        for (const auto& dir : *lane) EXPECT_TRUE(dir == "up" || dir == "left" || dir == "right") << dir;
    }
    // Both bounds are exclusive, so neither 0 nor 1 is accepted as the amount.
    EXPECT_GT(content.completedCheckAmount, 0.0f);
    EXPECT_LT(content.completedCheckAmount, 1.0f);

    for (const auto& layout : content.layouts) {
        SCOPED_TRACE(layout.name);
        // roadID is an index into content.roads, so it must stay below the number of roads.
        EXPECT_GE(layout.roadID, 0);
        EXPECT_LT(layout.roadID, static_cast<int>(content.roads.size()));
        ASSERT_FALSE(layout.npcs.empty());
        // Starting at 0 also forces the first NPC's position above 0. Positions 0.2, 0.5, 1.0
        // pass, while 0.2, 0.2 fails because each step must grow.
        float lastPosition = 0.0f;
        for (const auto& npc : layout.npcs) {
            SCOPED_TRACE(npc.name);
            EXPECT_EQ(npc.position.size(), 3u);
            // Walking order: each NPC stands further along the walk than the one before.
            EXPECT_GT(npc.myLastPosition, lastPosition);
            EXPECT_LE(npc.myLastPosition, 1.0f);
            lastPosition = npc.myLastPosition;
            for (int id : {npc.npcCrime_1, npc.crimeID_1, npc.crimeID_2}) EXPECT_TRUE(english.count(id)) << id;
            // Stops the test on an empty list, because back() is called on it further down.
            ASSERT_FALSE(npc.exchanges.empty());
            for (size_t i = 0; i < npc.exchanges.size(); ++i) {
                const auto& exchange = npc.exchanges[i];
                EXPECT_GE(exchange.options.size(), 2u) << "exchange " << i;
                // -1 stands for an exchange without an answer text, so there is no id to look up.
                if (exchange.answerID != -1) {
                    EXPECT_TRUE(english.count(exchange.answerID)) << exchange.answerID;
                }
                for (const auto& option : exchange.options) {
                    EXPECT_TRUE(english.count(option.dialogID)) << option.dialogID;
                    // ReachableDecisions() casts this number to the enum unchecked, so the range
                    // is verified here, with 0 being None.
                    EXPECT_GE(option.selectionType, 0);
                    EXPECT_LE(option.selectionType, 3);
                }
            }
            // A None in the last exchange only as a closing exchange, and that only for a remaining suspect.
            const auto& last = npc.exchanges.back().options;
            const int nones = static_cast<int>(std::count_if(last.begin(), last.end(), [](const auto& o) { return o.selectionType == 0; }));
            // The last exchange either decides in every option or in none. Together with the next
            // check, {0, 0} passes only for a remaining NPC, {1, 2} only for one that is not, and
            // the mixed {0, 2} fails for both.
            EXPECT_TRUE(nones == 0 || nones == static_cast<int>(last.size()));
            EXPECT_EQ(nones > 0, npc.isRemaining);
            const auto decisions = ReachableDecisions(npc);
            // Only a search the player can get to needs contraband; a SEARCH option behind an
            // exchange that ends the talk does not count.
            if (decisions.count(DialogSelectionType::SEARCH)) {
                EXPECT_FALSE(npc.contraband.empty()) << "a search must find something";
            }
            for (const auto& item : npc.contraband) EXPECT_TRUE(english.count(item.itemLocalId)) << item.itemLocalId;
            EXPECT_FALSE(npc.isVIDEO && npc.isRemaining);
            EXPECT_FALSE(npc.isrunner && npc.isRemaining);
        }
    }
}

// Each flag gathers its kind over all layouts together, so one matching NPC anywhere is enough and
// no single layout has to offer every kind.
TEST(StreetPatrolLayouts, EveryEncounterKindCanBePlayed) {
    bool letGo = false, search = false, arrestOnTheSpot = false, runner = false, vip = false, remaining = false, emptyLine = false;
    // Binding the loop to a member of the returned temporary keeps the whole content alive until
    // the loop ends.
    for (const auto& layout : Shipped().layouts)
        for (const auto& npc : layout.npcs) {
            const auto decisions = ReachableDecisions(npc);
            letGo |= decisions.count(DialogSelectionType::LETGO) > 0;
            search |= decisions.count(DialogSelectionType::SEARCH) > 0;
            arrestOnTheSpot |= !npc.isrunner && decisions.count(DialogSelectionType::ARREST) > 0;
            // ReachableDecisions() gives ARREST to every NPC that is not remaining, so for those
            // the runner flag alone decides between this line and the one above.
            runner |= npc.isrunner && decisions.count(DialogSelectionType::ARREST) > 0;
            vip |= npc.isVIDEO;
            remaining |= npc.isRemaining;
            // Looks at the opening exchange only. front() needs a non-empty list, which the layout
            // test asserts.
            emptyLine |= npc.exchanges.front().answerID == -1;
        }
    EXPECT_TRUE(letGo);
    EXPECT_TRUE(search);
    EXPECT_TRUE(arrestOnTheSpot);
    EXPECT_TRUE(runner);
    EXPECT_TRUE(vip);
    EXPECT_TRUE(remaining);
    EXPECT_TRUE(emptyLine);
}

}  // namespace

#include "core/pelko/ILevelItem.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"
#include "minigames/traffic/streetcop/NpcControllerBase.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetPeopleScene.h"

namespace {

TEST(StreetPatrolLayouts, TheBuiltSceneGivesEveryLayoutTheItemsItsCodeExpects) {
    engine::testing::World world;
    // The scene is loaded by name only, so it has to be registered first.
    StreetPeopleScene::Register();
    world.LoadScene(StreetPeopleScene::kSceneName);
    engine::Scene* scene = engine::SceneManager::GetSceneByName(StreetPeopleScene::kSceneName);
    ASSERT_NE(scene, nullptr);
    ASSERT_GT(scene->rootCount(), 0u);
    auto* root = scene->GetRootGameObjects().front()->GetComponent<StreetCop_GameManager>();
    ASSERT_NE(root, nullptr) << "the first root object carries the level";
    const StreetPatrolContent content = Shipped();
    // Asserted rather than expected, because the loop below uses one index for both lists.
    ASSERT_EQ(root->streetCop_LevelManagers.size(), content.layouts.size());
    EXPECT_EQ(root->walkRoads.size(), content.roads.size());
    EXPECT_EQ(root->runRoads.size(), content.roads.size());
    for (size_t l = 0; l < content.layouts.size(); ++l) {
        auto* layout = root->streetCop_LevelManagers[l].Get();
        ASSERT_NE(layout, nullptr);
        SCOPED_TRACE(layout->gameObject().name);
        for (const auto& item : layout->levelItems) {
            ASSERT_TRUE(item);
            EXPECT_NE(item->GetComponent<PelkoInterfaces::ILevelItem>(), nullptr) << item->name;
        }
        EXPECT_EQ(layout->NpcBlockStart(), CopPatrol::StreetCop_LevelManager::kNpcBlockStart);
        const auto& npcs = content.layouts[l].npcs;
        // Three other items come before the NPC block. With 4 NPCs there are 7 items: index 3
        // holds the last NPC of the walk and index 6 the first.
        ASSERT_EQ(layout->levelItems.size(), 3 + npcs.size());
        // The block lists the last NPC on the walk first, and every NPC of it has its texts.
        EXPECT_EQ(layout->levelItems[3]->name, npcs.back().name);
        EXPECT_EQ(layout->levelItems.back()->name, npcs.front().name);
        EXPECT_EQ(layout->talkingCharDatas.size(), npcs.size());
        for (size_t i = 3; i < layout->levelItems.size(); ++i)
            EXPECT_NE(layout->levelItems[i]->GetComponent<NpcControllerBase>(), nullptr) << layout->levelItems[i]->name;
    }
    // The scene is unloaded before its name is removed from the registry, which is reached through
    // static calls and would otherwise keep the entry for later tests.
    world.runtime().Scenes().UnloadEverything();
    engine::SceneRegistry::Unregister(StreetPeopleScene::kSceneName);
}

}  // namespace
