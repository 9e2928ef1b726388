// Quads that face the viewer: the particles of live effects and the letters of world labels. They are drawn after a
// view's meshes, tested against their depth but leaving it as it is: one instanced draw for each look of particle
// and one for every label together.
#pragma once

#include "engine/effects/ParticleSystem.h"
#include "engine/render/Gl.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Layer.h"
#include "engine/text/GlyphCache.h"

#include <array>
#include <map>
#include <optional>
#include <vector>

namespace Engine {

// One quad as the shader reads it: corners at `rect` (left, bottom, right, top) in the viewer's plane about `anchor`.
struct BillboardQuad {
    glm::vec4 anchor{};
    glm::vec4 rect{};
    // The picture's corners at the bottom-left and the top-right of the quad.
    glm::vec4 uv{0, 0, 1, 1};
    Color color;
};

// Where glyph pictures lie in one texture of coverage, packed in shelves. When it is full, it is emptied and the
// glyphs of the frame are packed anew.
class GlyphAtlas {
public:
    static constexpr int Size = 1024;

    GlyphAtlas();
    // Left, top, right and bottom of the picture in the texture, 0..1; none when it does not fit.
    std::optional<glm::vec4> Place(const GlyphBitmap& bitmap);
    void Clear();
    GLuint Texture() const { return texture.Id(); }

private:
    Gl::Texture texture;
    std::map<const GlyphBitmap*, glm::vec4> placed;
    int shelfTop = 0;
    int shelfHeight = 0;
    int shelfEnd = 0;
};

class Billboards {
public:
    Billboards();

    struct Eye {
        Matrix viewProjection{1};
        Matrix projection{1};
        Vector3 position{};
        Vector3 forward = World::Forward;
        Vector3 right = World::Right;
        Vector3 up = World::Up;
        LayerMask layers = LayerMask::All();
        // Of the picture being drawn into.
        int pixelHeight = 1;
    };

    // Lays out the labels' quads as `eye` sees them, placing the glyphs they show in the atlas. Called before the
    // view's draws are sent: a software driver that has been sent a draw reading a texture, even one that it has
    // drawn, waits before it writes to that texture until it has drawn everything sent since.
    void PlaceLabels(const Eye& eye);
    // Draws the particles, then the labels that PlaceLabels laid out.
    void Draw(const Eye& eye, FrameStats& stats);

private:
    void DrawParticles(const Eye& eye, FrameStats& stats);
    // Returns false when the atlas ran out of room.
    bool AddLabelQuads(const Eye& eye);
    void DrawLabels(FrameStats& stats);
    void Submit(int look, const std::vector<BillboardQuad>& drawn, FrameStats& stats);

    Gl::Program program;
    GLint viewProjection = -1;
    GLint right = -1;
    GLint up = -1;
    GLint look = -1;
    GLint letters = -1;
    Gl::VertexArray vertexArray;
    Gl::Buffer corners;
    Gl::Buffer instances;
    GlyphCache glyphs;
    GlyphAtlas atlas;
    std::vector<BillboardQuad> quads;
    std::vector<BillboardQuad> labelQuads;
    // The particles of a frame, by their look, kept for their storage.
    std::array<std::vector<ParticleSystem::Drawn>, ParticleLookCount> particlesByLook;
};

} // namespace Engine
