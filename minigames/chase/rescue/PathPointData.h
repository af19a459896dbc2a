#pragma once
// One point of a rescue path: where the officer stands, how the move there runs, and the point's
// waves (filled at each level start).
#include <cstdint>
#include <deque>
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Event.h"
#include "minigames/chase/rescue/LevelData.h"

namespace Rescue {

struct PathPointData {
    bool hasCover = false;
    int32_t pointID = 0;
    float movementDuration = 5.0f;  // the move that arrives here
    float WaitDuration = 0.5f;      // the pause before that move starts
    std::vector<BotProfileRef> startingBots;
    std::deque<BotProfileRef> waitingBots;
    int32_t TotalBotCount = 0;
    engine::Vector3 pointPosition{};
    engine::Vector3 lookRotation{};  // Euler degrees
    engine::Event<> OnStartEvent;
    engine::Event<> OnCompletedEvent;

    void CalculateTotalBotCount() {
        TotalBotCount = static_cast<int32_t>(waitingBots.size() + startingBots.size());
    }
};

}  // namespace Rescue
