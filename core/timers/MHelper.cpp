/*
 * Builds coroutines that wait in scaled time and call the given actions around the wait. The waits
 * come from GetWait, which makes one wait object per distinct duration and hands out the same one
 * afterwards. The stepped form and AnimationComplete are plain functions that prepare their
 * arguments and return a routine from the unnamed namespace, so that part runs at the call and not
 * at the first resume.
 */
#include "core/timers/MHelper.h"

#include "engine/anim/Animator.h"
#include "engine/objects/Ref.h"
#include "engine/time/Time.h"

namespace {

engine::Routine SteppedAction(float tTime, float sTime, std::function<void()> actionStart,
                              std::function<void(float)> actionUpdate, std::function<void()> actionComplete) {
    float eTime = 0.0f;
    if (actionStart) actionStart();
    // The test comes before the step is added, so the last update passes the total: with tTime 1
    // and sTime 0.5 the updates get 0.5, 1 and 1.5, and actionComplete runs after three waits.
    while (eTime <= tTime) {
        eTime += sTime;
        if (actionUpdate) actionUpdate(eTime);
        co_await MHelper::GetWait(sTime);
    }
    if (actionComplete) actionComplete();
}

engine::Routine AnimationCompleteRoutine(engine::Ref<engine::Animator> animator, std::function<void()> action,
                                         float completePercent) {
    if (completePercent > 1.0f) completePercent = 1.0f;
    // Holds the start stamp until the transition ends, then the seconds it took.
    float passedTime = static_cast<float>(engine::Time::realtimeSinceStartup());
    engine::WaitUntil transitionEnded{[animator] { return !animator->IsInTransition(0); }};
    co_await transitionEnded;
    // Real seconds spent in the transition come off a wait in scaled time.
    passedTime = static_cast<float>(engine::Time::realtimeSinceStartup()) - passedTime;
    auto clips = animator->GetCurrentAnimatorClipInfo(0);
    if (clips.empty()) throw engine::IndexOutOfRange("Index was outside the bounds of the array.");
    const float length = clips[0].clip->length;
    // A 2 second clip at 0.5 after a transition of 0.25 seconds waits 2 * 0.5 - 0.25 = 0.75
    // seconds.
    co_await MHelper::GetWait(length * completePercent - passedTime);
    if (action) action();
}

}  // namespace

const engine::WaitForSeconds& MHelper::GetWait(float time) {
    auto it = WaitDictionary.find(time);
    if (it == WaitDictionary.end()) it = WaitDictionary.emplace(time, engine::WaitForSeconds{time}).first;
    return it->second;
}

// The action is taken by value so that the routine's frame owns it; a reference could dangle by
// the time the wait ends.
engine::Routine MHelper::DelayedAction(float delayTime, std::function<void()> action) {
    co_await GetWait(delayTime);
    if (action) action();
}

engine::Routine MHelper::DelayedAction(float delayTime, std::function<void()> actionStart,
                                       std::function<void()> actionComplete) {
    if (actionStart) actionStart();
    co_await GetWait(delayTime);
    if (actionComplete) actionComplete();
}

engine::Routine MHelper::DelayedAction(float tTime, float sTime, std::function<void()> actionStart,
                                       std::function<void(float)> actionUpdate, std::function<void()> actionComplete) {
    // Checked here: the routine's body only runs once it is started.
    if (!(sTime > 0.0f))
        throw engine::ArgumentError("MHelper.DelayedAction needs a step greater than 0; the routine would never end.");
    return SteppedAction(tTime, sTime, std::move(actionStart), std::move(actionUpdate), std::move(actionComplete));
}

engine::Routine MHelper::AnimationComplete(engine::Animator* animator, std::function<void()> action,
                                           float completePercent) {
    return AnimationCompleteRoutine(engine::Ref<engine::Animator>(animator), std::move(action), completePercent);
}
