/*
 * Copies a pose out of a transform, writes it back, and blends between poses. Rotation is held as
 * Euler angles and becomes a quaternion only when written to a transform. The caller must pass the
 * same local or world choice to the capture and the restore, because the pose does not record
 * which one it holds.
 */
#include "core/moreutils/PositionRotationValues.h"

#include <fmt/format.h>

#include "engine/math/Quaternion.h"
#include "engine/objects/Transform.h"

namespace MoreUtils {

namespace {
float Clamp01(float t) { return t < 0.0f ? 0.0f : (t > 1.0f ? 1.0f : t); }
std::string Text(engine::Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }
}  // namespace

PositionRotationValues::PositionRotationValues(const engine::Transform& refItem, bool isLocal) {
    if (isLocal) {
        Position = refItem.localPosition();
        Rotation = refItem.localEulerAngles();
    } else {
        Position = refItem.position();
        Rotation = refItem.eulerAngles();
    }
}

void PositionRotationValues::ReSetTransformValues(engine::Transform& refItem, bool islocal) const {
    if (islocal) {
        refItem.SetLocalPosition(Position);
        refItem.SetLocalRotation(engine::Quaternion::Euler(Rotation));
    } else {
        refItem.SetPositionAndRotation(Position, engine::Quaternion::Euler(Rotation));
    }
}

std::string PositionRotationValues::ToString() const {
    return "Position: " + Text(Position) + ", Rotation: " + Text(Rotation);
}

// Because angles do not wrap, blending from 350 to 10 degrees at t = 0.5 gives 180, not 0.
PositionRotationValues PositionRotationValues::Lerp(const PositionRotationValues& from, const PositionRotationValues& to,
                                                    float t) {
    t = Clamp01(t);
    return {engine::Vector3::LerpUnclamped(from.Position, to.Position, t),
            engine::Vector3::LerpUnclamped(from.Rotation, to.Rotation, t)};
}

// For example, t = -0.25 becomes 0.75 of the way from `from` to `middle`, and t = 0 becomes 1,
// which is `middle`. The two-pose Lerp clamps, so t below -1 stays at `from`.
PositionRotationValues PositionRotationValues::Lerp(const PositionRotationValues& from, const PositionRotationValues& middle,
                                                    const PositionRotationValues& to, float t) {
    // The middle pose is where t = 0 lands: each half blends toward or away from it.
    if (t <= 0.0f) return Lerp(from, middle, t + 1.0f);
    return Lerp(middle, to, t);
}

}  // namespace MoreUtils
