#pragma once
// Bus key of a currency balance change; the payload is (ResourceType, new balance).
#include <string>

class ResourceEvents {
public:
    ResourceEvents() = delete;
    static inline const std::string ON_RESOURCE_CHANGED = "resource_events.on_resource_changed";
};
