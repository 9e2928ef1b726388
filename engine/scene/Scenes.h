// The current scene, and the objects that outlive scenes.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Template.h"

namespace Engine::Scenes {

// The scenes by build index. A scene is a template whose copy is the root of all in it.
void SetBuildList(std::vector<Template> scenes);

// Switches at the end of this frame; of several requests the last one holds.
void Load(int buildIndex);
// -1 until a scene has been loaded; the root is then that of an empty scene.
int CurrentIndex();
SceneObject& Root();
// The parent of what survives a switch.
SceneObject& PersistentRoot();
// The parent of both roots.
SceneObject& Everything();

// After the new scene's OnCreate calls and before its OnStart calls.
inline Signal<int /*buildIndex*/> OnLoaded;
inline Signal<int /*buildIndex*/> OnUnloaded;

// For the frame loop.
void SwitchIfRequested();

} // namespace Engine::Scenes
