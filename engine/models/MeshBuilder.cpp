/*
 * Gathers simple shapes into one indexed triangle mesh and hands out finished copies of it. Each
 * shape method that adds anything appends vertices with their normals, passes its triangles
 * through AddTriangle, which winds them by those normals, and ends by recording its range of
 * indices. Build copies the mesh as it stands. BuildWithoutHidden reads the ranges back: SolidOf
 * turns each convex shape into planes, CloseOpenEnds covers open ends, and triangles wholly inside
 * another shape's solid are left out. Both read the final positions, so Transform has to come
 * before them.
 */
#include "engine/models/MeshBuilder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <optional>
#include <unordered_map>

namespace Engine {

namespace {

// Two directions across `axis`, at right angles to it and to each other.
std::pair<Vector3, Vector3> Across(Vector3 axis) {
    // A reference nearly parallel to the axis would give a cross product close to zero, so a steep
    // axis is crossed with Right instead. For an axis of (0, 1, 0) the results are (0, 0, 1) and
    // (1, 0, 0). A zero axis gives two zero vectors.
    const Vector3 reference = std::abs(axis.y) < 0.9f ? World::Up : World::Right;
    const Vector3 first = Normalized(glm::cross(reference, axis));
    return {first, glm::cross(axis, first)};
}

float Radians(float degrees) {
    return degrees * Pi / 180;
}

} // namespace

// The three vertices must already be in the mesh with their normals, because the winding is read
// from them. Callers can therefore name the corners in either order round.
void MeshBuilder::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) {
    const auto& v = mesh.vertices;
    const Vector3 face = glm::cross(v[b].position - v[a].position, v[c].position - v[a].position);
    const Vector3 normals = v[a].normal + v[b].normal + v[c].normal;
    // Drops triangles of practically no area. At an ellipsoid's pole a whole ring falls on one
    // point, so one triangle of each quad there has two corners in the same place. A shape may
    // thus end with fewer triangles than its loops ask for.
    if (glm::dot(face, face) < 1e-14f)
        return;
    // In a left-handed space this cross product points out of a face that winds clockwise.
    if (glm::dot(face, normals) < 0)
        std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

// The corners must follow one another round the quad, and a to c is its diagonal. Each half is
// tested and wound by itself, so a quad with one collapsed side still yields its one real
// triangle.
void MeshBuilder::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void MeshBuilder::Facet(std::size_t firstIndex) {
    // The corners are copied out first because the same stretch of the index list is then
    // refilled. The number of indices ends up unchanged, while the old vertices stay in the mesh
    // with no index pointing to them.
    std::vector<std::uint32_t> corners(mesh.indices.begin() + static_cast<std::ptrdiff_t>(firstIndex),
                                       mesh.indices.end());
    mesh.indices.resize(firstIndex);
    for (std::size_t index = 0; index + 2 < corners.size(); index += 3) {
        Vertex a = mesh.vertices[corners[index]];
        Vertex b = mesh.vertices[corners[index + 1]];
        Vertex c = mesh.vertices[corners[index + 2]];
        // AddTriangle has already wound these corners, so the cross product points outward and
        // their order can be kept.
        const Vector3 normal = Normalized(glm::cross(b.position - a.position, c.position - a.position));
        a.normal = b.normal = c.normal = normal;
        const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.insert(mesh.vertices.end(), {a, b, c});
        mesh.indices.insert(mesh.indices.end(), {first, first + 1, first + 2});
    }
}

// Each face gets four vertices of its own, so normals stay sharp at the edges. When one side is
// zero, the two faces across it coincide with opposite normals, and the other four collapse and
// are dropped by AddTriangle.
MeshBuilder& MeshBuilder::AddBox(Vector3 center, Vector3 size, Surface surface) {
    const std::size_t firstIndex = mesh.indices.size();
    const Vector3 half = size * 0.5f;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {-1.0f, 1.0f}) {
            Vector3 normal{};
            normal[axis] = side;
            // The helper direction must not lie along the face's own axis, or the cross product
            // below would be zero.
            const Vector3 u = axis == 1 ? World::Right : World::Up;
            const Vector3 w = glm::cross(normal, u);
            const Vector3 middle = center + normal * half;
            const auto corner = [&](float a, float b) {
                // The dot product with the absolute direction picks out the half-size along it.
                // For a size of (2, 4, 6) and a normal of (1, 0, 0), u is up and w is forward, so
                // the corners lie 2 up or down and 3 forward or back from the middle.
                const Vector3 offset = u * a * glm::dot(glm::abs(u), half) + w * b * glm::dot(glm::abs(w), half);
                mesh.vertices.push_back({middle + offset, normal, surface.color, surface.gloss});
                return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
            };
            // C++ leaves open which corner call runs first. That does no harm, since each returns
            // the index of the vertex it has just added.
            AddQuad(corner(-1, -1), corner(1, -1), corner(1, 1), corner(-1, 1));
        }
    }
    EndShape(firstIndex, true);
    return *this;
}

// Lays out a grid of rings + 1 by sectors + 1 vertices, 9 by 13 with the defaults. The last column
// repeats the places of the first, so the quads need no wrap-around. Each radius must be nonzero,
// because the normal divides by it.
MeshBuilder& MeshBuilder::AddEllipsoid(Vector3 center, Vector3 radii, Surface surface, int rings, int sectors) {
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const std::size_t firstIndex = mesh.indices.size();
    // Two rings and three sectors are the fewest that still enclose a volume.
    rings = std::max(rings, 2);
    sectors = std::max(sectors, 3);
    for (int ring = 0; ring <= rings; ++ring) {
        const float polar = Pi * static_cast<float>(ring) / static_cast<float>(rings);
        for (int sector = 0; sector <= sectors; ++sector) {
            const float around = 2 * Pi * static_cast<float>(sector) / static_cast<float>(sectors);
            const Vector3 unit(std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around));
            // The normal is divided by the radii where the position is multiplied by them, or it
            // would lean wrongly on a stretched shape. With radii (2, 1, 1), the unit point (0.71,
            // 0.71, 0) moves to (1.41, 0.71, 0) and its normal becomes about (0.45, 0.89, 0).
            mesh.vertices.push_back({center + unit * radii, Normalized(unit / radii), surface.color, surface.gloss});
        }
    }
    const auto at = [first, sectors](int ring, int sector) {
        return first + static_cast<std::uint32_t>(ring * (sectors + 1) + sector);
    };
    for (int ring = 0; ring < rings; ++ring) {
        for (int sector = 0; sector < sectors; ++sector)
            AddQuad(at(ring, sector), at(ring, sector + 1), at(ring + 1, sector + 1), at(ring + 1, sector));
    }
    if (surface.isFaceted)
        Facet(firstIndex);
    EndShape(firstIndex, true);
    return *this;
}

// Each sector owns three vertices: the rim for the side, a copy of the tip, and the rim again for
// the base. The copies let the side and the base meet at a sharp edge and give the tip a separate
// normal for each sector.
MeshBuilder& MeshBuilder::AddCone(Vector3 base, Vector3 axis, float radius, float height, Surface surface,
                                  int sectors) {
    const std::size_t firstIndex = mesh.indices.size();
    axis = Normalized(axis);
    const auto [u, w] = Across(axis);
    const Vector3 tip = base + axis * height;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (int sector = 0; sector < sectors; ++sector) {
        const float around = 2 * Pi * static_cast<float>(sector) / static_cast<float>(sectors);
        const Vector3 out = u * std::cos(around) + w * std::sin(around);
        // This is square to the slope, which runs along axis * height - out * radius. For a radius
        // of 3 and a height of 4 it comes to 0.8 out and 0.6 along the axis.
        const Vector3 normal = Normalized(out * height + axis * radius);
        mesh.vertices.push_back({base + out * radius, normal, surface.color, surface.gloss});
        mesh.vertices.push_back({tip, normal, surface.color, surface.gloss});
        mesh.vertices.push_back({base + out * radius, -axis, surface.color, surface.gloss});
    }
    const auto baseCenter = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({base, -axis, surface.color, surface.gloss});
    for (int sector = 0; sector < sectors; ++sector) {
        const auto here = first + static_cast<std::uint32_t>(sector * 3);
        // The last sector wraps back to the first vertices instead of using a repeated column.
        // With 12 sectors, sector 11 joins offset 33 to offset 0.
        const auto next = first + static_cast<std::uint32_t>(((sector + 1) % sectors) * 3);
        AddTriangle(here, next, here + 1);
        AddTriangle(here + 2, next + 2, baseCenter);
    }
    if (surface.isFaceted)
        Facet(firstIndex);
    EndShape(firstIndex, true);
    return *this;
}

// Sweeps a ring of sectors + 1 vertices along the path and joins neighbouring rings with quads. A
// path of fewer than two points adds nothing and records no shape. The first two points must be
// apart, because a zero starting direction gives zero u and w, which no later turn can change.
MeshBuilder& MeshBuilder::AddTube(std::span<const PathPoint> path, float gloss, int sectors, TubeEnds ends) {
    if (path.size() < 2)
        return *this;
    const std::size_t firstIndex = mesh.indices.size();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // Each ring lies across the path's direction there, turned as little as can be from the ring before.
    Vector3 direction = Normalized(path[1].position - path[0].position);
    auto [u, w] = Across(direction);
    for (std::size_t index = 0; index < path.size(); ++index) {
        const Vector3 before = path[index > 0 ? index - 1 : 0].position;
        const Vector3 after = path[std::min(index + 1, path.size() - 1)].position;
        // An inner point takes the direction from its neighbour before to its neighbour after,
        // which halves the bend between the two segments when they are equally long. An end point
        // uses its only segment, so the end rings stand square to the path.
        const Vector3 next = Normalized(after - before);
        // Where both neighbours share a place there is no direction to follow, so the ring keeps
        // the frame of the one before.
        if (!IsZero(next)) {
            const Quaternion turn = FromToRotation(direction, next);
            u = turn * u;
            w = turn * w;
            direction = next;
        }
        for (int sector = 0; sector <= sectors; ++sector) {
            const float around = 2 * Pi * static_cast<float>(sector) / static_cast<float>(sectors);
            const Vector3 out = u * std::cos(around) + w * std::sin(around);
            mesh.vertices.push_back({path[index].position + out * path[index].radius, out, path[index].color, gloss});
        }
    }
    const auto at = [first, sectors](std::size_t ring, int sector) {
        return first + static_cast<std::uint32_t>(ring * (sectors + 1) + sector);
    };
    for (std::size_t ring = 0; ring + 1 < path.size(); ++ring) {
        for (int sector = 0; sector < sectors; ++sector)
            AddQuad(at(ring, sector), at(ring, sector + 1), at(ring + 1, sector + 1), at(ring + 1, sector));
    }
    // The ends are closed with a fan, facing out of the tube.
    for (const std::size_t ring : {std::size_t{0}, path.size() - 1}) {
        if (!(ring == 0 ? ends.first : ends.last))
            continue;
        const Vector3 outward =
            Normalized(ring == 0 ? path[0].position - path[1].position : path[ring].position - path[ring - 1].position);
        const auto center = static_cast<std::uint32_t>(mesh.vertices.size());
        mesh.vertices.push_back({path[ring].position, outward, path[ring].color, gloss});
        for (int sector = 0; sector < sectors; ++sector) {
            // The rim vertices are copied so that the cap can have its own flat normal while the
            // side keeps its round one. They are taken by value because the insert below may move
            // the vertex storage.
            Vertex a = mesh.vertices[at(ring, sector)];
            Vertex b = mesh.vertices[at(ring, sector + 1)];
            a.normal = b.normal = outward;
            const auto corner = static_cast<std::uint32_t>(mesh.vertices.size());
            mesh.vertices.insert(mesh.vertices.end(), {a, b});
            AddTriangle(center, corner, corner + 1);
        }
    }
    // One open end is enough to make the shape open, and SolidOf then has to find a plane for that
    // end.
    EndShape(firstIndex, ends.first && ends.last);
    return *this;
}

// Lays one ring for each profile step and closes the last with a fan, leaving the first ring open.
// The outline is asked several times for the same angle, so it must give the same answer each
// time.
MeshBuilder& MeshBuilder::AddTurned(Vector3 center, const std::function<float(float)>& outline,
                                    std::span<const ProfileStep> profile, int sectors, float gloss) {
    if (profile.empty())
        return *this;
    const std::size_t firstIndex = mesh.indices.size();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    const auto pointAt = [&](std::size_t step, int sector) {
        // The remainder brings the seam column back to exactly 0 degrees, so both ends of a ring
        // share the same place. Angle 0 points forward and 90 points right.
        const float degrees = 360.0f * static_cast<float>(sector % sectors) / static_cast<float>(sectors);
        const float radius = outline(degrees) * profile[step].share;
        return center +
               Vector3(std::sin(Radians(degrees)) * radius, profile[step].height, std::cos(Radians(degrees)) * radius);
    };
    for (std::size_t step = 0; step < profile.size(); ++step) {
        for (int sector = 0; sector <= sectors; ++sector) {
            // The normal leans out from the surface between the steps on either side.
            const std::size_t inner = std::min(step + 1, profile.size() - 1);
            const std::size_t outer = step > 0 ? step - 1 : 0;
            const Vector3 along = pointAt(inner, sector) - pointAt(outer, sector);
            // Adding sectors - 1 steps back by one without a negative number going into the
            // remainder. With 48 sectors, the one before sector 0 is 47.
            const Vector3 around = pointAt(step, sector + 1) - pointAt(step, sector + sectors - 1);
            Vector3 normal = Normalized(glm::cross(along, around));
            // AddTriangle winds by these normals, so the sign chosen here also decides which side
            // of the surface is the front.
            if (normal.y < 0)
                normal = -normal;
            // A ring shrunk to a point, or a profile of a single step, leaves no two directions to
            // cross, so the normal falls back to up.
            if (IsZero(normal))
                normal = World::Up;
            mesh.vertices.push_back({pointAt(step, sector), normal, profile[step].color, gloss});
        }
    }
    const auto at = [first, sectors](std::size_t step, int sector) {
        return first + static_cast<std::uint32_t>(step * static_cast<std::size_t>(sectors + 1) + sector);
    };
    for (std::size_t step = 0; step + 1 < profile.size(); ++step) {
        for (int sector = 0; sector < sectors; ++sector)
            AddQuad(at(step, sector), at(step, sector + 1), at(step + 1, sector + 1), at(step + 1, sector));
    }
    const ProfileStep& top = profile.back();
    const auto middle = static_cast<std::uint32_t>(mesh.vertices.size());
    mesh.vertices.push_back({center + Vector3(0, top.height, 0), World::Up, top.color, gloss});
    for (int sector = 0; sector < sectors; ++sector)
        AddTriangle(middle, at(profile.size() - 1, sector), at(profile.size() - 1, sector + 1));
    EndShape(firstIndex, false);
    return *this;
}

// The mark should be a count taken between shapes, so that it never splits one. The recorded index
// ranges stay valid, since no vertex or index is added or removed.
MeshBuilder& MeshBuilder::Transform(std::size_t mark, const Matrix& matrix) {
    // The inverse transpose keeps normals square to their surface under uneven scaling: stretching
    // x by 2 halves a normal's x before it is normalised. The matrix must therefore have an
    // inverse, which a scale of zero does not.
    const glm::mat3 normals = glm::transpose(glm::inverse(glm::mat3(matrix)));
    for (std::size_t index = mark; index < mesh.vertices.size(); ++index) {
        Vertex& vertex = mesh.vertices[index];
        vertex.position = Vector3(matrix * glm::vec4(vertex.position, 1));
        vertex.normal = Normalized(normals * vertex.normal);
    }
    if (glm::determinant(glm::mat3(matrix)) < 0) {
        for (std::size_t index = 0; index + 2 < mesh.indices.size(); index += 3) {
            // A shape's triangles use only its own vertices, so the first corner tells whether the
            // whole triangle was moved. Swapping the other two corners restores the winding that
            // the mirroring reversed.
            if (mesh.indices[index] >= mark)
                std::swap(mesh.indices[index + 1], mesh.indices[index + 2]);
        }
    }
    return *this;
}

// Works on a copy, so the builder can go on adding shapes afterwards. The shape methods do not
// keep bounds up to date, which is why they are worked out here from every vertex.
MeshPtr MeshBuilder::Build() const {
    auto built = std::make_shared<Mesh>(mesh);
    built->bounds = {};
    for (const Vertex& vertex : built->vertices)
        built->bounds.Include(vertex.position);
    return built;
}

namespace {

// A half-space: a point lies inside by `depth` where dot(normal, point) <= offset - depth.
struct Plane {
    // Must have unit length, so that offset and depth are distances in units.
    Vector3 normal{};
    float offset = 0;
};

// A convex shape as the planes of its faces, with the box round it.
struct Solid {
    std::vector<Plane> planes;
    Bounds bounds;

    // The box is a cheap first test that spares most far points the walk over the planes. With a
    // depth of 0.1, a face at x = 1 holds points only up to x = 0.9, so a corner on the surface
    // itself is not inside.
    bool Holds(Vector3 point, float depth) const {
        if (glm::any(glm::lessThan(point, bounds.min)) || glm::any(glm::greaterThan(point, bounds.max)))
            return false;
        return std::ranges::all_of(
            planes, [&](const Plane& plane) { return glm::dot(plane.normal, point) <= plane.offset - depth; });
    }
};

// Corners that share a place share a key, so that a tube's seam, whose first and last sectors are corners of their
// own, still closes it.
using PlaceKey = std::array<std::int64_t, 3>;

// Rounds to steps of 1/100000 of a unit, so tiny float differences between corners computed
// separately vanish: 0.250001 and 0.25 both become 25000.
PlaceKey KeyOf(Vector3 position) {
    constexpr float Grid = 1e5f;
    return {std::llround(position.x * Grid), std::llround(position.y * Grid), std::llround(position.z * Grid)};
}

// Unsigned arithmetic wraps round on overflow, which is harmless here. Two places with the same
// hash are still told apart, because the map compares the whole key.
struct PlaceHash {
    std::size_t operator()(const PlaceKey& key) const {
        std::size_t hash = 0;
        for (const std::int64_t part : key)
            hash = hash * 0x9E3779B97F4A7C15ull + static_cast<std::size_t>(part);
        return hash;
    }
};

// Tolerance, in units, of a shape's corners against the planes of its own faces.
constexpr float FlatEnough = 1e-4f;

// The planes across the loops of edges that only one triangle of the shape uses, facing out of it; false where a loop
// is not flat.
bool CloseOpenEnds(const Mesh& mesh, std::size_t first, std::size_t end, Vector3 center, std::vector<Plane>& planes) {
    // Numbers the distinct places from 0 in the order they are first met, so that edges can be
    // compared by place rather than by vertex index.
    std::unordered_map<PlaceKey, int, PlaceHash> keys;
    std::vector<Vector3> places;
    const auto idOf = [&](std::uint32_t index) {
        const Vector3 position = mesh.vertices[index].position;
        const auto [found, isNew] = keys.try_emplace(KeyOf(position), static_cast<int>(places.size()));
        if (isNew)
            places.push_back(position);
        return found->second;
    };
    std::unordered_map<std::uint64_t, int> edges;
    for (std::size_t index = first; index + 2 < end; index += 3) {
        const std::array<int, 3> ids{idOf(mesh.indices[index]), idOf(mesh.indices[index + 1]),
                                     idOf(mesh.indices[index + 2])};
        for (int side = 0; side < 3; ++side) {
            const int a = ids[side];
            const int b = ids[(side + 1) % 3];
            // The smaller id goes in the upper half, so both directions of an edge count as one.
            // An edge between places 7 and 3 is stored as 3 above 7, and reaches 2 when a second
            // triangle uses it.
            ++edges[(static_cast<std::uint64_t>(std::min(a, b)) << 32) | static_cast<std::uint32_t>(std::max(a, b))];
        }
    }
    // The open edges' corners, joined into loops.
    std::vector<int> leader(places.size());
    // Each place starts as its own leader, and every open edge merges the groups of its two ends.
    // Two open ends that share no corner therefore stay separate loops.
    std::iota(leader.begin(), leader.end(), 0);
    const auto leaderOf = [&](int id) {
        // Pointing each visited place at its leader's leader shortens the chain for later lookups.
        while (leader[id] != id)
            id = leader[id] = leader[leader[id]];
        return id;
    };
    std::vector<bool> isOpen(places.size(), false);
    for (const auto& [edge, uses] : edges) {
        if (uses != 1)
            continue;
        const auto first = static_cast<int>(edge >> 32);
        const auto second = static_cast<int>(edge & 0xFFFFFFFFu);
        isOpen[first] = isOpen[second] = true;
        leader[leaderOf(first)] = leaderOf(second);
    }
    // The corners of a loop stand here in order of their ids, not in order round the loop. That is
    // enough, because they serve only to find and check a plane.
    std::map<int, std::vector<Vector3>> loops;
    for (std::size_t id = 0; id < places.size(); ++id) {
        if (isOpen[id])
            loops[leaderOf(static_cast<int>(id))].push_back(places[id]);
    }
    for (const auto& [leaderId, loop] : loops) {
        if (loop.size() < 3)
            return false;
        // Across the loop: its first corner, the corner farthest from it and the corner farthest from the line
        // between them.
        const Vector3 start = loop.front();
        // Corners far apart make the cross product below long, so rounding hardly tilts the plane.
        // Neighbouring corners of a fine ring would give a much less steady normal.
        const Vector3 far = *std::ranges::max_element(
            loop, [&](Vector3 a, Vector3 b) { return glm::distance(a, start) < glm::distance(b, start); });
        const Vector3 line = Normalized(far - start);
        const auto offLine = [&](Vector3 point) { return Length(glm::cross(point - start, line)); };
        const Vector3 side =
            *std::ranges::max_element(loop, [&](Vector3 a, Vector3 b) { return offLine(a) < offLine(b); });
        Vector3 normal = Normalized(glm::cross(far - start, side - start));
        // All corners lie on one line or in one spot, which fixes no plane.
        if (IsZero(normal))
            return false;
        Vector3 middle{};
        for (const Vector3 point : loop)
            middle += point / static_cast<float>(loop.size());
        // The cross product may point either way, so the normal is turned away from the middle of
        // the shape.
        if (glm::dot(normal, middle - center) < 0)
            normal = -normal;
        const float offset = glm::dot(normal, start);
        if (std::ranges::any_of(loop,
                                [&](Vector3 point) { return std::abs(glm::dot(normal, point) - offset) > FlatEnough; }))
            return false;
        // Planes added before a later loop fails stay in the list, so the caller must discard the
        // solid when the result is false.
        planes.push_back({normal, offset});
    }
    return true;
}

// The shape made by the triangles from `first` to `end` of the indices as a solid, where it is convex.
std::optional<Solid> SolidOf(const Mesh& mesh, std::size_t first, std::size_t end, bool isClosed) {
    // Fewer faces than a tetrahedron's hold nothing.
    if (end - first < 3 * 4)
        return std::nullopt;
    Solid solid;
    for (std::size_t index = first; index < end; ++index)
        solid.bounds.Include(mesh.vertices[mesh.indices[index]].position);
    for (std::size_t index = first; index + 2 < end; index += 3) {
        const Vector3 a = mesh.vertices[mesh.indices[index]].position;
        const Vector3 b = mesh.vertices[mesh.indices[index + 1]].position;
        const Vector3 c = mesh.vertices[mesh.indices[index + 2]].position;
        // A clockwise front face's cross product points out of it.
        const Vector3 normal = Normalized(glm::cross(b - a, c - a));
        if (IsZero(normal))
            continue;
        // The two triangles of a flat quad, one after the other, share a plane.
        const float offset = glm::dot(normal, a);
        // Only the plane added last is compared, which is enough because AddQuad adds both halves
        // in a row. A box thus gets 6 planes from its 12 triangles.
        if (!solid.planes.empty() && glm::dot(solid.planes.back().normal, normal) > 1 - FlatEnough &&
            std::abs(solid.planes.back().offset - offset) < FlatEnough)
            continue;
        solid.planes.push_back({normal, offset});
    }
    // This runs before the check below, so the planes across open ends must also have every corner
    // behind them.
    if (!isClosed && !CloseOpenEnds(mesh, first, end, solid.bounds.Center(), solid.planes))
        return std::nullopt;
    std::vector<std::uint32_t> corners(mesh.indices.begin() + static_cast<std::ptrdiff_t>(first),
                                       mesh.indices.begin() + static_cast<std::ptrdiff_t>(end));
    std::ranges::sort(corners);
    const auto [last, unused] = std::ranges::unique(corners);
    corners.erase(last, corners.end());
    // The shape is convex when no corner stands in front of any face's plane. A bent tube fails
    // here, since the faces inside the bend have other parts of the tube in front of them.
    for (const std::uint32_t corner : corners) {
        const Vector3 position = mesh.vertices[corner].position;
        for (const Plane& plane : solid.planes) {
            if (glm::dot(plane.normal, position) > plane.offset + FlatEnough)
                return std::nullopt;
        }
    }
    return solid;
}

} // namespace

// The solids come from the full mesh, so the result does not depend on the order in which
// triangles are hidden. At a depth of 0, corners on a surface could count as inside, and two
// shapes laid exactly over each other could each hide the other.
MeshPtr MeshBuilder::BuildWithoutHidden(float depth) const {
    std::vector<std::optional<Solid>> solids;
    for (const ShapeIndices& shape : shapes)
        solids.push_back(SolidOf(mesh, shape.first, shape.end, shape.isClosed));
    // A shape whose triangles were all dropped keeps empty bounds, with min above max, and so
    // overlaps nothing.
    std::vector<Bounds> shapeBounds(shapes.size());
    for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
        for (std::size_t index = shapes[shape].first; index < shapes[shape].end; ++index)
            shapeBounds[shape].Include(mesh.vertices[mesh.indices[index]].position);
    }
    const auto overlap = [](const Bounds& a, const Bounds& b) {
        return glm::all(glm::lessThanEqual(a.min, b.max)) && glm::all(glm::lessThanEqual(b.min, a.max));
    };
    // One flag per triangle. Dividing an index position by 3 finds it, because indices are added
    // only in threes.
    std::vector<bool> isHidden(mesh.indices.size() / 3, false);
    bool isAnyHidden = false;
    // Whether each corner lies inside the solid at hand, worked out once for the triangles that share it.
    enum class Inside : std::uint8_t { Unknown, Yes, No };
    std::vector<Inside> inside(mesh.vertices.size());
    for (std::size_t other = 0; other < solids.size(); ++other) {
        if (!solids[other])
            continue;
        // The answers hold for one solid only, so they are forgotten before the next.
        std::ranges::fill(inside, Inside::Unknown);
        const auto holds = [&](std::uint32_t corner) {
            if (inside[corner] == Inside::Unknown)
                inside[corner] = solids[other]->Holds(mesh.vertices[corner].position, depth) ? Inside::Yes : Inside::No;
            return inside[corner] == Inside::Yes;
        };
        for (std::size_t shape = 0; shape < shapes.size(); ++shape) {
            if (shape == other || !overlap(shapeBounds[shape], solids[other]->bounds))
                continue;
            for (std::size_t index = shapes[shape].first; index + 2 < shapes[shape].end; index += 3) {
                // All three corners must lie in the same solid. Since that solid is convex, the
                // whole triangle then lies in it too; a triangle spanning two solids is kept.
                if (!isHidden[index / 3] && holds(mesh.indices[index]) && holds(mesh.indices[index + 1]) &&
                    holds(mesh.indices[index + 2])) {
                    isHidden[index / 3] = true;
                    isAnyHidden = true;
                }
            }
        }
    }
    if (!isAnyHidden)
        return nullptr;
    auto built = std::make_shared<Mesh>();
    constexpr auto Unused = std::numeric_limits<std::uint32_t>::max();
    std::vector<std::uint32_t> renumbered(mesh.vertices.size(), Unused);
    for (std::size_t index = 0; index < mesh.indices.size(); ++index) {
        if (isHidden[index / 3])
            continue;
        // Vertices are numbered anew in the order they are first used: kept indices 5, 9, 5 become
        // 0, 1, 0. Vertices that no kept triangle uses, such as those Facet left behind, are never
        // copied.
        std::uint32_t& kept = renumbered[mesh.indices[index]];
        if (kept == Unused) {
            kept = static_cast<std::uint32_t>(built->vertices.size());
            built->vertices.push_back(mesh.vertices[mesh.indices[index]]);
            built->bounds.Include(built->vertices.back().position);
        }
        built->indices.push_back(kept);
    }
    return built;
}

} // namespace Engine
