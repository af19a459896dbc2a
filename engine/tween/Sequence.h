#pragma once
// A handle to a timeline of tweens and callbacks, itself a tween. Build it before it starts (it
// never starts in the frame it was made in): Append places after everything so far, Join beside
// the last placed tween, Insert at a time. Tweens placed in it are driven by it from then on.
#include <string>

#include "engine/tween/Tween.h"

namespace engine {

class SequenceCore;

class Sequence : public Tween {
public:
    Sequence() = default;
    // A new, empty sequence on the current runtime.
    static Sequence Create();

    Sequence& Append(const Tween& tween);
    Sequence& Join(const Tween& tween);
    Sequence& Insert(float atPosition, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(TweenCallback callback);
    Sequence& InsertCallback(float atPosition, TweenCallback callback);

    // The tween setters, returning the sequence so building chains on. A sequence's ease maps its
    // whole timeline; it is Linear unless set.
    Sequence& SetEase(Ease ease) { Tween::SetEase(ease); return *this; }
    Sequence& SetEase(Ease ease, float overshootOrAmplitude, float period = 0.0f) { Tween::SetEase(ease, overshootOrAmplitude, period); return *this; }
    Sequence& SetDelay(float seconds) { Tween::SetDelay(seconds); return *this; }
    // Incremental reads as Restart for a sequence.
    Sequence& SetLoops(int loops, LoopType loopType = LoopType::Restart) { Tween::SetLoops(loops, loopType); return *this; }
    Sequence& SetUpdate(UpdateType updateType) { Tween::SetUpdate(updateType); return *this; }
    Sequence& SetUpdate(bool independentUpdate) { Tween::SetUpdate(independentUpdate); return *this; }
    Sequence& SetId(int64_t id) { Tween::SetId(id); return *this; }
    Sequence& SetId(std::string id) { Tween::SetId(std::move(id)); return *this; }
    Sequence& SetTarget(const Object& target) { Tween::SetTarget(target); return *this; }
    Sequence& OnStart(TweenCallback callback) { Tween::OnStart(std::move(callback)); return *this; }
    Sequence& OnUpdate(TweenCallback callback) { Tween::OnUpdate(std::move(callback)); return *this; }
    Sequence& OnStepComplete(TweenCallback callback) { Tween::OnStepComplete(std::move(callback)); return *this; }
    Sequence& OnComplete(TweenCallback callback) { Tween::OnComplete(std::move(callback)); return *this; }
    Sequence& OnKill(TweenCallback callback) { Tween::OnKill(std::move(callback)); return *this; }

private:
    SequenceCore* Building(const char* operation) const;
    Sequence& Place(const char* operation, const Tween& tween, int how, float at);
};

}  // namespace engine
