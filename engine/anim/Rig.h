#pragma once
#include "engine/objects/Behaviour.h"

namespace engine {

// A group of constraints with one weight. Data only: nothing solves poses.
class Rig final : public Behaviour {
public:
    float weight() const { return weight_; }
    void SetWeight(float value) { weight_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }

private:
    float weight_ = 1.0f;
};

}  // namespace engine
