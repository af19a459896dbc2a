#pragma once
// Position, rotation and scale of a game object, local to its parent. World values are composed on
// demand from the parent chain (scale is the lossy product, as non-uniform scale under rotation has
// no exact decomposition).
#include <cstdint>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Component.h"

namespace engine {

enum class Space { World, Self };

struct TransformPose {
    Vector3 position;
    Quaternion rotation = Quaternion::identity;
    Vector3 scale = Vector3::one;

    // A point of the local space in world space.
    Vector3 TransformPoint(Vector3 local) const { return rotation * Vector3::Scale(scale, local) + position; }
};

class Transform : public Component {
public:
    Transform* AsTransform() override { return this; }
    Vector3 localPosition() const { return localPosition_; }
    void SetLocalPosition(Vector3 value) {
        if (isRect_) WriteRectPose(value, localScale_);
        else SetLocal(localPosition_, value);
    }
    Quaternion localRotation() const { return localRotation_; }
    void SetLocalRotation(Quaternion value) { SetLocal(localRotation_, value.normalized()); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 value) {
        if (isRect_) WriteRectPose(localPosition_, value);
        else SetLocal(localScale_, value);
    }
    Vector3 localEulerAngles() const { return localRotation_.eulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocal(localRotation_, Quaternion::Euler(degrees)); }

    Vector3 position() const { return WorldPose().position; }
    void SetPosition(Vector3 value);
    Quaternion rotation() const { return WorldPose().rotation; }
    void SetRotation(Quaternion value);
    Vector3 eulerAngles() const { return rotation().eulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    Vector3 lossyScale() const { return WorldPose().scale; }

    Vector3 forward() const { return rotation() * Vector3::forward; }
    Vector3 right() const { return rotation() * Vector3::right; }
    Vector3 up() const { return rotation() * Vector3::up; }

    Transform* parent() const;
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    size_t childCount() const;
    Transform* GetChild(size_t index) const;
    Transform* Find(std::string_view path) const;

    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;
    Vector3 TransformDirection(Vector3 localDirection) const { return rotation() * localDirection; }
    Vector3 InverseTransformDirection(Vector3 worldDirection) const { return Quaternion::Inverse(rotation()) * worldDirection; }

    void Translate(Vector3 translation, Space relativeTo = Space::Self);
    void Rotate(Vector3 eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(Vector3 axis, float angleDegrees, Space relativeTo = Space::Self);
    void LookAt(Vector3 worldTarget, Vector3 worldUp = Vector3::up);
    void LookAt(const Transform& target, Vector3 worldUp = Vector3::up) { LookAt(target.position(), worldUp); }

    TransformPose WorldPose() const;
    void SetWorldPose(const TransformPose& pose);

    // A RectTransform: the layout derives its position (and a canvas root's scale), so other
    // writes of them are reported to the layout.
    bool isRectTransform() const { return isRect_; }

    // A world pose is kept until a local value of this transform or of an ancestor, or a parent, changes:
    // a pose read many times between changes (rays over every collider, a car's parts) is composed once,
    // and a write to one object leaves the kept poses of every other subtree alone.
    void ParentChanged() { localStamp_ = ++stampCounter_; }
    // Drops every kept pose at once.
    static void PosesChanged() { ++poseEpoch_; }

protected:
    bool isRect_ = false;
    // The values the layout derives itself: nothing to report.
    void SetLayoutPosition(Vector3 value) { SetLocal(localPosition_, value); }
    void SetLayoutScale(Vector3 value) { SetLocal(localScale_, value); }

private:
    TransformPose ParentPose() const;
    const TransformPose& ResolvePose() const;
    void WriteRectPose(Vector3 position, Vector3 scale);

    template <class T>
    void SetLocal(T& field, T value) {
        field = value;
        localStamp_ = ++stampCounter_;
    }

    // Stamps are drawn from one counter, so a stamp names one state of one transform.
    static inline uint64_t stampCounter_ = 0;
    static inline uint64_t poseEpoch_ = 1;
    uint64_t localStamp_ = ++stampCounter_;
    // What the kept pose was composed from, and the stamp it carries for the children's checks.
    mutable uint64_t cachedLocal_ = 0;
    mutable uint64_t cachedParent_ = 0;
    mutable uint64_t cachedEpoch_ = 0;
    mutable uint64_t worldStamp_ = 0;
    mutable TransformPose poseCache_;
    Vector3 localPosition_;
    Quaternion localRotation_ = Quaternion::identity;
    Vector3 localScale_ = Vector3::one;
};

}  // namespace engine
