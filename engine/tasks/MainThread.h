#pragma once
// Work that left the main thread posts its result back here; the runtime drains the queue at the start
// of every frame, in posting order. The only locked structure of the engine.
#include <functional>

namespace engine {

class MainThread {
public:
    static void Post(std::function<void()> action);
    // Runs everything posted so far (called by the frame loop).
    static void Drain();
    static size_t PendingCount();
};

}  // namespace engine
