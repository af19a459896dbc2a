/*
 * Stores the settings of a look-at constraint and an ordered list of weighted sources. Sources are
 * addressed by position, and the methods that take an index pass it through one shared range check
 * before touching the list. The setters only record values; the constraint's own weight is also
 * limited to 0..1.
 */
#pragma once
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/objects/Behaviour.h"
#include "engine/objects/Ref.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"

namespace engine {

struct ConstraintSource {
    Ref<Transform> sourceTransform;
    float weight = 1.0f;
};

// Keeps an object looking at its weighted sources, as data with a weight. Nothing solves poses.
class LookAtConstraint final : public Behaviour {
public:
    float weight() const { return weight_; }
    // Out-of-range weights are pulled to the nearest end: 1.5 is stored as 1 and -0.2 as 0.
    void SetWeight(float value) { weight_ = value < 0.0f ? 0.0f : (value > 1.0f ? 1.0f : value); }
    bool constraintActive() const { return active_; }
    void SetConstraintActive(bool value) { active_ = value; }
    bool locked() const { return locked_; }
    void SetLocked(bool value) { locked_ = value; }
    float roll() const { return roll_; }
    void SetRoll(float degrees) { roll_ = degrees; }
    Vector3 rotationOffset() const { return rotationOffset_; }
    void SetRotationOffset(Vector3 degrees) { rotationOffset_ = degrees; }
    bool useUpObject() const { return useUpObject_; }
    void SetUseUpObject(bool value) { useUpObject_ = value; }
    Transform* worldUpObject() const { return worldUpObject_.Get(); }
    void SetWorldUpObject(Transform* value) { worldUpObject_ = Ref<Transform>(value); }

    int sourceCount() const { return static_cast<int>(sources_.size()); }
    int AddSource(ConstraintSource source) {
        sources_.push_back(std::move(source));
        // The new source is last, so its index is the new count less one: the third source added
        // gets 2.
        return sourceCount() - 1;
    }
    // Later sources move down one place, so indices held for them go stale: after removing 1, the
    // old 2 is 1.
    void RemoveSource(int index) { sources_.erase(sources_.begin() + static_cast<std::ptrdiff_t>(Checked(index))); }
    // Returns a copy; changes to it reach the constraint only through SetSource.
    ConstraintSource GetSource(int index) const { return sources_[Checked(index)]; }
    void SetSource(int index, ConstraintSource source) { sources_[Checked(index)] = std::move(source); }

private:
    size_t Checked(int index) const {
        // Tested while still signed, since a negative index cast to size_t would become a huge
        // one. An empty list rejects every index.
        if (index < 0 || index >= sourceCount()) throw IndexOutOfRange("Index was outside the bounds of the array.");
        return static_cast<size_t>(index);
    }

    float weight_ = 1.0f;
    bool active_ = false;
    bool locked_ = false;
    float roll_ = 0.0f;
    Vector3 rotationOffset_;
    bool useUpObject_ = false;
    Ref<Transform> worldUpObject_;
    std::vector<ConstraintSource> sources_;
};

}  // namespace engine
