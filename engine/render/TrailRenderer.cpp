/*
 * Keeps the trail's points oldest first, each with the scaled time it was added, so index 0 is the
 * tail.
 */
#include "engine/render/TrailRenderer.h"

#include <algorithm>

#include "engine/objects/Transform.h"
#include "engine/runtime/Errors.h"
#include "engine/time/Time.h"

namespace engine {

Vector3 TrailRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) throw IndexOutOfRange("TrailRenderer.GetPosition index out of bounds.");
    return points_[static_cast<size_t>(index)].position;
}

void TrailRenderer::LateUpdate() {
    const double now = Time::timeAsDouble();
    // Runs before the emitting check, so a trail that stopped emitting still runs out. It also
    // keeps the order, which back() below relies on.
    points_.erase(std::remove_if(points_.begin(), points_.end(), [&](const Point& p) { return now - p.born > time; }),
                  points_.end());
    if (!emitting) return;
    Vector3 here = transform().position();
    if (points_.empty() || Vector3::Distance(points_.back().position, here) >= minVertexDistance)
        points_.push_back({here, now});
}

}  // namespace engine
