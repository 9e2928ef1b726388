// Templates: recipes for objects. A template is a function that fills an empty object; a copy is one run of it.
#pragma once

#include "engine/scene/SceneObject.h"

#include <optional>

namespace Engine {

class Data;

class Template {
public:
    using Builder = std::function<void(SceneObject&)>;

    Template() = default;
    // The template registered at `path`.
    explicit Template(std::string path) : path(std::move(path)) {}
    // One that needs no registration; `name` only names its copies.
    Template(std::string name, Builder builder) : path(std::move(name)), builder(std::move(builder)) {}
    static Template From(const Data& path);

    static void Register(std::string path, Builder builder);

    const std::string& Path() const { return path; }
    // The last part of the path.
    std::string Name() const;
    explicit operator bool() const { return !path.empty(); }
    bool operator==(const Template& other) const { return path == other.path; }
    bool Exists() const;
    // Throws when nothing is registered at the path.
    void Build(SceneObject& object) const;

private:
    std::string path;
    Builder builder;
};

// Where a copy goes. Without a position or rotation, which are those in the world, it keeps its builder's local one.
struct Placement {
    Ref<SceneObject> parent; // the current scene when empty
    std::optional<Vector3> position;
    std::optional<Quaternion> rotation;
    bool hidden = false;
};

// The copy is placed, and then created and enabled, before this returns.
SceneObject& Instantiate(const Template& original, const Placement& placement = {});

template <class T>
T& Instantiate(const Template& original, const Placement& placement = {}) {
    return Instantiate(original, placement).Require<T>();
}

} // namespace Engine
