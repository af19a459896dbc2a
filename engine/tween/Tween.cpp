/*
 * Carries calls on a tween handle over to the core it names, which is looked up afresh each time
 * by slot and generation. When the lookup finds nothing, setters and controls do nothing and
 * queries give false, zero or an empty id. Delay, loops and relative are accepted only until the
 * core has started, and playback controls also refuse a tween with a parent.
 */
#include "engine/tween/Tween.h"

#include <cmath>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenManager.h"

namespace engine {

TweenCore* Tween::Core() const { return TweenManager::Resolve(slot_, generation_); }

// The target is checked here as well, because a core whose target died is marked killed only when
// something next moves or kills it.
bool Tween::IsActive() const {
    TweenCore* c = Core();
    return c && !c->killed && !c->TargetLost();
}

bool Tween::IsPlaying() const {
    TweenCore* c = Core();
    // IsActive comes first: it is false when c is null, which guards the dereferences after it.
    return IsActive() && !c->paused && c->started;
}

bool Tween::IsNested() const {
    TweenCore* c = Core();
    return c && c->parent;
}

// EaseAt prefers a curve, then the parameters, then the plain ease, so both of the others must be
// cleared for this one to take effect.
Tween& Tween::SetEase(Ease ease) {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        c->easeParams = false;
        c->easeCurve = nullptr;
    }
    return *this;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
    if (TweenCore* c = Core()) {
        c->ease = ease;
        c->easeParams = true;
        c->easeOvershootOrAmplitude = overshootOrAmplitude;
        c->easePeriod = period;
        c->easeCurve = nullptr;
    }
    return *this;
}

// The named ease stays stored underneath, so passing an empty function goes back to it.
Tween& Tween::SetEase(std::function<float(float)> curve) {
    if (TweenCore* c = Core()) c->easeCurve = std::move(curve);
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Infinite, NaN and negative delays become 0. After the start the delay is fixed, because
    // elapsed includes it and a change would shift the position within the loops.
    if (TweenCore* c = Core(); c && !c->started) c->delay = std::isfinite(seconds) && seconds > 0.0f ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetLoops(int loops, LoopType loopType) {
    if (TweenCore* c = Core(); c && !c->started) {
        // Any negative count becomes -1 and 0 becomes 1, so Locate can rely on loops - 1 being a
        // valid last loop.
        c->loops = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
        c->loopType = loopType;
    }
    return *this;
}

Tween& Tween::SetUpdate(UpdateType updateType) {
    if (TweenCore* c = Core()) c->updateType = updateType;
    return *this;
}

Tween& Tween::SetUpdate(bool independentUpdate) {
    return SetUpdate(independentUpdate ? UpdateType::Unscaled : UpdateType::Normal);
}

Tween& Tween::SetId(int64_t id) {
    if (TweenCore* c = Core()) c->id = id;
    return *this;
}

Tween& Tween::SetId(std::string id) {
    if (TweenCore* c = Core()) c->id = std::move(id);
    return *this;
}

Tween& Tween::SetTarget(const Object& target) {
    if (TweenCore* c = Core()) {
        c->target = Ref<Object>(const_cast<Object*>(&target));
        // The separate flag lets TargetLost tell a tween that never had a target from one whose
        // target has died.
        c->bound = true;
    }
    return *this;
}

Tween& Tween::SetRelative(bool relative) {
    if (TweenCore* c = Core(); c && !c->started) c->relative = relative;
    return *this;
}

Tween& Tween::OnStart(TweenCallback callback) {
    if (TweenCore* c = Core()) c->onStart = std::move(callback);
    return *this;
}

Tween& Tween::OnUpdate(TweenCallback callback) {
    if (TweenCore* c = Core()) c->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnStepComplete(TweenCallback callback) {
    if (TweenCore* c = Core()) c->onStepComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(TweenCallback callback) {
    if (TweenCore* c = Core()) c->onComplete = std::move(callback);
    return *this;
}

Tween& Tween::OnKill(TweenCallback callback) {
    if (TweenCore* c = Core()) c->onKill = std::move(callback);
    return *this;
}

void Tween::Kill(bool complete) {
    if (TweenCore* c = Core(); c && !c->parent) TweenManager::KillCore(*c, complete);
}

void Tween::Complete() { Kill(true); }

// Update skips paused roots, so elapsed stands still and Play goes on from the same point.
void Tween::Pause() {
    if (TweenCore* c = Core(); c && !c->parent) c->paused = true;
}

void Tween::Play() {
    if (TweenCore* c = Core(); c && !c->parent) c->paused = false;
}

float Tween::Duration(bool includeLoops) const {
    TweenCore* c = Core();
    if (!c) return 0.0f;
    if (!includeLoops) return static_cast<float>(c->duration);
    return c->Endless() ? -1.0f : static_cast<float>(c->duration * c->loops);
}

// Elapsed time counts the delay, hence the subtraction and the floor at 0 while waiting. With
// delay 1, duration 2 and elapsed 6, played is 5; in loop 2 that leaves 1 second without loops.
float Tween::Elapsed(bool includeLoops) const {
    TweenCore* c = Core();
    if (!c) return 0.0f;
    double played = std::max(0.0, c->elapsed - c->delay);
    if (includeLoops || c->duration <= 0.0) return static_cast<float>(played);
    return static_cast<float>(played - c->loopIndex * c->duration);
}

float Tween::Delay() const {
    TweenCore* c = Core();
    return c ? c->delay : 0.0f;
}

int Tween::Loops() const {
    TweenCore* c = Core();
    return c ? c->loops : 0;
}

int Tween::CompletedLoops() const {
    TweenCore* c = Core();
    if (!c) return 0;
    // loopIndex stays on the last loop at the end (2 of 3 loops), so a completed tween reports
    // loops instead.
    return c->completed ? c->loops : c->loopIndex;
}

TweenId Tween::Id() const {
    TweenCore* c = Core();
    return c ? c->id : TweenId{};
}

}  // namespace engine
