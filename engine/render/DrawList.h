// What one view of the scene draws, worked out without OpenGL: the renderers it sees, culled by the view's frustum
// and grouped so that renderers of one mesh and one way of shading become one instanced draw, in their materials'
// draw order. Outlines follow the solid renderers; see-through renderers come last, farthest first, and only
// neighbours in that order are drawn together.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Layer.h"

#include <array>
#include <optional>
#include <vector>

namespace Engine {

// The six planes of a view, from its projection times its view matrix, facing inward.
class Frustum {
public:
    explicit Frustum(const Matrix& viewProjection);
    bool Overlaps(const Bounds& worldBounds) const;

private:
    std::array<glm::vec4, 6> planes{};
};

// The box round a mesh's bounds once they are moved by `matrix`.
Bounds Transformed(const Bounds& bounds, const Matrix& matrix);

// One renderer as the shaders read it.
struct Instance {
    // The first three rows of its world matrix. A skinned one has here instead its first bone's index in the frame's
    // list of bones and its spacing: (index, spacing, 0, 0).
    std::array<glm::vec4, 3> rows{};
    Color color;
    // rgb; a is unused.
    Color emission;
};

struct Draw {
    MeshPtr mesh;
    Shading shading = Shading::Lit;
    bool isSkinned = false;
    bool isBlended = false;
    // The mesh grown a little and turned inside out, in its instances' colour: the ink round an outlined object.
    bool isOutline = false;
    int firstInstance = 0;
    int instanceCount = 0;
};

// A renderer drawn as a picture of its mesh on a quad that faces the eye.
struct Pictured {
    // The renderer keeps it alive.
    const MeshPtr* mesh = nullptr;
    // Where the middle of the mesh's bounds lies in the world, and how far its bounds reach from there at the
    // renderer's scale: the quad's middle and half its width.
    glm::vec4 placeAndReach{};
    // The way the renderer's object faces, in the ground's plane: x and z of its forward.
    glm::vec2 facing{0, 1};
    Color color;
    Color emission;
    // The first three rows of the renderer's world matrix, for drawing it as a mesh until its picture is made.
    std::array<glm::vec4, 3> rows{};
};

struct DrawList {
    std::vector<Instance> instances;
    // Three rows for each bone of each skinned instance, five bones to an instance.
    std::vector<glm::vec4> boneRows;
    std::vector<Draw> draws;
    // Solid renderers drawn as pictures (View::pictureShare), by mesh in the order meshes are made.
    std::vector<Pictured> pictures;
    int culledCount = 0;
};

struct View {
    Matrix viewProjection{1};
    Vector3 position{};
    Vector3 forward = World::Forward;
    LayerMask layers = LayerMask::All();
    // A view from the sun: only what casts a shadow, nothing blended, each mesh by its shadow caster.
    bool isForShadows = false;
    // Adds an outline draw for the renderers on and under each live Outline, after the solid draws.
    bool drawsOutlines = false;
    // For a view from the sun, the view the shadows are seen in: a caster whose shadow cannot fall in it is left out.
    // A shadow is taken to fall along the sunlight until it has dropped the caster's own height and ShadowDrop more.
    std::optional<Matrix> receiverViewProjection;
    static constexpr float ShadowDrop = 2;
    // For a view from the sun, where the view the shadows are seen in looks from and its widthShare: a mesh it sees
    // small enough to draw by its distant likeness casts no shadow, which would be a smudge of a few texels beneath
    // something some 20 pixels across. With a widthShare of 0 every caster casts.
    Vector3 receiverPosition{};
    Vector3 receiverForward = World::Forward;
    float receiverWidthShare = 0;
    // For a view in perspective, the share of the picture's width that one unit spans one unit ahead (half the
    // projection's x scale). A mesh whose bounds span less than DistantShare of the width is drawn as its distant
    // likeness, and one that spans less than MiddleShare as its middle likeness; 0 draws every mesh whole.
    float widthShare = 0;
    static constexpr float DistantShare = 0.075f;
    static constexpr float MiddleShare = 0.15f;
    // A mesh with a sketch whose bounds span less than this share of the width is drawn as its sketch, before any
    // other likeness; 0 draws no sketch. A software driver pays for every small triangle on the main thread, so its
    // views draw small fruit so (SketchShare); a GPU draws them as they are.
    float sketchShare = 0;
    static constexpr float SketchShare = 0.1f;
    // A solid, upright renderer of a mesh that may be pictured (Mesh::isPictured) whose bounds span less than this
    // share of the width goes to the list's pictures instead of its draws, ahead of any likeness; 0 pictures nothing.
    // A software driver draws two triangles for it instead of a hundred, shaded, clipped, set up and binned on the
    // main thread (PictureShare).
    float pictureShare = 0;
    static constexpr float PictureShare = 0.1f;
    // For a view from the sun, each mesh by its coarser shadow caster where it has one: the map has too few texels to
    // show the finer one.
    bool castsCoarsely = false;
    // Each mesh by its lean likeness where it has one (Mesh::lean): a software driver shades every vertex sent.
    bool leavesHiddenOut = false;
};

DrawList Gather(const View& view);

// The box round everything the renderer shows, in the world.
Bounds WorldBounds(const MeshRenderer& renderer);

} // namespace Engine
