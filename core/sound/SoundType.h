/*
 * Tells plain sounds from music, which ChangeMusicVolume treats apart.
 */
#pragma once
#include <cstdint>

namespace ZeltaSDK {

enum class SoundType : int32_t { Sound = 0, Music = 1 };

}  // namespace ZeltaSDK
