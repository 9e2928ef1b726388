#include "engine/models/Models.h"

#include "engine/effects/Animator.h"
#include "engine/math/Math.h"
#include "engine/models/MeshBuilder.h"
#include "engine/resources/Resources.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <array>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <span>

namespace Engine::Models {

namespace {

// A recipe once meshed: the main mesh, the named parts about their pivots, and the whole at rest.
struct Model {
    MeshPtr main;
    struct Part {
        std::string name;
        Vector3 pivot{};
        MeshPtr mesh;
    };
    std::vector<Part> parts;
    MeshPtr whole;
    IconView icon;
    std::vector<AnimationClip> clips;
    std::string startClip;
};

// How finely a shape is meshed: as the recipe asks; coarsely for the shadow map, where a whole model covers a few
// texels and only its outline against the sun shows; coarsely with every shape kept for a view that sees the model
// small, where its colours still show; or in between, for a view that sees it at the size a level shows it, where
// only an ellipsoid has fewer rings: fewer sectors would show corners round its outline, and a spot or a stripe
// meshed more coarsely would sink into the surface it lies on.
// CoarseShadow is coarser still, for the smaller map of a software driver.
enum class Detail { Full, Shadow, CoarseShadow, Distant, Middle };

// The shadow's mesh has this share of the rings and sectors, and of a tube's points, down to these least counts,
// and never more than the recipe's own.
constexpr int ShadowDivisor = 2;
constexpr int LeastShadowRings = 3;
constexpr int LeastShadowSectors = 6;
constexpr int LeastShadowConeSectors = 4;
// A lump no longer than this, in units, such as one grape of a bunch, casts the shadow of a double pyramid.
constexpr float ShadowLumpLength = 0.6f;
constexpr int LeastShadowLumpRings = 2;
constexpr int LeastShadowLumpSectors = 4;
// Shapes narrower than this across, in units, leave no shadow worth drawing: stems, pupils, highlights.
constexpr float LeastShadowWidth = 0.1f;

// The coarser shadow has this share of the rings, no fewer than LeastShadowRings nor more than the shadow's, and of a
// tube's points, and the shadow's sectors: in a map of half as many texels on a side an ellipsoid's outline still shows
// its sectors, but a ring or a bend between bones moves the shadow's edge by less than a texel.
constexpr int CoarseShadowDivisor = 4;

// The middle likeness keeps this share of a larger ellipsoid's rings, rounded up, and no fewer than three.
constexpr int MiddleRingsKept = 3;
constexpr int MiddleRingsOf = 4;
constexpr int LeastMiddleRings = 3;

// How deep inside another shape, in units, a triangle must lie to be left out of a lean likeness: deeper than a bend
// between a segment's bones or a bone swelling out of step with its neighbour brings it towards the surface.
constexpr float HiddenDepth = 0.01f;

// Rings, sectors or a cone's sectors as the detail has them: the middle likeness keeps them, but for an ellipsoid's
// rings.
int Coarsened(int count, int least, Detail detail) {
    const bool isKept = detail == Detail::Full || detail == Detail::Middle;
    return isKept ? count : std::min(count, std::max(least, count / ShadowDivisor));
}

// An ellipsoid's rings or a tube's points kept in one of every this many.
int PointsDivisor(Detail detail) {
    return detail == Detail::CoarseShadow ? CoarseShadowDivisor : ShadowDivisor;
}

bool IsShadow(Detail detail) {
    return detail == Detail::Shadow || detail == Detail::CoarseShadow;
}

int MiddleRings(int rings) {
    return std::min(rings, std::max(LeastMiddleRings, (rings * MiddleRingsKept + MiddleRingsOf - 1) / MiddleRingsOf));
}

// The shape's three extents, in units, smallest first.
Vector3 ExtentsOf(const Data& shape, const std::string& kind) {
    Vector3 extent(1);
    if (kind == "ellipsoid") {
        extent = shape.Get<Vector3>("size") * 2.0f;
    } else if (kind == "cone") {
        const float across = shape.Get<float>("radius") * 2;
        extent = {across, across, shape.Get<float>("height")};
    } else if (kind == "box") {
        extent = shape.Get<Vector3>("size");
    } else if (kind == "tube") {
        // As wide as its widest point, and taken as long as it is wide.
        float widest = 0;
        for (const Data& point : shape["points"].Items()) {
            const auto values = point.As<std::vector<float>>();
            if (values.size() == 4)
                widest = std::max(widest, values[3] * 2);
        }
        extent = Vector3(widest);
    }
    std::array<float, 3> sorted{std::abs(extent.x), std::abs(extent.y), std::abs(extent.z)};
    std::ranges::sort(sorted);
    return {sorted[0], sorted[1], sorted[2]};
}

// Whether a tube's point between two others lies on the way from one to the other, as wide as the way there: left
// out, it would leave the tube's shape at rest as it is. A bulge's points do not.
bool IsOnTheWay(const std::vector<MeshBuilder::PathPoint>& path, std::size_t index) {
    constexpr float Tolerance = 1e-4f;
    if (index == 0 || index + 1 >= path.size())
        return false;
    const MeshBuilder::PathPoint& before = path[index - 1];
    const MeshBuilder::PathPoint& after = path[index + 1];
    const Vector3 way = after.position - before.position;
    const float along = glm::dot(path[index].position - before.position, way) / std::max(glm::dot(way, way), 1e-12f);
    const Vector3 onTheWay = before.position + way * along;
    return along > 0 && along < 1 && Length(path[index].position - onTheWay) < Tolerance &&
           std::abs(path[index].radius - (before.radius + (after.radius - before.radius) * along)) < Tolerance;
}

// Which tube ends a lean likeness closes: a body segment's tubes (a recipe that "joinsNeighbours") meet their
// neighbours' ring to ring at their ends, which no view sees.
enum class Ends { AsRecipe, OpenWhereJoined };

// A tube's points as its recipe gives them.
std::vector<MeshBuilder::PathPoint> PathOf(const Data& shape, Color color) {
    std::vector<MeshBuilder::PathPoint> path;
    for (const Data& point : shape["points"].Items()) {
        const auto values = point.As<std::vector<float>>();
        if (values.size() != 4)
            point.Fail("a point of a tube is [x, y, z, radius]");
        path.push_back({{values[0], values[1], values[2]}, values[3], color});
    }
    if (path.size() < 2)
        shape["points"].Fail("a tube needs two points or more");
    return path;
}

// Adds a tube along the path at the detail, closed at the ends that `caps` names.
void AddTube(MeshBuilder& builder, std::vector<MeshBuilder::PathPoint> path, float gloss, int sectors, TubeEnds caps,
             Detail detail, Ends ends) {
    // The middle likeness keeps a tube's points, but a software driver's views see a body segment at a level's
    // size with one of every other between its ends: its bends there move its outline by less than a pixel. Its
    // ends stay, so that it meets its neighbours ring to ring however they are drawn.
    const bool bendsCoarsely = detail == Detail::Middle && ends == Ends::OpenWhereJoined;
    if (IsShadow(detail) || detail == Detail::Distant || bendsCoarsely) {
        // One point of every few between the ends. The coarser shadow passes over a point on the way between its
        // neighbours even so: at rest it changes nothing, and bent it moves the shadow's edge by less than a texel.
        const auto divisor = static_cast<std::size_t>(PointsDivisor(detail));
        std::vector<MeshBuilder::PathPoint> kept;
        for (std::size_t index = 0; index < path.size(); ++index) {
            const bool isEnd = index == 0 || index + 1 == path.size();
            const bool isOnTheWay = IsOnTheWay(path, index);
            const bool isCounted = index % divisor == 0 && !(detail == Detail::CoarseShadow && isOnTheWay);
            if (isEnd || isCounted || (bendsCoarsely && !isOnTheWay))
                kept.push_back(path[index]);
        }
        path = std::move(kept);
    }
    const bool isOpen = ends == Ends::OpenWhereJoined;
    builder.AddTube(path, gloss, Coarsened(sectors, LeastShadowSectors, detail),
                    {!isOpen && caps.first, !isOpen && caps.last});
}

// Adds one shape of the recipe, turned about its own place when it says so.
void AddShape(MeshBuilder& builder, const Data& shape, Detail detail, Ends ends) {
    const MeshBuilder::Surface surface{shape.Get<Color>("color", Colors::White), shape.Get<float>("gloss", 0),
                                       shape.Get<bool>("faceted", false)};
    const auto kind = shape.Get<std::string>("kind");
    const std::size_t mark = builder.VertexCount();
    const Vector3 extents = ExtentsOf(shape, kind);
    if (IsShadow(detail) && extents.y < LeastShadowWidth)
        return;
    if (kind == "ellipsoid") {
        const bool isLump = extents.z <= ShadowLumpLength;
        const int rings = shape.Get<int>("rings", 8);
        const int leastRings = isLump ? LeastShadowLumpRings : LeastShadowRings;
        builder.AddEllipsoid(
            shape.Get<Vector3>("at", {}), shape.Get<Vector3>("size"), surface,
            detail == Detail::Middle         ? MiddleRings(rings)
            : detail == Detail::CoarseShadow ? std::min(Coarsened(rings, leastRings, Detail::Shadow),
                                                        std::max(LeastShadowRings, rings / CoarseShadowDivisor))
                                             : Coarsened(rings, leastRings, detail),
            Coarsened(shape.Get<int>("sectors", 12), isLump ? LeastShadowLumpSectors : LeastShadowSectors, detail));
    } else if (kind == "cone") {
        builder.AddCone(shape.Get<Vector3>("at", {}), shape.Get<Vector3>("axis", World::Up), shape.Get<float>("radius"),
                        shape.Get<float>("height"), surface,
                        Coarsened(shape.Get<int>("sectors", 12), LeastShadowConeSectors, detail));
    } else if (kind == "box") {
        builder.AddBox(shape.Get<Vector3>("at", {}), shape.Get<Vector3>("size"), surface);
    } else if (kind == "tube") {
        AddTube(builder, PathOf(shape, surface.color), surface.gloss, shape.Get<int>("sectors", 12),
                {shape.Get<bool>("firstCap", true), shape.Get<bool>("lastCap", true)}, detail, ends);
    } else {
        shape["kind"].Fail("is not one of ellipsoid, cone, box and tube");
    }
    if (shape.Has("turn")) {
        const Vector3 pivot = shape.Get<Vector3>("at", {});
        const Matrix turn = glm::translate(Matrix(1), pivot) * glm::mat4_cast(Euler(shape.Get<Vector3>("turn"))) *
                            glm::translate(Matrix(1), -pivot);
        builder.Transform(mark, turn);
    }
}

template <class T>
std::vector<Keyframe<T>> ReadKeys(const Data& keys) {
    std::vector<Keyframe<T>> read;
    for (const Data& key : keys.Items()) {
        const std::vector<Data> pair = key.Items();
        if (pair.size() != 2)
            key.Fail("a key is [time, value]");
        read.push_back({pair[0].As<float>(), pair[1].As<T>()});
        if (read.size() > 1 && read.back().time < read[read.size() - 2].time)
            key.Fail("keys must come in rising order of time");
    }
    return read;
}

AnimationClip ReadClip(const Data& clip, const std::map<std::string, MeshBuilder>& parts) {
    AnimationClip read{clip.Get<std::string>("name"), clip.Get<float>("length", 1), clip.Get<bool>("loops", false), {}};
    if (!(read.length > 0))
        clip["length"].Fail("must be above 0");
    for (const Data& track : clip["tracks"].Items()) {
        AnimationTrack& added = read.tracks.emplace_back();
        added.part = track.Get<std::string>("part", "");
        if (!added.part.empty() && !parts.contains(added.part))
            track["part"].Fail("names no part of the model");
        if (track.Has("position"))
            added.position = ReadKeys<Vector3>(track["position"]);
        if (track.Has("rotation"))
            added.rotation = ReadKeys<Vector3>(track["rotation"]);
        if (track.Has("scale"))
            added.scale = ReadKeys<Vector3>(track["scale"]);
        if (track.Has("color"))
            added.color = ReadKeys<Color>(track["color"]);
    }
    return read;
}

// Whether the shape is a tube of the part that a coarser shadow may cast together with its neighbours: neither
// turned nor mirrored, and wide enough to cast at all.
bool IsPlainTube(const Data& shape, const std::string& part) {
    return shape.Get<std::string>("kind") == "tube" && !shape.Has("turn") && !shape.Get<bool>("mirror", false) &&
           shape.Get<std::string>("part", "") == part && ExtentsOf(shape, "tube").y >= LeastShadowWidth;
}

// The last of the shapes from `first` on that are plain tubes of one part, each starting where the one before it
// ends and at its radius, as the bands of a body segment do; `first` itself where none follows on.
std::size_t LastOfRun(const std::vector<Data>& shapes, std::size_t first) {
    constexpr float Tolerance = 1e-4f;
    const std::string part = shapes[first].Get<std::string>("part", "");
    if (!IsPlainTube(shapes[first], part))
        return first;
    std::size_t last = first;
    MeshBuilder::PathPoint end = PathOf(shapes[first], Colors::White).back();
    while (last + 1 < shapes.size() && IsPlainTube(shapes[last + 1], part)) {
        const MeshBuilder::PathPoint start = PathOf(shapes[last + 1], Colors::White).front();
        if (Length(start.position - end.position) > Tolerance || std::abs(start.radius - end.radius) > Tolerance)
            break;
        end = PathOf(shapes[last + 1], Colors::White).back();
        ++last;
    }
    return last;
}

// Tubes that follow on from one another, cast as one: the coarser shadow shows none of their bands, and each band
// cast alone would bring rings of its own. It is closed where the first and the last are.
void AddRunOfTubes(MeshBuilder& builder, std::span<const Data> run, Ends ends) {
    std::vector<MeshBuilder::PathPoint> path;
    int sectors = 0;
    for (const Data& shape : run) {
        const std::vector<MeshBuilder::PathPoint> points = PathOf(shape, Colors::White);
        path.insert(path.end(), points.begin() + (path.empty() ? 0 : 1), points.end());
        sectors = std::max(sectors, shape.Get<int>("sectors", 12));
    }
    AddTube(builder, std::move(path), 0, sectors,
            {run.front().Get<bool>("firstCap", true), run.back().Get<bool>("lastCap", true)}, Detail::CoarseShadow,
            ends);
}

// An ellipsoid of the recipe where it stands: a mirrored one stands twice.
struct Placed {
    std::vector<Vector3> centres;
    // Its half extents along the model's axes; a turned one is bounded by the sphere of its largest.
    Vector3 halfSize{};
    bool isTurned = false;
};

Placed PlacedEllipsoid(const Data& shape) {
    const Vector3 at = shape.Get<Vector3>("at", {});
    Placed placed{{at}, shape.Get<Vector3>("size"), shape.Has("turn")};
    if (shape.Get<bool>("mirror", false))
        placed.centres.push_back({-at.x, at.y, at.z});
    return placed;
}

// Whether an ellipsoid centred at `centre` with those half extents lies within the unturned `outer` grown by `margin`
// along each axis. How far a point lies out toward the surface (1 on it) is at most the centre's share plus the
// farthest share of the inner ellipsoid's reach along any axis.
bool LiesWithin(Vector3 centre, Vector3 halfSize, bool isTurned, const Placed& outer, float margin) {
    const Vector3 grown = outer.halfSize + Vector3(margin);
    const Vector3 reach = isTurned ? Vector3(std::max({halfSize.x, halfSize.y, halfSize.z})) : halfSize;
    const Vector3 reachShare = reach / grown;
    const float farthest = std::max({reachShare.x, reachShare.y, reachShare.z});
    return std::ranges::any_of(
        outer.centres, [&](Vector3 outerCentre) { return Length((centre - outerCentre) / grown) + farthest <= 1; });
}

// Which of the shapes the coarser shadow leaves out: small ellipsoids that lie within a larger one of the same part
// but for less than LeastShadowWidth, such as a spot on a head or the inside of an ear. Their shadow falls inside
// the larger one's, or moves its edge by less than a texel of the smaller map.
std::vector<bool> HiddenInCoarseShadow(const std::vector<Data>& shapes) {
    std::vector<bool> hidden(shapes.size(), false);
    std::vector<std::size_t> largestFirst;
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const Data& shape = shapes[index];
        if (shape.Get<std::string>("kind") == "ellipsoid" && ExtentsOf(shape, "ellipsoid").y >= LeastShadowWidth)
            largestFirst.push_back(index);
    }
    const auto longest = [&shapes](std::size_t index) { return ExtentsOf(shapes[index], "ellipsoid").z; };
    std::ranges::stable_sort(largestFirst, std::greater{}, longest);
    for (std::size_t at = 0; at < largestFirst.size(); ++at) {
        const Data& shape = shapes[largestFirst[at]];
        if (longest(largestFirst[at]) > ShadowLumpLength)
            continue;
        const Placed inner = PlacedEllipsoid(shape);
        const std::string part = shape.Get<std::string>("part", "");
        const auto withinOne = [&](Vector3 centre) {
            for (std::size_t before = 0; before < at; ++before) {
                const Data& outer = shapes[largestFirst[before]];
                if (hidden[largestFirst[before]] || outer.Has("turn") || outer.Get<std::string>("part", "") != part)
                    continue;
                if (LiesWithin(centre, inner.halfSize, inner.isTurned, PlacedEllipsoid(outer), LeastShadowWidth))
                    return true;
            }
            return false;
        };
        hidden[largestFirst[at]] = std::ranges::all_of(inner.centres, withinOne);
    }
    return hidden;
}

// The recipe's shapes as its meshes: the main one, the named parts (not yet moved to their pivots) and the whole.
struct Builders {
    MeshBuilder main;
    std::map<std::string, MeshBuilder> parts;
    MeshBuilder whole;
};

Builders Build(const Data& recipe, Detail detail, bool isLean = false) {
    Builders built;
    const Ends ends = isLean && recipe.Get<bool>("joinsNeighbours", false) ? Ends::OpenWhereJoined : Ends::AsRecipe;
    // A recipe may give its main shadow as shapes of its own: a few round lumps for a whole bunch or heap, which
    // casts the same soft blot at the size it is seen; and fewer still for the coarser shadow, whose texels are
    // twice as wide.
    const char* const ownShadow =
        detail == Detail::CoarseShadow && recipe.Has("coarseShadow") ? "coarseShadow" : "shadow";
    const bool hasOwnShadow = IsShadow(detail) && recipe.Has(ownShadow);
    if (hasOwnShadow) {
        for (const Data& shape : recipe[ownShadow].Items()) {
            AddShape(built.main, shape, Detail::Full, ends);
            AddShape(built.whole, shape, Detail::Full, ends);
        }
    }
    const std::vector<Data> shapes = recipe["shapes"].Items();
    const std::vector<bool> hidden =
        detail == Detail::CoarseShadow ? HiddenInCoarseShadow(shapes) : std::vector<bool>(shapes.size(), false);
    for (std::size_t index = 0; index < shapes.size(); ++index) {
        const Data& shape = shapes[index];
        if ((hasOwnShadow && shape.Get<std::string>("part", "").empty()) || hidden[index])
            continue;
        const std::string part = shape.Get<std::string>("part", "");
        MeshBuilder& builder = part.empty() ? built.main : built.parts[part];
        if (detail == Detail::CoarseShadow) {
            if (const std::size_t last = LastOfRun(shapes, index); last > index) {
                for (MeshBuilder* target : {&builder, &built.whole})
                    AddRunOfTubes(*target, std::span(shapes).subspan(index, last - index + 1), ends);
                index = last;
                continue;
            }
        }
        for (MeshBuilder* target : {&builder, &built.whole}) {
            AddShape(*target, shape, detail, ends);
            // Mirrored across x = 0, for the other eye or the other leg.
            if (shape.Get<bool>("mirror", false)) {
                const std::size_t mirrored = target->VertexCount();
                AddShape(*target, shape, detail, ends);
                target->Transform(mirrored, glm::scale(Matrix(1), {-1, 1, 1}));
            }
        }
    }
    return built;
}

// A recipe meshed at each detail: `lean` are its meshes for a view that spares a software driver, built with the ends
// of a body segment's tubes open.
struct Details {
    Builders full;
    Builders shadow;
    // Only a software driver's shadow map draws it, so it is built lean.
    Builders coarseShadow;
    Builders middle;
    std::optional<Builders> distant;
    // Built apart only where the recipe joins its neighbours; otherwise the lean meshes start from the same shapes.
    std::optional<Builders> leanFull;
    std::optional<Builders> leanMiddle;
    std::optional<Builders> leanDistant;
};

// One mesh of the recipe (the main one, a part's or the whole) at each detail.
struct MeshAtDetails {
    MeshBuilder* full;
    MeshBuilder* shadow;
    MeshBuilder* coarseShadow;
    MeshBuilder* middle;
    MeshBuilder* distant;
    MeshBuilder* leanFull;
    MeshBuilder* leanMiddle;
    MeshBuilder* leanDistant;

    std::array<MeshBuilder*, 8> All() const {
        return {full, shadow, coarseShadow, middle, distant, leanFull, leanMiddle, leanDistant};
    }
};

bool IsCoarser(const MeshPtr& likeness, const MeshPtr& mesh) {
    return likeness && !likeness->indices.empty() && likeness->indices.size() < mesh->indices.size();
}

// A likeness built for a software driver's views: a segment's joined ends open, without what lies hidden inside its
// shapes.
MeshPtr BuiltLean(const MeshBuilder& lean) {
    MeshPtr built = lean.BuildWithoutHidden(HiddenDepth);
    return built ? built : lean.Build();
}

// The mesh with its coarse likenesses to cast its shadow, its middle likeness where that has fewer triangles and,
// where the recipe asks for one, its likeness at a distance; and the same again in its lean form, where that draws
// fewer triangles at some size.
MeshPtr WithLikenesses(const MeshAtDetails& at) {
    auto mesh = std::const_pointer_cast<Engine::Mesh>(at.full->Build());
    if (MeshPtr caster = at.shadow->Build(); IsCoarser(caster, mesh))
        mesh->shadowCaster = std::move(caster);
    if (MeshPtr coarser = BuiltLean(*at.coarseShadow);
        IsCoarser(coarser, mesh->shadowCaster ? mesh->shadowCaster : mesh))
        mesh->coarseShadowCaster = std::move(coarser);
    if (MeshPtr between = at.middle->Build(); IsCoarser(between, mesh))
        mesh->middle = std::move(between);
    if (at.distant) {
        if (MeshPtr far = at.distant->Build(); IsCoarser(far, mesh))
            mesh->distant = std::move(far);
    }
    auto lean = std::const_pointer_cast<Engine::Mesh>(BuiltLean(*at.leanFull));
    if (MeshPtr between = BuiltLean(*at.leanMiddle); IsCoarser(between, lean))
        lean->middle = std::move(between);
    if (at.leanDistant) {
        if (MeshPtr far = BuiltLean(*at.leanDistant); IsCoarser(far, lean))
            lean->distant = std::move(far);
    }
    if (IsCoarser(lean, mesh) || lean->middle || lean->distant)
        mesh->lean = std::move(lean);
    return mesh;
}

// The recipe's own sketch of its main mesh, meshed as its shapes ask: a few shapes that keep the model's outline and
// main colours where it is seen some 15 to 50 pixels across. It must have fewer triangles than the mesh it stands for.
MeshPtr Sketch(const Data& shapes, const Engine::Mesh& mesh) {
    MeshBuilder builder;
    for (const Data& shape : shapes.Items()) {
        if (shape.Has("part"))
            shape["part"].Fail("a sketch stands for the main mesh alone");
        if (shape.Has("mirror"))
            shape["mirror"].Fail("a sketch gives each of its shapes");
        AddShape(builder, shape, Detail::Full, Ends::AsRecipe);
    }
    MeshPtr sketch = builder.Build();
    if (sketch->indices.empty() || sketch->indices.size() >= mesh.indices.size())
        shapes.Fail("a sketch needs some triangles and fewer than the model's own");
    return sketch;
}

Model Mesh(const std::string& path) {
    const Data recipe = Resources::Load(path);
    Details details{.full = Build(recipe, Detail::Full),
                    .shadow = Build(recipe, Detail::Shadow),
                    .coarseShadow = Build(recipe, Detail::CoarseShadow, true),
                    .middle = Build(recipe, Detail::Middle),
                    .distant = std::nullopt,
                    .leanFull = std::nullopt,
                    .leanMiddle = std::nullopt,
                    .leanDistant = std::nullopt};
    const bool joins = recipe.Get<bool>("joinsNeighbours", false);
    if (joins) {
        details.leanFull = Build(recipe, Detail::Full, true);
        details.leanMiddle = Build(recipe, Detail::Middle, true);
    }
    if (recipe.Get<bool>("distantLikeness", false)) {
        details.distant = Build(recipe, Detail::Distant);
        if (joins)
            details.leanDistant = Build(recipe, Detail::Distant, true);
    }
    const auto meshOf = [&details](const std::function<MeshBuilder&(Builders&)>& pick) {
        return MeshAtDetails{&pick(details.full),
                             &pick(details.shadow),
                             &pick(details.coarseShadow),
                             &pick(details.middle),
                             details.distant ? &pick(*details.distant) : nullptr,
                             details.leanFull ? &pick(*details.leanFull) : &pick(details.full),
                             details.leanMiddle ? &pick(*details.leanMiddle) : &pick(details.middle),
                             details.leanDistant ? &pick(*details.leanDistant)
                             : details.distant   ? &pick(*details.distant)
                                                 : nullptr};
    };
    Model model;
    model.main = WithLikenesses(meshOf([](Builders& built) -> MeshBuilder& { return built.main; }));
    if (recipe.Has("sketch"))
        std::const_pointer_cast<Engine::Mesh>(model.main)->sketch = Sketch(recipe["sketch"], *model.main);
    std::const_pointer_cast<Engine::Mesh>(model.main)->isPictured = recipe.Get<bool>("picture", false);
    model.whole = WithLikenesses(meshOf([](Builders& built) -> MeshBuilder& { return built.whole; }));
    for (const auto& [name, unused] : details.full.parts) {
        const Data pivotField = recipe["parts"][name];
        const Vector3 pivot = pivotField.Get<Vector3>("pivot", {});
        const Matrix toPivot = glm::translate(Matrix(1), -pivot);
        const MeshAtDetails part = meshOf([&name](Builders& built) -> MeshBuilder& { return built.parts[name]; });
        std::set<MeshBuilder*> moved;
        for (MeshBuilder* builder : part.All()) {
            // A lean mesh may start from the same shapes as the whole one.
            if (builder && moved.insert(builder).second)
                builder->Transform(0, toPivot);
        }
        model.parts.push_back({name, pivot, WithLikenesses(part)});
    }
    if (recipe.Has("clips")) {
        for (const Data& clip : recipe["clips"].Items())
            model.clips.push_back(ReadClip(clip, details.full.parts));
        model.startClip = recipe.Get<std::string>("startClip", "");
        if (!model.startClip.empty() &&
            std::ranges::find(model.clips, model.startClip, &AnimationClip::name) == model.clips.end())
            recipe["startClip"].Fail("names no clip of the model");
    }
    if (recipe.Has("icon")) {
        const Data icon = recipe["icon"];
        model.icon = {icon.Get<float>("yaw", 150), icon.Get<float>("pitch", 20), icon.Get<float>("roll", 0),
                      icon.Get<float>("zoom", 1)};
    }
    return model;
}

const Model& ModelOf(const std::string& path) {
    static std::map<std::string, Model, std::less<>> models;
    auto found = models.find(path);
    if (found == models.end())
        found = models.emplace(path, Mesh(path)).first;
    return found->second;
}

} // namespace

MeshRenderer& Attach(SceneObject& object, const std::string& path) {
    const Model& model = ModelOf(path);
    MeshRenderer& renderer = object.Add<MeshRenderer>(model.main);
    for (const Model::Part& part : model.parts) {
        MeshRenderer& partRenderer = object.AddChild(part.name, part.pivot).Add<MeshRenderer>(part.mesh);
        // A part whose colour a clip changes keeps a material of its own.
        const bool isTinted = std::ranges::any_of(model.clips, [&part](const AnimationClip& clip) {
            return std::ranges::any_of(clip.tracks, [&part](const AnimationTrack& track) {
                return track.part == part.name && !track.color.empty();
            });
        });
        if (!isTinted)
            partRenderer.ShareMaterialOf(renderer);
    }
    if (!model.clips.empty())
        object.Add<Animator>(model.clips, model.startClip);
    return renderer;
}

MeshPtr LoadMesh(const std::string& path) {
    return ModelOf(path).whole;
}

IconView IconViewOf(const std::string& path) {
    return ModelOf(path).icon;
}

} // namespace Engine::Models
