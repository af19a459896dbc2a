/*
 * Flattens a Bezier path into vertices, running lengths and tangents once, in the constructor, and
 * answers queries from those three parallel arrays. A distance query first folds its input into
 * the path by the end rule, then finds the segment by binary search, blends between its two
 * vertices and turns the result into world space. Time queries are distance queries scaled by the
 * length. Closest-point queries go the other way: the world point is brought into the path's space
 * and measured against the segments in turn.
 */
#include "engine/paths/VertexPath.h"

#include <algorithm>
#include <cmath>

#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"

namespace engine {

namespace {
// Fine steps per segment used to measure the curve before the vertices are laid out.
constexpr int kStepsPerSegment = 200;
}  // namespace

VertexPath::VertexPath(const BezierPath& path, float vertexSpacing, Transform* space) : closed_(path.isClosed()) {
    if (space) {
        space_ = Ref<Transform>(space);
        hasSpace_ = true;
    }
    // Zero, negative and NaN spacings fall through to the small floor. The fine steps set the real
    // limit: a straight, evenly run segment 10 units long is sampled about every 0.05, so a
    // smaller spacing adds no vertices.
    const float spacing = vertexSpacing > 1e-4f ? vertexSpacing : 1e-4f;
    points_.push_back(path.GetPoint(0));
    cumulative_.push_back(0.0f);
    // Summed in double, since hundreds of tiny steps per segment would lose precision in float.
    double total = 0.0;
    double sinceLast = 0.0;
    for (int s = 0; s < path.NumSegments(); ++s) {
        Vector3 previous = path.Evaluate(s, 0.0f);
        for (int k = 1; k <= kStepsPerSegment; ++k) {
            Vector3 p = path.Evaluate(s, static_cast<float>(k) / kStepsPerSegment);
            double step = Vector3::Distance(previous, p);
            total += step;
            sinceLast += step;
            // Every anchor is a vertex; in between, one about every `spacing`.
            if (k == kStepsPerSegment || sinceLast >= spacing) {
                // The vertex lands on the first fine step at or past the spacing, so gaps run
                // slightly over it, and the last gap before an anchor may be much shorter.
                points_.push_back(p);
                cumulative_.push_back(static_cast<float>(total));
                sinceLast = 0.0;
            }
            previous = p;
        }
    }
    // Lengths measured on the polyline itself, so a point at a distance lies on it exactly.
    for (size_t i = 1; i < points_.size(); ++i)
        cumulative_[i] = cumulative_[i - 1] + Vector3::Distance(points_[i - 1], points_[i]);
    length_ = cumulative_.back();
    tangents_.resize(points_.size());
    for (size_t i = 0; i < points_.size(); ++i) {
        Vector3 before = i > 0 ? points_[i] - points_[i - 1] : Vector3::zero;
        Vector3 after = i + 1 < points_.size() ? points_[i + 1] - points_[i] : Vector3::zero;
        // The last vertex of a closed path repeats the first, so the neighbour before the seam is
        // the last but one. Both copies then get the same tangent and the direction does not jump
        // there.
        if (closed_ && points_.size() > 1) {
            if (i == 0) before = points_[0] - points_[points_.size() - 2];
            if (i + 1 == points_.size()) after = points_[1] - points_[0];
        }
        Vector3 t = (before.normalized() + after.normalized()).normalized();
        // The two unit directions cancel when the path doubles straight back; the tangent then
        // takes the outgoing direction, or the incoming one if there is none.
        tangents_[i] = t == Vector3::zero ? (after == Vector3::zero ? before : after).normalized() : t;
    }
}

Vector3 VertexPath::GetPoint(int index) const {
    if (index < 0 || index >= NumPoints()) throw IndexOutOfRange("Vertex path index out of range.");
    return ToWorldPoint(points_[static_cast<size_t>(index)]);
}

float VertexPath::ResolveDistance(float distance, EndOfPathInstruction end) const {
    // Also catches a NaN length, and keeps fmod from dividing by zero.
    if (!(length_ > 0.0f)) return 0.0f;
    switch (end) {
        case EndOfPathInstruction::Loop: {
            // fmod keeps the sign of the distance, hence the shift: with length 10, -3 becomes 7
            // and 13 becomes 3. Exactly 10 becomes 0, the start.
            float d = std::fmod(distance, length_);
            return d < 0.0f ? d + length_ : d;
        }
        case EndOfPathInstruction::Reverse: {
            // One period is out and back. With length 10, 13 reads as 7 on the way back, and -3
            // becomes 17 and then 3.
            float d = std::fmod(distance, 2.0f * length_);
            if (d < 0.0f) d += 2.0f * length_;
            return d <= length_ ? d : 2.0f * length_ - d;
        }
        case EndOfPathInstruction::Stop: return std::clamp(distance, 0.0f, length_);
    }
    return 0.0f;
}

// Expects a distance already resolved into [0, length].
VertexPath::Locate VertexPath::Find(float d) const {
    if (points_.size() < 2) return {0, 0.0f};
    auto it = std::upper_bound(cumulative_.begin(), cumulative_.end(), d);
    size_t upper = static_cast<size_t>(it - cumulative_.begin());
    // upper_bound gives the first vertex beyond d, so the segment starts one before it. At d equal
    // to the length there is none beyond, and the cap picks the last segment with t = 1. With
    // lengths 0, 2, 5 and d = 3, index is 1 and t is 1/3.
    size_t index = upper == 0 ? 0 : std::min(upper - 1, points_.size() - 2);
    float span = cumulative_[index + 1] - cumulative_[index];
    float t = span > 0.0f ? (d - cumulative_[index]) / span : 0.0f;
    return {index, std::clamp(t, 0.0f, 1.0f)};
}

Vector3 VertexPath::LocalPointAt(float distance, EndOfPathInstruction end) const {
    if (points_.empty()) return Vector3::zero;
    Locate at = Find(ResolveDistance(distance, end));
    // A single vertex has no segment to blend along.
    if (points_.size() < 2) return points_[0];
    return Vector3::LerpUnclamped(points_[at.index], points_[at.index + 1], at.t);
}

Vector3 VertexPath::LocalDirectionAt(float distance, EndOfPathInstruction end) const {
    if (tangents_.empty()) return Vector3::forward;
    Locate at = Find(ResolveDistance(distance, end));
    if (tangents_.size() < 2) return tangents_[0];
    // A blend of two unit vectors is shorter than one unless they agree, so it is normalized
    // again.
    return Vector3::LerpUnclamped(tangents_[at.index], tangents_[at.index + 1], at.t).normalized();
}

Vector3 VertexPath::ToWorldPoint(Vector3 local) const { return hasSpace_ ? space_->TransformPoint(local) : local; }
// Rotation only: position and scale must not affect a direction.
Vector3 VertexPath::ToWorldDirection(Vector3 local) const { return hasSpace_ ? space_->rotation() * local : local; }
Vector3 VertexPath::ToLocalPoint(Vector3 world) const { return hasSpace_ ? space_->InverseTransformPoint(world) : world; }

Vector3 VertexPath::GetPointAtDistance(float distance, EndOfPathInstruction end) const {
    return ToWorldPoint(LocalPointAt(distance, end));
}

Vector3 VertexPath::GetDirectionAtDistance(float distance, EndOfPathInstruction end) const {
    return ToWorldDirection(LocalDirectionAt(distance, end));
}

Quaternion VertexPath::GetRotationAtDistance(float distance, EndOfPathInstruction end) const {
    Vector3 up = ToWorldDirection(Vector3::up);
    return Quaternion::LookRotation(GetDirectionAtDistance(distance, end), up);
}

// Under Loop, t = 1 wraps to the start of the path; pass Stop to reach the end of an open one.
Vector3 VertexPath::GetPointAtTime(float t, EndOfPathInstruction end) const { return GetPointAtDistance(t * length_, end); }

Quaternion VertexPath::GetRotationAtTime(float t, EndOfPathInstruction end) const {
    return GetRotationAtDistance(t * length_, end);
}

float VertexPath::GetTimeAtDistance(float distance, EndOfPathInstruction end) const {
    return length_ > 0.0f ? ResolveDistance(distance, end) / length_ : 0.0f;
}

// Gives the point in world space but the distance in the path's own units. An empty path yields
// zero for both.
void VertexPath::Closest(Vector3 worldPoint, Vector3& point, float& distance) const {
    point = Vector3::zero;
    distance = 0.0f;
    if (points_.empty()) return;
    Vector3 p = ToLocalPoint(worldPoint);
    point = points_[0];
    float best = (p - point).sqrMagnitude();
    for (size_t i = 0; i + 1 < points_.size(); ++i) {
        Vector3 a = points_[i], ab = points_[i + 1] - a;
        float len2 = ab.sqrMagnitude();
        // Projects p onto the segment and clamps to its ends; a segment of no length counts as its
        // first vertex.
        float t = len2 > 0.0f ? std::clamp(Vector3::Dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
        Vector3 q = a + ab * t;
        float d2 = (p - q).sqrMagnitude();
        // Strictly less, so the earliest of equal candidates wins: at the seam of a closed path
        // the distance is 0, not the length.
        if (d2 < best) {
            best = d2;
            point = q;
            distance = cumulative_[i] + (cumulative_[i + 1] - cumulative_[i]) * t;
        }
    }
    point = ToWorldPoint(point);
}

Vector3 VertexPath::GetClosestPointOnPath(Vector3 worldPoint) const {
    Vector3 point;
    float distance;
    Closest(worldPoint, point, distance);
    return point;
}

float VertexPath::GetClosestDistanceAlongPath(Vector3 worldPoint) const {
    Vector3 point;
    float distance;
    Closest(worldPoint, point, distance);
    return distance;
}

float VertexPath::GetClosestTimeOnPath(Vector3 worldPoint) const {
    return length_ > 0.0f ? GetClosestDistanceAlongPath(worldPoint) / length_ : 0.0f;
}

}  // namespace engine
