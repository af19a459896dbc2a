/*
 * Runs a delay, or one pass of a player loop stage, as a task that can be disposed and chained.
 * Each constructor starts its wait at once and passes the outcome to completionSource, where the
 * first settlement wins and later attempts change nothing. Actions attached to that source run
 * only on success. OnUpdate drives a separate chain of short waits that shares the task's
 * cancellation token, so Dispose stops it along with the delay.
 */
#include "core/timers/DelayTask.h"

#include "core/runtime/ZeltaLogger.h"
#include "core/timers/TimerUtils.h"
#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace Zelta::Utils {

namespace {
// The delay run settles the task's source from the library task's outcome. It holds the source, not
// the DelayTask, so a task nobody keeps still completes and runs its actions.
void SettleFrom(engine::TaskCompletionSource source, const engine::Task& delay) {
    switch (delay.Status()) {
        case engine::TaskStatus::Succeeded: source.TrySetResult(); break;
        case engine::TaskStatus::Canceled: source.TrySetCanceled(); break;
        case engine::TaskStatus::Faulted:
            source.TrySetException(delay.Error());
            // Logged here because attached actions test only for success and would otherwise pass
            // over the fault without a trace.
            engine::Debug::LogError(engine::DescribeExceptionPtr(delay.Error()));
            break;
        case engine::TaskStatus::Pending: break;
    }
}

// State of one OnUpdate chain, shared by its continuations. It copies what it needs from the task,
// so no step reads the DelayTask object.
struct UpdateLoop {
    float delayTime;
    float step;
    std::function<void(float)> action;
    engine::PlayerLoopTiming timing;
    engine::DelayType delayType;
    engine::CancellationToken token;
    float elapsed = 0.0f;
};

// One wait of `step` at a time, each starting when the previous one has ended.
void RunUpdateStep(const std::shared_ptr<UpdateLoop>& loop) {
    // Tested before the wait, so the last call can pass the delay: with a delay of 1 and a step of
    // 0.75 the action gets 0.75 and then 1.5, which ends the chain. A delay of 0 gives no call.
    if (!(loop->elapsed < loop->delayTime)) return;
    engine::Task::Delay(loop->step, loop->delayType, loop->timing, loop->token).ContinueWith([loop](const engine::Task& wait) {
        if (!wait.IsCompletedSuccessfully()) return;
        // Adds the nominal step, not the measured time, so late frames do not show in the value.
        loop->elapsed += loop->step;
        if (loop->action) loop->action(loop->elapsed);
        RunUpdateStep(loop);
    });
}
}  // namespace

DelayTask::DelayTask(float delayTime, engine::PlayerLoopTiming playerLoopTiming, engine::DelayType delayType)
    : delayTime(delayTime), _cancellationTokenSource(std::in_place), _playerLoopTiming(playerLoopTiming), _delayType(delayType) {
    engine::Task::Delay(delayTime, _delayType, _playerLoopTiming, _cancellationTokenSource->Token())
        .ContinueWith([source = completionSource](const engine::Task& delay) { SettleFrom(source, delay); });
}

DelayTask::DelayTask(NextFrameTag, engine::PlayerLoopTiming playerLoopTiming, engine::DelayType delayType)
    : delayTime(0.0f), _cancellationTokenSource(std::in_place), _playerLoopTiming(playerLoopTiming), _delayType(delayType) {
    // The yield observes no cancellation; after Dispose the source is already settled.
    engine::Task::Yield(_playerLoopTiming).ContinueWith([source = completionSource](const engine::Task&) mutable {
        source.TrySetResult();
    });
}

std::shared_ptr<DelayTask> DelayTask::Delay(float delayTime, engine::PlayerLoopTiming playerLoopTiming,
                                            engine::DelayType delayType) {
    return TimerUtils::Delay(delayTime, playerLoopTiming, delayType);
}

std::shared_ptr<DelayTask> DelayTask::NextFrame(engine::PlayerLoopTiming playerLoopTiming, engine::DelayType delayType) {
    return TimerUtils::NextFrame(playerLoopTiming, delayType);
}

std::shared_ptr<DelayTask> DelayTask::OnComplete(std::function<void()> action) { return Attach(std::move(action)); }

std::shared_ptr<DelayTask> DelayTask::Attach(std::function<void()> action) {
    // An action that throws is logged by the task library; the task stays completed.
    completionSource.GetTask().ContinueWith([action = std::move(action)](const engine::Task& task) {
        if (task.IsCompletedSuccessfully()) action();
    });
    // Needs an owning shared_ptr, which TimerUtils provides; without one this throws
    // std::bad_weak_ptr.
    return shared_from_this();
}

std::shared_ptr<DelayTask> DelayTask::OnUpdate(float step, std::function<void(float)> action,
                                               engine::PlayerLoopTiming playerLoopTiming, engine::DelayType delayType) {
    // Written as a negation so that NaN is refused too. It stands before the assignments, so a
    // refused call leaves the task unchanged.
    if (!(step > 0.0f))
        throw engine::ArgumentError("DelayTask.OnUpdate needs a step greater than 0; the updates would never end.");
    _playerLoopTiming = playerLoopTiming;
    _delayType = delayType;
    if (_cancellationTokenSource) {
        auto loop = std::make_shared<UpdateLoop>(
            UpdateLoop{delayTime, step, std::move(action), _playerLoopTiming, _delayType, _cancellationTokenSource->Token()});
        RunUpdateStep(loop);
    }
    return shared_from_this();
}

void DelayTask::Dispose() {
    // Settling first makes this the gate: a completed or already disposed task stops here, and the
    // outcome the cancelled delay reports afterwards finds the source settled.
    if (!completionSource.TrySetCanceled()) return;
    if (_cancellationTokenSource) {
        _cancellationTokenSource->Cancel();
        _cancellationTokenSource->Dispose();
        _cancellationTokenSource.reset();
    }
    ZeltaLogger::Log("DelayTask has been disposed and cancelled.");
}

}  // namespace Zelta::Utils
