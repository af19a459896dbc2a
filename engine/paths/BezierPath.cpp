/*
 * Stores a chain of cubic Bezier segments as one flat list: anchor, two controls, anchor and so
 * on, with anchors at multiples of 3. An open path has 3n + 1 points for n segments; a closed one
 * has 3n, its last two points being the controls that lead back to the first anchor. Edits keep
 * this layout, and in Automatic mode each one ends by deriving the controls again from the
 * anchors.
 */
#include "engine/paths/BezierPath.h"

#include "engine/runtime/Errors.h"

namespace engine {

BezierPath::BezierPath(std::vector<Vector3> anchors, bool isClosed) {
    if (anchors.size() < 2) throw ArgumentError("A Bezier path needs at least two anchors.");
    for (size_t i = 0; i < anchors.size(); ++i) {
        if (i > 0) {
            points_.push_back(Vector3::zero);
            points_.push_back(Vector3::zero);
        }
        points_.push_back(anchors[i]);
    }
    // The list is in open form here, and SetIsClosed returns early when the flag already matches,
    // so the flag must say open first. Three anchors make 7 points, or 9 once closed.
    isClosed_ = false;
    SetIsClosed(isClosed);
    // Runs in any mode, as the controls pushed above are only zero placeholders.
    PlaceControls();
}

BezierPath BezierPath::FromPoints(std::vector<Vector3> points, bool isClosed) {
    const size_t n = points.size();
    if (isClosed ? (n < 6 || n % 3 != 0) : (n < 4 || n % 3 != 1))
        throw ArgumentError("A Bezier path needs 3n + 1 points open, or 3n closed.");
    BezierPath path;
    path.points_ = std::move(points);
    path.isClosed_ = isClosed;
    // Free mode keeps the given controls; in Automatic the next edit would replace them.
    path.mode_ = ControlPointMode::Free;
    return path;
}

void BezierPath::SetIsClosed(bool value) {
    if (value == isClosed_) return;
    isClosed_ = value;
    if (value) {
        // Two controls between the last anchor and the first, placed between them.
        Vector3 last = points_.back(), first = points_.front();
        // The controls sit at one and two thirds of the way: from a last anchor at x = 0 to a
        // first at x = 3, they are at 1 and 2.
        points_.push_back(last + (first - last) / 3.0f);
        points_.push_back(first + (last - first) / 3.0f);
    } else {
        points_.resize(points_.size() - 2);
    }
    if (mode_ == ControlPointMode::Automatic) PlaceControls();
}

void BezierPath::SetControlPointMode(ControlPointMode mode) {
    mode_ = mode;
    if (mode_ == ControlPointMode::Automatic) PlaceControls();
}

void BezierPath::SetAutoControlLength(float value) {
    autoControlLength_ = value < 0.0f ? 0.0f : value;
    if (mode_ == ControlPointMode::Automatic) PlaceControls();
}

int BezierPath::Wrap(int index) const {
    const int n = NumPoints();
    // The % operator keeps the sign of a negative index, hence the added n: with 9 points, -1
    // becomes 8 and 9 becomes 0.
    return ((index % n) + n) % n;
}

Vector3 BezierPath::GetPoint(int index) const {
    if (index < 0 || index >= NumPoints()) throw IndexOutOfRange("Bezier path point index out of range.");
    return points_[static_cast<size_t>(index)];
}

std::array<Vector3, 4> BezierPath::GetPointsInSegment(int segmentIndex) const {
    if (segmentIndex < 0 || segmentIndex >= NumSegments()) throw IndexOutOfRange("Bezier path segment index out of range.");
    const int i = segmentIndex * 3;
    // Only the fourth point can pass the end: in a closed path of 9 points, segment 2 takes 6, 7,
    // 8 and then 0.
    return {points_[static_cast<size_t>(i)], points_[static_cast<size_t>(i + 1)], points_[static_cast<size_t>(i + 2)],
            points_[static_cast<size_t>(Wrap(i + 3))]};
}

Vector3 BezierPath::Evaluate(int segmentIndex, float t) const {
    auto p = GetPointsInSegment(segmentIndex);
    float u = 1.0f - t;
    // The weights sum to 1; at t = 0.5 they are 1/8, 3/8, 3/8, 1/8. t is not clamped, so values
    // outside 0 to 1 extend the curve past its ends.
    return p[0] * (u * u * u) + p[1] * (3.0f * u * u * t) + p[2] * (3.0f * u * t * t) + p[3] * (t * t * t);
}

void BezierPath::MovePoint(int index, Vector3 position) {
    if (index < 0 || index >= NumPoints()) throw IndexOutOfRange("Bezier path point index out of range.");
    const bool anchor = index % 3 == 0;
    // A derived control cannot be moved by hand; the call is ignored without an error, though a
    // bad index still throws.
    if (mode_ == ControlPointMode::Automatic && !anchor) return;
    points_[static_cast<size_t>(index)] = position;
    if (mode_ == ControlPointMode::Automatic) PlaceControls();
}

void BezierPath::AddSegment(Vector3 anchor) {
    if (isClosed_) {
        // The new anchor goes between the last anchor and the closing controls.
        points_.insert(points_.end() - 2, {Vector3::zero, Vector3::zero, anchor});
    } else {
        Vector3 last = points_.back();
        points_.push_back(last + (anchor - last) / 3.0f);
        points_.push_back(anchor + (last - anchor) / 3.0f);
        points_.push_back(anchor);
    }
    if (mode_ == ControlPointMode::Automatic) PlaceControls();
}

// Reads anchors and writes only controls, so the order in which anchors are visited does not
// matter.
void BezierPath::PlaceControls() {
    const int anchors = NumAnchorPoints();
    for (int a = 0; a < anchors; ++a) {
        const int i = a * 3;
        const Vector3 here = points_[static_cast<size_t>(i)];
        const bool hasPrev = isClosed_ || a > 0;
        const bool hasNext = isClosed_ || a < anchors - 1;
        Vector3 prev = hasPrev ? points_[static_cast<size_t>(Wrap(i - 3))] : here;
        Vector3 next = hasNext ? points_[static_cast<size_t>(Wrap(i + 3))] : here;
        float toPrev = Vector3::Distance(prev, here), toNext = Vector3::Distance(next, here);
        Vector3 dir;
        // Each neighbour adds a unit vector, so a near and a far one weigh the same in the
        // direction. The distance test avoids dividing by zero when two anchors coincide.
        if (hasPrev && toPrev > 0.0f) dir -= (prev - here) / toPrev;
        if (hasNext && toNext > 0.0f) dir += (next - here) / toNext;
        dir = dir.normalized();
        // Both controls lie on one line through the anchor, which keeps the curve smooth there.
        // Each length follows its own side: neighbours 2 and 4 away with a factor of 0.25 give 0.5
        // and 1.
        if (hasPrev) points_[static_cast<size_t>(Wrap(i - 1))] = here - dir * (toPrev * autoControlLength_);
        if (hasNext) points_[static_cast<size_t>(i + 1)] = here + dir * (toNext * autoControlLength_);
    }
}

}  // namespace engine
