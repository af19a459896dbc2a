#pragma once
// What the remote configuration says about the lucky spinner, for the run: each value is set only
// when its key came with the configuration. Readers take an unset optional as 0 or false, and an
// empty table as the spinner's built-in one.
#include <optional>
#include <string>

class LuckySpinnerRemoteOverrides {
public:
    LuckySpinnerRemoteOverrides() = delete;

    static inline std::optional<float> CooldownHours;
    static inline std::optional<bool> ShowNextOnCooldown;
    static inline std::string TableJson;

    static void ResetForTests();
};
