/*
 * Keeps an event's parameters in a list searched from the front.
 */
#include "sdk/analytics/EventProperties.h"

namespace sdk::analytics {

// Going through Set keeps names unique: a=1, b=2, a=3 ends as a=3, b=2.
EventProperties::EventProperties(std::initializer_list<Entry> entries) {
    for (const auto& [name, value] : entries) Set(name, value);
}

void EventProperties::Set(const std::string& name, EventValue value) {
    for (auto& entry : entries_) {
        if (entry.first == name) {
            entry.second = std::move(value);
            return;
        }
    }
    entries_.emplace_back(name, std::move(value));
}

const EventValue* EventProperties::Find(const std::string& name) const {
    for (const auto& entry : entries_)
        if (entry.first == name) return &entry.second;
    return nullptr;
}

}  // namespace sdk::analytics
