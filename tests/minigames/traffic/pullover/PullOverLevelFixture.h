#pragma once
// The shipped main scene with the real pull-over scene as level type 1 (every other type plays the
// probe), entered from the main page. Stops are made on a chosen car with a chosen driver, as the
// radar would leave them: the car in sight, its speed tag open.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/levels/LevelManager.h"
#include "flow/ResultPanelsFixture.h"
#include "minigames/traffic/pullover/Driver.h"
#include "minigames/traffic/pullover/PullOverCar.h"
#include "minigames/traffic/pullover/PullOverCarController.h"
#include "minigames/traffic/pullover/PullOverCharacter.h"
#include "minigames/traffic/pullover/PullOverManager.h"
#include "minigames/traffic/pullover/PullOverScene.h"
#include "minigames/traffic/pullover/PullOverSpeedIndicator.h"
#include "minigames/traffic/pullover/PullOverUIController.h"
#include "minigames/traffic/pullover/RoleDistributor.h"

namespace pullover_test {

using Levels::PullOver::Driver;
using Levels::PullOver::PullOverManager;
using Levels::PullOver::PullOverUIController;
using ZeltaSDK::DataModel;

class PullOverLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = Levels::PullOver::PullOverScene::kSceneName;

    PullOverLevelTest() {
        engine::SceneRegistry::Register(kScene, Levels::PullOver::PullOverScene::Build);
        // The start-up's remote configuration answers first, so its level order is in place.
        world.StepSeconds(1.0);
    }

    // Plays the level from the main page; the manager once the level has started.
    PullOverManager& Enter() {
        // Every place of the order is a pull-over.
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 1);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        PullOverManager* manager = PullOverManager::instance();
        if (!manager)
            throw std::runtime_error("the pull-over did not load; loaded: " + LevelManager::instance()->_loadedLevelSceneName);
        return *manager;
    }

    // The driver of that day's pool at that index.
    static Driver& DayDriver(PullOverManager& m, int day, int index) {
        return *m.roleController->dayDrivers.at(static_cast<size_t>(day)).drivers.at(static_cast<size_t>(index));
    }

    // A car of the road carrying `driver` at `speed`, in the radar's sight with its speed shown.
    PullOverCar& InSight(PullOverManager& m, Driver& driver, int speed) {
        PullOverCar& car = *m.carController->carA;
        car.gameObject().SetActive(true);
        car.ActivateCar({-5, 0, 10}, {15, 0, 10}, speed, &driver);
        car.indicator->isOpen = true;
        m.SetDriver(&car);
        return car;
    }

    // Taps a control of the pull-over's canvas by path below "PullOverUI/".
    void Tap(const std::string& path) {
        const std::string full = "PullOverUI/" + path;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }
    bool ShownInLevel(const std::string& path) const {
        engine::GameObject* go = scene_paths::FindInScene(kScene, "PullOverUI/" + path);
        return go && go->activeInHierarchy();
    }

    // Pull over `driver` at `speed` and wait for the interview panel.
    PullOverCar& PullOver(PullOverManager& m, Driver& driver, int speed) {
        world.StepSeconds(1.6);  // the radar unlocks
        PullOverCar& car = InSight(m, driver, speed);
        m.UIController->OnPullOver();
        EXPECT_TRUE(world.StepUntil([&] { return ShownInLevel("Interview/LetGoButton"); }, 600));
        return car;
    }

    // Answers the let-go's interstitial opportunity when an ad shows.
    void StepThroughAds(double seconds) {
        const int frames = static_cast<int>(seconds * 60.0) + 1;
        for (int i = 0; i < frames; ++i) {
            if (ads->InterstitialOnScreen()) ads->CloseInterstitial();
            world.Step();
        }
    }
};

}  // namespace pullover_test
