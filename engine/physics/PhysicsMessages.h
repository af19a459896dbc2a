#pragma once
// Sends a physics message to the components of an object that implement the handler interface, in
// component order. A handler that throws is logged and the others still hear the message.
#include <vector>

#include "engine/log/Log.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/GameObject.h"
#include "engine/objects/Ref.h"
#include "engine/runtime/Errors.h"
#include "engine/runtime/TypeName.h"

namespace engine {

template <class Handler, class Call>
void SendPhysicsMessage(GameObject& target, bool enabledOnly, const char* messageName, Call&& call) {
    std::vector<Ref<Component>> receivers;
    for (const auto& c : target.components())
        if (!c->IsDestroyed() && dynamic_cast<Handler*>(c.get())) receivers.emplace_back(c.get());
    for (auto& ref : receivers) {
        Component* c = ref.Get();
        if (!c) continue;
        if (enabledOnly) {
            auto* b = dynamic_cast<Behaviour*>(c);
            if (b && !b->isActiveAndEnabled()) continue;
        }
        try {
            call(*dynamic_cast<Handler*>(c));
        } catch (...) {
            Debug::LogError(DescribeCurrentException() + "\n  in " + DemangledTypeName(*c) + "." + messageName + " on '" +
                                c->gameObject().name + "'",
                            c);
        }
    }
}

}  // namespace engine
