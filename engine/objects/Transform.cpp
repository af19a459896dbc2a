/*
 * Converts between local values, which are what is stored, and world values, which are composed
 * through the parents. Reads go through ResolvePose, which walks to the root and reuses each kept
 * pose whose stamps still match. World writes undo the parent's pose and store the local result,
 * which draws a new stamp and so makes this pose and those below it stale. Rect transforms take a
 * separate path for position and scale so that the layout hears of changes.
 */
#include "engine/objects/Transform.h"

#include <cstring>

#include "engine/objects/GameObject.h"
#include "engine/objects/LayoutHooks.h"

namespace engine {

namespace {
// A parent scale of zero on an axis cannot be undone; the local value there becomes 0 instead of
// infinity or NaN.
float SafeDivide(float a, float b) { return b == 0.0f ? 0.0f : a / b; }
Vector3 DivideBy(Vector3 v, Vector3 s) { return {SafeDivide(v.x, s.x), SafeDivide(v.y, s.y), SafeDivide(v.z, s.z)}; }
}  // namespace

TransformPose Transform::ParentPose() const {
    GameObject* p = gameObject().parent();
    return p ? p->transform().WorldPose() : TransformPose{};
}

TransformPose Transform::WorldPose() const { return ResolvePose(); }

const TransformPose& Transform::ResolvePose() const {
    GameObject* p = gameObject().parent();
    const TransformPose* parentPose = nullptr;
    uint64_t parentStamp = 0;
    if (p) {
        const Transform& pt = p->transform();
        // The parent is resolved first, because its worldStamp_ is current only afterwards. If a
        // grandparent moved, the parent recomposes and takes a new stamp, which no longer equals
        // cachedParent_ here.
        parentPose = &pt.ResolvePose();
        parentStamp = pt.worldStamp_;
    }
    // Stamps start at 1, so 0 can mean a pose never composed, and a parent stamp of 0 can mean a
    // root.
    if (worldStamp_ != 0 && cachedLocal_ == localStamp_ && cachedParent_ == parentStamp && cachedEpoch_ == poseEpoch_)
        return poseCache_;
    if (!parentPose) {
        poseCache_ = {localPosition_, localRotation_, localScale_};
    } else {
        // Scale, then rotate, then move: under an unrotated parent at x = 10 with scale 2, a local
        // x of 1 lands at 12.
        poseCache_ = {parentPose->rotation * Vector3::Scale(parentPose->scale, localPosition_) + parentPose->position,
                      parentPose->rotation * localRotation_, Vector3::Scale(parentPose->scale, localScale_)};
    }
    cachedLocal_ = localStamp_;
    cachedParent_ = parentStamp;
    cachedEpoch_ = poseEpoch_;
    worldStamp_ = ++stampCounter_;
    return poseCache_;
}

void Transform::SetWorldPose(const TransformPose& pose) {
    TransformPose parentPose = ParentPose();
    Quaternion inverse = Quaternion::Inverse(parentPose.rotation);
    // The reverse order of ResolvePose: subtract the position, undo the rotation, divide by the
    // scale. World x 12 under a parent at 10 with scale 2 gives (12 - 10) / 2 = 1.
    const Vector3 position = DivideBy(inverse * (pose.position - parentPose.position), parentPose.scale);
    SetLocal(localRotation_, (inverse * pose.rotation).normalized());
    const Vector3 scale = DivideBy(pose.scale, parentPose.scale);
    if (isRect_) {
        // Both values go in one call, so the layout gets at most one report for the whole pose.
        WriteRectPose(position, scale);
    } else {
        SetLocal(localPosition_, position);
        SetLocal(localScale_, scale);
    }
}

void Transform::SetPosition(Vector3 value) {
    // A root's world position is its local one: nothing to undo.
    if (!gameObject().parent()) return SetLocalPosition(value);
    TransformPose parentPose = ParentPose();
    SetLocalPosition(DivideBy(Quaternion::Inverse(parentPose.rotation) * (value - parentPose.position), parentPose.scale));
}

void Transform::WriteRectPose(Vector3 position, Vector3 scale) {
    // Bit for bit: a write of the same value changes nothing the layout would redo.
    const bool moved = std::memcmp(&position, &localPosition_, sizeof position) != 0;
    // Both comparisons must come before the writes below, which overwrite the old values. Being
    // bitwise, they count 0.0 to -0.0 as a change.
    const bool scaled = std::memcmp(&scale, &localScale_, sizeof scale) != 0;
    SetLocal(localPosition_, position);
    SetLocal(localScale_, scale);
    if ((moved || scaled) && LayoutHooks::rectPoseChanged && attached()) LayoutHooks::rectPoseChanged(*this, moved, scaled);
}

void Transform::SetRotation(Quaternion value) {
    // World rotation is parent * local, so the parent's inverse goes on the left. Normalizing
    // keeps rounding errors from building up over repeated turns.
    SetLocal(localRotation_, (Quaternion::Inverse(ParentPose().rotation) * value).normalized());
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Transform* Transform::parent() const {
    GameObject* p = gameObject().parent();
    return p ? &p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    gameObject().SetParent(newParent ? &newParent->gameObject() : nullptr, worldPositionStays);
}

size_t Transform::childCount() const { return gameObject().childCount(); }

Transform* Transform::GetChild(size_t index) const { return &gameObject().GetChild(index)->transform(); }

Transform* Transform::Find(std::string_view path) const {
    GameObject* go = gameObject().Find(path);
    return go ? &go->transform() : nullptr;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const { return WorldPose().TransformPoint(localPoint); }

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    TransformPose pose = WorldPose();
    return DivideBy(Quaternion::Inverse(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

void Transform::Translate(Vector3 translation, Space relativeTo) {
    // Only the rotation is applied, so the distance moved is in world units whatever the object's
    // scale.
    if (relativeTo == Space::Self) translation = TransformDirection(translation);
    SetPosition(position() + translation);
}

void Transform::Rotate(Vector3 eulerDegrees, Space relativeTo) {
    Quaternion delta = Quaternion::Euler(eulerDegrees);
    if (relativeTo == Space::Self) {
        SetLocal(localRotation_, (localRotation_ * delta).normalized());
    } else {
        Quaternion world = rotation();
        // The product reduces to delta * world, a turn about the world axes. In the Self case
        // delta stands on the right instead, which turns about the object's own axes.
        SetRotation(world * (Quaternion::Inverse(world) * delta * world));
    }
}

void Transform::Rotate(Vector3 axis, float angleDegrees, Space relativeTo) {
    if (relativeTo == Space::Self) {
        SetLocal(localRotation_, (localRotation_ * Quaternion::AngleAxis(angleDegrees, axis)).normalized());
    } else {
        SetRotation(Quaternion::AngleAxis(angleDegrees, axis) * rotation());
    }
}

void Transform::LookAt(Vector3 worldTarget, Vector3 worldUp) {
    Vector3 direction = worldTarget - position();
    // A target within about 1e-6 units gives no usable direction, so the rotation stays as it is.
    if (direction.sqrMagnitude() < 1e-12f) return;
    SetRotation(Quaternion::LookRotation(direction, worldUp));
}

}  // namespace engine
