#pragma once
// The shipped main scene with its two mission lists, the thirteen shipped rank badges, and the
// operation levels played by the probe (their own levels come later).
#include <string>

#include "engine/scene/SceneRegistry.h"
#include "flow/ResultPanelsFixture.h"
#include "liveops/BombUIManager.h"
#include "liveops/ShooterUIManager.h"
#include "persistence/BombUIDataModel.h"
#include "persistence/ShooterUIDataModel.h"

namespace mission_lists_test {

using result_panels_test::ProbeLevel;
using ZeltaSDK::DataModel;

class MissionListsTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kOperations[] = {"bus_escape", "stadium_jam"};

    MissionListsTest() {
        for (const char* name : kOperations) {
            const std::string scene = name;
            engine::SceneRegistry::Register(scene, [scene](engine::Scene& s) {
                s.CreateGameObject(scene).AddComponent<ProbeLevel>().sceneName = scene;
            });
        }
        // The stadium list plays the stadium jam as a stadium mission scene (else its operation is the rescue shooter).
        LevelManager::instance()->stadiumMissionScenes = {"stadium_jam"};
        RankManager* table = RankManager::instance();
        table->rankData.clear();
        for (int r = 0; r < 13; ++r) table->rankData.push_back({"Rank " + std::to_string(r), 0, 0, "rank_" + std::to_string(r)});
        ads->rewardedReady = true;
    }
    ~MissionListsTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
        for (const char* name : kOperations) engine::SceneRegistry::Unregister(name);
    }

    // Which list: the bus escape's or the stadium's, by their panel's name.
    struct List {
        const char* panel;  // under MissionsCanvas
        const char* button;  // on the main page
        bool stadium;
    };
    static constexpr List kBus{"BombMissionsList/BombMissions", "BombButton", false};
    static constexpr List kStadium{"SwatMissionsList/SwatMissions", "SwatButton", true};

    static std::string Row(const List& list, int i) {
        return std::string("MissionsCanvas/") + list.panel + "/Missions/Mission" + std::to_string(i);
    }
    // Its own flag: the main page waits hidden for the remote configuration in these tests.
    bool Active(const std::string& path) const {
        const engine::GameObject* go = Find(path);
        return go && go->activeSelf();
    }
    static std::string Panel(const List& list) { return std::string("MissionsCanvas/") + list.panel; }
    static std::string Button(const List& list) { return std::string("Canvas/HomeLayout/MainPage/") + list.button; }

    static void SetMission(const List& list, int32_t c) {
        if (list.stadium) ZeltaSDK::ShooterUIDataModel::StadCurrentMissionIndex().SetValue(c);
        else ZeltaSDK::BombUIDataModel::BusCurrentMissionIndex().SetValue(c);
    }
    static void SetFree(const List& list, bool free) {
        if (list.stadium) ZeltaSDK::ShooterUIDataModel::StadMissionIsFree().SetValue(free);
        else ZeltaSDK::BombUIDataModel::BusMissionIsFree().SetValue(free);
    }
    // Opens the list as its main-menu button does.
    static void Open(const List& list) {
        if (list.stadium) ShooterUIManager::instance()->OnShooterBtnClick();
        else BombUIManager::instance()->OnBombBtnClick();
    }
};

}  // namespace mission_lists_test
