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

}  // namespace engine
