#include "core/utils/HelperHaptics.h"

#include "core/timers/Timer.h"
#include "engine/haptics/Haptics.h"
#include "engine/objects/Behaviour.h"
#include "engine/time/Time.h"
#include "persistence/DataModel.h"

namespace ZeltaSDK::Helper {

namespace {
// When the throttle last shut and for how long. While the re-arm routine lives it alone opens the
// throttle; once its component has gone the time stamp does, so the throttle cannot stay shut for
// the rest of the run.
double shutAt = 0.0;
double shutFor = 0.0;

bool ThrottleOpen() {
    if (isNextVibrateReady) return true;
    if (!vibrateCoroutine.IsRunning() && engine::Time::timeAsDouble() >= shutAt + shutFor) isNextVibrateReady = true;
    return isNextVibrateReady;
}
}  // namespace

void Vibrate(VibrationType vibrationType) {
    if (!DataModel::IsVibrationOpen().Value()) return;
    switch (vibrationType) {
        case VibrationType::Light:
        case VibrationType::Click: engine::Haptics::Play(engine::HapticPattern::LightImpact); break;
        case VibrationType::Medium: engine::Haptics::Play(engine::HapticPattern::MediumImpact); break;
        case VibrationType::Hard: engine::Haptics::Play(engine::HapticPattern::HeavyImpact); break;
        case VibrationType::Success: engine::Haptics::Play(engine::HapticPattern::Success); break;
        case VibrationType::Fail: engine::Haptics::Play(engine::HapticPattern::Failure); break;
        default: break;  // MenuButton and unknown values play nothing
    }
}

void VibrateSeries(engine::Behaviour& clasim, VibrationType vibrationType, float tickDuration) {
    if (!DataModel::IsVibrationOpen().Value() || !ThrottleOpen()) return;
    if (vibrateCoroutine) clasim.StopCoroutine(vibrateCoroutine);
    isNextVibrateReady = false;
    shutAt = engine::Time::timeAsDouble();
    shutFor = tickDuration;
    Vibrate(vibrationType);
    vibrateCoroutine = clasim.StartCoroutine(Timer::RunAfter(tickDuration, [] { isNextVibrateReady = true; }));
}

void ResetVibrateSeries() {
    isNextVibrateReady = true;
    vibrateCoroutine = engine::Coroutine();
    shutAt = 0.0;
    shutFor = 0.0;
}

}  // namespace ZeltaSDK::Helper
