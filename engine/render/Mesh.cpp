/*
 * Checks and stores mesh data and derives normals and bounds from it. Nothing is derived
 * automatically: after changing vertices or triangles, callers run the Recalculate methods to
 * bring the results up to date.
 */
#include "engine/render/Mesh.h"

#include "engine/log/Log.h"
#include "engine/runtime/Errors.h"

namespace engine {

void Mesh::SetTriangles(std::vector<int> triangles) {
    if (triangles.size() % 3 != 0) {
        Debug::LogError("Failed setting triangles. The number of supplied triangle indices must be a multiple of 3.");
        return;
    }
    // Indices are checked against the vertices held now, so vertices must be set before triangles.
    // The old triangles stay in place unless the whole new list passes.
    for (int index : triangles)
        if (index < 0 || index >= vertexCount()) {
            Debug::LogError("Failed setting triangles. Some indices are referencing out of bounds vertices.");
            return;
        }
    triangles_ = std::move(triangles);
}

void Mesh::RecalculateNormals() {
    std::vector<Vector3> sums(vertices_.size());
    for (size_t i = 0; i + 2 < triangles_.size(); i += 3) {
        const size_t a = triangles_[i], b = triangles_[i + 1], c = triangles_[i + 2];
        // The cross product is left unnormalized because its length is twice the triangle's area:
        // at a shared vertex, a triangle of area 3 pulls three times as hard as one of area 1.
        Vector3 face = Vector3::Cross(vertices_[b] - vertices_[a], vertices_[c] - vertices_[a]);
        sums[a] += face;
        sums[b] += face;
        sums[c] += face;
    }
    for (auto& n : sums) n = n.normalized();
    normals_ = std::move(sums);
}

void Mesh::RecalculateBounds() {
    if (vertices_.empty()) {
        bounds_ = Bounds();
        return;
    }
    // Starting from a real vertex rather than zero keeps the origin out of the box when the mesh
    // lies away from it.
    Vector3 lo = vertices_[0], hi = vertices_[0];
    for (const Vector3& v : vertices_) {
        lo = Vector3::Min(lo, v);
        hi = Vector3::Max(hi, v);
    }
    bounds_ = Bounds::FromMinMax(lo, hi);
}

void Mesh::Clear() {
    vertices_.clear();
    triangles_.clear();
    uv_.clear();
    normals_.clear();
    colors_.clear();
    blendShapes_.clear();
    bounds_ = Bounds();
}

void Mesh::AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices) {
    // Deltas pair with vertices by index, so vertices must be set first.
    if (deltaVertices.size() != vertices_.size())
        throw ArgumentError("Blend shape '" + shapeName + "' needs one delta per vertex.");
    blendShapes_.push_back({std::move(shapeName), frameWeight, std::move(deltaVertices)});
}

std::string Mesh::GetBlendShapeName(int index) const {
    if (index < 0 || index >= blendShapeCount()) throw IndexOutOfRange("Blend shape index out of range.");
    return blendShapes_[static_cast<size_t>(index)].name;
}

int Mesh::GetBlendShapeIndex(std::string_view shapeName) const {
    // Each added frame is its own entry, so for a repeated name this finds the earliest.
    for (size_t i = 0; i < blendShapes_.size(); ++i)
        if (blendShapes_[i].name == shapeName) return static_cast<int>(i);
    return -1;
}

}  // namespace engine
