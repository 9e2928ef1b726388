// Models: JSON recipes of coloured shapes, meshed at first use.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine::Models {

// Puts a model on `object`: a renderer for its main mesh, a child for each named sub-part, all with one material, and
// an Animator if the recipe has clips. A malformed recipe throws a DataError that names the file and the field.
MeshRenderer& Attach(SceneObject& object, const std::string& path);

// The whole model at rest, as one mesh.
MeshPtr LoadMesh(const std::string& path);

// How the recipe wants to be seen in its icon.
struct IconView {
    float yaw = 150;  // degrees the model is turned about up; at 180 it faces the viewer
    float pitch = 20; // degrees the viewer looks down
    float roll = 0;
    float zoom = 1; // 1 just fits the model in
};

IconView IconViewOf(const std::string& path);

} // namespace Engine::Models
