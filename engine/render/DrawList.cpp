#include "engine/render/DrawList.h"

#include "engine/core/ScratchList.h"
#include "engine/render/LiveComponents.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <tuple>

namespace Engine {

Frustum::Frustum(const Matrix& m) {
    const glm::vec4 row0(m[0][0], m[1][0], m[2][0], m[3][0]);
    const glm::vec4 row1(m[0][1], m[1][1], m[2][1], m[3][1]);
    const glm::vec4 row2(m[0][2], m[1][2], m[2][2], m[3][2]);
    const glm::vec4 row3(m[0][3], m[1][3], m[2][3], m[3][3]);
    planes = {row3 + row0, row3 - row0, row3 + row1, row3 - row1, row3 + row2, row3 - row2};
}

bool Frustum::Overlaps(const Bounds& bounds) const {
    if (bounds.min.x > bounds.max.x)
        return false;
    for (const glm::vec4& plane : planes) {
        // The corner of the box farthest along the plane's normal.
        const Vector3 corner(plane.x >= 0 ? bounds.max.x : bounds.min.x, plane.y >= 0 ? bounds.max.y : bounds.min.y,
                             plane.z >= 0 ? bounds.max.z : bounds.min.z);
        if (glm::dot(Vector3(plane), corner) + plane.w < 0)
            return false;
    }
    return true;
}

Bounds Transformed(const Bounds& bounds, const Matrix& matrix) {
    if (bounds.min.x > bounds.max.x)
        return bounds;
    const Vector3 center(matrix * glm::vec4(bounds.Center(), 1));
    const Vector3 half = bounds.Size() * 0.5f;
    Vector3 extent{};
    for (int axis = 0; axis < 3; ++axis)
        extent += glm::abs(Vector3(matrix[axis])) * half[axis];
    return {center - extent, center + extent};
}

namespace {

using Bones = SkinnedMeshRenderer::Bones;

// How many renderers ahead of the one looked at a gathering asks the memory for, and the size of a cache line.
constexpr std::size_t GatherAhead = 16;
constexpr std::size_t CacheLine = 64;

bool IsBlended(const Material& material) {
    return material.color.a < 1 || material.shading == Shading::Glow;
}

std::array<glm::vec4, 3> RowsOf(const Matrix& matrix) {
    const Matrix rows = glm::transpose(matrix);
    return {rows[0], rows[1], rows[2]};
}

// Bone i's matrix takes a point of the mesh, measured from that bone at rest, into the world. A bone that is gone
// stays where it lay at rest under the renderer's own object.
Matrix BoneMatrix(const SkinnedMeshRenderer& renderer, int index) {
    const SceneObject* bone = renderer.DrawnBone(index);
    if (!bone)
        return renderer.Object().WorldMatrix();
    return glm::translate(bone->WorldMatrix(), Vector3(0, 0, static_cast<float>(index) * renderer.Spacing()));
}

// One renderer that a view draws, with what its place in the list and its instance are worked out from, read once.
struct Item {
    MeshRenderer* renderer = nullptr;
    // What is drawn: the renderer's mesh, or its shadow caster in a view from the sun, or a likeness. The renderer
    // keeps it alive.
    const MeshPtr* mesh = nullptr;
    // Only for an outline: its ink.
    const Outline* outline = nullptr;
    // The first three rows of a rigid renderer's world matrix.
    std::array<glm::vec4, 3> rows{};
    std::uint64_t serial = 0;
    int drawOrder = 0;
    float depth = 0;
    Shading shading = Shading::Lit;
    bool isSkinned = false;
    bool isBlended = false;
};

Item ItemOf(MeshRenderer& renderer, const MeshPtr& mesh, const Matrix& world) {
    const Material& material = renderer.Material();
    Item item;
    item.renderer = &renderer;
    item.mesh = &mesh;
    item.serial = mesh->serial.Value();
    item.drawOrder = material.drawOrder;
    item.shading = material.shading;
    item.isSkinned = renderer.AsSkinned() != nullptr;
    if (!item.isSkinned)
        item.rows = RowsOf(world);
    return item;
}

bool SameDraw(const Draw& draw, const Item& item) {
    return draw.mesh == *item.mesh && draw.isSkinned == item.isSkinned && draw.isOutline == (item.outline != nullptr) &&
           (item.outline || (draw.shading == item.shading && draw.isBlended == item.isBlended));
}

void Add(DrawList& list, const Item& item) {
    const Material& material = item.renderer->Material();
    if (list.draws.empty() || !SameDraw(list.draws.back(), item)) {
        list.draws.push_back({*item.mesh, material.shading, item.isSkinned, item.isBlended, item.outline != nullptr,
                              static_cast<int>(list.instances.size()), 0});
    }
    ++list.draws.back().instanceCount;

    Instance& instance = list.instances.emplace_back();
    instance.color = item.outline ? item.outline->color : material.color;
    instance.emission = item.outline ? Colors::Black : material.emission;
    if (item.isSkinned) {
        const SkinnedMeshRenderer& skinned = *item.renderer->AsSkinned();
        const auto firstBone = static_cast<float>(list.boneRows.size() / 3);
        instance.rows[0] = {firstBone, skinned.Spacing(), 0, 0};
        for (int index = 0; index < SkinnedMeshRenderer::BoneCount; ++index) {
            for (const glm::vec4& row : RowsOf(BoneMatrix(skinned, index)))
                list.boneRows.push_back(row);
        }
    } else {
        instance.rows = item.rows;
    }
}

bool IsDrawable(const MeshRenderer& renderer, const View& view) {
    return view.layers.Contains(renderer.Object().Layer()) && !renderer.Mesh()->indices.empty();
}

// The box round a bent mesh: within its widest reach of any bone, whichever way the bones turn.
Bounds SkinnedBounds(const SkinnedMeshRenderer& skinned) {
    const Bounds& meshBounds = skinned.Mesh()->bounds;
    float reach = 0;
    for (const Vector3 corner : {meshBounds.min, meshBounds.max})
        reach = std::max({reach, std::abs(corner.x), std::abs(corner.y)});
    reach += skinned.Spacing();
    Bounds bounds;
    for (int index = 0; index < SkinnedMeshRenderer::BoneCount; ++index) {
        const SceneObject* bone = skinned.BoneObjects()[index].Get();
        const SceneObject& holder = bone ? *bone : skinned.Object();
        const Vector3 scale = glm::abs(holder.Scale());
        const float scaledReach = reach * std::max({scale.x, scale.y, scale.z});
        bounds.Include(holder.Position() - Vector3(scaledReach));
        bounds.Include(holder.Position() + Vector3(scaledReach));
    }
    return bounds;
}

// The renderer's box in the world; `world` is its object's world matrix, which a skinned renderer does not read.
Bounds BoundsOf(const MeshRenderer& renderer, const Matrix& world) {
    if (const SkinnedMeshRenderer* skinned = renderer.AsSkinned())
        return SkinnedBounds(*skinned);
    return Transformed(renderer.Mesh()->bounds, world);
}

// The renderers on and under each live outline that the view sees, by what they draw with.
std::vector<Item> OutlinedItems(const View& view, const Frustum& frustum) {
    std::vector<Item> items;
    for (const Outline* outline : LiveComponents::Outlines()) {
        for (MeshRenderer* renderer : outline->Object().GetAllInChildren<MeshRenderer>()) {
            if (!renderer->IsLive() || !IsDrawable(*renderer, view))
                continue;
            const Matrix world = renderer->Object().WorldMatrix();
            if (!frustum.Overlaps(BoundsOf(*renderer, world)))
                continue;
            Item item = ItemOf(*renderer, renderer->Mesh(), world);
            item.outline = outline;
            items.push_back(item);
        }
    }
    std::ranges::stable_sort(items, {}, [](const Item& item) { return std::pair(item.isSkinned, item.serial); });
    return items;
}

// The box a caster's shadow can fall in: its own, swept along the sunlight until it has dropped its own height and
// the view's ShadowDrop more. Null when the sun is too low for the sweep to end.
std::optional<Bounds> ShadowReach(const Bounds& caster, Vector3 sunForward) {
    constexpr float LeastDrop = 0.1f;
    const Vector3 along = Normalized(sunForward);
    if (-along.y < LeastDrop)
        return std::nullopt;
    const float fall = (caster.Size().y + View::ShadowDrop) / -along.y;
    Bounds reach = caster;
    reach.Include(caster.min + along * fall);
    reach.Include(caster.max + along * fall);
    return reach;
}

// Whether a view from `eye` along `forward`, with that widthShare, sees the renderer's mesh spanning less than `share`
// of the picture's width.
bool SeenWithin(float share, const MeshRenderer& renderer, const Bounds& bounds, Vector3 eye, Vector3 forward,
                float widthShare) {
    if (widthShare <= 0)
        return false;
    const float depth = glm::dot(bounds.Center() - eye, forward);
    // The mesh's own size, so that a turn does not change how it is drawn.
    const Vector3 scale = glm::abs(renderer.Object().Scale());
    const float size = Length(renderer.Mesh()->bounds.Size()) * std::max({scale.x, scale.y, scale.z});
    return depth > 0 && size * widthShare < share * depth;
}

// Whether a view from `eye` along `forward`, with that widthShare, sees the renderer's mesh small enough to draw it by
// its distant likeness.
bool SeenSmall(const MeshRenderer& renderer, const Bounds& bounds, Vector3 eye, Vector3 forward, float widthShare) {
    return renderer.Mesh()->distant && SeenWithin(View::DistantShare, renderer, bounds, eye, forward, widthShare);
}

// What the renderer draws in this view: its mesh, the mesh's shadow caster in a view from the sun, or the mesh's
// sketch, distant or middle likeness where the view sees it small enough; in a view that leaves what is hidden out,
// the lean form of the mesh and its likenesses (a sketch is hand-made and has none).
const MeshPtr& MeshSeen(const MeshRenderer& renderer, const View& view, const Bounds& bounds) {
    const MeshPtr& mesh = renderer.Mesh();
    if (view.isForShadows && view.castsCoarsely && mesh->coarseShadowCaster)
        return mesh->coarseShadowCaster;
    if (view.isForShadows)
        return mesh->shadowCaster ? mesh->shadowCaster : mesh;
    if (mesh->sketch && SeenWithin(view.sketchShare, renderer, bounds, view.position, view.forward, view.widthShare))
        return mesh->sketch;
    const MeshPtr& drawn = view.leavesHiddenOut && mesh->lean ? mesh->lean : mesh;
    if (drawn->distant &&
        SeenWithin(View::DistantShare, renderer, bounds, view.position, view.forward, view.widthShare))
        return drawn->distant;
    if (drawn->middle && SeenWithin(View::MiddleShare, renderer, bounds, view.position, view.forward, view.widthShare))
        return drawn->middle;
    return drawn;
}

// How near the object's up must lie to the world's for a picture, drawn from a few sides of the upright mesh, to show
// it: the cosine of the angle between them.
constexpr float PicturedUpright = 0.985f;

// Adds the renderer to the list's pictures where the view pictures it; `world` is its object's world matrix.
bool AddedAsPicture(DrawList& list, MeshRenderer& renderer, const View& view, const Bounds& bounds,
                    const Matrix& world) {
    const MeshPtr& mesh = renderer.Mesh();
    if (view.isForShadows || !mesh->isPictured || renderer.AsSkinned() || IsBlended(renderer.Material()) ||
        !SeenWithin(view.pictureShare, renderer, bounds, view.position, view.forward, view.widthShare))
        return false;
    const Vector3 up = Normalized(Vector3(world[1]));
    if (glm::dot(up, World::Up) < PicturedUpright)
        return false;
    const Vector3 scale = glm::abs(renderer.Object().Scale());
    const float reach = 0.5f * Length(mesh->bounds.Size()) * std::max({scale.x, scale.y, scale.z});
    const Vector3 forward(world[2]);
    const glm::vec2 facing(forward.x, forward.z);
    const Material& material = renderer.Material();
    list.pictures.push_back({&mesh, glm::vec4(Vector3(world * glm::vec4(mesh->bounds.Center(), 1)), reach),
                             glm::length(facing) > 0 ? glm::normalize(facing) : glm::vec2(0, 1), material.color,
                             material.emission, RowsOf(world)});
    return true;
}

} // namespace

Bounds WorldBounds(const MeshRenderer& renderer) {
    return BoundsOf(renderer, renderer.AsSkinned() ? Matrix(1) : renderer.Object().WorldMatrix());
}

DrawList Gather(const View& view) {
    DrawList list;
    const Frustum frustum(view.viewProjection);
    const std::optional<Frustum> receiver = view.isForShadows && view.receiverViewProjection
                                                ? std::optional(Frustum(*view.receiverViewProjection))
                                                : std::nullopt;
    ScratchList<Item> items;
    int skinnedCount = 0;
    const std::vector<MeshRenderer*>& renderers = LiveComponents::Renderers();
    const std::size_t count = renderers.size();
    for (std::size_t at = 0; at < count; ++at) {
        // A level has a thousand renderers or so, and the drawing of the frame before has pushed them and their objects
        // out of the cache: asked for a few renderers ahead, they arrive together instead of one after another.
        if (at + 2 * GatherAhead < count)
            __builtin_prefetch(renderers[at + 2 * GatherAhead]);
        if (at + GatherAhead < count) {
            const MeshRenderer* ahead = renderers[at + GatherAhead];
            const auto* object = reinterpret_cast<const char*>(&ahead->Object());
            __builtin_prefetch(object);
            __builtin_prefetch(object + CacheLine);
            __builtin_prefetch(&ahead->Material());
        }
        MeshRenderer* renderer = renderers[at];
        const Material& material = renderer->Material();
        if (!IsDrawable(*renderer, view))
            continue;
        if (view.isForShadows && (!material.castsShadow || material.shading == Shading::Glow))
            continue;
        const bool isSkinned = renderer->AsSkinned() != nullptr;
        const Matrix world = isSkinned ? Matrix(1) : renderer->Object().WorldMatrix();
        const Bounds bounds = BoundsOf(*renderer, world);
        if (!frustum.Overlaps(bounds)) {
            ++list.culledCount;
            continue;
        }
        if (receiver) {
            const std::optional<Bounds> reach = ShadowReach(bounds, view.forward);
            if ((reach && !receiver->Overlaps(*reach)) ||
                SeenSmall(*renderer, bounds, view.receiverPosition, view.receiverForward, view.receiverWidthShare)) {
                ++list.culledCount;
                continue;
            }
        }
        if (view.pictureShare > 0 && AddedAsPicture(list, *renderer, view, bounds, world))
            continue;
        Item item = ItemOf(*renderer, MeshSeen(*renderer, view, bounds), world);
        item.isBlended = !view.isForShadows && IsBlended(material);
        item.depth = glm::dot(bounds.Center() - view.position, view.forward);
        items->push_back(item);
        skinnedCount += isSkinned ? 1 : 0;
    }

    // Solid ones by their draw order, then by what they draw with, in the order they went live; see-through ones
    // farthest first. The items stay where they are and their places are sorted.
    ScratchList<const Item*> order;
    order->reserve(items->size());
    for (const Item& item : items)
        order->push_back(&item);
    std::stable_sort(order.begin(), order.end(), [](const Item* a, const Item* b) {
        if (a->isBlended != b->isBlended)
            return b->isBlended;
        if (a->isBlended)
            return a->depth > b->depth;
        return std::tie(a->drawOrder, a->isSkinned, a->serial, a->shading) <
               std::tie(b->drawOrder, b->isSkinned, b->serial, b->shading);
    });

    list.instances.reserve(items->size());
    list.boneRows.reserve(static_cast<std::size_t>(skinnedCount) * SkinnedMeshRenderer::BoneCount * 3);
    const auto firstBlended = std::ranges::find_if(order, &Item::isBlended);
    for (auto item = order.begin(); item != firstBlended; ++item)
        Add(list, **item);
    if (view.drawsOutlines && !view.isForShadows) {
        for (const Item& item : OutlinedItems(view, frustum))
            Add(list, item);
    }
    for (auto item = firstBlended; item != order.end(); ++item)
        Add(list, **item);
    std::ranges::stable_sort(list.pictures, {}, [](const Pictured& each) { return (*each.mesh)->serial.Value(); });
    return list;
}

} // namespace Engine
