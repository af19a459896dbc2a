#pragma once
#include <memory>
#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace engine {

// A renderer of a skinned mesh, with a weight (0..100 by convention, not clamped) per blend shape.
class SkinnedMeshRenderer final : public Renderer {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) { mesh_ = std::move(mesh); }

    // An index outside the mesh's blend shapes (any negative index, without a mesh) logs an error.
    void SetBlendShapeWeight(int index, float weight);
    float GetBlendShapeWeight(int index) const;

private:
    bool ValidIndex(int index) const;

    std::shared_ptr<Mesh> mesh_;
    std::vector<float> weights_;
};

}  // namespace engine
