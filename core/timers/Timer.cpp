/*
 * Builds delayed and stepped routines for ZeltaSDK callers. The single-wait forms pass straight to
 * MHelper and so use its cached waits, while the stepped form runs its own loop and validates the
 * step before any routine exists.
 */
#include "core/timers/Timer.h"

#include "engine/runtime/Errors.h"

namespace ZeltaSDK {

namespace {
engine::Routine SteppedRun(float totalTime, float stepTime, std::function<void()> onStart,
                           std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    float elapsed = 0.0f;
    if (onStart) onStart();
    // With totalTime 2 and stepTime 1 the updates get 1, 2 and 3, since 2 still passes the test. A
    // negative total skips the loop and goes from onStart straight to onComplete.
    while (elapsed <= totalTime) {
        elapsed += stepTime;
        if (onUpdate) onUpdate(elapsed);
        engine::WaitForSeconds wait{stepTime};
        co_await wait;
    }
    if (onComplete) onComplete();
}
}  // namespace

engine::Routine Timer::RunAfter(float totalTime, std::function<void()> onComplete) {
    return MHelper::DelayedAction(totalTime, std::move(onComplete));
}

engine::Routine Timer::RunAfter(float totalTime, std::function<void(int)> onComplete, int data) {
    return MHelper::DelayedAction<int>(totalTime, std::move(onComplete), data);
}

engine::Routine Timer::RunAfter(float totalTime, float stepTime, std::function<void()> onStart,
                                std::function<void(float)> onUpdate, std::function<void()> onComplete) {
    // Checked here: the routine's body only runs once it is started.
    if (!(stepTime > 0.0f))
        throw engine::ArgumentError("Timer.RunAfter needs a step greater than 0; the routine would never end.");
    return SteppedRun(totalTime, stepTime, std::move(onStart), std::move(onUpdate), std::move(onComplete));
}

}  // namespace ZeltaSDK
