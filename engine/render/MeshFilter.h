#pragma once
#include <memory>

#include "engine/objects/Component.h"
#include "engine/render/Mesh.h"

namespace engine {

// Holds the mesh a MeshRenderer draws. mesh() gives this filter its own copy of a shared mesh the
// first time it is read, as changes made through it must not reach other filters.
class MeshFilter final : public Component {
public:
    std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }
    void SetSharedMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = false;
    }
    std::shared_ptr<Mesh> mesh() {
        if (!mesh_) {
            mesh_ = std::make_shared<Mesh>();
            owned_ = true;
        } else if (!owned_) {
            auto copy = std::make_shared<Mesh>(*mesh_);
            copy->name += " Instance";
            mesh_ = std::move(copy);
            owned_ = true;
        }
        return mesh_;
    }
    void SetMesh(std::shared_ptr<Mesh> mesh) {
        mesh_ = std::move(mesh);
        owned_ = true;
    }

private:
    std::shared_ptr<Mesh> mesh_;
    bool owned_ = false;
};

}  // namespace engine
