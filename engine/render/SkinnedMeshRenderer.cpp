/*
 * Stores blend shape weights in a list that grows on demand, separately from the mesh's own shape
 * count. Both accessors pass through ValidIndex first.
 */
#include "engine/render/SkinnedMeshRenderer.h"

#include <string>

#include "engine/log/Log.h"

namespace engine {

bool SkinnedMeshRenderer::ValidIndex(int index) const {
    // Without a mesh there is no upper limit, so weights can be set before the mesh is assigned.
    if (index >= 0 && (!mesh_ || index < mesh_->blendShapeCount())) return true;
    Debug::LogError("Array index (" + std::to_string(index) + ") is out of bounds (size=" +
                        std::to_string(mesh_ ? mesh_->blendShapeCount() : 0) + ")",
                    this);
    return false;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
    if (!ValidIndex(index)) return;
    if (static_cast<size_t>(index) >= weights_.size()) weights_.resize(static_cast<size_t>(index) + 1, 0.0f);
    weights_[static_cast<size_t>(index)] = weight;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
    if (!ValidIndex(index)) return 0.0f;
    // A valid index past the stored weights was never set and reads 0.
    return static_cast<size_t>(index) < weights_.size() ? weights_[static_cast<size_t>(index)] : 0.0f;
}

}  // namespace engine
