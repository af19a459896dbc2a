#pragma once
// Where a roadmap bubble's level stands against the player's current level.
#include <cstdint>

namespace Zelta::Game::Component::Roadmap {

enum class ItemType : int32_t { Passed = 0, Current = 1, Future = 2 };

inline const char* ItemTypeName(ItemType type) {
    switch (type) {
        case ItemType::Passed: return "Passed";
        case ItemType::Current: return "Current";
        default: return "Future";
    }
}

}  // namespace Zelta::Game::Component::Roadmap
