#pragma once
// A path of cubic Bezier segments. Points are stored anchor, control, control, anchor, ...; a closed
// path has two more controls that join the last anchor back to the first. In Automatic mode the
// controls are placed from the anchors (along the bisector of the two neighbours, a share of the
// distance to each) and follow whenever an anchor moves; in Free mode every point stays where it is
// put.
#include <array>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

enum class ControlPointMode { Automatic, Free };

class BezierPath {
public:
    // Through the anchors (at least two), with automatic controls.
    explicit BezierPath(std::vector<Vector3> anchors, bool isClosed = false);
    // From points in stored order (3n + 1 of them open, 3n closed), in Free mode.
    static BezierPath FromPoints(std::vector<Vector3> points, bool isClosed);

    bool isClosed() const { return isClosed_; }
    void SetIsClosed(bool value);
    ControlPointMode controlPointMode() const { return mode_; }
    void SetControlPointMode(ControlPointMode mode);
    // The share of the distance to a neighbour that an automatic control reaches out.
    float autoControlLength() const { return autoControlLength_; }
    void SetAutoControlLength(float value);

    int NumPoints() const { return static_cast<int>(points_.size()); }
    int NumAnchorPoints() const { return isClosed_ ? NumPoints() / 3 : (NumPoints() + 2) / 3; }
    int NumSegments() const { return NumPoints() / 3; }
    Vector3 GetPoint(int index) const;
    Vector3 GetAnchor(int anchorIndex) const { return GetPoint(anchorIndex * 3); }
    std::array<Vector3, 4> GetPointsInSegment(int segmentIndex) const;
    // The curve point of a segment at parameter t in [0, 1].
    Vector3 Evaluate(int segmentIndex, float t) const;

    // Moves a point; in Automatic mode an anchor brings the controls along and a control cannot be
    // moved (the next placement would undo it).
    void MovePoint(int index, Vector3 position);
    void AddSegment(Vector3 anchor);

private:
    BezierPath() = default;
    void PlaceControls();
    int Wrap(int index) const;

    std::vector<Vector3> points_;
    bool isClosed_ = false;
    ControlPointMode mode_ = ControlPointMode::Automatic;
    float autoControlLength_ = 0.3f;
};

}  // namespace engine
