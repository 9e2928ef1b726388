// A node of the scene: a name, a tag, a layer, a place in the world, children and components.
#pragma once

#include "engine/core/Ref.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layer.h"

#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

// What an object that changes parent holds on to.
enum class Keep { WorldPose, LocalPose };

class SceneObject final : public Tracked, public InObjectMemory {
public:
    // A root. Every other object comes from AddChild or Instantiate, and belongs to its parent.
    explicit SceneObject(std::string name);
    ~SceneObject();

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const std::string& Tag() const { return tag; }
    bool HasTag(std::string_view wanted) const { return tag == wanted; }
    SceneObject& SetTag(std::string_view newTag);
    Engine::Layer Layer() const { return layer; }
    // Colliders read the layer when they are enabled. A new child starts on its parent's.
    SceneObject& SetLayer(Engine::Layer newLayer);

    // The tree.

    SceneObject* Parent() const { return parent; }
    std::span<const std::unique_ptr<SceneObject>> Children() const { return children; }
    SceneObject& AddChild(std::string childName, Vector3 localPosition = {});
    // As AddChild, but nothing in the child is created or enabled before `build` has returned.
    SceneObject& BuildChild(std::string childName, const std::function<void(SceneObject&)>& build);
    // Makes this the last child of `newParent`, which may be its parent already.
    void SetParent(SceneObject& newParent, Keep keep = Keep::WorldPose);
    // The first descendant of that name, depth first; null when there is none.
    SceneObject* Find(std::string_view wanted);
    // Visits this object and then its descendants, depth first. The visitor leaves the tree as it is.
    void Visit(const std::function<void(SceneObject&)>& visitor);

    // Showing and destroying.

    // The object's own flag.
    bool IsShown() const { return shown; }
    // Shown, and so are all its ancestors.
    bool IsActive() const { return active; }
    void SetShown(bool show);
    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

    // Takes effect at the end of the frame, or of the frame in which the scaled `seconds` have passed.
    void Destroy();
    void DestroyAfter(float seconds);
    // Destroy was called on this object or an ancestor.
    bool IsDoomed() const;

    // Components.

    template <class T, class... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    std::span<const std::unique_ptr<Component>> Components() const { return components; }

    // These give null when there is no such component.
    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* found = dynamic_cast<T*>(component.get()))
                return found;
        }
        return nullptr;
    }
    template <class T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent ? found : parent->GetInParents<T>();
    }
    template <class T>
    T* GetInChildren() const {
        T* found = Get<T>();
        for (std::size_t index = 0; !found && index < children.size(); ++index)
            found = children[index]->GetInChildren<T>();
        return found;
    }
    // Throws, with the object's name, when there is none.
    template <class T>
    T& Require() const {
        T* found = Get<T>();
        if (!found)
            ThrowMissing(typeid(T));
        return *found;
    }
    // On this object and all below it, hidden ones too.
    template <class T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Visit([&all](SceneObject& object) {
            for (const auto& component : object.components) {
                if (auto* found = dynamic_cast<T*>(component.get()))
                    all.push_back(found);
            }
        });
        return all;
    }

    // The pose relative to the parent.

    Vector3 LocalPosition() const { return local.position; }
    Quaternion LocalRotation() const { return local.rotation; }
    Vector3 LocalScale() const { return local.scale; }
    SceneObject& SetLocalPosition(Vector3 position);
    SceneObject& SetLocalRotation(Quaternion rotation);
    SceneObject& SetLocalScale(Vector3 scale);
    SceneObject& SetLocalScale(float scale) { return SetLocalScale(Vector3(scale)); }

    // The pose in the world. Scales multiply axis by axis, so nothing is ever sheared.

    Vector3 Position() const { return WorldPose().position; }
    Quaternion Rotation() const { return WorldPose().rotation; }
    Vector3 Scale() const { return WorldPose().scale; }
    Vector3 Forward() const { return Rotation() * World::Forward; }
    Vector3 Right() const { return Rotation() * World::Right; }
    Vector3 Up() const { return Rotation() * World::Up; }
    Matrix WorldMatrix() const;
    Vector3 ToWorld(Vector3 localPoint) const;
    Vector3 ToLocal(Vector3 worldPoint) const;

    SceneObject& SetPosition(Vector3 position);
    SceneObject& SetRotation(Quaternion rotation);
    // A zero vector leaves the rotation as it is.
    SceneObject& SetForward(Vector3 direction);
    // SetPosition and then SetForward, to the same pose, with one look at the parent and one move heard: a snake's
    // bones are placed so every physics step.
    SceneObject& SetPositionAndForward(Vector3 position, Vector3 direction);
    // Turns by `turn` about the object's own axes, or about an axis of the world.
    SceneObject& Rotate(Quaternion turn);
    SceneObject& RotateAbout(Vector3 worldAxis, float degrees);

    // For the frame loop: carries out the destructions that are due.
    static void DestroyDoomed();

    // Ask for what placing the object reads and writes to be brought near, without waiting for it, and change
    // nothing: code that places many objects one after another asks for those a little ahead. The watchers of moves
    // are found through the object, so they are best asked for once the object itself has had time to come.
    void PrefetchPose() const;
    void PrefetchMoveWatchers() const;
    // What a move reads of the objects below, once the list of them has had time to come.
    void PrefetchChildren() const;

private:
    friend class Component;

    struct Pose {
        Vector3 position{};
        Quaternion rotation = NoRotation;
        Vector3 scale{1};
    };

    const Pose& WorldPose() const {
        if (worldIsStale)
            UpdateWorldPose();
        return world;
    }
    void UpdateWorldPose() const;
    void MarkMoved();
    // The rotation in the world that faces `direction`, or none for a zero vector.
    static std::optional<Quaternion> Facing(Vector3 direction);

    Component& Attach(std::unique_ptr<Component> component);
    std::unique_ptr<SceneObject> Detach();
    bool IsUnderConstruction() const;
    // Brings every component under this object in line: all that are due are created first, then enabled.
    void CatchUpBelow();
    // Disables and destroys every component under this object, without freeing anything.
    void TearDownBelow();
    void RefreshActive();
    void SpreadActive(bool isActive);
    [[noreturn]] void ThrowMissing(const std::type_info& type) const;

    Pose local;
    mutable Pose world;
    mutable bool worldIsStale = true;
    bool shown = true;
    bool active = true;
    bool isBeingBuilt = false;
    bool doomed = false;
    Engine::Layer layer = Engine::Layer::Default;
    SceneObject* parent = nullptr;
    // The components that hear of moves, kept apart from the rest so that a move reaches only them: the first here,
    // as most objects have one at most, and any others after it. Beside the pose, which a move reads as well.
    Component* moveWatcher = nullptr;
    std::vector<Component*> moreMoveWatchers;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;
    std::string name;
    std::string tag;
};

} // namespace Engine
