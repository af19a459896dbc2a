/*
 * Answers a component's questions through its game object, which must be set by then, and
 * unregisters the component from the runtime on destruction.
 */
#include "engine/objects/Component.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Runtime.h"

namespace engine {

Transform& Component::transform() const { return gameObject_->transform(); }

bool Component::CompareTag(std::string_view tag) const { return gameObject_->CompareTag(tag); }

Component::~Component() {
    if (Runtime* r = Runtime::TryCurrent()) r->UnregisterComponent(*this);
}

}  // namespace engine
