#pragma once
// One pool of the seat puzzle: its tag, the template its copies are built from, how many copies,
// and whether the pool's parent is a UI element.
#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class GameObject;
}

struct StadiumJamPoolData {
    using Template = std::function<void(engine::GameObject&)>;

    std::string tag;
    // Dresses a fresh object as one copy (components, children, collider).
    Template objectToPool;
    int32_t size = 0;
    bool inCanvas = false;
};
