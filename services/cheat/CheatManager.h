#pragma once
// The developer panel built from widgets. Eight taps on its invisible button, less than 0.9 s
// apart, show the password panel; the right password shows the panel and fills every widget with
// the current value. Activation and the tap count last for the run.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class GameObject;
class InputField;
class UIText;
}  // namespace engine
class Rank3DHelper;

namespace Zelta::Game::Component::Cheat {

class ButtonElement;
class CopyElement;
class DropdownElement;
class InputFieldElement;
class ToggleElement;

class CheatManager : public engine::Behaviour {
public:
    static constexpr const char* kNoToken = "NOT FETCHED YET!";

    // Editor-set.
    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::GameObject> ingamedebug;
    engine::Ref<engine::GameObject> passwordPanel;
    engine::Ref<engine::InputField> passwordInput;

    engine::Ref<InputFieldElement> levelIndex;
    engine::Ref<InputFieldElement> crimeLevelIndex;
    engine::Ref<DropdownElement> loopLevel;
    engine::Ref<InputFieldElement> rankUI;
    engine::Ref<InputFieldElement> characterIndex;
    engine::Ref<InputFieldElement> dogIndex;
    engine::Ref<InputFieldElement> carIndex;
    engine::Ref<InputFieldElement> gunIndex;
    engine::Ref<InputFieldElement> diamond;
    engine::Ref<InputFieldElement> gold;
    engine::Ref<InputFieldElement> ticket;
    engine::Ref<CopyElement> firebaseToken;
    engine::Ref<ToggleElement> enableLogger;
    engine::Ref<ToggleElement> isAdActive;
    engine::Ref<ButtonElement> showSuccess;
    engine::Ref<ButtonElement> showFail;
    engine::Ref<ButtonElement> resetData;
    engine::Ref<ButtonElement> close;
    engine::Ref<DropdownElement> notiDropDown;
    engine::Ref<ButtonElement> checkNotiBtn;
    engine::Ref<ButtonElement> byPassNotiBtn;
    engine::Ref<ToggleElement> byPassToggle;
    engine::Ref<ToggleElement> canLogNotiToggle;

    std::vector<engine::Ref<engine::UIText>> diaTexts;
    std::vector<engine::Ref<engine::UIText>> goldTexts;
    std::vector<engine::Ref<engine::UIText>> ticketTexts;
    std::vector<engine::Ref<Rank3DHelper>> helper;

    std::vector<int32_t> hardLevelOrder;
    bool cheatPanelActivated = false;
    int32_t clickCounter = 0;
    float timer = 0.0f;
    int32_t selectedLevel = -1;
    int32_t byPassNotiIndex = 0;
    std::string _token = kNoToken;

    void Awake() override;
    void OnDestroy() override;
    void FixedUpdate() override;

    void OpenCheatPanel();
    void OnSubmitPasswordButtonClicked();

private:
    void OnToken(std::string token);
    void InitToken();
    void InitLoopLevel();
    void InitNotiDropDown();
    // Every widget with its current value and its apply action.
    void InitWidgets();
    void HidePanelAndConsole();
    void CheckNotification(std::string_view key) const;
};

}  // namespace Zelta::Game::Component::Cheat
