#include "engine/render/DrawList.h"

#include "engine/render/LiveComponents.h"
#include "engine/scene/SceneObject.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <cmath>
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
    const SceneObject* bone = renderer.BoneObjects()[index].Get();
    if (!bone)
        return renderer.Object().WorldMatrix();
    return glm::translate(bone->WorldMatrix(), Vector3(0, 0, static_cast<float>(index) * renderer.Spacing()));
}

struct Item {
    MeshRenderer* renderer = nullptr;
    // What is drawn: the renderer's mesh, or its shadow caster in a view from the sun.
    MeshPtr mesh;
    bool isBlended = false;
    float depth = 0;
    // Only for an outline: its ink.
    const Outline* outline = nullptr;
};

bool SameDraw(const Draw& draw, const Item& item) {
    const Material& material = item.renderer->Material();
    return draw.mesh == item.mesh && draw.isSkinned == (item.renderer->AsSkinned() != nullptr) &&
           draw.isOutline == (item.outline != nullptr) &&
           (item.outline || (draw.shading == material.shading && draw.isBlended == item.isBlended));
}

void Add(DrawList& list, const Item& item) {
    const MeshRenderer& renderer = *item.renderer;
    const Material& material = renderer.Material();
    if (list.draws.empty() || !SameDraw(list.draws.back(), item)) {
        list.draws.push_back({item.mesh, material.shading, renderer.AsSkinned() != nullptr, item.isBlended,
                              item.outline != nullptr, static_cast<int>(list.instances.size()), 0});
    }
    ++list.draws.back().instanceCount;

    Instance& instance = list.instances.emplace_back();
    instance.color = item.outline ? item.outline->color : material.color;
    instance.emission = item.outline ? Colors::Black : material.emission;
    if (const SkinnedMeshRenderer* skinned = renderer.AsSkinned()) {
        const auto firstBone = static_cast<float>(list.boneRows.size() / 3);
        instance.rows[0] = {firstBone, skinned->Spacing(), 0, 0};
        for (int index = 0; index < SkinnedMeshRenderer::BoneCount; ++index) {
            for (const glm::vec4& row : RowsOf(BoneMatrix(*skinned, index)))
                list.boneRows.push_back(row);
        }
    } else {
        instance.rows = RowsOf(renderer.Object().WorldMatrix());
    }
}

bool IsDrawable(const MeshRenderer& renderer, const View& view) {
    return view.layers.Contains(renderer.Object().Layer()) && !renderer.Mesh()->indices.empty();
}

// The renderers on and under each live outline that the view sees, by what they draw with.
std::vector<Item> OutlinedItems(const View& view, const Frustum& frustum) {
    std::vector<Item> items;
    for (const Outline* outline : LiveComponents::Outlines()) {
        for (MeshRenderer* renderer : outline->Object().GetAllInChildren<MeshRenderer>()) {
            if (renderer->IsLive() && IsDrawable(*renderer, view) && frustum.Overlaps(WorldBounds(*renderer)))
                items.push_back({renderer, renderer->Mesh(), false, 0, outline});
        }
    }
    std::ranges::stable_sort(items, {}, [](const Item& item) {
        return std::pair(item.renderer->AsSkinned() != nullptr, item.mesh->serial.Value());
    });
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
// distant or middle likeness where the view sees it small enough.
const MeshPtr& MeshSeen(const MeshRenderer& renderer, const View& view, const Bounds& bounds) {
    const MeshPtr& mesh = renderer.Mesh();
    if (view.isForShadows && view.castsCoarsely && mesh->coarseShadowCaster)
        return mesh->coarseShadowCaster;
    if (view.isForShadows)
        return mesh->shadowCaster ? mesh->shadowCaster : mesh;
    if (SeenSmall(renderer, bounds, view.position, view.forward, view.widthShare))
        return mesh->distant;
    if (mesh->middle && SeenWithin(View::MiddleShare, renderer, bounds, view.position, view.forward, view.widthShare))
        return mesh->middle;
    return mesh;
}

} // namespace

Bounds WorldBounds(const MeshRenderer& renderer) {
    const Bounds& meshBounds = renderer.Mesh()->bounds;
    const SkinnedMeshRenderer* skinned = renderer.AsSkinned();
    if (!skinned)
        return Transformed(meshBounds, renderer.Object().WorldMatrix());
    // A bent mesh stays within its widest reach of any bone, whichever way the bones turn.
    float reach = 0;
    for (const Vector3 corner : {meshBounds.min, meshBounds.max})
        reach = std::max({reach, std::abs(corner.x), std::abs(corner.y)});
    reach += skinned->Spacing();
    Bounds bounds;
    for (int index = 0; index < SkinnedMeshRenderer::BoneCount; ++index) {
        const SceneObject* bone = skinned->BoneObjects()[index].Get();
        const SceneObject& holder = bone ? *bone : renderer.Object();
        const Vector3 scale = glm::abs(holder.Scale());
        const float scaledReach = reach * std::max({scale.x, scale.y, scale.z});
        bounds.Include(holder.Position() - Vector3(scaledReach));
        bounds.Include(holder.Position() + Vector3(scaledReach));
    }
    return bounds;
}

DrawList Gather(const View& view) {
    DrawList list;
    const Frustum frustum(view.viewProjection);
    const std::optional<Frustum> receiver = view.isForShadows && view.receiverViewProjection
                                                ? std::optional(Frustum(*view.receiverViewProjection))
                                                : std::nullopt;
    std::vector<Item> items;
    for (MeshRenderer* renderer : LiveComponents::Renderers()) {
        const Material& material = renderer->Material();
        if (!IsDrawable(*renderer, view))
            continue;
        if (view.isForShadows && (!material.castsShadow || material.shading == Shading::Glow))
            continue;
        const Bounds bounds = WorldBounds(*renderer);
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
        const bool isBlended = !view.isForShadows && IsBlended(material);
        items.push_back({renderer, MeshSeen(*renderer, view, bounds), isBlended,
                         glm::dot(bounds.Center() - view.position, view.forward)});
    }

    // Solid ones by their draw order, then by what they draw with, in the order they went live; see-through ones
    // farthest first.
    const auto key = [](const Item& item) {
        const Material& material = item.renderer->Material();
        return std::tuple(material.drawOrder, item.renderer->AsSkinned() != nullptr, item.mesh->serial.Value(),
                          material.shading);
    };
    std::stable_sort(items.begin(), items.end(), [&key](const Item& a, const Item& b) {
        if (a.isBlended != b.isBlended)
            return b.isBlended;
        if (a.isBlended)
            return a.depth > b.depth;
        return std::less<>()(key(a), key(b));
    });

    list.instances.reserve(items.size());
    const auto firstBlended = std::ranges::find_if(items, &Item::isBlended);
    for (auto item = items.begin(); item != firstBlended; ++item)
        Add(list, *item);
    if (view.drawsOutlines && !view.isForShadows) {
        for (const Item& item : OutlinedItems(view, frustum))
            Add(list, item);
    }
    for (auto item = firstBlended; item != items.end(); ++item)
        Add(list, *item);
    return list;
}

} // namespace Engine
