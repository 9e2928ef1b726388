// The cameras, lights, renderers, outlines, particle effects and world labels that are live, each list in the order
// in which they went live. The renderer reads them every frame instead of walking the scene.
#pragma once

#include <algorithm>
#include <vector>

namespace Engine {

class Camera;
class Light;
class MeshRenderer;
class Outline;
class ParticleSystem;
class WorldLabel;

namespace LiveComponents {

std::vector<Camera*>& Cameras();
std::vector<Light*>& Lights();
std::vector<MeshRenderer*>& Renderers();
std::vector<Outline*>& Outlines();
std::vector<ParticleSystem*>& ParticleSystems();
std::vector<WorldLabel*>& Labels();

template <class T>
void Join(std::vector<T*>& list, T* component) {
    list.push_back(component);
}

// Keeps the order of the others, so that what is drawn together stays together from frame to frame.
template <class T>
void Leave(std::vector<T*>& list, T* component) {
    const auto found = std::find(list.begin(), list.end(), component);
    if (found != list.end())
        list.erase(found);
}

} // namespace LiveComponents

} // namespace Engine
