#pragma once
// The fence push's small shared records: the play's states, the officer's animation states, the
// push tuning and one officer's tinted body renderers.
#include <cstdint>
#include <vector>

#include "engine/objects/Ref.h"

namespace engine {
class SkinnedMeshRenderer;
}

namespace FenceLevel {

enum class FenceGameState : int32_t { Wait = 0, Play = 1, Fail = 2, Win = 3, WaitingForExtension = 4 };

enum class FenceAnimationStates : int32_t {
    Idle = 0,
    ArmStrech = 1,
    Sweat = 2,
    Rest = 3,
    Push = 4,
    PushHard = 5,
    Taunt = 6,
    Death = 7,
    Victory0 = 8,
    Victory1 = 9,
};

// Tuning of the push, edited on the push controller.
struct PushStats {
    float baseStamina = 0.0f;
    float baseSpeed = 0.0f;
    float staminaIncreaseBuyBased = 0.0f;  // stamina added per bought stamina level
    float speedIncreaseBuyBased = 0.0f;    // speed added per bought speed level
    float staminaDropRate = 0.0f;          // scale of every stamina change
    int32_t staRecoverySpeed = 0;
    int32_t staConsumeSpeed = 0;
    float baseFencePushRate = 0.0f;    // units per second at speed 1
    float baseFenceRotateRate = 0.0f;  // degrees of fence yaw per unit pushed
};

struct CharacterBodyParts {
    std::vector<engine::Ref<engine::SkinnedMeshRenderer>> characterBodies;
};

}  // namespace FenceLevel
