#pragma once
// A Bezier path flattened to a polyline with the length along it at each vertex. Vertices are about
// `vertexSpacing` apart along the curve, with every anchor among them. A closed path ends on its first
// vertex again.
//
// Points and lengths are in the path's own space; with a space transform the results are turned into
// world space (points through the transform, directions and rotations by its rotation), so keep path
// objects unscaled for lengths to stay true.
#include <vector>

#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"
#include "engine/objects/Ref.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/EndOfPathInstruction.h"

namespace engine {

class Transform;

class VertexPath {
public:
    VertexPath() = default;
    VertexPath(const BezierPath& path, float vertexSpacing = 0.1f, Transform* space = nullptr);

    float length() const { return length_; }
    bool isClosedLoop() const { return closed_; }
    int NumPoints() const { return static_cast<int>(points_.size()); }
    Vector3 GetPoint(int index) const;
    const std::vector<float>& cumulativeLengthAtEachVertex() const { return cumulative_; }

    // The distance as the end rule reads it, in [0, length].
    float ResolveDistance(float distance, EndOfPathInstruction end) const;
    Vector3 GetPointAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Vector3 GetDirectionAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // Looking along the path, with the world's up (or the space's up) as up.
    Quaternion GetRotationAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    // t is the fraction of the length.
    Vector3 GetPointAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    Quaternion GetRotationAtTime(float t, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;
    float GetTimeAtDistance(float distance, EndOfPathInstruction end = EndOfPathInstruction::Loop) const;

    Vector3 GetClosestPointOnPath(Vector3 worldPoint) const;
    float GetClosestDistanceAlongPath(Vector3 worldPoint) const;
    float GetClosestTimeOnPath(Vector3 worldPoint) const;

private:
    struct Locate {
        size_t index;  // segment from vertex index to index + 1
        float t;
    };
    Locate Find(float resolvedDistance) const;
    Vector3 LocalPointAt(float distance, EndOfPathInstruction end) const;
    Vector3 LocalDirectionAt(float distance, EndOfPathInstruction end) const;
    Vector3 ToWorldPoint(Vector3 local) const;
    Vector3 ToWorldDirection(Vector3 local) const;
    Vector3 ToLocalPoint(Vector3 world) const;
    void Closest(Vector3 worldPoint, Vector3& point, float& distance) const;

    std::vector<Vector3> points_;
    std::vector<Vector3> tangents_;
    std::vector<float> cumulative_;
    float length_ = 0.0f;
    bool closed_ = false;
    Ref<Transform> space_;
    bool hasSpace_ = false;
};

}  // namespace engine
