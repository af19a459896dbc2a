#pragma once
#include <cstdint>

// The currencies; the first member of the payload of "resource_events.on_resource_changed".
enum class ResourceType : int32_t { Gold = 0, Diamond = 1, Ticket = 2 };
