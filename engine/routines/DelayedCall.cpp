/*
 * Runs an action after a wait as a routine of its owner; the routine takes the action by value, so
 * its frame still holds it when the wait ends.
 */
#include "engine/routines/DelayedCall.h"

#include <utility>

namespace engine {

namespace {

Routine WaitThenRun(float seconds, std::function<void()> action) {
    co_await WaitForSeconds{seconds};
    if (action) action();
}

}  // namespace

Coroutine StartDelayedCall(Behaviour& owner, float seconds, std::function<void()> action) {
    return owner.StartCoroutine(WaitThenRun(seconds, std::move(action)));
}

void StopDelayedCall(Behaviour& owner, Coroutine& handle) {
    if (handle.IsRunning()) owner.StopCoroutine(handle);
    handle = Coroutine();
}

}  // namespace engine
