// The game built with the developer switch off: the main scene has no developer panel and no
// invisible button to open one, and the street patrol's developer keys do nothing.
#include <gtest/gtest.h>

#include <string>

#include "engine/input/Input.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "flow/scenes/MainSceneNew.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"

namespace {

#ifdef ZELTA_DEVELOPER_BUILD
#error "this test must be built with the developer switch off"
#endif

// Searches depth first, starting with the object itself, for an exact name. It does not ask
// whether an object is active, so a hidden panel that is still in the tree counts as found.
bool HasObjectNamed(const engine::GameObject& go, const std::string& name) {
    if (go.name == name) return true;
    for (size_t i = 0; i < go.childCount(); ++i)
        if (HasObjectNamed(*go.GetChild(i), name)) return true;
    return false;
}

class DeveloperBuildOffTest : public services_test::ServicesTest {};

TEST_F(DeveloperBuildOffTest, TheMainSceneHasNoDeveloperPanelOrInvisibleButton) {
    MainSceneNew::Register();
    world.LoadScene(MainSceneNew::kSceneName);
    // Gives start-up code a second to run, so a panel created after loading would be found too.
    world.StepSeconds(1.0);
    engine::Scene* scene = engine::SceneManager::GetSceneByName(MainSceneNew::kSceneName);
    ASSERT_NE(scene, nullptr);
    // With no root objects the loops below would check nothing and the test would still pass.
    ASSERT_FALSE(scene->GetRootGameObjects().empty());
    for (const char* name : {"DeveloperCanvas", "CheatManager", "CheatPanel", "CheatManagerButton", "CheatPanelButton",
                             "PasswordPanel", "InGameDebug"})
        for (auto* root : scene->GetRootGameObjects()) EXPECT_FALSE(HasObjectNamed(*root, name)) << name;
    world.StepSeconds(1.0);
    world.runtime().Scenes().UnloadEverything();
}

TEST_F(DeveloperBuildOffTest, TheStreetPatrolsDeveloperKeysDoNothing) {
    // The component alone is enough here, because the keys are tested without a level being
    // loaded.
    world.CreateObject("StreetCop").AddComponent<StreetCop_GameManager>();
    for (const char* key : {"u", "y", "i"}) {
        engine::Input::TapKey(key);
        world.Step(3);
    }
    // In a developer build a press of u takes this counter from 0 to 1, so 0 shows that the press
    // was ignored.
    EXPECT_EQ(ZeltaSDK::DataModel::StreetCopLevelData().Value(), 0);
}

}  // namespace
