#pragma once
// Haptic feedback under the player's vibration setting. VibrateSeries is the rate-limited form for
// continuous actions: one shared throttle for every caller and type; a call while it is shut is
// dropped. The component passed in runs the routine that opens it again.
#include "core/utils/VibrationType.h"
#include "engine/routines/Routine.h"

namespace engine {
class Behaviour;
}

namespace ZeltaSDK::Helper {

// The series throttle: open, or shut until the re-arm routine has waited.
inline bool isNextVibrateReady = true;
// The last re-arm routine started by VibrateSeries.
inline engine::Coroutine vibrateCoroutine;

void Vibrate(VibrationType vibrationType);
void VibrateSeries(engine::Behaviour& clasim, VibrationType vibrationType, float tickDuration = 0.3f);

// Opens the throttle and forgets the last series, as at start-up.
void ResetVibrateSeries();

}  // namespace ZeltaSDK::Helper
