/*
 * Moves a tween's playhead and turns it into a loop number, a time within the loop and callbacks;
 * derived kinds supply Startup and Render. GoTo walks forward through each loop boundary and fires
 * callbacks, while Seek lands directly on a time in either direction and fires none. A callback
 * may kill the tween, so GoTo goes on only while Fire returns true.
 */
#include "engine/tween/TweenCore.h"

#include <cmath>
#include <limits>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"
#include "engine/tween/TweenManager.h"

namespace engine {

namespace {
// Frame steps are float sums; a tween of exactly N seconds must end on the frame that reaches N.
constexpr double kEndEpsilon = 1e-6;
}  // namespace

// Covers a core destroyed without being killed. After MarkKilled the slot is already 0, so the
// second release does nothing.
TweenCore::~TweenCore() { TweenManager::ReleaseSlot(*this); }

double TweenCore::Span() const {
    if (Endless()) return std::numeric_limits<double>::infinity();
    // The delay counts once, not per loop: delay 1, duration 2 and 3 loops span 7 seconds.
    return delay + duration * loops;
}

float TweenCore::EaseAt(float fraction) const {
    if (easeCurve) return easeCurve(fraction);
    if (easeParams) return Easing::Evaluate(ease, fraction, easeOvershootOrAmplitude, easePeriod);
    return Easing::Evaluate(ease, fraction);
}

double TweenCore::LoopFraction(double loopTime, int loop) const {
    // A zero-length loop counts as finished, so its end value is shown. The yoyo flip still
    // applies, so a yoyo of 2 loops ends on its start value.
    double f = duration > 0.0 ? loopTime / duration : 1.0;
    if (f > 1.0) f = 1.0;
    if (f < 0.0) f = 0.0;
    if (loopType == LoopType::Yoyo && (loop % 2) == 1) f = 1.0 - f;
    return f;
}

void TweenCore::Locate(double position, int& loop, double& loopTime, bool& atEnd) const {
    atEnd = false;
    if (duration <= 0.0) {
        loop = Endless() ? 0 : loops - 1;
        loopTime = 0.0;
        atEnd = !Endless();
        return;
    }
    // Without this case the exact end would read as the start of a loop that does not exist: with
    // duration 2 and 3 loops, position 6 must give loop 2 at time 2, not loop 3 at time 0.
    if (!Endless() && position >= duration * loops - kEndEpsilon) {
        loop = loops - 1;
        loopTime = duration;
        atEnd = true;
        return;
    }
    double whole = std::floor(position / duration);
    loop = static_cast<int>(whole);
    loopTime = position - whole * duration;
}

bool TweenCore::StillRunning() {
    if (killed) return false;
    if (TargetLost()) {
        TweenManager::KillSilently(*this);
        return false;
    }
    return true;
}

bool TweenCore::Fire(const TweenCallback& callback) {
    if (callback) {
        // A copy: the callback may replace itself on the tween while it runs.
        TweenCallback call = callback;
        try {
            call();
        } catch (...) {
            Debug::LogError(DescribeCurrentException());
        }
    }
    return StillRunning();
}

void TweenCore::GoTo(double time) {
    if (!StillRunning()) return;
    double span = Span();
    if (time > span) time = span;
    elapsed = time;
    if (time < delay) return;
    if (!started) {
        started = true;
        loopIndex = 0;
        Startup();
        if (!Fire(onStart)) return;
    }
    int loop = 0;
    double loopTime = 0.0;
    bool atEnd = false;
    Locate(time - delay, loop, loopTime, atEnd);
    // One long step can cross several loops. Each is shown at its end and reported before the next
    // begins with a jump, which tells a sequence to rewind.
    while (loopIndex < loop) {
        Render(duration, loopIndex, false);
        if (!Fire(onStepComplete)) return;
        ++loopIndex;
        Render(0.0, loopIndex, true);
        if (!StillRunning()) return;
    }
    Render(loopTime, loop, false);
    if (!Fire(onUpdate)) return;
    if (atEnd && !completed) {
        // Set before the callbacks: one that calls Complete comes back through GoTo and would
        // otherwise fire them a second time.
        completed = true;
        if (!Fire(onStepComplete)) return;
        if (!Fire(onComplete)) return;
        // A nested tween is left alive at its end, so that its sequence can seek it back and play
        // it again.
        if (!parent) TweenManager::KillCore(*this, false);
    }
}

void TweenCore::Seek(double time) {
    if (!StillRunning()) return;
    if (time < 0.0) time = 0.0;
    double span = Span();
    if (time > span) time = span;
    elapsed = time;
    if (time < delay) {
        // Going back into the delay shows the start but leaves started set, so start values are
        // not read again and onStart does not repeat.
        if (started) Render(0.0, 0, true);
        loopIndex = 0;
        completed = false;
        return;
    }
    if (!started) {
        started = true;
        Startup();
    }
    int loop = 0;
    double loopTime = 0.0;
    bool atEnd = false;
    Locate(time - delay, loop, loopTime, atEnd);
    loopIndex = loop;
    Render(loopTime, loop, true);
    // Landing before the end clears the flag, which lets a later GoTo fire the completion
    // callbacks again.
    completed = atEnd;
}

}  // namespace engine
