/*
 * Creates delay tasks, already running, under shared ownership.
 */
#include "core/timers/TimerUtils.h"

namespace Zelta::Utils {

std::shared_ptr<DelayTask> TimerUtils::Delay(float delayTime, engine::PlayerLoopTiming playerLoopTiming,
                                             engine::DelayType delayType) {
    // Uses new because the constructor is private: TimerUtils is a friend of DelayTask,
    // std::make_shared is not.
    return std::shared_ptr<DelayTask>(new DelayTask(delayTime, playerLoopTiming, delayType));
}

std::shared_ptr<DelayTask> TimerUtils::NextFrame(engine::PlayerLoopTiming playerLoopTiming, engine::DelayType delayType) {
    return std::shared_ptr<DelayTask>(new DelayTask(DelayTask::NextFrameTag{}, playerLoopTiming, delayType));
}

}  // namespace Zelta::Utils
