#pragma once
// A one-shot timer as a routine of its owner: runs an action after a wait in scaled time. It ends
// with the owner like any routine (inactive object, destroyed component), so the action never runs
// on a component that is gone. Stop it with the owner's StopCoroutine.
#include <functional>

#include "engine/objects/Behaviour.h"
#include "engine/routines/Routine.h"

namespace engine {

Coroutine StartDelayedCall(Behaviour& owner, float seconds, std::function<void()> action);

// Stops `handle` when it runs and forgets it.
void StopDelayedCall(Behaviour& owner, Coroutine& handle);

}  // namespace engine
