// Builds a vertex-coloured mesh out of simple shapes: ellipsoids, cones, tubes swept along a path, and surfaces turned
// about the up axis with an outline of their own. Every triangle is wound so that its front faces outward.
#pragma once

#include "engine/render/Mesh.h"

#include <functional>
#include <span>

namespace Engine {

// Which ends of a tube are closed: an end that always meets another shape may be left open.
struct TubeEnds {
    bool first = true;
    bool last = true;
};

class MeshBuilder {
public:
    struct Surface {
        Color color = Colors::White;
        float gloss = 0;
        // Each triangle gets its own normal, for cut facets such as a rock's.
        bool isFaceted = false;
    };

    // Faceted; a side of zero leaves a flat panel, seen from both of its faces.
    MeshBuilder& AddBox(Vector3 center, Vector3 size, Surface surface);
    // `rings` from pole to pole and `sectors` round the middle.
    MeshBuilder& AddEllipsoid(Vector3 center, Vector3 radii, Surface surface, int rings = 8, int sectors = 12);
    // Its base on the plane through `base` across `axis`, its tip `height` along it.
    MeshBuilder& AddCone(Vector3 base, Vector3 axis, float radius, float height, Surface surface, int sectors = 12);

    // A point of a tube's path with the radius there.
    struct PathPoint {
        Vector3 position{};
        float radius = 1;
        Color color = Colors::White;
    };
    // A tube along the points.
    MeshBuilder& AddTube(std::span<const PathPoint> path, float gloss, int sectors = 12, TubeEnds ends = {});

    // A step of a turned surface: at this share of the outline's radius, this height.
    struct ProfileStep {
        float share = 1;
        float height = 0;
        Color color = Colors::White;
    };
    // A surface turned about the up axis through `center`, from the outer step in; `outline` gives the radius for an
    // angle in degrees, so the shape need not be round. The innermost step is closed with a cap.
    MeshBuilder& AddTurned(Vector3 center, const std::function<float(float)>& outline,
                           std::span<const ProfileStep> profile, int sectors = 48, float gloss = 0);

    // Moves, turns and scales what has been added since `mark` (a vertex count from VertexCount()). A mirroring
    // matrix rewinds the triangles, so that they still face outward.
    MeshBuilder& Transform(std::size_t mark, const Matrix& matrix);
    std::size_t VertexCount() const { return mesh.vertices.size(); }

    MeshPtr Build() const;
    // The mesh without what no view of it can see: the triangles of one shape whose corners all lie at least `depth`
    // inside another shape that is convex and closed, or closed by planes across its open ends, which by the
    // recipes' promise meet another shape. Its vertices are only those its triangles use. Null where nothing is hidden.
    MeshPtr BuildWithoutHidden(float depth) const;

private:
    // Winds the triangle to face along the normals of its corners.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c);
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d);
    // Splits every triangle added since `firstIndex` into corners of its own, each with the face's normal.
    void Facet(std::size_t firstIndex);

    // Where each shape's triangles start in the indices, in the order they were added.
    // `isClosed` for a shape whose surface leaves no edge open: an ellipsoid, a box, a cone, a tube with both caps.
    void EndShape(std::size_t firstIndex, bool isClosed) {
        shapes.push_back({firstIndex, mesh.indices.size(), isClosed});
    }

    Mesh mesh;
    struct ShapeIndices {
        std::size_t first = 0;
        std::size_t end = 0;
        bool isClosed = false;
    };
    std::vector<ShapeIndices> shapes;
};

} // namespace Engine
