#pragma once
// Holds a Bezier path on an object, in the object's space, and its flattened vertex path. After
// changing the Bezier path (moving an anchor, adding a segment), call TriggerPathUpdate to rebuild
// the vertex path; the listeners then hear it.
#include <functional>
#include <optional>
#include <vector>

#include "engine/objects/Behaviour.h"
#include "engine/paths/BezierPath.h"
#include "engine/paths/VertexPath.h"

namespace engine {

class PathCreator final : public Behaviour {
public:
    float vertexSpacing = 0.1f;
    // Called after each rebuild. Listeners that belong to a component hold it by Ref.
    std::vector<std::function<void()>> pathUpdated;

    bool hasPath() const { return bezier_.has_value(); }
    // Throws InvalidOperation before a path is set.
    BezierPath& bezierPath();
    void SetBezierPath(BezierPath path);
    const VertexPath& path();

    void TriggerPathUpdate();

private:
    std::optional<BezierPath> bezier_;
    VertexPath vertexPath_;
};

}  // namespace engine
