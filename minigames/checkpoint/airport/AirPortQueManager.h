#pragma once
// The airport queue: places the day's passengers and walks them forward one place at a time.
#include <cstdint>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {
class Transform;
}

namespace AirPort {

class AirPortCharacter;
class AirPortManager;

class AirPortQueManager : public engine::Behaviour {
public:
    static constexpr float kWalkStagger = 0.2f;
    static constexpr float kWalkTime = 0.5f;
    static constexpr float kSettleTime = 1.0f;

    // Index 0 is the test spot.
    std::vector<engine::Ref<engine::Transform>> queuePositions;
    engine::Ref<AirPortManager> _manager;
    std::vector<engine::Ref<AirPortCharacter>> temporaryCharArray;

    void SetQueue(const std::vector<engine::Ref<AirPortCharacter>>& chars);
    void MoveCharacters();
    void MoveCharacterToPosition(AirPortCharacter& character, int32_t toPoint, float delayTime);
    void CharsMoved();
    void SetCharPosition(engine::Transform& character, int32_t charQueuePosition);
};

}  // namespace AirPort
