#pragma once
#include <vector>

#include "engine/anim/Rig.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

// One rig in the builder's stack, switched on or off.
struct RigLayer {
    Ref<Rig> rig;
    bool active = true;
};

// The stack of rigs an animated character evaluates. Build records that the stack was (re)built;
// nothing solves poses.
class RigBuilder final : public Behaviour {
public:
    std::vector<RigLayer> layers;

    // True when every layer has its rig.
    bool Build() {
        built_ = true;
        ++buildCount_;
        for (const auto& layer : layers)
            if (!layer.rig) return false;
        return true;
    }
    void Clear() { built_ = false; }
    bool isBuilt() const { return built_; }
    int buildCount() const { return buildCount_; }

private:
    bool built_ = false;
    int buildCount_ = 0;
};

}  // namespace engine
