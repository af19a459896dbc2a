#pragma once
// Runs the routines of every behaviour: first step inside the start call, later steps from the frame
// loop only. A routine ends silently when stopped, when its object leaves the active hierarchy or when
// its component is destroyed; an exception ends that routine alone, after a log line.
//
// Timed waits sit in heaps ordered by due time, so a frame costs nothing for routines that are not
// due; the routines that are due in a frame resume in the order they were started.
#include <cstdint>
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

    // Routines started and not yet ended.
    size_t PendingCount() const { return static_cast<size_t>(started_ - ended_); }

    // Called by the awaiters.
    bool StartNested(RoutineState& parent, const std::shared_ptr<RoutineState>& child);
    void Enqueue(RoutineState& state);

private:
    struct TimedEntry {
        double due;
        uint64_t sequence;
        uint32_t serial;
        std::shared_ptr<RoutineState> state;
    };
    struct WaitEntry {
        uint32_t serial;
        std::shared_ptr<RoutineState> state;
    };

    void Resume(RoutineState& state);
    void Finish(RoutineState& state);
    void Register(Behaviour& owner, const std::shared_ptr<RoutineState>& state);
    void PopDue(std::vector<TimedEntry>& heap, double now, int64_t frame);
    void ResumeReady();
    static bool Current(const RoutineState& s, uint32_t serial) { return !s.finished && s.waitSerial == serial; }
    void PruneHeaps();

    std::vector<TimedEntry> scaledHeap_;
    std::vector<TimedEntry> realHeap_;
    std::vector<WaitEntry> frameWaits_;
    std::vector<WaitEntry> endOfFrameWaits_;
    std::vector<std::shared_ptr<RoutineState>> ready_;
    std::vector<TimedEntry> notYet_;
    uint64_t nextSequence_ = 1;
    uint64_t started_ = 0;
    uint64_t ended_ = 0;
    size_t staleTimed_ = 0;
};

}  // namespace engine
