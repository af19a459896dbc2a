#pragma once
// The shipped street patrol level played inside the booted level flow: the first level type plays
// the real scene, built from the shipped layouts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "core/localization/Localizator.h"
#include "engine/input/Input.h"
#include "engine/time/Time.h"
#include "flow/LevelFlowFixture.h"
#include "minigames/traffic/streetcop/CamController.h"
#include "minigames/traffic/streetcop/CharController.h"
#include "minigames/traffic/streetcop/NpcController.h"
#include "minigames/traffic/streetcop/StreetCop_GameManager.h"
#include "minigames/traffic/streetcop/StreetCop_UIManager.h"
#include "minigames/traffic/streetcop/StreetPeopleScene.h"
#include "services/ads/AdManager.h"
#include "services/ads/AdsFixture.h"
#include "support/ScriptedAdsLevelFlow.h"

namespace street_patrol_test {

class StreetPatrolTest : public zelta::testsupport::ScriptedAdsLevelFlow {
protected:
    StreetPatrolTest() {
        StreetPeopleScene::Register();
        const engine::SceneBuilder* builder = engine::SceneRegistry::Find(StreetPeopleScene::kSceneName);
        RegisterScene(LevelName(0), *builder);
    }
    ~StreetPatrolTest() override {
        engine::Input::ReleasePointer();
        engine::Time::SetTimeScale(1.0f);
        world.runtime().Scenes().UnloadEverything();
        engine::SceneRegistry::Unregister(StreetPeopleScene::kSceneName);
    }

    // Loads the level (the level order's first entries are street patrols) and returns its root.
    StreetCop_GameManager& Play() {
        EXPECT_TRUE(ShowAndWait(Transition::LoadType::Load));
        auto* root = StreetCop_GameManager::Instance();
        if (!root) throw std::runtime_error("the street patrol did not start");
        return *root;
    }
    CopPatrol::StreetCop_UIManager& UI() { return *CopPatrol::StreetCop_UIManager::Instance(); }
    CopPatrol::CamController& Cam() { return *CopPatrol::CamController::Instance(); }
    CopPatrol::CharController& Officer() { return *CopPatrol::CharController::Instance(); }

    void Tap(float x = 540, float y = 400) {
        engine::Input::PressPointer({x, y});
        world.Step();
        engine::Input::ReleasePointer();
        world.Step();
    }
    void Click(engine::Ref<engine::GameObject> panel, const std::string& child) {
        ASSERT_TRUE(panel && panel->activeInHierarchy()) << "the panel of " << child << " is not shown";
        engine::GameObject* button = panel->Find(child);
        ASSERT_NE(button, nullptr) << child;
        button->GetComponent<engine::Button>()->onClick.Invoke();
    }
    // Steps until the decision panel opens for the next NPC.
    bool StepToDecision(int maxFrames = 1800) {
        return world.StepUntil([this] { return UI().GetIsSelectionsActive(); }, maxFrames);
    }
    std::string SelectedName() {
        auto* npc = Cam().GetCurrentNpc();
        return npc ? npc->gameObject().name : "<none>";
    }

    // Plays the first layout up to the chase choice: let go, arrest on the spot, the runner's arrest.
    void PlayToChaseChoice() {
        Play();
        Tap();
        ASSERT_TRUE(StepToDecision());
        Click(UI().selectionsHolder, "LetGoButton");
        world.StepSeconds(1.1);
        ASSERT_TRUE(StepToDecision());
        Click(UI().selectionsHolder, "ArrestButton");
        world.StepSeconds(2.0);
        ASSERT_TRUE(StepToDecision());
        Click(UI().selectionsHolder, "ArrestButton");
        world.StepSeconds(0.6);
        ASSERT_TRUE(chase->panel->activeSelf());
    }
    // A quick swipe from the middle of the screen.
    void Swipe(CopPatrol::SwiperDir dir) {
        const engine::Vector2 from{540, 900};
        engine::Vector2 to = from;
        if (dir == CopPatrol::SwiperDir::up) to.y += 300;
        if (dir == CopPatrol::SwiperDir::down) to.y -= 300;
        if (dir == CopPatrol::SwiperDir::left) to.x -= 300;
        if (dir == CopPatrol::SwiperDir::right) to.x += 300;
        engine::Input::PressPointer(from);
        world.Step();
        engine::Input::MovePointer(to);
        engine::Input::ReleasePointer();
        world.Step();
    }
    // The direction the swipe hint shows, or none.
    std::optional<CopPatrol::SwiperDir> HintDir() {
        auto& ui = UI();
        if (!ui.dragDirHolder->activeSelf()) return std::nullopt;
        if (ui.dragUpArrow->activeSelf()) return CopPatrol::SwiperDir::up;
        if (ui.dragLeftArrow->activeSelf()) return CopPatrol::SwiperDir::left;
        if (ui.dragRightArrow->activeSelf()) return CopPatrol::SwiperDir::right;
        return CopPatrol::SwiperDir::down;
    }
};

}  // namespace street_patrol_test
