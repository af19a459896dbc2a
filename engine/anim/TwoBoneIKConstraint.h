#pragma once
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"

namespace engine {

struct TwoBoneIKConstraintData {
    Ref<Transform> root;
    Ref<Transform> mid;
    Ref<Transform> tip;
    Ref<Transform> target;
    Ref<Transform> hint;
    float targetPositionWeight = 1.0f;
    float targetRotationWeight = 1.0f;
    float hintWeight = 1.0f;
    bool maintainTargetPositionOffset = false;
    bool maintainTargetRotationOffset = false;
};

// A two-bone inverse-kinematics constraint (an arm or a leg reaching for a target), as data with a
// weight. Nothing solves poses.
class TwoBoneIKConstraint final : public Behaviour {
public:
    float weight() const { return weight_; }
    void SetWeight(float value) { weight_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    TwoBoneIKConstraintData& data() { return data_; }
    const TwoBoneIKConstraintData& data() const { return data_; }

private:
    float weight_ = 1.0f;
    TwoBoneIKConstraintData data_;
};

}  // namespace engine
