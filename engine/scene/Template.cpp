/*
 * Keeps one process-wide map from path to builder and runs builders to fill new objects.
 * Instantiate picks the parent, then has Build fill the copy inside BuildChild's callback.
 */
#include "engine/scene/Template.h"

#include "engine/scene/Scenes.h"

#include <map>
#include <stdexcept>

namespace Engine {

namespace {

std::map<std::string, Template::Builder, std::less<>>& Registry() {
    // Constructed on first use, so Register may be called from another file's static initialiser.
    static std::map<std::string, Template::Builder, std::less<>> registry;
    return registry;
}

} // namespace

void Template::Register(std::string path, Builder builder) {
    // A second registration at the same path replaces the first.
    Registry()[std::move(path)] = std::move(builder);
}

std::string Template::Name() const {
    // "ui/Button" gives "Button"; a path without a slash is returned whole.
    const auto slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

bool Template::Exists() const {
    return builder || Registry().contains(path);
}

void Template::Build(SceneObject& object) const {
    // The template's own builder wins, even when its name is also a registered path.
    if (builder) {
        builder(object);
        return;
    }
    const auto found = Registry().find(path);
    if (found == Registry().end())
        throw std::logic_error("no template is registered at \"" + path + "\"");
    found->second(object);
}

SceneObject& Instantiate(const Template& original, const Placement& placement) {
    SceneObject& parent = placement.parent ? *placement.parent : Scenes::Root();
    return parent.BuildChild(original.Name(), [&](SceneObject& copy) {
        original.Build(copy);
        // After Build, so that the placement overrides what the builder set.
        if (placement.position)
            copy.SetPosition(*placement.position);
        if (placement.rotation)
            copy.SetRotation(*placement.rotation);
        if (placement.hidden)
            copy.Hide();
    });
}

} // namespace Engine
