#pragma once
// The inventory's tab bar (officers, dogs, cars, guns): the selected tab, its underline and the
// locks the level roadmap sets until a tab's level type has been reached.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/localization/ILocalizator.h"
#include "engine/objects/Behaviour.h"
#include "progression/LevelShowData.h"

class InventoryTabManager : public engine::Behaviour, public ILocalizator {
public:
    struct TabButton {
        std::string name;
        bool hasLock = false;
        bool lockShown = false;
        std::string nameTxt;
        bool nameSelected = false;  // the text takes the selected colour
        float nameScale = 1.0f;
        int32_t localID = 0;
    };

    bool horizontalLayoutGroup = true;
    int32_t underlineSibling = 0;  // where the underline sits among the buttons
    int32_t underlineX = 0;        // the button the underline is under
    std::function<void(int32_t)> onTabClickEvent;
    std::vector<TabButton> tabButtons;
    Zelta::Game::Level::LevelShowData dogData;

    const std::array<bool, 4>& TabLockStates() const { return tabLockStates; }
    void SetTabLockStates(const std::array<bool, 4>& value) { tabLockStates = value; }
    int32_t SelectedTabIndex() const { return selectedTabIndex; }

    void Init(int32_t index);
    void OnButtonClick(int32_t index);
    void OnForceButtonClick(int32_t index);
    void SetLockedButtons();
    void ReLocalize() override;

private:
    std::array<bool, 4> tabLockStates{};
    int32_t selectedTabIndex = 0;
    bool forceEnter = false;
    bool started = false;
};
