/*
 * Reads and writes the current Runtime's shared TimeState, looked up again on every call so no
 * value is held here; only realtimeSinceStartup goes to the clock instead.
 */
#include "engine/time/Time.h"

#include "engine/runtime/Errors.h"
#include "engine/runtime/Runtime.h"
#include "engine/time/Clock.h"

namespace engine {

namespace {
TimeState& State() { return Runtime::Current().TimeValues(); }
}  // namespace

// During a fixed step this returns the fixed step length, so the same movement code works in both
// kinds of update.
float Time::deltaTime() {
    const auto& s = State();
    return s.inFixedStep ? s.fixedDeltaTime : s.deltaTime;
}
float Time::unscaledDeltaTime() { return State().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return State().fixedDeltaTime; }
void Time::SetFixedDeltaTime(float seconds) {
    // Written as a negated comparison so that NaN is rejected along with zero and negatives.
    if (!(seconds > 0.0f)) throw ArgumentError("The fixed time step must be greater than 0.");
    State().fixedDeltaTime = seconds;
}
float Time::timeScale() { return State().timeScale; }
void Time::SetTimeScale(float scale) {
    // Zero is accepted; NaN fails the comparison and throws.
    if (!(scale >= 0.0f)) throw ArgumentError("The time scale cannot be negative.");
    State().timeScale = scale;
}
float Time::maximumDeltaTime() { return State().maximumDeltaTime; }
void Time::SetMaximumDeltaTime(float seconds) { State().maximumDeltaTime = seconds; }
// Narrowing costs precision as time grows: from 131072 s, adjacent floats are 1/64 s apart.
float Time::time() { return static_cast<float>(State().time); }
double Time::timeAsDouble() { return State().time; }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
double Time::fixedTimeAsDouble() { return State().fixedTime; }
int64_t Time::frameCount() { return State().frameCount; }
double Time::realtimeSinceStartup() { return Runtime::Current().GetClock().RealtimeSinceStartup() - Runtime::Current().RealtimeOrigin(); }
bool Time::inFixedTimeStep() { return State().inFixedStep; }

}  // namespace engine
