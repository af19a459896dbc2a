/*
 * Queues actions from other threads under a mutex and runs them in batches on the thread that
 * calls Drain.
 */
#include "engine/tasks/MainThread.h"

#include <deque>
#include <mutex>

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {
std::mutex& QueueMutex() {
    static std::mutex m;
    return m;
}
std::deque<std::function<void()>>& Queue() {
    static std::deque<std::function<void()>> q;
    return q;
}
}  // namespace

void MainThread::Post(std::function<void()> action) {
    std::lock_guard<std::mutex> lock(QueueMutex());
    Queue().push_back(std::move(action));
}

void MainThread::Drain() {
    std::deque<std::function<void()>> batch;
    {
        std::lock_guard<std::mutex> lock(QueueMutex());
        // Taking the batch and releasing the lock lets an action call Post without deadlocking;
        // what it posts waits for the next Drain.
        batch.swap(Queue());
    }
    for (auto& action : batch) {
        // Caught per action, so one failure doesn't drop the rest of the batch.
        try {
            if (action) action();
        } catch (...) {
            Debug::LogError(DescribeCurrentException());
        }
    }
}

size_t MainThread::PendingCount() {
    std::lock_guard<std::mutex> lock(QueueMutex());
    return Queue().size();
}

}  // namespace engine
