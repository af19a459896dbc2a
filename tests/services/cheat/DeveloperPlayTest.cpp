// `play SCENE` picks the level manager's own load for the kind of level its lists give the scene,
// and changes nothing for a name that is no built level scene.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "flow/LevelFlowFixture.h"
#include "services/cheat/DeveloperPlay.h"

using namespace level_flow_test;

namespace {

class DeveloperPlayTest : public LevelFlowTest {
protected:
    const std::vector<std::string> nonLevels{kMainScene};
};

TEST_F(DeveloperPlayTest, EachKindOfSceneStartsThroughItsOwnLoad) {
    RegisterProbe("ProbeBomb");  // built, in no list: a bomb-kind operation
    struct Case {
        std::string scene;
        std::string gameType;
    };
    const std::vector<Case> cases{{LevelName(5), "normal"},    {ChaseName(1), "catch"},
                                  {"bus_escape", "bus"},       {"stadium_jam", "stadium"},
                                  {"TribuneCleanup", "tribune"}, {"ProbeBomb", "bus"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scene);
        const auto result = DeveloperPlay::Start(c.scene, nonLevels);
        EXPECT_TRUE(result.started) << result.message;
        ASSERT_TRUE(world.StepUntil([&] { return Probe(c.scene) && Probe(c.scene)->initCount == 1; }, 200));
        ASSERT_TRUE(world.StepUntil([&] { return !transition->IsCovering(); }, 300));
        EXPECT_EQ(levels->_loadedLevelSceneName, c.scene);
        EXPECT_EQ(levels->_loadedGameType, c.gameType);
        EXPECT_TRUE(levels->IsLevelPlaying());
        // A second play while one runs is refused.
        EXPECT_FALSE(DeveloperPlay::Start(LevelName(1), nonLevels).started);
        levels->UnloadLevel();
        ASSERT_TRUE(world.StepUntil([&] { return !IsLoaded(c.scene); }, 20));
    }
    // The picks were for those loads only: the next play button plays the level order again.
    EXPECT_EQ(levels->_nextNormalLevelIndex, -1);
    EXPECT_TRUE(levels->_nextOperationScene.empty());
}

TEST_F(DeveloperPlayTest, ANameThatIsNoBuiltLevelChangesNothing) {
    levels->catchLevelNames.push_back("NotBuiltChase");
    for (const std::string& name : {std::string(kMainScene), std::string("Nowhere"), std::string(),
                                    std::string("NotBuiltChase")}) {
        SCOPED_TRACE(name);
        const auto result = DeveloperPlay::Start(name, nonLevels);
        EXPECT_FALSE(result.started);
        EXPECT_FALSE(result.message.empty());
        world.Step(5);
        EXPECT_FALSE(levels->IsLevelPlaying());
        EXPECT_FALSE(transition->IsCovering());
        EXPECT_EQ(levels->_nextNormalLevelIndex, -1);
        EXPECT_TRUE(levels->_nextOperationScene.empty());
    }
}

}  // namespace
