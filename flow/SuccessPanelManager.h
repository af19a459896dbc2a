#pragma once
// The success panel. For now what the result flow calls; the panel itself (rewards, multiplier,
// next level) comes with the result panels.
#include <cstdint>
#include <optional>

#include "engine/objects/Behaviour.h"

class SuccessPanelManager : public engine::Behaviour {
public:
    // Whether the panel is showing; cleared when an operation level is left by its close button.
    static inline bool IsOpen = false;

    void Show(float successPercentage, bool isMainLevel, std::optional<int32_t> goldOverride = std::nullopt,
              std::optional<int32_t> diaOverride = std::nullopt, std::optional<int32_t> xpOverride = std::nullopt,
              std::optional<int32_t> rozetOverride = std::nullopt);
    void HideSuccessScreen();

    bool _isMainLevel = false;  // per showing
};
