// Every level scene the host registers, played from the shipped main scene through the level flow's
// own load (as `play SCENE` does): once it is in and has run its first frames, its first root object
// holds the scene's only level root, the managers it looks up exist exactly once and their lookups
// answer them, and no link its builder must set was found missing. The last test shows a fence
// scene with its HUD link left unset failing that check by the field's name.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "app/HostScenes.h"
#include "core/localization/Localizator.h"
#include "core/sound/SoundManager.h"
#include "engine/log/Expect.h"
#include "engine/objects/GameObject.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/game/GameManager.h"
#include "flow/levels/ILevel.h"
#include "flow/levels/LevelManager.h"
#include "flow/levels/Transition.h"
#include "flow/scenes/MainSceneNew.h"
#include "flow/toasts/InGameNotiManager.h"
#include "minigames/chase/bus_escape/BusEscapeManager.h"
#include "minigames/chase/bus_escape/BusEscapeUIManager.h"
#include "minigames/checkpoint/passport/PassportGameManager.h"
#include "minigames/checkpoint/passport/PassportLevelManager.h"
#include "minigames/checkpoint/passport/PassportUIManager.h"
#include "minigames/stadium/TribuneUIManager.h"
#include "minigames/stadium/bomb_defuse/RopeGameManager.h"
#include "minigames/stadium/bomb_defuse/RopeInputHandler.h"
#include "minigames/stadium/bomb_defuse/RopeLevelManager.h"
#include "minigames/stadium/fence/FenceGameManager.h"
#include "minigames/stadium/fence/FenceScene.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_LevelManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"
#include "services/cheat/DeveloperPlay.h"
#include "support/LiveInstances.h"

namespace {

using ZeltaSDK::DataModel;

struct ManagerRow {
    std::string name;
    std::function<std::vector<const void*>()> instances;
    std::function<const void*()> reached;  // what the game's lookup answers
    // One per part of the level, the lookup answering the one in play.
    bool onePerPart = false;
};

template <class T>
ManagerRow Row(const char* name, T* (*lookup)(), bool onePerPart = false) {
    return {name,
            [] {
                std::vector<const void*> out;
                for (const T* c : LiveInstances<T>()) out.push_back(c);
                return out;
            },
            [lookup] { return static_cast<const void*>(lookup()); }, onePerPart};
}

// The main scene's managers that levels look up while they play and in their result paths.
std::vector<ManagerRow> SharedManagers() {
    return {
        Row<GameManager>("GameManager", &GameManager::instance),
        Row<LevelManager>("LevelManager", &LevelManager::instance),
        Row<Transition>("Transition", &Transition::instance),
        Row<ZeltaSDK::SoundManager>("SoundManager", &ZeltaSDK::SoundManager::instance),
        Row<InGameNotiManager>("InGameNotiManager", &InGameNotiManager::instance),
        Row<TribuneUIManager>("TribuneUIManager", &TribuneUIManager::instance),
    };
}

// The managers a level's own code reaches through their static lookups, by scene.
std::map<std::string, std::vector<ManagerRow>> LevelManagers() {
    return {
        {FenceLevel::FenceScene::kSceneName,
         {Row<FenceLevel::FenceGameManager>("FenceGameManager", &FenceLevel::FenceGameManager::instance)}},
        {"bomb_defuse",
         {Row<BombDefuseLevel::RopeLevelManager>("RopeLevelManager", &BombDefuseLevel::RopeLevelManager::instance),
          Row<BombDefuseLevel::RopeGameManager>("RopeGameManager", &BombDefuseLevel::RopeGameManager::instance),
          Row<BombDefuseLevel::RopeInputHandler>("RopeInputHandler", &BombDefuseLevel::RopeInputHandler::Instance)}},
        {"bus_escape",
         {Row<BusEscape::BusEscapeManager>("BusEscapeManager", &BusEscape::BusEscapeManager::instance),
          Row<BusEscape::BusEscapeUIManager>("BusEscapeUIManager", &BusEscape::BusEscapeUIManager::instance)}},
        {"Level_Pasaport",
         {Row<EPassportLevel::PassportLevelManager>("PassportLevelManager", &EPassportLevel::PassportLevelManager::instance),
          Row<EPassportLevel::PassportGameManager>("PassportGameManager", &EPassportLevel::PassportGameManager::instance),
          Row<EPassportLevel::PassportUIManager>("PassportUIManager", &EPassportLevel::PassportUIManager::instance)}},
        {"Level_Pullover",
         {Row<Levels::PullOver::PullOverManager>("PullOverManager", &Levels::PullOver::PullOverManager::instance)}},
        {"Level_StreetPeople",
         {Row<StreetCop_GameManager>("StreetCop_GameManager", &StreetCop_GameManager::Instance),
          Row<CopPatrol::StreetCop_LevelManager>("StreetCop_LevelManager", &CopPatrol::StreetCop_LevelManager::Instance,
                                                 true),
          Row<CopPatrol::StreetCop_UIManager>("StreetCop_UIManager", &CopPatrol::StreetCop_UIManager::Instance)}},
    };
}

// The level scenes the host registers: every registered scene that is not one of its non-level ones.
std::vector<std::string> LevelSceneNames() {
    zelta::host::RegisterHostScenes();
    const std::vector<std::string> nonLevels = zelta::host::NonLevelSceneNames();
    std::vector<std::string> levels;
    for (const std::string& name : engine::SceneRegistry::Names())
        if (std::find(nonLevels.begin(), nonLevels.end(), name) == nonLevels.end()) levels.push_back(name);
    std::sort(levels.begin(), levels.end());
    return levels;
}

class LevelScenesTest : public services_test::ServicesTest {
protected:
    LevelScenesTest() {
        Localizator::InitializeLocalizator();
        // A returning player, so the start-up ends on the main page.
        DataModel::CharacterSelectionEnded().SetValue(true);
        DataModel::CurrentLevel().SetValue(3);
        zelta::host::RegisterHostScenes();
    }
    ~LevelScenesTest() override {
        world.runtime().Scenes().UnloadEverything();
        if (replaced) engine::SceneRegistry::Register(replacedName, *replaced);
        ForgetProcessState();
    }

    // The main scene started up, then the level played through the level flow and run for a while.
    void Play(const std::string& scene) {
        world.LoadScene(MainSceneNew::kSceneName);
        world.StepSeconds(3.0);
        const auto started = DeveloperPlay::Start(scene, zelta::host::NonLevelSceneNames());
        ASSERT_TRUE(started.started) << started.message;
        ASSERT_TRUE(world.StepUntil(
            [&] {
                const LevelManager* levels = LevelManager::instance();
                return levels && levels->IsLevelPlaying() && levels->_loadedLevelSceneName == scene &&
                       !Transition::instance()->IsCovering();
            },
            1200))
            << "the level came in and the cover lifted";
        world.StepSeconds(2.0);
    }

    // One line per fault of the level in play: its root, its managers, the links found missing.
    std::vector<std::string> Faults(const std::string& scene) {
        std::vector<std::string> faults;
        engine::Scene* loaded = engine::SceneManager::GetSceneByName(scene);
        if (!loaded || loaded->rootCount() == 0) return {"the scene is not loaded"};
        engine::GameObject* first = loaded->GetRootGameObjects().front();
        size_t roots = 0;
        for (engine::GameObject* root : loaded->GetRootGameObjects())
            roots += root->GetComponentsInChildren<ILevel>(true).size();
        if (roots != 1) faults.push_back("level roots in the scene: " + std::to_string(roots));
        if (!first->GetComponent<ILevel>()) faults.push_back("no level root on the first root object " + first->name);
        if (LevelManager::instance()->_currentILevel.Get() != first->GetComponent<ILevel>())
            faults.push_back("the level manager holds another root");

        std::vector<ManagerRow> rows = SharedManagers();
        auto own = LevelManagers();
        if (auto it = own.find(scene); it != own.end()) rows.insert(rows.end(), it->second.begin(), it->second.end());
        for (const ManagerRow& row : rows) {
            const auto live = row.instances();
            if (row.onePerPart) {
                if (std::find(live.begin(), live.end(), row.reached()) == live.end())
                    faults.push_back(row.name + ": the lookup answers none of the " + std::to_string(live.size()));
            } else if (live.size() != 1)
                faults.push_back(row.name + ": " + std::to_string(live.size()) + " live instances");
            else if (row.reached() != live.front())
                faults.push_back(row.name + ": the lookup answers another");
        }
        for (const engine::LogEntry& entry : world.logs().entries)
            if (entry.text.rfind(engine::kMissingLinkLog, 0) == 0) faults.push_back(entry.text);
        return faults;
    }

    // Replaces a scene's builder for this test; the shipped one comes back afterwards.
    void ReplaceScene(const std::string& name, engine::SceneBuilder builder) {
        replacedName = name;
        replaced = *engine::SceneRegistry::Find(name);
        engine::SceneRegistry::Register(name, std::move(builder));
    }

    std::string replacedName;
    std::optional<engine::SceneBuilder> replaced;
};

class EachLevelScene : public LevelScenesTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(EachLevelScene, HoldsOneLevelRootItsManagersOnceAndEveryLinkItsBuilderMustSet) {
    Play(GetParam());
    EXPECT_EQ(Faults(GetParam()), std::vector<std::string>{});
}

// Test names allow letters, digits and underscores only.
std::string TestName(const ::testing::TestParamInfo<std::string>& info) {
    std::string name = info.param;
    for (char& c : name)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
    return name;
}

INSTANTIATE_TEST_SUITE_P(Registered, EachLevelScene, ::testing::ValuesIn(LevelSceneNames()), TestName);

TEST_F(LevelScenesTest, ALevelRootWithALinkLeftUnsetFailsByTheFieldsName) {
    const std::string scene = FenceLevel::FenceScene::kSceneName;
    ReplaceScene(scene, [](engine::Scene& built) {
        FenceLevel::FenceScene::Build(built);
        built.GetRootGameObjects().front()->GetComponent<FenceLevel::FenceGameManager>()->uiManager = nullptr;
    });
    Play(scene);
    const auto faults = Faults(scene);
    ASSERT_EQ(faults.size(), 1u) << ::testing::PrintToString(faults);
    EXPECT_EQ(faults[0].rfind(std::string(engine::kMissingLinkLog) + "FenceGameManager.uiManager is not set, expected by " +
                                  scene,
                              0),
              0u)
        << faults[0];
}

}  // namespace
