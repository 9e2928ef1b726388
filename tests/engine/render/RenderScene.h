// A small scene for the renderer's tests: a root to build under, meshes of one colour, and cameras and a sun placed
// by where they stand and what they look at.
#pragma once

#include "engine/models/MeshBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "tests/engine/FrameLoop.h"

#include <memory>

namespace Engine::Testing {

inline MeshPtr Cube(Color color = Colors::White, float size = 1) {
    return MeshBuilder().AddBox({}, Vector3(size), {.color = color}).Build();
}

// A flat square across y, facing up and down.
inline MeshPtr Panel(float size, Color color = Colors::White) {
    return MeshBuilder().AddBox({}, {size, 0, size}, {.color = color}).Build();
}

class RenderScene : public CoreTest {
protected:
    SceneObject& Place(const std::string& name, Vector3 position) { return root->AddChild(name, position); }

    MeshRenderer& Show(const MeshPtr& mesh, Vector3 position, Material material = {}) {
        return Place("Shown", position).Add<MeshRenderer>(mesh, material);
    }

    Camera& Look(Vector3 from, Vector3 at, Camera::Settings settings = {}) {
        SceneObject& eye = Place("Camera", from);
        eye.SetForward(at - from);
        return eye.Add<Camera>(settings);
    }

    Light& Sun(Vector3 forward, Color color = {0.42f, 0.30f, 0.17f}) {
        SceneObject& sun = Place("Sun", {});
        sun.SetForward(forward);
        Light& light = sun.Add<Light>();
        light.color = color;
        return light;
    }

    std::unique_ptr<SceneObject> root = std::make_unique<SceneObject>("Scene");
};

} // namespace Engine::Testing
