// The components that put meshes on screen.
#pragma once

#include "engine/render/Mesh.h"
#include "engine/scene/SceneObject.h"

#include <array>

namespace Engine {

enum class Shading {
    Lit,
    // Lit, but in the material's colour alone: the mesh's own colours are ignored.
    Plain,
    Unlit,
    // Unlit, see-through by the alpha of its vertices, casting no shadow.
    Glow,
};

struct Material {
    // Multiplies the mesh's colours; an alpha below 1 makes the mesh see-through.
    Color color = Colors::White;
    Color emission = Colors::Black;
    Shading shading = Shading::Lit;
    bool castsShadow = true;
    // Solid renderers draw by this, lowest first. What most of the picture stands on or in front of, the land and the
    // sea, draws after the rest, so that a driver that tests depth before shading shades only what is left uncovered.
    int drawOrder = 0;
};

class SkinnedMeshRenderer;

class MeshRenderer : public Component {
public:
    explicit MeshRenderer(MeshPtr mesh, Engine::Material material = {});

    // Null for a mesh that keeps its shape.
    virtual const SkinnedMeshRenderer* AsSkinned() const { return nullptr; }

    const MeshPtr& Mesh() const { return mesh; }
    Engine::Material& Material() const { return *material; }
    // From now on the two have one material: a jaw glows with its head.
    void ShareMaterialOf(const MeshRenderer& other) { material = other.material; }

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    MeshPtr mesh;
    std::shared_ptr<Engine::Material> material;
};

// A mesh bent along a chain of five bones. At rest bone i lies at (0, 0, -i * spacing), facing forward, and a vertex
// follows the two bones it lies between.
class SkinnedMeshRenderer : public MeshRenderer {
public:
    static constexpr int BoneCount = 5;
    using Bones = std::array<Ref<SceneObject>, BoneCount>;

    SkinnedMeshRenderer(MeshPtr mesh, Bones bones, float spacing, Engine::Material material = {});

    const SkinnedMeshRenderer* AsSkinned() const override { return this; }
    const Bones& BoneObjects() const { return bones; }
    // Units between neighbouring bones at rest.
    float Spacing() const { return spacing; }
    // Bends the mesh's first ring by `bone` instead of the first of its own: the last bone of the neighbour whose last
    // ring it meets. Two bones in one place may still swell out of step, as in a pulse along a body, and the step
    // between the rings would open onto what lies behind; bent by one bone, the rings stay one. Its own first bone
    // bends it while none is given, or once that bone is gone.
    void JoinTo(Ref<SceneObject> bone) { joinedTo = std::move(bone); }
    // The object that bends the mesh at bone `index` as it is drawn; null where that bone is gone.
    const SceneObject* DrawnBone(int index) const {
        const SceneObject* joined = index == 0 ? joinedTo.Get() : nullptr;
        return joined ? joined : bones[static_cast<std::size_t>(index)].Get();
    }

private:
    Bones bones;
    float spacing;
    Ref<SceneObject> joinedTo;
};

// Draws a line round everything on this object and below it, in a camera that has an OutlineRenderer.
class Outline : public Component {
public:
    explicit Outline(Color color) : color(color) {}
    Color color;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace Engine
