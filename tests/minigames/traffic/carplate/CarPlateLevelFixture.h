#pragma once
// The shipped main scene with the real car-plate scene as level type 7, entered from the main page.
// Cars are read by holding the beam on them by hand, as a finger would.
#include <gtest/gtest.h>

#include <string>

#include "engine/objects/GameObject.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/levels/LevelManager.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/ScenePaths.h"
#include "minigames/traffic/carplate/CarPlacementSystemManager.h"
#include "minigames/traffic/carplate/CarPlateLevelController.h"
#include "minigames/traffic/carplate/CarPlateLevelManager.h"
#include "minigames/traffic/carplate/CarPlatePoliceCarController.h"
#include "minigames/traffic/carplate/CarPlateScene.h"
#include "minigames/traffic/carplate/CarPlateSearchManager.h"
#include "minigames/traffic/carplate/CarPlateUIControlller.h"
#include "minigames/traffic/carplate/CarPlateUIShower.h"
#include "minigames/traffic/carplate/RaycastCarSelection.h"
#include "minigames/traffic/carplate/SelectableCar.h"

namespace carplate_test {

using CarPlateCheck::RaycastCarSelection;
using CarPlateCheck::SelectableCar;
using ZeltaSDK::DataModel;

class CarPlateLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = CarPlateCheck::CarPlateScene::kSceneName;

    CarPlateLevelTest() {
        engine::SceneRegistry::Register(kScene, CarPlateCheck::CarPlateScene::Build);
        world.StepSeconds(1.0);
    }

    CarPlateSearchManager& Enter() {
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 7);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        auto* manager = engine::FindObjectOfType<CarPlateSearchManager>();
        if (!manager) throw std::runtime_error("the car-plate level did not load");
        police = manager->gameObject().GetComponentInChildren<CarPlatePoliceCarController>();
        beam = manager->gameObject().GetComponentInChildren<RaycastCarSelection>();
        ui = manager->gameObject().GetComponentInChildren<CarPlateUIControlller>();
        return *manager;
    }

    CarPlateLevelController& Level() const { return *CarPlateLevelManager::Instance()->Current(); }

    // A traffic car put on the road `ahead` units in front of the patrol car.
    SelectableCar& CarAhead(int index, float ahead) {
        SelectableCar& car = *CarPlacementSystemManager::Instance()->selectableCars.at(static_cast<size_t>(index));
        car.OnLevelReset();
        car.OnLevelInit();
        car.SendCar(ahead);
        return car;
    }

    // Holds the beam on the car for `seconds` (until read when negative).
    void HoldBeam(SelectableCar& car, double seconds = -1.0) {
        beam->OnEnterSelectedNpc(car);
        beam->isCastActive = false;  // the hand holds the beam here
        const int frames = seconds < 0 ? 600 : static_cast<int>(seconds * 60.0 + 0.5);
        for (int i = 0; i < frames && !car.isOnChase; ++i) {
            world.Step();
            beam->OnStayOnSelectedNpc();
        }
    }

    // Reads the car and waits for the chase buttons.
    void ReadAndChase(SelectableCar& car) {
        HoldBeam(car);
        ASSERT_TRUE(car.isOnChase);
        ASSERT_TRUE(world.StepUntil([&] { return InLevel("ChaseButtons"); }, 1200));
    }

    void Tap(const std::string& path) {
        const std::string full = "CarPlateUI/" + path;
        scene_paths::TapAt(world, scene_paths::FindInScene(kScene, full), full);
    }
    bool InLevel(const std::string& path) const {
        engine::GameObject* go = scene_paths::FindInScene(kScene, "CarPlateUI/" + path);
        return go && go->activeInHierarchy();
    }

    CarPlatePoliceCarController* police = nullptr;
    RaycastCarSelection* beam = nullptr;
    CarPlateUIControlller* ui = nullptr;
};

}  // namespace carplate_test
