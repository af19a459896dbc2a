/*
 * Rebuilds the flattened path whenever a Bezier path is set or an update is triggered, and only
 * then runs the listeners, so they read the new one.
 */
#include "engine/paths/PathCreator.h"

#include "engine/objects/GameObject.h"
#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"

namespace engine {

BezierPath& PathCreator::bezierPath() {
    if (!bezier_) throw InvalidOperation("The path creator on '" + gameObject().name + "' has no path.");
    return *bezier_;
}

void PathCreator::SetBezierPath(BezierPath path) {
    bezier_ = std::move(path);
    TriggerPathUpdate();
}

const VertexPath& PathCreator::path() {
    // Called only for its throw when no path is set.
    bezierPath();
    return vertexPath_;
}

void PathCreator::TriggerPathUpdate() {
    vertexPath_ = VertexPath(bezierPath(), vertexSpacing, &transform());
    // Loops over a copy, so a listener may change pathUpdated while it runs.
    auto listeners = pathUpdated;
    for (auto& listener : listeners)
        if (listener) listener();
}

}  // namespace engine
