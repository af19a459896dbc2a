#pragma once
// The rescue level's one console line: the offer with its bars and buttons, then the HUD, the
// point the officer is at or moving to with its bots, the weapons, and the end.
#include <cstdint>
#include <string>

namespace Rescue {

class RescueLevelManager;

struct RescueLevelStatus {
    static std::string Line(const RescueLevelManager& level, bool started, int8_t ended);
};

}  // namespace Rescue
