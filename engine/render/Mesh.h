// Triangles with a colour at each corner. A front face winds clockwise, seen from outside.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <atomic>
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

// A number for each mesh in the order meshes are made; a copy is a new mesh and takes a new one. Drawing orders
// meshes by it rather than by where they happen to lie in memory, so a scene built the same way is drawn the same way
// in every run, even where two surfaces meet at the same depth.
class MeshSerial {
public:
    MeshSerial() : value(next.fetch_add(1, std::memory_order_relaxed)) {}
    MeshSerial(const MeshSerial&) : MeshSerial() {}
    MeshSerial& operator=(const MeshSerial&) { return *this; }

    std::uint64_t Value() const { return value; }

private:
    static inline std::atomic<std::uint64_t> next{1};
    std::uint64_t value;
};

struct Mesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    Bounds bounds;
    MeshSerial serial;
    // A coarser likeness drawn in its place into the shadow map, where the whole mesh covers a few texels; null
    // where the mesh casts its own shadow.
    std::shared_ptr<const Mesh> shadowCaster;
    // Coarser still, for a map of fewer texels (View::castsCoarsely); null where it would have no fewer triangles.
    std::shared_ptr<const Mesh> coarseShadowCaster;
    // A likeness whose ellipsoids have fewer rings, drawn in its place in a view that sees it spanning less than
    // View::MiddleShare of the picture's width; null where it would have no fewer triangles.
    std::shared_ptr<const Mesh> middle;
    // A coarser likeness with every colour of the mesh, drawn in its place in a view that sees it spanning less than
    // View::DistantShare of the picture's width; null where the mesh is always drawn whole.
    std::shared_ptr<const Mesh> distant;
    // A hand-made sketch of the mesh: its outline and main colours in few triangles, drawn in its place in a view
    // with a sketchShare that sees it spanning less than that share of the picture's width; null where it has none.
    std::shared_ptr<const Mesh> sketch;
    // Whether a view with a pictureShare may draw it, seen small and standing upright, as a picture of itself on a
    // quad that faces the eye (View::pictureShare): a fruit, whose pictures from a few sides look like it.
    bool isPictured = false;
    // The mesh as a view that spares a software driver draws it (View::leavesHiddenOut), with likenesses of its own:
    // without the triangles that no view sees, those inside another of its shapes and the caps of a body segment's
    // tubes where its neighbours meet it ring to ring, and with a segment's middle likeness bending at fewer rings.
    // Null where it would draw no fewer triangles at any size.
    std::shared_ptr<const Mesh> lean;
};

// A mesh never changes once it is shared. Renderers of the same mesh are drawn together.
using MeshPtr = std::shared_ptr<const Mesh>;

} // namespace Engine
