#pragma once
// Named shader properties, as materials and property blocks keep them.
#include <map>
#include <string>
#include <string_view>
#include <utility>

namespace engine {

template <class Value>
using PropertyMap = std::map<std::string, Value, std::less<>>;

template <class Value>
void PutProperty(PropertyMap<Value>& map, std::string_view key, Value value) {
    auto it = map.find(key);
    if (it == map.end()) {
        map.emplace(std::string(key), std::move(value));
    } else {
        it->second = std::move(value);
    }
}

// The stored value, or the type's default for a property never set.
template <class Value>
Value GetProperty(const PropertyMap<Value>& map, std::string_view key) {
    auto it = map.find(key);
    return it == map.end() ? Value{} : it->second;
}

}  // namespace engine
