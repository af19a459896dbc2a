/*
 * Checks the streams that load, unload, activate and deactivate scenes by name. Record turns
 * notifications into strings in one shared list, so a test compares a single sequence of values,
 * errors and completions. Loading and unloading need world steps between the subscription and the
 * check, while switching the roots of a loaded scene reports at once. A test starts with Base
 * loaded and Extra registered but not loaded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/loading/SceneUtils.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "engine/testing/World.h"

using namespace Zelta::Utils;

namespace {

std::string MessageOf(std::exception_ptr error) {
    try {
        // An exception_ptr gives no direct access to what it holds, so it is rethrown to read the
        // message; it must not be null.
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    }
}

class SceneUtilsTest : public ::testing::Test {
protected:
    SceneUtilsTest() {
        world.LoadScene("Base", [](engine::Scene& s) { s.CreateGameObject("Ground"); });
        engine::SceneRegistry::Register("Extra", [](engine::Scene& s) {
            s.CreateGameObject("Props");
            s.CreateGameObject("Lights").SetActive(false);
        });
    }
    // The registry is reached through static calls, not through the world, so Extra is taken out
    // by name to keep it from later tests.
    ~SceneUtilsTest() override { engine::SceneRegistry::Unregister("Extra"); }

    Disposable Record(const Observable<Unit>& stream) {
        return stream.Subscribe([this](Unit) { heard.push_back("unit"); },
                                [this](std::exception_ptr e) { heard.push_back("error: " + MessageOf(e)); },
                                [this] { heard.push_back("completed"); });
    }

    engine::testing::World world;
    std::vector<std::string> heard;
};

TEST_F(SceneUtilsTest, LoadAndUnloadReportOnceTheEngineIsDone) {
    auto load = SceneUtils::LoadSceneAsync("Extra");
    world.Step(3);
    EXPECT_EQ(engine::SceneManager::sceneCount(), 1u);  // nothing before a subscription
    Record(load);
    EXPECT_TRUE(heard.empty());
    world.Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"unit", "completed"}));
    ASSERT_NE(engine::SceneManager::GetSceneByName("Extra"), nullptr);
    heard.clear();
    Record(SceneUtils::UnloadSceneAsync("Extra"));
    world.Step(2);
    EXPECT_EQ(heard, (std::vector<std::string>{"unit", "completed"}));
    EXPECT_EQ(engine::SceneManager::GetSceneByName("Extra"), nullptr);
}

TEST_F(SceneUtilsTest, FailuresArriveAsErrorsWithTheSceneName) {
    Record(SceneUtils::LoadSceneAsync("Nowhere"));
    Record(SceneUtils::UnloadSceneAsync("Extra"));
    Record(SceneUtils::ActivateSceneAsync("Extra"));
    world.Step(2);
    // The activation was asked for last but its error comes first; the load and unload errors
    // follow in the order of their requests.
    EXPECT_EQ(heard, (std::vector<std::string>{"error: Scene Extra is not loaded", "error: Failed to load scene Nowhere",
                                               "error: Failed to unload scene Extra"}));
}

TEST_F(SceneUtilsTest, EachSubscriptionStartsItsOwnLoadAndADisposedOneHearsNothing) {
    auto load = SceneUtils::LoadSceneAsync("Extra");
    Disposable first = Record(load);
    Record(load);
    // Disposing stops the notifications, not the load: the count below is Base plus two copies of
    // Extra, while heard holds the pair of one load only.
    first.Dispose();
    world.Step(3);
    EXPECT_EQ(heard, (std::vector<std::string>{"unit", "completed"}));
    EXPECT_EQ(engine::SceneManager::sceneCount(), 3u);  // the disposed load still ran
}

TEST_F(SceneUtilsTest, DeactivateThenActivateLeavesEveryRootActive) {
    Record(SceneUtils::LoadSceneAsync("Extra"));
    world.Step(2);
    engine::Scene* extra = engine::SceneManager::GetSceneByName("Extra");
    ASSERT_NE(extra, nullptr);
    heard.clear();
    Record(SceneUtils::DeactivateSceneAsync("Extra"));
    for (auto* root : extra->GetRootGameObjects()) EXPECT_FALSE(root->activeSelf());
    Record(SceneUtils::ActivateSceneAsync("Extra"));
    // Lights was created inactive, so activation switches every root on and does not bring back
    // the state each had before.
    for (auto* root : extra->GetRootGameObjects()) EXPECT_TRUE(root->activeSelf());
    // Both reported inside the subscription call.
    EXPECT_EQ(heard, (std::vector<std::string>{"unit", "completed", "unit", "completed"}));
}

}  // namespace
