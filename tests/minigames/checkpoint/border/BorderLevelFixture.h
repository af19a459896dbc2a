#pragma once
// The border level loaded through the real level flow at a chosen counter, with the stage of that
// counter handed over the way a find hands it over, and the pointer driven frame by frame.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/SceneRegistry.h"
#include "flow/ResultPanelsFixture.h"
#include "flow/levels/LevelManager.h"
#include "minigames/checkpoint/BorderUI.h"
#include "minigames/checkpoint/border/BorderCarManager.h"
#include "minigames/checkpoint/border/BorderCheckController.h"
#include "minigames/checkpoint/border/BorderScene.h"
#include "minigames/checkpoint/border/BorderStage.h"
#include "minigames/checkpoint/border/MalManager.h"
#include "persistence/DataModel.h"

namespace border_test {

class BorderLevelTest : public result_panels_test::ResultPanelsTest {
protected:
    static constexpr const char* kScene = Border::BorderScene::kSceneName;

    BorderLevelTest() {
        engine::SceneRegistry::Register(kScene, Border::BorderScene::Build);
        world.StepSeconds(1.0);
    }
    ~BorderLevelTest() override { engine::Input::ReleasePointer(); }

    BorderCheckController& Enter(int32_t counter) {
        if (controller) {
            LevelManager::instance()->UnloadLevel();
            world.StepSeconds(0.5);
        }
        ZeltaSDK::DataModel::BorderCheckNumber().SetValue(counter);
        LevelManager::instance()->levelOrder = std::vector<int32_t>(60, 2);
        transition->Show(Transition::LoadType::Load, nullptr);
        EXPECT_TRUE(StepUntilUncovered());
        controller = BorderCheckController::instance();
        if (!controller) throw std::runtime_error("the border level did not load");
        ui = BorderUI::instance();
        mal = MalManager::instance();
        return *controller;
    }

    // The counter's stage handed over as after a find, the camera arrived.
    // `prepare` may change the mechanic before it starts.
    template <class Mechanic>
    Mechanic& Stage(int32_t counter, double settle = 1.1, void (*prepare)(Mechanic&) = nullptr) {
        Enter(counter);
        if (prepare)
            if (auto* m = dynamic_cast<Mechanic*>(controller->checkStage().stage.Get())) prepare(*m);
        controller->SetIsGameReady(true);
        controller->StartStage();
        world.StepSeconds(settle);
        auto* mechanic = dynamic_cast<Mechanic*>(controller->checkStage().stage.Get());
        if (!mechanic) throw std::runtime_error("the counter's stage has another mechanic");
        return *mechanic;
    }

    void Press(float x, float y) {
        engine::Input::PressPointer({x, y});
        world.Step();
    }
    void MoveTo(float x, float y) {
        engine::Input::MovePointer({x, y});
        world.Step();
    }
    void Release() {
        engine::Input::ReleasePointer();
        world.Step();
    }
    void Drag(float x0, float y0, float x1, float y1) {
        Press(x0, y0);
        MoveTo(x1, y1);
        Release();
    }

    BorderCheckController* controller = nullptr;
    BorderUI* ui = nullptr;
    MalManager* mal = nullptr;
};

}  // namespace border_test
