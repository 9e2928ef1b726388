// The painter the renderer hands the canvas: textured triangles in screen pixels, batched by texture while the clip
// stays the same. A triangle joins an earlier batch of its texture when nothing queued after that batch overlaps it,
// so that the same pixels are drawn in the same order with fewer draws. Sprites come from their SVGs or, for model
// recipes, from the renderer's icons; glyphs come from one atlas, and particles from a small picture for each look.
#pragma once

#include "engine/canvas/Painter.h"
#include "engine/render/Gl.h"
#include "engine/render/SpriteTextures.h"
#include "engine/text/GlyphCache.h"

#include <functional>
#include <unordered_map>
#include <vector>

namespace Engine {

class CanvasPainter final : public Painter {
public:
    // Gives the texture of a camera's last picture, or 0.
    using PictureLookup = std::function<GLuint(const Camera&)>;
    // Gives the texture of a model recipe's icon of that size, drawn on demand and stored rows bottom first, or 0.
    // It may draw with OpenGL as it likes; the painter sets its own state again after asking.
    using IconLookup = std::function<GLuint(const std::string& path, Pixels size)>;

    CanvasPainter();

    // Paints every canvas onto the bound framebuffer.
    void Paint(Pixels screen, PictureLookup pictures, IconLookup icons);

    void SetTransform(const glm::mat3& toPixels) override { transform = toPixels; }
    void PushClip(Rect rect, float softEdge) override;
    void PopClip() override;
    void DrawSprite(const Sprite& sprite, Rect rect, const SpriteLook& look) override;
    void DrawText(const TextLayout& text, const TextStyle& style, Vector2 center, Color color) override;
    void DrawCameraPicture(const Camera& camera, Rect rect, Color color) override;
    void DrawParticles(const ParticleSystem& particles) override;

private:
    struct Vertex {
        Vector2 position; // pixels
        Vector2 uv;
        Color color;
    };
    // Pictures are premultiplied; glyphs give only their coverage; what adds light leaves the alpha beneath alone.
    enum class Mode { Picture = 0, Coverage = 1, Adding = 2 };
    struct Clip {
        Rect pixels;
        float softEdge = 0; // pixels
    };
    // Triangles of one texture and mode, waiting to be drawn, and the box round them in pixels.
    struct Batch {
        GLuint texture = 0;
        Mode mode = Mode::Picture;
        Rect bounds;
        std::vector<Vertex> vertices;
    };

    // The state the painter draws in: at the start, and again after an icon is drawn.
    void SetState();
    void Use(GLuint texture, Mode mode);
    // A quad of the present space with texture coordinates at its lower-left and upper-right corners.
    void Quad(Rect rect, Rect uv, Color color);
    void PixelQuad(Rect pixels, Rect uv, Color color);
    void Triangle(const Vertex& a, const Vertex& b, const Vertex& c);
    // The batch a triangle with that box goes into: the latest of the present texture and mode that nothing queued
    // after it overlaps, or a new one.
    Batch& BatchFor(Rect box);
    // Draws what is queued, batch by batch.
    void Flush();
    void ApplyClip();
    void DrawSliced(GLuint texture, Vector2 natural, Rect rect, const SpriteLook& look);
    void DrawClockwise(GLuint texture, Rect rect, Rect uv, const SpriteLook& look);
    void DrawIcon(const Sprite& sprite, Rect rect, const SpriteLook& look);
    // A picture drawn as the look asks: its fill cut from it, or round the clock.
    void DrawFilled(GLuint texture, Rect rect, Rect uv, const SpriteLook& look);
    // Where the glyph's picture lies in the atlas, adding it when it is not there yet.
    Rect AtlasPlace(const GlyphBitmap& bitmap);
    void DrawGlyph(const GlyphBitmap& bitmap, Vector2 pen, float scale, Color color);

    Gl::Program program;
    GLint screenSize = -1;
    GLint mode = -1;
    GLint clipRect = -1;
    GLint clipSoftness = -1;
    Gl::VertexArray vertexArray = Gl::MakeVertexArray();
    Gl::Buffer vertexBuffer = Gl::MakeBuffer();
    Gl::Texture white = Gl::MakeTexture();
    Gl::Texture atlas = Gl::MakeTexture();
    // For each look of particle: a white disc, blurred or crisp.
    Gl::Texture softDisc = Gl::MakeTexture();
    Gl::Texture crispDisc = Gl::MakeTexture();
    SpriteTextures sprites;
    GlyphCache glyphs;
    std::unordered_map<const GlyphBitmap*, Rect> atlasPlaces;
    Pixels shelf{0, 0};
    int shelfHeight = 0;

    PictureLookup pictures;
    IconLookup icons;
    Pixels screen{1, 1};
    glm::mat3 transform{1};
    std::vector<Clip> clips;
    // The batches queued under the present clip, in the order they are drawn; those past `batchCount` are kept only
    // for their storage.
    std::vector<Batch> batches;
    std::size_t batchCount = 0;
    std::vector<Vertex> vertices;
    GLuint currentTexture = 0;
    Mode currentMode = Mode::Picture;
};

} // namespace Engine
