#pragma once
// The level lock of one in-level tool's rewarded-video button: while the tool is not free today and
// CurrentLevel < leveltoActive, the button shows locked with "Lvl." and leveltoActive + 1.
#include <cstdint>
#include <string>

struct VideoButtonState {
    std::string btnName;  // a tool id: GameManager::VID_TAZER, VID_DETECTOR, ...
    bool btnLevelEnabled = true;
    int32_t leveltoActive = 0;

    template <class F>
    static void JsonFields(F& field) {
        field("btnName", &VideoButtonState::btnName);
        field("btnLevelEnabled", &VideoButtonState::btnLevelEnabled);
        field("leveltoActive", &VideoButtonState::leveltoActive);
    }
};
