#pragma once
// The parameters of one event, in the order they were first set. Setting a name again replaces its
// value in place.
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "sdk/analytics/EventValue.h"

namespace sdk::analytics {

class EventProperties {
public:
    using Entry = std::pair<std::string, EventValue>;

    EventProperties() = default;
    EventProperties(std::initializer_list<Entry> entries);

    void Set(const std::string& name, EventValue value);
    // Null when the name is not set.
    const EventValue* Find(const std::string& name) const;
    bool Contains(const std::string& name) const { return Find(name) != nullptr; }

    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    std::vector<Entry>::const_iterator begin() const { return entries_.begin(); }
    std::vector<Entry>::const_iterator end() const { return entries_.end(); }
    const std::vector<Entry>& Entries() const { return entries_; }

    friend bool operator==(const EventProperties&, const EventProperties&) = default;

private:
    std::vector<Entry> entries_;
};

}  // namespace sdk::analytics
