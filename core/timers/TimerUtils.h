#pragma once
// Starts cancellable delay tasks on the frame loop (per-frame update stage, scaled time by default).
#include <memory>

#include "core/timers/DelayTask.h"

namespace Zelta::Utils {

class TimerUtils {
public:
    // A task whose delay has already started.
    static std::shared_ptr<DelayTask> Delay(float delayTime,
                                            engine::PlayerLoopTiming playerLoopTiming = engine::PlayerLoopTiming::Update,
                                            engine::DelayType delayType = engine::DelayType::DeltaTime);
    // A task that completes after one pass of the given stage.
    static std::shared_ptr<DelayTask> NextFrame(engine::PlayerLoopTiming playerLoopTiming = engine::PlayerLoopTiming::Update,
                                                engine::DelayType delayType = engine::DelayType::DeltaTime);
};

}  // namespace Zelta::Utils
