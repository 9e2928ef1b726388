// Triangles with a colour at each corner. A front face winds clockwise, seen from outside.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Engine {

struct Vertex {
    Vector3 position{};
    Vector3 normal{0, 1, 0};
    Color color;
    // The strength of the highlight and the rim light: 0 for ground, 1 for characters and fruit.
    float gloss = 0;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
};

// A mesh never changes once it is shared. Renderers of the same mesh are drawn together.
using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Engine
