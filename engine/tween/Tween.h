#pragma once
// A handle to a running tween. Handles are small values (comparable, hashable) that stay safe after
// the tween has ended: every call on an ended tween does nothing and every query reads "inactive".
// Setters return the handle so calls chain; settings that shape the motion (ease, delay, loops,
// relative) must be made before the tween starts, which is never in the frame it was made in.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <variant>

#include "engine/tween/Ease.h"

namespace engine {

class Object;
class TweenCore;

enum class LoopType : uint8_t {
    Restart,      // each loop starts again from the start value
    Yoyo,         // every second loop plays backwards
    Incremental,  // each loop goes on from where the last one ended
};

// The clock a tween counts: scaled frame time, unscaled frame time, or the fixed physics step.
enum class UpdateType : uint8_t { Normal, Unscaled, Fixed };

// Rotation paths for Euler targets: the shortest turn on each axis, or the literal difference of
// the angles (720 turns twice).
enum class RotateMode : uint8_t { Fast, FastBeyond360 };

// Shake directions: Full turns each swing by up to the whole randomness; Harmonic keeps the swings
// near back-and-forth.
enum class ShakeRandomnessMode : uint8_t { Full, Harmonic };

using TweenId = std::variant<std::monostate, int64_t, std::string>;
using TweenCallback = std::function<void()>;

class Tween {
public:
    Tween() = default;

    // Not killed and not yet complete.
    bool IsActive() const;
    // Active, not paused, and past its delay.
    bool IsPlaying() const;
    // Part of a sequence: the sequence drives it, and Kill, Complete, Pause and Play on it do nothing.
    bool IsNested() const;

    Tween& SetEase(Ease ease);
    Tween& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f);
    // A curve from [0, 1] to the fraction of the change.
    Tween& SetEase(std::function<float(float)> curve);
    Tween& SetDelay(float seconds);
    // -1 loops for ever.
    Tween& SetLoops(int loops, LoopType loopType = LoopType::Restart);
    Tween& SetUpdate(UpdateType updateType);
    // true counts unscaled time.
    Tween& SetUpdate(bool independentUpdate);
    Tween& SetId(int64_t id);
    Tween& SetId(std::string id);
    // Binds the tween to an object: it dies silently, without further callbacks, when the object does.
    Tween& SetTarget(const Object& target);
    // The end value is an offset from the start value.
    Tween& SetRelative(bool relative = true);

    Tween& OnStart(TweenCallback callback);         // once, when it starts after its delay
    Tween& OnUpdate(TweenCallback callback);        // every update once started
    Tween& OnStepComplete(TweenCallback callback);  // at the end of each loop
    Tween& OnComplete(TweenCallback callback);      // at the end of the last loop
    Tween& OnKill(TweenCallback callback);          // when it is killed, also after completing

    // Stops at once; with `complete`, first jumps to the end (completion callbacks included). An
    // endless tween has no end: complete or not, it just stops.
    void Kill(bool complete = false);
    // Jumps to the end, with the completion callbacks, and ends the tween.
    void Complete();
    void Pause();
    void Play();

    float Duration(bool includeLoops = true) const;  // -1 for endless with loops included
    float Elapsed(bool includeLoops = true) const;   // after the delay
    float Delay() const;
    int Loops() const;
    int CompletedLoops() const;
    TweenId Id() const;

    friend bool operator==(const Tween& a, const Tween& b) { return a.slot_ == b.slot_ && a.generation_ == b.generation_; }
    size_t Hash() const { return (static_cast<size_t>(generation_) << 32) ^ slot_; }

protected:
    TweenCore* Core() const;

private:
    friend class TweenManager;
    friend class Sequence;
    uint32_t slot_ = 0;
    uint32_t generation_ = 0;
};

}  // namespace engine

template <>
struct std::hash<engine::Tween> {
    size_t operator()(const engine::Tween& tween) const noexcept { return tween.Hash(); }
};
