/*
 * Keeps the scene tree: who owns whom, which objects are active, where they lie, and when their
 * components are created, enabled, disabled and destroyed. Setters write the local pose and
 * MarkMoved flags the world pose as stale down the tree; the next read works it out again from the
 * parent. Showing, building and changing parent lead to CatchUpBelow, which brings the components
 * in line. Destroy only queues an object; DestroyDoomed tears down and frees what is due. The
 * queues and the build order counter are shared by all objects, with no lock around them.
 */
#include "engine/scene/SceneObject.h"

#include "engine/core/Prefetch.h"
#include "engine/core/ScratchList.h"
#include "engine/core/Time.h"

#include <fmt/format.h>
#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace Engine {

namespace {

std::uint64_t lastBuildOrder = 0;

// Objects waiting for the end of the frame, and those waiting for a moment in scaled time.
std::vector<Ref<SceneObject>> doomedObjects;
std::vector<std::pair<Ref<SceneObject>, double>> timedDestructions;

// Dividing by a zero scale gives zero rather than infinity: a flattened object keeps finite numbers.
Vector3 DivideByScale(Vector3 value, Vector3 scale) {
    // For example, (6, 4, 5) by a scale of (2, 0, 5) gives (3, 0, 1).
    for (int axis = 0; axis < 3; ++axis)
        value[axis] = scale[axis] == 0 ? 0 : value[axis] / scale[axis];
    return value;
}

// Appends, in build order, every component on the object and below it.
void AddComponentsUnder(SceneObject& root, std::vector<Ref<Component>>& all) {
    // The list may already hold the components of other roots. Only the part added here is sorted,
    // so those of one root stay together.
    const auto first = static_cast<std::ptrdiff_t>(all.size());
    root.Visit([&all](SceneObject& object) {
        for (const auto& component : object.Components())
            all.emplace_back(*component);
    });
    std::sort(all.begin() + first, all.end(),
              [](const Ref<Component>& a, const Ref<Component>& b) { return a->BuildOrder() < b->BuildOrder(); });
}

} // namespace

SceneObject::SceneObject(std::string name) : name(std::move(name)) {}

SceneObject::~SceneObject() {
    // Set before the callbacks run: CanCatchUp now fails for everything below, so no callback can
    // bring a component back to life. Components that DestroyDoomed has already torn down have
    // their flags cleared and are not called twice.
    doomed = true;
    TearDownBelow();
    // Children go before their parent, and components before the object they belong to.
    children.clear();
    // No move reaches a component while it goes.
    moveWatcher = nullptr;
    moreMoveWatchers.clear();
    components.clear();
}

SceneObject& SceneObject::SetTag(std::string_view newTag) {
    tag = newTag;
    return *this;
}

SceneObject& SceneObject::SetLayer(Engine::Layer newLayer) {
    layer = newLayer;
    return *this;
}

// The tree.

SceneObject& SceneObject::AddChild(std::string childName, Vector3 localPosition) {
    auto child = std::make_unique<SceneObject>(std::move(childName));
    child->parent = this;
    child->layer = layer;
    child->active = active;
    child->local.position = localPosition;
    return *children.emplace_back(std::move(child));
}

SceneObject& SceneObject::BuildChild(std::string childName, const std::function<void(SceneObject&)>& build) {
    SceneObject& child = AddChild(std::move(childName));
    child.isBeingBuilt = true;
    try {
        build(child);
    } catch (...) {
        child.isBeingBuilt = false;
        // Detach returns the owning pointer, and dropping it frees the child and all built in it
        // so far. Components added during the build were never created, so they get no OnDestroy.
        child.Detach();
        throw;
    }
    child.isBeingBuilt = false;
    // Inside an outer BuildChild this changes nothing, as an ancestor is still being built; the
    // outermost call then creates and enables everything.
    child.CatchUpBelow();
    return child;
}

void SceneObject::SetParent(SceneObject& newParent, Keep keep) {
    // Starts at the new parent itself, so an object cannot become its own child either.
    for (const SceneObject* ancestor = &newParent; ancestor; ancestor = ancestor->parent) {
        if (ancestor == this)
            throw std::logic_error(
                fmt::format("{} cannot become a child of {}, which lies below it", name, newParent.name));
    }
    if (!parent)
        throw std::logic_error(fmt::format("{} is a root: nothing can take it over", name));
    // A copy, taken while the old parent still counts: the setters below make the world pose
    // stale, and the next read overwrites it.
    const Pose before = WorldPose();
    std::unique_ptr<SceneObject> self = Detach();
    parent = &newParent;
    newParent.children.push_back(std::move(self));
    if (keep == Keep::WorldPose) {
        SetPosition(before.position);
        SetRotation(before.rotation);
        // A world scale of 2 under a parent of scale 4 becomes a local scale of 0.5. On an axis
        // where the parent's scale is zero the local scale becomes 0, and the old one is lost.
        SetLocalScale(DivideByScale(before.scale, newParent.Scale()));
    }
    // With Keep::LocalPose no setter has run, yet the new parent puts the object in another place.
    MarkMoved();
    RefreshActive();
}

SceneObject* SceneObject::Find(std::string_view wanted) {
    for (const auto& child : children) {
        if (child->name == wanted)
            return child.get();
        if (SceneObject* found = child->Find(wanted))
            return found;
    }
    return nullptr;
}

void SceneObject::Visit(const std::function<void(SceneObject&)>& visitor) {
    visitor(*this);
    for (const auto& child : children)
        child->Visit(visitor);
}

// Needs a parent, and leaves `parent` pointing at the old one: the caller either sets a new parent
// or lets the object go.
std::unique_ptr<SceneObject> SceneObject::Detach() {
    auto& siblings = parent->children;
    const auto found = std::ranges::find_if(siblings, [this](const auto& sibling) { return sibling.get() == this; });
    // Taken out before the erase, which would otherwise destroy the object along with its slot.
    std::unique_ptr<SceneObject> self = std::move(*found);
    siblings.erase(found);
    return self;
}

// Showing and destroying.

void SceneObject::SetShown(bool show) {
    if (shown == show)
        return;
    shown = show;
    RefreshActive();
}

bool SceneObject::IsUnderConstruction() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (object->isBeingBuilt)
            return true;
    }
    return false;
}

void SceneObject::RefreshActive() {
    const bool isActive = shown && (!parent || parent->active);
    if (isActive == active)
        return;
    // The flags of the whole subtree change before the first callback, so callbacks never see it
    // half switched.
    SpreadActive(isActive);
    CatchUpBelow();
}

void SceneObject::SpreadActive(bool isActive) {
    active = isActive;
    for (const auto& child : children)
        child->SpreadActive(isActive && child->shown);
}

void SceneObject::CatchUpBelow() {
    // Holds Refs rather than pointers, since a callback may free components that are still to
    // come. With two passes, an OnEnable can count on the OnCreate of the others built with it.
    ScratchList<Ref<Component>> all;
    AddComponentsUnder(*this, *all);
    for (const Ref<Component>& component : all) {
        if (component)
            component->CreateIfDue();
    }
    for (const Ref<Component>& component : all) {
        if (component)
            component->CatchUpWithObject();
    }
}

void SceneObject::TearDownBelow() {
    ScratchList<Ref<Component>> all;
    AddComponentsUnder(*this, *all);
    for (const Ref<Component>& component : all) {
        if (component)
            component->TearDown(false);
    }
    for (const Ref<Component>& component : all) {
        if (component)
            component->TearDown(true);
    }
}

void SceneObject::Destroy() {
    if (!doomed) {
        // Keeps a second call from queueing the object again. From here on nothing below it can be
        // created or enabled, but what is live stays live until DestroyDoomed.
        doomed = true;
        doomedObjects.emplace_back(*this);
    }
}

void SceneObject::DestroyAfter(float seconds) {
    // Repeated calls each add an entry. The earliest takes effect, and the others are dropped once
    // the object is doomed or gone.
    timedDestructions.emplace_back(*this, Time::Now() + seconds);
}

bool SceneObject::IsDoomed() const {
    for (const SceneObject* object = this; object; object = object->parent) {
        if (object->doomed)
            return true;
    }
    return false;
}

void SceneObject::DestroyDoomed() {
    // Comes before the queue is taken, so objects whose time is up go in this same call. Destroy
    // adds to the other list, not to the one being filtered.
    std::erase_if(timedDestructions, [](const auto& timed) {
        if (timed.first && timed.second <= Time::Now())
            timed.first->Destroy();
        return !timed.first || timed.first->doomed;
    });
    // A callback below may doom more objects; they wait for the next frame.
    std::vector<Ref<SceneObject>> due = std::exchange(doomedObjects, {});
    // An object below a doomed one goes with it; listed by itself, its components would be
    // collected twice.
    std::erase_if(
        due, [](const Ref<SceneObject>& object) { return !object || (object->parent && object->parent->IsDoomed()); });
    ScratchList<Ref<Component>> all;
    for (const Ref<SceneObject>& object : due)
        AddComponentsUnder(*object, *all);
    // Across all due objects, every component is disabled before the first is destroyed.
    for (const bool destroy : {false, true}) {
        for (const Ref<Component>& component : all) {
            if (component)
                component->TearDown(destroy);
        }
    }
    for (const Ref<SceneObject>& object : due) {
        if (object && object->parent)
            object->Detach();
    }
}

// The pose.

SceneObject& SceneObject::SetLocalPosition(Vector3 position) {
    local.position = position;
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalRotation(Quaternion rotation) {
    // Keeps rounding errors from building up over many small turns.
    local.rotation = glm::normalize(rotation);
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::SetLocalScale(Vector3 scale) {
    local.scale = scale;
    MarkMoved();
    return *this;
}

void SceneObject::UpdateWorldPose() const {
    if (!parent) {
        world = local;
    } else {
        // Refreshes stale ancestors first, so a fresh object never lies below a stale one;
        // MarkMoved relies on that. Under an unturned parent at x = 10 with scale 2, a local x of
        // 1 lands at 12.
        const Pose& above = parent->WorldPose();
        world.position = above.position + above.rotation * (above.scale * local.position);
        world.rotation = above.rotation * local.rotation;
        world.scale = above.scale * local.scale;
    }
    worldIsStale = false;
}

void SceneObject::MarkMoved() {
    // A stale object has only stale objects below it, and they have all been told already.
    if (worldIsStale)
        return;
    // Stays set until somebody reads the world pose, so three moves with no read between them are
    // heard once.
    worldIsStale = true;
    if (moveWatcher) {
        moveWatcher->OnMoved();
        for (Component* watcher : moreMoveWatchers)
            watcher->OnMoved();
    }
    for (const auto& child : children)
        child->MarkMoved();
}

void SceneObject::PrefetchPose() const {
    // Covers the object from its start up to `components`. The order of the fields in the class
    // decides what that takes in: one moved behind `components` is no longer fetched.
    Prefetch(this, static_cast<std::size_t>(reinterpret_cast<const char*>(&components) -
                                            reinterpret_cast<const char*>(this)));
}

void SceneObject::PrefetchMoveWatchers() const {
    // The first lines of a component, where a collider keeps whether it is queued.
    constexpr std::size_t WatcherBytes = 128;
    if (moveWatcher)
        Prefetch(moveWatcher, WatcherBytes);
    // A move tells the objects below as well, found through this list.
    if (!children.empty())
        Prefetch(children.data(), children.size() * sizeof(children[0]));
}

void SceneObject::PrefetchChildren() const {
    for (const auto& child : children)
        child->PrefetchPose();
}

Matrix SceneObject::WorldMatrix() const {
    const Pose& pose = WorldPose();
    return glm::scale(glm::translate(Matrix(1), pose.position) * glm::mat4_cast(pose.rotation), pose.scale);
}

Vector3 SceneObject::ToWorld(Vector3 localPoint) const {
    const Pose& pose = WorldPose();
    return pose.position + pose.rotation * (pose.scale * localPoint);
}

Vector3 SceneObject::ToLocal(Vector3 worldPoint) const {
    const Pose& pose = WorldPose();
    // Undoes ToWorld in reverse order: with position 10 and scale 2, a world 12 gives 1. An axis
    // of zero scale gives 0, whatever the point.
    return DivideByScale(glm::inverse(pose.rotation) * (worldPoint - pose.position), pose.scale);
}

SceneObject& SceneObject::SetPosition(Vector3 position) {
    return SetLocalPosition(parent ? parent->ToLocal(position) : position);
}

SceneObject& SceneObject::SetRotation(Quaternion rotation) {
    return SetLocalRotation(parent ? glm::inverse(parent->Rotation()) * rotation : rotation);
}

std::optional<Quaternion> SceneObject::Facing(Vector3 direction) {
    const float length = glm::length(direction);
    if (length <= 1e-5f)
        return std::nullopt;
    direction /= length;
    // The cross product of two unit vectors is as long as the sine of their angle. Near zero the
    // look rotation would have no sideways axis to build on.
    if (glm::length(glm::cross(direction, World::Up)) <= 1e-5f) {
        // Straight up or down: tip forward about the right axis, which takes forward toward down for a positive turn.
        const float angle = direction.y > 0 ? -Pi / 2 : Pi / 2;
        return glm::angleAxis(angle, World::Right);
    }
    return glm::quatLookAtLH(direction, World::Up);
}

SceneObject& SceneObject::SetForward(Vector3 direction) {
    if (const auto rotation = Facing(direction))
        SetRotation(*rotation);
    return *this;
}

SceneObject& SceneObject::SetPositionAndForward(Vector3 position, Vector3 direction) {
    const auto rotation = Facing(direction);
    if (!parent) {
        // Written past the setters, so the MarkMoved at the end must stay. The position is set
        // even when the direction is too short to face.
        local.position = position;
        if (rotation)
            local.rotation = glm::normalize(*rotation);
    } else {
        // The same sums as ToLocal and SetRotation, so that the pose is the same to the bit.
        const Pose& above = parent->WorldPose();
        const Quaternion inverse = glm::inverse(above.rotation);
        local.position = DivideByScale(inverse * (position - above.position), above.scale);
        if (rotation)
            local.rotation = glm::normalize(inverse * *rotation);
    }
    MarkMoved();
    return *this;
}

SceneObject& SceneObject::Rotate(Quaternion turn) {
    return SetLocalRotation(local.rotation * turn);
}

SceneObject& SceneObject::RotateAbout(Vector3 worldAxis, float degrees) {
    const float length = glm::length(worldAxis);
    if (length <= 1e-5f)
        return *this;
    // The turn stands on the left to act about an axis of the world; Rotate puts it on the right,
    // for the object's own axes.
    return SetRotation(glm::angleAxis(glm::radians(degrees), worldAxis / length) * Rotation());
}

// Components.

Component& SceneObject::Attach(std::unique_ptr<Component> component) {
    component->object = this;
    component->buildOrder = ++lastBuildOrder;
    Component& attached = *components.emplace_back(std::move(component));
    // Comes last, as it may run callbacks that need the object and the build order, and that may
    // add components in turn. The reference outlasts a growing list, which moves only the
    // pointers.
    attached.CatchUpWithObject();
    return attached;
}

void SceneObject::ThrowMissing(const std::type_info& type) const {
    throw std::logic_error(fmt::format("{} has no {}", name, type.name()));
}

} // namespace Engine
