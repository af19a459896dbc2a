/*
 * Keeps a behaviour's enabled flag and passes its consequences, along with all coroutine work, to
 * the current runtime and its routine scheduler.
 */
#include "engine/objects/Behaviour.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/LayoutHooks.h"
#include "engine/runtime/Runtime.h"

namespace engine {

void Behaviour::SetEnabled(bool value) {
    if (enabled_ == value) return;
    // Stored before the two calls below, so both see the new value.
    enabled_ = value;
    LayoutHooks::ComponentChanged(*this);
    Runtime::Current().SyncBehaviour(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && !IsDestroyed() && gameObject().activeInHierarchy(); }

Coroutine Behaviour::StartCoroutine(Routine routine) { return Runtime::Current().Routines().Start(*this, routine); }

void Behaviour::StopCoroutine(const Coroutine& handle) {
    auto state = handle.State();
    // An empty handle, or one for another behaviour's routine, is ignored.
    if (!state || state->owner != this) return;
    Runtime::Current().Routines().Stop(*state);
}

void Behaviour::StopAllCoroutines() { Runtime::Current().Routines().StopAll(*this); }

// TryCurrent gives null when there is no runtime left to unregister from.
Behaviour::~Behaviour() {
    // Routines and frame-list entries must not outlive their owner, teardown included.
    if (Runtime* r = Runtime::TryCurrent()) r->UnregisterBehaviour(*this);
}

}  // namespace engine
