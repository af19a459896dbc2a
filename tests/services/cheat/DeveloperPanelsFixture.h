#pragma once
// The shipped main scene of a developer build, its start-up answered, with a placeholder developer
// password. Reaches both developer panels by path and taps them as a finger would.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "core/localization/Localizator.h"
#include "engine/objects/GameObject.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/InputField.h"
#include "engine/ui/UIText.h"
#include "flow/game/GameManager.h"
#include "flow/toasts/InGameNotiManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/game/GameManager.h"
#include "flow/levels/LevelManager.h"
#include "flow/ScenePaths.h"
#include "flow/result/SuccessPanelManager.h"
#include "flow/scenes/MainSceneNew.h"
#include "persistence/CheatPasswordHash.h"
#include "persistence/DataModel.h"
#include "services/ServicesFixture.h"
#include "services/cheat/CheatManager.h"
#include "services/cheat/CheatPanel.h"
#include "services/cheat/CheatPasswordGate.h"
#include "engine/ui/UiFixture.h"

namespace cheat_test {

using Zelta::Game::Component::Cheat::CheatManager;
using Zelta::Game::Component::Cheat::CheatPasswordGate;
using ZeltaSDK::DataModel;

inline constexpr const char* kPassword = "Test-Owl-1";
inline constexpr const char* kManager = "DeveloperCanvas/CheatManager";
inline constexpr const char* kPanel = "DeveloperCanvas/CheatPanel";

class DeveloperPanelsTest : public services_test::ServicesTest {
protected:
    DeveloperPanelsTest() : screen(1080, 1920) {
        DataModel::Language().SetValue(0);
        // A returning player: the main page, not the first level.
        DataModel::CharacterSelectionEnded().SetValue(true);
        DataModel::CurrentLevel().SetValue(1);
        Localizator::InitializeLocalizator();
        DataModel::IsCaptainShowedLevels().SetValue(std::make_shared<std::vector<bool>>(14, true));
        MainSceneNew::Register();
        world.LoadScene(MainSceneNew::kSceneName);
        // The start-up applies the remote configuration (its password row included) first.
        world.StepSeconds(1.0);
        DataModel::CheatPassword().SetValue(ZeltaSDK::CheatPasswordHash::Hash(kPassword));
        levels = LevelManager::instance();
    }
    ~DeveloperPanelsTest() override {
        world.StepSeconds(1.0);
        world.runtime().Scenes().UnloadEverything();
    }

    engine::GameObject* Find(const std::string& path) const { return scene_paths::FindInScene(MainSceneNew::kSceneName, path); }
    bool Shown(const std::string& path) const {
        engine::GameObject* go = Find(path);
        return go && go->activeInHierarchy();
    }
    void Tap(const std::string& path) {
        scene_paths::TapAt(world, Find(path), path);
        world.Step();
    }
    void TapTimes(const std::string& path, int times) {
        for (int i = 0; i < times; ++i) Tap(path);
    }
    void Type(const std::string& path, const std::string& text) {
        engine::GameObject* go = Find(path);
        ASSERT_NE(go, nullptr) << path;
        ASSERT_TRUE(go->GetComponent<engine::InputField>()->Type(text)) << path;
        world.Step();
    }
    std::string Caption(const std::string& path) const {
        engine::GameObject* go = Find(path);
        auto* text = go ? go->GetComponentInChildren<engine::UIText>(true) : nullptr;
        return text ? text->text() : "<none>";
    }
    // A toast shows the message: the game's own, which spaces a burst 0.35 s apart (so it may take a
    // moment behind the ones before it), or the developer canvas's line where the scene has none.
    bool Toasted(const std::string& message) {
        InGameNotiManager* toasts = InGameNotiManager::instance();
        if (!toasts) return Shown("DeveloperCanvas/DeveloperToast") && Caption("DeveloperCanvas/DeveloperToast/Text") == message;
        return world.StepUntil(
            [&] {
                const auto shown = toasts->MessagesOnScreen();
                return std::find(shown.begin(), shown.end(), message) != shown.end();
            },
            120);
    }
    // Eight quick taps on the panel's invisible button and the password.
    void Open(const std::string& panel, const std::string& password = kPassword) {
        TapTimes(panel == kManager ? "DeveloperCanvas/CheatManagerButton" : "DeveloperCanvas/CheatPanelButton", 8);
        Type(panel + "/PasswordPanel/PasswordInput", password);
        Tap(panel + "/PasswordPanel/SubmitButton");
    }
    // A widget of CheatManager: type the value and apply it.
    void Apply(const std::string& widget, const std::string& value) {
        Type(std::string(kManager) + "/Panel/" + widget + "/Input", value);
        Tap(std::string(kManager) + "/Panel/" + widget + "/Button");
    }
    // A CheatPanel text field: type the value (the end of the edit runs its handler).
    void Enter(const std::string& field, const std::string& value) {
        Type(std::string(kPanel) + "/Panel/" + field + "Row/" + field, value);
    }

    uitest::ScreenSize screen;
    LevelManager* levels = nullptr;
};

}  // namespace cheat_test
