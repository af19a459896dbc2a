/*
 * Guards indexed access to the line's points and rebuilds its gradient when an end colour changes.
 */
#include "engine/render/LineRenderer.h"

#include "engine/log/Log.h"

namespace engine {

void LineRenderer::SetPosition(int index, Vector3 position) {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.SetPosition index out of bounds!", this);
        return;
    }
    positions_[static_cast<size_t>(index)] = position;
}

Vector3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Debug::LogError("LineRenderer.GetPosition index out of bounds!", this);
        return Vector3::zero;
    }
    return positions_[static_cast<size_t>(index)];
}

void LineRenderer::SetEnds(Color start, Color end) {
    // Replaces the whole gradient, so keys between the ends are lost. Each colour's alpha goes
    // into the alpha keys, as Evaluate ignores it in colour keys.
    colorGradient_.SetKeys({{start, 0.0f}, {end, 1.0f}}, {{start.a, 0.0f}, {end.a, 1.0f}});
}

}  // namespace engine
