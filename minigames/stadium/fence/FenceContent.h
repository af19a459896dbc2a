#pragma once
// The fence level's edited values: the push tuning, the crowd's odds and kinds, the officers' looks,
// the team and skin-tone materials, the obstacles and the upgrade prices.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector3.h"
#include "minigames/shared/charselect/CharacterSelectEnums.h"
#include "minigames/shared/charselect/CharacterSelectorMaterials.h"
#include "minigames/stadium/fence/FenceTypes.h"

namespace FenceLevel::FenceContent {

// A new player pushes 5 units a second while stamina lasts (10 at 2 a second, back at 3 a second
// resting): about 90 units in a play of pushes and rests, so the first milestone (50) falls in the
// first play and the end of level 0 (250) within three.
inline constexpr PushStats kPushStats{
    .baseStamina = 10.0f,
    .baseSpeed = 1.0f,
    .staminaIncreaseBuyBased = 2.0f,
    .speedIncreaseBuyBased = 0.25f,
    .staminaDropRate = 1.0f,
    .staRecoverySpeed = 3,
    .staConsumeSpeed = 2,
    .baseFencePushRate = 5.0f,
    .baseFenceRotateRate = 0.02f,
};

inline constexpr int32_t kDefaultProbability = 5;
inline constexpr int32_t kFanProbability = 8;
inline const engine::Vector3 kSpawnOffset{0.0f, 0.0f, 0.0f};
inline const engine::Vector3 kCameraAt{4.0f, 6.0f, -6.0f};
inline const engine::Vector3 kCameraEuler{30.0f, -25.0f, 0.0f};

// Walkers 0-13 are plain supporters, 14-19 and 25-29 footballers, 20-24 fans; 14-19 are never
// drawn and stay spare.
inline CharacterSelect::CharacterType WalkerType(int32_t id) {
    if (id < 14) return CharacterSelect::CharacterType::Default;
    if (id >= 20 && id < 25) return CharacterSelect::CharacterType::Fan;
    return CharacterSelect::CharacterType::Football;
}

// Obstacles on the walkway, hidden until the fence touches them.
inline const std::array<float, 3> kObstacleX{-3.0f, 0.5f, 3.5f};
inline const std::array<float, 3> kObstacleZ{12.0f, 30.0f, 55.0f};

struct Officer {
    engine::Color uniform;
    engine::Color skin;
};
// One per selectable character, by SelectedCharacter; 11 wears the extra head.
inline constexpr int32_t kDravik = 11;
const std::vector<Officer>& Officers();

// Gold per step of upgrade 0 (speed) or 1 (stamina).
std::vector<int32_t> Prices(int32_t index);


}  // namespace FenceLevel::FenceContent
