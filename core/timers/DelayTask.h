#pragma once
// A cancellable request to run actions once a delay has run out. It belongs to no component: it
// keeps running after its creator is gone, so owners that must not be called back dispose it when
// they are destroyed. Shared: callers keep the pointer, and the chained calls hand it back.
#include <functional>
#include <memory>
#include <optional>
#include <utility>

#include "engine/tasks/CancellationToken.h"
#include "engine/tasks/PlayerLoop.h"
#include "engine/tasks/Task.h"

namespace Zelta::Utils {

class TimerUtils;

class DelayTask : public std::enable_shared_from_this<DelayTask> {
public:
    DelayTask(const DelayTask&) = delete;
    DelayTask& operator=(const DelayTask&) = delete;

    // The length of the delay; 0 for a next-frame task.
    const float delayTime;
    // Settled once, by completion, Dispose or a fault; the attached actions wait on it.
    engine::TaskCompletionSource completionSource;

    // New, independent tasks; this one is neither read nor changed.
    std::shared_ptr<DelayTask> Delay(float delayTime,
                                     engine::PlayerLoopTiming playerLoopTiming = engine::PlayerLoopTiming::Update,
                                     engine::DelayType delayType = engine::DelayType::DeltaTime);
    std::shared_ptr<DelayTask> NextFrame(engine::PlayerLoopTiming playerLoopTiming = engine::PlayerLoopTiming::Update,
                                         engine::DelayType delayType = engine::DelayType::DeltaTime);

    // Runs the action once the delay has run out; at once when it already has; never after Dispose.
    std::shared_ptr<DelayTask> OnComplete(std::function<void()> action);
    // The payloads are taken now; the call is made only when `action` is set.
    template <class T>
    std::shared_ptr<DelayTask> OnComplete(std::function<void(T)> action, T data) {
        if (!action) return shared_from_this();
        return Attach([action = std::move(action), data = std::move(data)] { action(data); });
    }
    template <class T1, class T2>
    std::shared_ptr<DelayTask> OnComplete(std::function<void(T1, T2)> action, T1 data1, T2 data2) {
        if (!action) return shared_from_this();
        return Attach(
            [action = std::move(action), data1 = std::move(data1), data2 = std::move(data2)] { action(data1, data2); });
    }

    // Calls `action` with the elapsed time every `step` seconds while it is below delayTime, on the
    // given stage and clock (which become this task's). Ends silently on Dispose. `step` must be
    // greater than 0 (ArgumentError): otherwise the elapsed time would never reach the delay.
    std::shared_ptr<DelayTask> OnUpdate(float step, std::function<void(float)> action,
                                        engine::PlayerLoopTiming playerLoopTiming = engine::PlayerLoopTiming::Update,
                                        engine::DelayType delayType = engine::DelayType::DeltaTime);

    // Cancels a pending task, once, with a log line; a settled task is left alone silently.
    void Dispose();

private:
    friend class TimerUtils;
    struct NextFrameTag {};

    DelayTask(float delayTime, engine::PlayerLoopTiming playerLoopTiming, engine::DelayType delayType);
    DelayTask(NextFrameTag, engine::PlayerLoopTiming playerLoopTiming, engine::DelayType delayType);

    std::shared_ptr<DelayTask> Attach(std::function<void()> action);

    std::optional<engine::CancellationTokenSource> _cancellationTokenSource;
    engine::PlayerLoopTiming _playerLoopTiming;
    engine::DelayType _delayType;
};

}  // namespace Zelta::Utils
