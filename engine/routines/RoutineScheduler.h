#pragma once
// Runs the routines of every behaviour: first step inside the start call, later steps from the frame
// loop only. A routine ends silently when stopped, when its object leaves the active hierarchy or when
// its component is destroyed; an exception ends that routine alone, after a log line.
#include <memory>
#include <vector>

#include "engine/routines/Routine.h"

namespace engine {

class RoutineScheduler {
public:
    RoutineScheduler() = default;
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    ~RoutineScheduler();

    Coroutine Start(Behaviour& owner, const Routine& routine);
    void Stop(RoutineState& state);
    void StopAll(Behaviour& owner);

    // Frame stages: the per-frame resumption, and the end-of-frame waits.
    void ResumeFrameWaits();
    void ResumeEndOfFrameWaits();

    size_t PendingCount() const;

    // Called by the nested-routine awaiter; true when the parent must suspend.
    bool StartNested(RoutineState& parent, const std::shared_ptr<RoutineState>& child);

private:
    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Register(Behaviour& owner, const std::shared_ptr<RoutineState>& state);
    void Compact();

    std::vector<std::shared_ptr<RoutineState>> active_;
    size_t ended_ = 0;
    int passDepth_ = 0;
};

}  // namespace engine
