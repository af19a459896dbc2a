#pragma once
// The SDK-level names of the timed routines. Like MHelper, every call builds a routine and starts
// nothing; the caller starts it on a component.
#include <functional>
#include <utility>

#include "core/timers/MHelper.h"
#include "engine/routines/Routine.h"

namespace ZeltaSDK {

class Timer {
public:
    // wait totalTime; onComplete()
    static engine::Routine RunAfter(float totalTime, std::function<void()> onComplete);
    // wait totalTime; onComplete(data)
    static engine::Routine RunAfter(float totalTime, std::function<void(int)> onComplete, int data);
    template <class T>
    static engine::Routine RunAfter(float totalTime, std::function<void(T)> onComplete, T data) {
        return MHelper::DelayedAction<T>(totalTime, std::move(onComplete), std::move(data));
    }
    // The stepped sequence of MHelper's stepped DelayedAction, with a fresh wait object per step.
    // stepTime must be greater than 0 (ArgumentError here, at the call).
    static engine::Routine RunAfter(float totalTime, float stepTime, std::function<void()> onStart,
                                    std::function<void(float)> onUpdate, std::function<void()> onComplete);
};

}  // namespace ZeltaSDK
