#pragma once
// A mesh built at run time: vertices, triangles (three indices each, clockwise seen from the front),
// texture coordinates, normals, colours and named blend shapes.
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "engine/physics/Bounds.h"

namespace engine {

class Mesh {
public:
    std::string name;

    const std::vector<Vector3>& vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> vertices) { vertices_ = std::move(vertices); }
    // Refused with an error log when the count is not a multiple of 3 or an index is out of range.
    const std::vector<int>& triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> triangles);
    const std::vector<Vector2>& uv() const { return uv_; }
    void SetUV(std::vector<Vector2> uv) { uv_ = std::move(uv); }
    const std::vector<Vector3>& normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> normals) { normals_ = std::move(normals); }
    const std::vector<Color>& colors() const { return colors_; }
    void SetColors(std::vector<Color> colors) { colors_ = std::move(colors); }
    int vertexCount() const { return static_cast<int>(vertices_.size()); }

    // Area-weighted face normals averaged at each vertex.
    void RecalculateNormals();
    void RecalculateBounds();
    const Bounds& bounds() const { return bounds_; }
    // Empties every array and the blend shapes.
    void Clear();

    void AddBlendShapeFrame(std::string shapeName, float frameWeight, std::vector<Vector3> deltaVertices);
    int blendShapeCount() const { return static_cast<int>(blendShapes_.size()); }
    std::string GetBlendShapeName(int index) const;
    int GetBlendShapeIndex(std::string_view shapeName) const;  // -1 when absent

private:
    struct BlendShape {
        std::string name;
        float weight;
        std::vector<Vector3> deltas;
    };

    std::vector<Vector3> vertices_;
    std::vector<int> triangles_;
    std::vector<Vector2> uv_;
    std::vector<Vector3> normals_;
    std::vector<Color> colors_;
    std::vector<BlendShape> blendShapes_;
    Bounds bounds_;
};

}  // namespace engine
