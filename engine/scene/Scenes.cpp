#include "engine/scene/Scenes.h"

#include "engine/render/Camera.h"

#include <optional>
#include <stdexcept>
#include <utility>

namespace Engine::Scenes {

namespace {

struct World {
    SceneObject everything{"Everything"};
    // Game code may destroy either of these like any other object; the next to ask then gets an empty one.
    Ref<SceneObject> persistent = everything.AddChild("Persistent");
    Ref<SceneObject> scene = everything.AddChild("Scene");
    std::vector<Template> buildList;
    int currentIndex = -1;
    std::optional<int> requested;
};

World& TheWorld() {
    static World world;
    return world;
}

SceneObject& Holder(Ref<SceneObject>& holder, const char* name) {
    if (!holder)
        holder = TheWorld().everything.AddChild(name);
    return *holder;
}

} // namespace

void SetBuildList(std::vector<Template> scenes) {
    TheWorld().buildList = std::move(scenes);
}

void Load(int buildIndex) {
    World& world = TheWorld();
    if (buildIndex < 0 || buildIndex >= static_cast<int>(world.buildList.size()))
        throw std::out_of_range("there is no scene at build index " + std::to_string(buildIndex));
    world.requested = buildIndex;
}

int CurrentIndex() {
    return TheWorld().currentIndex;
}

SceneObject& Root() {
    return Holder(TheWorld().scene, "Scene");
}

SceneObject& PersistentRoot() {
    return Holder(TheWorld().persistent, "Persistent");
}

SceneObject& Everything() {
    return TheWorld().everything;
}

void SwitchIfRequested() {
    World& world = TheWorld();
    if (!world.requested)
        return;
    const int next = *std::exchange(world.requested, std::nullopt);
    const int previous = world.currentIndex;

    // Every behaviour of the old scene hears OnDisable and OnDestroy before any of it is freed.
    if (world.scene)
        world.scene->Destroy();
    SceneObject::DestroyDoomed();
    if (previous >= 0)
        OnUnloaded(previous);
    // A scene's builder may change the light it is seen in; the next scene starts afresh.
    AmbientLight::Current() = {};

    world.currentIndex = next;
    // Should the builder throw, the half-built root is freed and the next to ask for the root gets an empty one.
    world.everything.BuildChild(world.buildList[next].Name(), [&](SceneObject& root) {
        // What the builder instantiates without a parent lands in the new scene.
        world.scene = root;
        world.buildList[next].Build(root);
    });
    OnLoaded(next);
}

} // namespace Engine::Scenes
