#pragma once
// What a tween is while it runs: its settings, its playhead, and the loop and callback logic that
// every kind of tween shares. Kinds say how to read their start value (Startup) and how to show a
// point of one loop (Render). Game code holds Tween handles, never these.
#include <cstdint>
#include <functional>

#include "engine/objects/Object.h"
#include "engine/objects/Ref.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;
class TweenManager;

class TweenCore {
public:
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;
    virtual ~TweenCore();

    // Settings.
    Ease ease = Ease::OutQuad;
    bool easeParams = false;
    float easeOvershootOrAmplitude = 0.0f;
    float easePeriod = 0.0f;
    std::function<float(float)> easeCurve;
    float delay = 0.0f;
    double duration = 0.0;  // one loop
    int loops = 1;          // -1: endless
    LoopType loopType = LoopType::Restart;
    UpdateType updateType = UpdateType::Normal;
    bool relative = false;
    TweenId id;
    Ref<Object> target;
    bool bound = false;
    TweenCallback onStart, onUpdate, onStepComplete, onComplete, onKill;

    // Where it lives.
    TweenManager* manager = nullptr;
    SequenceCore* parent = nullptr;
    uint32_t slot = 0;
    uint32_t generation = 0;
    int64_t createdFrame = 0;

    // Progress.
    bool started = false;    // past the delay, start values read
    bool completed = false;  // reached the end of the last loop (per loop of an enclosing sequence)
    bool killed = false;
    bool paused = false;
    double elapsed = 0.0;    // delay included
    int loopIndex = 0;

    bool Endless() const { return loops < 0; }
    // Delay plus all loops; infinite for endless tweens.
    double Span() const;
    bool TargetLost() const { return bound && !target.IsAlive(); }
    float EaseAt(float fraction) const;

    // Moves the playhead forward to `time` (delay included), reading start values on the way in
    // and firing callbacks as it passes them. The end of a root tween kills it.
    void GoTo(double time);
    // Shows the point at `time` without callbacks, in either direction (sequence rewinds).
    void Seek(double time);

    virtual bool IsSequence() const { return false; }

protected:
    TweenCore() = default;

    // Reads the start value (and, for relative tweens, turns the end into start + offset).
    virtual void Startup() = 0;
    // Shows the point `loopTime` seconds into loop `loop`. `jump` marks a discontinuous move (the
    // restart of a loop), after which sequences rewind instead of sweeping.
    virtual void Render(double loopTime, int loop, bool jump) = 0;

    // The fraction of the way through one loop, reversed on the backward loops of a yoyo.
    double LoopFraction(double loopTime, int loop) const;

private:
    void Locate(double position, int& loop, double& loopTime, bool& atEnd) const;
    // Runs a callback, logging what it throws. False when the tween should not go on: it was
    // killed by the callback, or its target is gone (then it is killed silently here).
    bool Fire(const TweenCallback& callback);
    bool StillRunning();
};

}  // namespace engine
