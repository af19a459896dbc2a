#pragma once
// Internal to LevelManager's sources: reading the editor lists by index without trusting them.
#include <cstdint>
#include <string>
#include <vector>

#include "core/runtime/ZeltaLogger.h"

namespace level_manager_detail {

// value modulo length, never negative; length must not be 0.
inline int32_t Wrap(int64_t value, size_t length) {
    const auto n = static_cast<int64_t>(length);
    return static_cast<int32_t>(((value % n) + n) % n);
}

// The element at index; a missing one is an authoring error, logged, and reads as the fallback.
template <class T>
T ElementAt(const std::vector<T>& items, int64_t index, const char* listName, T fallback) {
    if (index >= 0 && index < static_cast<int64_t>(items.size())) return items[static_cast<size_t>(index)];
    Zelta::Utils::ZeltaLogger::LogError("LevelManager." + std::string(listName) + " has no entry " +
                                        std::to_string(index) + " (it holds " + std::to_string(items.size()) + ").");
    return fallback;
}

}  // namespace level_manager_detail
