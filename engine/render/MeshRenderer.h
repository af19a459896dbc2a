#pragma once
#include "engine/render/Renderer.h"

namespace engine {

// Draws the mesh of the object's MeshFilter.
class MeshRenderer final : public Renderer {};

}  // namespace engine
