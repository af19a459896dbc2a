#pragma once
// Factories of timed routines: a wait in scaled time with actions around it. Each call builds a
// routine and starts nothing; the caller starts it on a component (usually itself) and may stop it
// through the handle. Empty actions are skipped. Every wait comes from the shared cache.
//
// The payload forms are templates; when passing a lambda, name the payload type:
//   StartCoroutine(MHelper::DelayedAction<int>(1.0f, [this](int n) { Fire(n); }, 3));
#include <functional>
#include <unordered_map>
#include <utility>

#include "engine/routines/Routine.h"
#include "engine/runtime/Errors.h"

namespace engine {
class Animator;
}

class MHelper {
public:
    // Duration in seconds to the wait of that duration. Only grows. Node-based, so the references
    // GetWait hands out stay valid.
    static inline std::unordered_map<float, engine::WaitForSeconds> WaitDictionary;

    // The shared wait of `time` seconds; durations that differ as floats are separate entries.
    static const engine::WaitForSeconds& GetWait(float time);

    // wait delayTime; action()
    static engine::Routine DelayedAction(float delayTime, std::function<void()> action);
    // wait delayTime; action(data)
    template <class T>
    static engine::Routine DelayedAction(float delayTime, std::function<void(T)> action, T data) {
        co_await GetWait(delayTime);
        if (action) action(data);
    }
    // actionStart(); wait delayTime; actionComplete()
    static engine::Routine DelayedAction(float delayTime, std::function<void()> actionStart,
                                         std::function<void()> actionComplete);
    // actionStart(data1); wait delayTime; actionComplete()
    template <class T>
    static engine::Routine DelayedAction(float delayTime, std::function<void(T)> actionStart, T data1,
                                         std::function<void()> actionComplete) {
        if (actionStart) actionStart(data1);
        co_await GetWait(delayTime);
        if (actionComplete) actionComplete();
    }
    // actionStart(); wait delayTime; actionComplete(data1)
    template <class T>
    static engine::Routine DelayedAction(float delayTime, std::function<void()> actionStart,
                                         std::function<void(T)> actionComplete, T data1) {
        if (actionStart) actionStart();
        co_await GetWait(delayTime);
        if (actionComplete) actionComplete(data1);
    }
    // actionStart(data1); wait delayTime; actionComplete(data2)
    template <class T, class T1>
    static engine::Routine DelayedAction(float delayTime, std::function<void(T)> actionStart, T data1,
                                         std::function<void(T1)> actionComplete, T1 data2) {
        if (actionStart) actionStart(data1);
        co_await GetWait(delayTime);
        if (actionComplete) actionComplete(data2);
    }
    // actionStart(); then while the elapsed time is at most tTime: add sTime, actionUpdate(elapsed),
    // wait sTime; then actionComplete(). sTime must be greater than 0 (ArgumentError here, at the
    // call): otherwise the elapsed time would never pass the total.
    static engine::Routine DelayedAction(float tTime, float sTime, std::function<void()> actionStart,
                                         std::function<void(float)> actionUpdate, std::function<void()> actionComplete);

    // Waits until the animator leaves its transition on layer 0, then until `completePercent` (at
    // most 1) of the current clip has played, counting the real time the transition took; then
    // action(). Without a current clip the routine fails with IndexOutOfRange.
    static engine::Routine AnimationComplete(engine::Animator* animator, std::function<void()> action,
                                             float completePercent);

private:
    // A placeholder that fails when called. A template, so that GetWait(0) still means the float.
    template <class T>
    static const engine::WaitForSeconds& GetWait(const T* resetDelay) {
        throw engine::NotImplemented("MHelper.GetWait(object) is not implemented.");
    }
};
