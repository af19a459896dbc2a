#pragma once
#include "engine/anim/WeightedTransform.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"

namespace engine {

struct MultiAimConstraintData {
    enum class Axis { X, X_NEG, Y, Y_NEG, Z, Z_NEG };

    Ref<Transform> constrainedObject;
    WeightedTransformArray sourceObjects;
    Vector3 offset;                   // degrees
    Vector2 limits{-180.0f, 180.0f};  // degrees
    Axis aimAxis = Axis::Z;
    Axis upAxis = Axis::Y;
    bool maintainOffset = false;
    bool constrainedXAxis = true;
    bool constrainedYAxis = true;
    bool constrainedZAxis = true;
};

// Turns an object to face a weighted blend of sources, as data with a weight. Nothing solves poses.
class MultiAimConstraint final : public Behaviour {
public:
    float weight() const { return weight_; }
    void SetWeight(float value) { weight_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    MultiAimConstraintData& data() { return data_; }
    const MultiAimConstraintData& data() const { return data_; }

private:
    float weight_ = 1.0f;
    MultiAimConstraintData data_;
};

}  // namespace engine
