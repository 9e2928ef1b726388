/*
 * Puts renderers and outlines on the lists of live components when they are enabled, and takes
 * them off when they are disabled.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/LiveComponents.h"

#include <stdexcept>

namespace Engine {

MeshRenderer::MeshRenderer(MeshPtr mesh, Engine::Material material)
    : mesh(std::move(mesh)), material(std::make_shared<Engine::Material>(material)) {
    // Tests the member, since the parameter of the same name was moved from above and is null by
    // now.
    if (!this->mesh)
        throw std::invalid_argument("a mesh renderer needs a mesh");
}

void MeshRenderer::OnEnable() {
    LiveComponents::Join(LiveComponents::Renderers(), this);
}

void MeshRenderer::OnDisable() {
    LiveComponents::Leave(LiveComponents::Renderers(), this);
}

void Outline::OnEnable() {
    LiveComponents::Join(LiveComponents::Outlines(), this);
}

void Outline::OnDisable() {
    LiveComponents::Leave(LiveComponents::Outlines(), this);
}

SkinnedMeshRenderer::SkinnedMeshRenderer(MeshPtr mesh, Bones bones, float spacing, Engine::Material material)
    : MeshRenderer(std::move(mesh), material), bones(std::move(bones)), spacing(spacing) {}

} // namespace Engine
