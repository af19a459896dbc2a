/*
 * Holds an ordered list of transforms with weights for constraints that blend several sources.
 * Every access by index goes through one range check, so a bad index raises the engine's own
 * exception before the vector's at() could raise the standard one.
 */
#pragma once
#include <vector>

#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"

namespace engine {

struct WeightedTransform {
    Ref<Transform> transform;
    float weight = 1.0f;
};

// The sources of a multi-source constraint, each with its weight (0..1).
class WeightedTransformArray {
public:
    int Count() const { return static_cast<int>(items_.size()); }
    void Add(WeightedTransform item) { items_.push_back(std::move(item)); }
    void Clear() { items_.clear(); }
    // The reference points into the vector, so it must not be kept across Add or Clear.
    const WeightedTransform& operator[](int index) const { return items_.at(Checked(index)); }
    float GetWeight(int index) const { return items_.at(Checked(index)).weight; }
    void SetWeight(int index, float weight) {
        // Limits the weight to 0..1: 2 is stored as 1.
        items_.at(Checked(index)).weight = weight < 0.0f ? 0.0f : (weight > 1.0f ? 1.0f : weight);
    }
    Transform* GetTransform(int index) const { return items_.at(Checked(index)).transform.Get(); }
    void SetTransform(int index, Transform* transform) { items_.at(Checked(index)).transform = Ref<Transform>(transform); }

private:
    size_t Checked(int index) const {
        // The valid range is 0 to Count() - 1, so an empty array rejects every index.
        if (index < 0 || index >= Count()) throw IndexOutOfRange("Index was outside the bounds of the array.");
        return static_cast<size_t>(index);
    }
    std::vector<WeightedTransform> items_;
};

}  // namespace engine
