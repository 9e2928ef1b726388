/*
 * Turns the canvas's sprites, text, camera pictures and particles into textured triangles in
 * screen pixels and draws them with one shader program. Paint resets the clips and the OpenGL
 * state, then hands itself to the canvas, whose calls each choose a texture and mode with Use and
 * end in Triangle, which queues into a batch. Flush uploads and draws the queue, and must run
 * before anything the queued triangles depend on changes: the clip, the atlas's contents or the
 * OpenGL state. The transform in force when a call is made is applied to its vertices at once, so
 * a later change of transform needs no flush.
 */
#include "engine/render/CanvasPainter.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Graphics.h"
#include "engine/effects/ParticleSystem.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

// Side of the square glyph atlas in texels. A glyph takes one texel more than its own size each
// way, so the largest that fits is 1023 by 1023.
constexpr int AtlasSide = 1024;
// Segments of a whole turn for a clockwise fill; the rectangle's corners are always among the points.
constexpr int TurnSegments = 64;

// Positions arrive in pixels with the origin at the lower left: on a screen 1920 wide, x = 960
// becomes 0 and x = 1920 becomes 1. The tint is premultiplied here, so vertex colours must be
// given with plain alpha.
const char* const VertexSource = R"(#version 300 es
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 uv;
layout(location = 2) in vec4 color;
uniform vec2 screenSize;
out vec2 pictureUv;
out vec4 tint;
void main() {
    pictureUv = uv;
    tint = vec4(color.rgb * color.a, color.a);
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Pictures are premultiplied; glyphs give only their coverage; light that is added keeps no alpha. Inside a soft
// clip, what is drawn fades out over its last pixels.
const char* const FragmentSource = R"(#version 300 es
precision highp float;
uniform sampler2D picture;
uniform int mode;
uniform vec4 clipRect;
uniform float clipSoftness;
in vec2 pictureUv;
in vec4 tint;
out vec4 fragColor;
void main() {
    vec4 texel = texture(picture, pictureUv);
    vec4 color = mode == 1 ? tint * texel.r : tint * texel;
    if (mode == 2)
        color.a = 0.0;
    if (clipSoftness > 0.0) {
        vec2 at = gl_FragCoord.xy;
        float inside = min(min(at.x - clipRect.x, clipRect.z - at.x), min(at.y - clipRect.y, clipRect.w - at.y));
        color *= clamp(inside / clipSoftness, 0.0, 1.0);
    }
    fragColor = color;
}
)";

constexpr int DiscSide = 64;
// Icons are drawn at sizes rounded up to this step, so that a widget that pulses reuses a few of them.
constexpr int IconStep = 32;
// A multiple of IconStep, so the cap in DrawIcon still lands on a step.
constexpr int LargestIcon = 1024;
// Pixels round a triangle's box within which a queued batch of another texture keeps it from joining an earlier
// batch of its own.
constexpr float BatchMargin = 1;
// How many queued batches a triangle looks back through for one of its texture.
constexpr std::size_t BatchesLookedBack = 16;

// A white disc, premultiplied, whose cover at each share of its radius the function gives.
void MakeDisc(GLuint texture, float (*cover)(float)) {
    // All four channels of a texel get the same value, which is white already multiplied by its
    // alpha.
    std::vector<std::uint8_t> rgba(static_cast<std::size_t>(DiscSide) * DiscSide * 4);
    for (int y = 0; y < DiscSide; ++y) {
        for (int x = 0; x < DiscSide; ++x) {
            // Measured at the texel's middle and stretched to -1..1: column 0 lies at -0.984 and
            // column 63 at 0.984. The corners lie farther than 1 from the centre, where both cover
            // functions give 0, so the quad's square shape never shows.
            const Vector2 at = (Vector2(x, y) + 0.5f) / static_cast<float>(DiscSide) * 2.0f - 1.0f;
            const auto value = static_cast<std::uint8_t>(std::lround(Clamp01(cover(glm::length(at))) * 255));
            std::fill_n(rgba.begin() + (static_cast<std::ptrdiff_t>(y) * DiscSide + x) * 4, 4, value);
        }
    }
    glBindTexture(GL_TEXTURE_2D, texture);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, DiscSide, DiscSide, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

// The same falloffs as the particles of the 3D picture.
float SoftCover(float radius) {
    // Half way out this gives 0.75, squared to 0.5625. Beyond the rim the clamp keeps the square
    // from rising again.
    const float falloff = Clamp01(1 - radius * radius);
    return falloff * falloff;
}

// Full cover out to 0.8 of the radius, then a smooth step down to nothing at the rim: at 0.9, t is
// 0.5 and the cover is 0.5.
float CrispCover(float radius) {
    const float t = Clamp01((radius - 0.8f) / 0.2f);
    return 1 - t * t * (3 - 2 * t);
}

// The inverse of ShareOf. It also works on a rectangle whose max lies below its min, which is how
// texture coordinates are flipped.
Vector2 Mix(Rect rect, Vector2 share) {
    return rect.min + rect.Size() * share;
}

// The share of `outer` that `point` lies at.
Vector2 ShareOf(Rect outer, Vector2 point) {
    // A side of no length gives share 0 rather than a division by zero.
    const Vector2 size = outer.Size();
    return {size.x != 0 ? (point.x - outer.min.x) / size.x : 0, size.y != 0 ? (point.y - outer.min.y) / size.y : 0};
}

// The part of the rectangle a straight fill leaves showing.
Rect FilledPart(Rect rect, const SpriteLook& look) {
    if (look.fill == Fill::LeftToRight)
        rect.max.x = rect.min.x + rect.Size().x * look.fillAmount;
    else if (look.fill == Fill::BottomToTop)
        rect.max.y = rect.min.y + rect.Size().y * look.fillAmount;
    // A rectangle 200 wide filled a quarter from the left comes back 50 wide. Whole and clockwise
    // fills come back unchanged.
    return rect;
}

// Boxes that merely touch count as overlapping.
bool Overlap(Rect a, Rect b) {
    return a.min.x <= b.max.x && b.min.x <= a.max.x && a.min.y <= b.max.y && b.min.y <= a.max.y;
}

// The largest rectangle of the natural proportions that fits inside, about the same centre: a 200
// by 100 picture in a 100 by 100 rectangle is scaled by 0.5 to 100 by 50. Neither natural side may
// be zero.
Rect FitAspect(Rect rect, Vector2 natural) {
    const Vector2 size = rect.Size();
    const float scale = std::min(size.x / natural.x, size.y / natural.y);
    const Vector2 half = natural * scale * 0.5f;
    return {rect.Center() - half, rect.Center() + half};
}

} // namespace

// Needs a current OpenGL context, as do the member initialisers that make the textures and
// buffers.
CanvasPainter::CanvasPainter() : program(Gl::Link(VertexSource, FragmentSource)) {
    screenSize = glGetUniformLocation(program.Id(), "screenSize");
    mode = glGetUniformLocation(program.Id(), "mode");
    clipRect = glGetUniformLocation(program.Id(), "clipRect");
    clipSoftness = glGetUniformLocation(program.Id(), "clipSoftness");

    // The vertex array remembers the attribute layout together with the buffer bound at each
    // pointer call, so the buffer must be bound first and Flush need only bind the array. The
    // attribute numbers match the locations in VertexSource.
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, position)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 4, GL_FLOAT, GL_FALSE, sizeof(Vertex),
                          reinterpret_cast<const void*>(offsetof(Vertex, color)));
    glBindVertexArray(0);

    const std::uint8_t opaque[] = {255, 255, 255, 255};
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glBindTexture(GL_TEXTURE_2D, white.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, opaque);
    // The default minifying filter reads mipmaps, and without them the texture would count as
    // incomplete and sample black.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);

    // Starts with no coverage anywhere, so the gaps between glyphs read as empty.
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(AtlasSide) * AtlasSide, 0);
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, AtlasSide, AtlasSide, 0, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    MakeDisc(softDisc.Id(), SoftCover);
    MakeDisc(crispDisc.Id(), CrispCover);
    Gl::Check("setting up the canvas painter");
}

void CanvasPainter::Paint(Pixels screenPixels, PictureLookup pictureLookup, IconLookup iconLookup) {
    // At least one pixel each way, because the vertex shader divides by the screen size.
    screen = glm::max(screenPixels, Pixels(1));
    pictures = std::move(pictureLookup);
    icons = std::move(iconLookup);
    sprites.BeginFrame();
    // The bottom clip is the whole screen. It must be there before SetState, whose ApplyClip reads
    // the last clip.
    clips.assign(1, Clip{{{0, 0}, Vector2(screen)}});
    currentTexture = 0;
    SetState();

    Canvas::PaintAll(*this);
    Flush();

    // Leaves depth testing and culling on whatever they were before the call; the earlier state is
    // not saved.
    glDisable(GL_SCISSOR_TEST);
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    // Comes after the flush, since queued batches hold bare texture names and a texture must
    // outlive the draw that reads it.
    sprites.ForgetUnused();
    Gl::Check("painting the canvas");
}

// Binds framebuffer 0 and sets what stays the same between batches. The vertex array, the active
// texture unit and the mode are left to Flush, which sets them whenever it draws.
void CanvasPainter::SetState() {
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(0, 0, screen.x, screen.y);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // With premultiplied colours one blend function serves every mode: a source alpha of 0, as in
    // Mode::Adding, leaves the full background in place and simply adds to it. Changing the mode
    // therefore needs no change of blending.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    glEnable(GL_SCISSOR_TEST);
    glUseProgram(program.Id());
    glUniform2f(screenSize, static_cast<float>(screen.x), static_cast<float>(screen.y));
    glUniform1i(glGetUniformLocation(program.Id(), "picture"), 0);
    ApplyClip();
}

void CanvasPainter::ApplyClip() {
    const Clip& clip = clips.back();
    // Rounded outwards, so a clip from 10.4 to 20.2 keeps pixels 10 to 20 and no partly covered
    // pixel is lost.
    const Pixels low(glm::floor(clip.pixels.min));
    const Pixels high(glm::ceil(clip.pixels.max));
    // Clips that do not meet can give a negative size, which glScissor rejects with an error,
    // leaving the old scissor in force. Zero hides everything instead.
    glScissor(low.x, low.y, std::max(high.x - low.x, 0), std::max(high.y - low.y, 0));
    // The uniforms go to the program in use, so it must be this painter's. The shader takes the
    // unrounded edges and reads them only when the softness is above 0: with a softness of 8, a
    // point 2 pixels inside is drawn at a quarter strength.
    glUniform4f(clipRect, clip.pixels.min.x, clip.pixels.min.y, clip.pixels.max.x, clip.pixels.max.y);
    glUniform1f(clipSoftness, clip.softEdge);
}

void CanvasPainter::PushClip(Rect rect, float softEdge) {
    // What is queued belongs to the old clip, and the scissor applies to a whole draw call.
    Flush();
    const Clip& outer = clips.back();
    // A clip can only narrow the one outside it. The softness is turned into pixels, and the
    // larger of the two is kept, so a hard clip inside a soft one still fades, along its own
    // narrower edges.
    clips.push_back({CanvasSpace::Intersect(outer.pixels, CanvasSpace::Bounds(transform, rect)),
                     std::max(outer.softEdge, softEdge * CanvasSpace::PixelsPerUnit(transform))});
    ApplyClip();
}

void CanvasPainter::PopClip() {
    Flush();
    // The whole-screen clip is never popped, so there is always a last clip to read.
    if (clips.size() > 1)
        clips.pop_back();
    ApplyClip();
}

// Only notes what the next triangles are drawn with; no OpenGL call is made until Flush.
void CanvasPainter::Use(GLuint texture, Mode wanted) {
    currentTexture = texture;
    currentMode = wanted;
}

void CanvasPainter::Flush() {
    if (batchCount == 0)
        return;
    // One upload for every batch, each drawn from its own stretch of it.
    vertices.clear();
    for (std::size_t index = 0; index < batchCount; ++index)
        vertices.insert(vertices.end(), batches[index].vertices.begin(), batches[index].vertices.end());
    glActiveTexture(GL_TEXTURE0);
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, vertexBuffer.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(Vertex)), vertices.data(),
                 GL_STREAM_DRAW);
    // Where the present batch starts in the shared upload: batches of 6 and 12 vertices are drawn
    // from 0 and from 6. The order must match the loop that copied them.
    GLint first = 0;
    for (std::size_t index = 0; index < batchCount; ++index) {
        Batch& batch = batches[index];
        const auto count = static_cast<GLsizei>(batch.vertices.size());
        glBindTexture(GL_TEXTURE_2D, batch.texture);
        glUniform1i(mode, static_cast<int>(batch.mode));
        glDrawArrays(GL_TRIANGLES, first, count);
        first += count;
        // Emptied but keeping its storage. BatchFor relies on finding a reused batch with no
        // vertices.
        batch.vertices.clear();
    }
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, currentTexture);
    batchCount = 0;
}

CanvasPainter::Batch& CanvasPainter::BatchFor(Rect box) {
    // Boxes a pixel apart may still share a pixel at their edges; a batch that comes that near is passed over by
    // nothing behind it.
    const Rect reach{box.min - Vector2(BatchMargin), box.max + Vector2(BatchMargin)};
    const std::size_t oldest = batchCount > BatchesLookedBack ? batchCount - BatchesLookedBack : 0;
    // Walks from the newest batch back. Suppose A and then B are queued and a triangle has A's
    // texture: if it is clear of B it joins A, and if it meets B it must be drawn after B, so the
    // search stops and a new batch begins. The match is tested before the overlap, because
    // triangles within a batch keep their order anyway.
    for (std::size_t index = batchCount; index-- > oldest;) {
        Batch& batch = batches[index];
        if (batch.texture == currentTexture && batch.mode == currentMode)
            return batch;
        if (Overlap(batch.bounds, reach))
            break;
    }
    if (batchCount == batches.size())
        batches.emplace_back();
    // Entries past batchCount are left over from earlier flushes, so texture, mode and bounds are
    // all set afresh. The reference holds only until the list next grows.
    Batch& added = batches[batchCount++];
    added.texture = currentTexture;
    added.mode = currentMode;
    added.bounds = box;
    return added;
}

void CanvasPainter::Triangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    const Rect box{glm::min(glm::min(a.position, b.position), c.position),
                   glm::max(glm::max(a.position, b.position), c.position)};
    Batch& batch = BatchFor(box);
    // The bounds must cover every triangle in the batch, or a later one could be moved beneath
    // something it should cover.
    batch.bounds = {glm::min(batch.bounds.min, box.min), glm::max(batch.bounds.max, box.max)};
    batch.vertices.insert(batch.vertices.end(), {a, b, c});
}

// The corners go through the transform one by one, so a turned rectangle is drawn turned. Either
// winding will do, as SetState turns culling off.
void CanvasPainter::Quad(Rect rect, Rect uv, Color color) {
    const auto corner = [&](Vector2 share) {
        return Vertex{CanvasSpace::Apply(transform, Mix(rect, share)), Mix(uv, share), color};
    };
    const Vertex a = corner({0, 0}), b = corner({1, 0}), c = corner({1, 1}), d = corner({0, 1});
    Triangle(a, b, c);
    Triangle(a, c, d);
}

void CanvasPainter::PixelQuad(Rect pixels, Rect uv, Color color) {
    // Quad applies the present transform, so it is swapped for the identity while pixels are
    // passed through and put back afterwards.
    const glm::mat3 kept = transform;
    transform = glm::mat3(1);
    Quad(pixels, uv, color);
    transform = kept;
}

void CanvasPainter::DrawSprite(const Sprite& sprite, Rect rect, const SpriteLook& look) {
    if (look.color.a <= 0 || rect.Size().x <= 0 || rect.Size().y <= 0 ||
        (look.fill != Fill::Whole && look.fillAmount <= 0))
        return;
    const Rect fullUv{{0, 1}, {1, 0}}; // pictures are stored top row first
    // No sprite means a plain rectangle of the look's colour, for which border and aspect do not
    // matter.
    if (!sprite) {
        Use(white.Id(), Mode::Picture);
        if (look.fill == Fill::Clockwise)
            DrawClockwise(white.Id(), rect, fullUv, look);
        else
            Quad(FilledPart(rect, look), fullUv, look.color);
        return;
    }
    if (sprites.IsModel(sprite)) {
        DrawIcon(sprite, rect, look);
        return;
    }
    const std::optional<Vector2> natural = sprites.NaturalSize(sprite);
    if (!natural)
        return;
    const float pixelsPerUnit = CanvasSpace::PixelsPerUnit(transform);
    if (look.border > 0 && look.fill != Fill::Clockwise) {
        // Asked for at its natural size rather than the rectangle's, since the corners keep their
        // scale however far the middle is stretched.
        const SpriteTexture* texture = sprites.Get(sprite, Pixels(glm::ceil(*natural * pixelsPerUnit)));
        if (texture)
            DrawSliced(texture->texture.Id(), *natural, rect, look);
        return;
    }
    if (look.keepsAspect)
        rect = FitAspect(rect, *natural);
    // Asked for at the size it covers on screen: 50 units at 1.5 pixels each ask for 75 pixels.
    const SpriteTexture* texture = sprites.Get(sprite, Pixels(glm::ceil(rect.Size() * pixelsPerUnit)));
    if (texture)
        DrawFilled(texture->texture.Id(), rect, fullUv, look);
}

void CanvasPainter::DrawFilled(GLuint texture, Rect rect, Rect uv, const SpriteLook& look) {
    Use(texture, Mode::Picture);
    if (look.fill == Fill::Clockwise) {
        DrawClockwise(texture, rect, uv, look);
        return;
    }
    const Rect shown = FilledPart(rect, look);
    // The texture is cut along with the rectangle, so a partial fill reveals the picture instead
    // of squeezing it: a quarter from the left reads the left quarter of the texture.
    Quad(shown, {Mix(uv, ShareOf(rect, shown.min)), Mix(uv, ShareOf(rect, shown.max))}, look.color);
}

void CanvasPainter::DrawIcon(const Sprite& sprite, Rect rect, const SpriteLook& look) {
    // An icon is square, and is sliced by nothing.
    if (look.keepsAspect)
        rect = FitAspect(rect, {1, 1});
    const Vector2 wanted = glm::ceil(rect.Size() * CanvasSpace::PixelsPerUnit(transform));
    // Rounds up to the next step: 100 becomes (100 + 31) / 32 * 32 = 128, while 64 stays 64.
    const Pixels size = glm::min((Pixels(wanted) + IconStep - 1) / IconStep * IconStep, Pixels(LargestIcon));
    if (!icons)
        return;
    // The lookup may draw and change any OpenGL state, so the queue goes out first under the
    // present state. The scissor is turned off so that the clip does not cut the icon, and
    // SetState brings it back even when no texture is returned.
    Flush();
    glDisable(GL_SCISSOR_TEST);
    const GLuint texture = icons(sprite.path, size);
    SetState();
    if (texture != 0)
        DrawFilled(texture, rect, {{0, 0}, {1, 1}}, look); // rows bottom first
}

void CanvasPainter::DrawParticles(const ParticleSystem& particles) {
    std::vector<ParticleSystem::Drawn> drawn;
    particles.AppendDrawn(drawn);
    if (drawn.empty())
        return;
    const ParticleLook look = particles.Recipe().look;
    Use(look == ParticleLook::Disc ? crispDisc.Id() : softDisc.Id(),
        look == ParticleLook::Glow ? Mode::Adding : Mode::Picture);
    // The particles lie in the canvas's space, as the effect's object does; the present space is that object's own.
    const Matrix toObject = glm::inverse(particles.Object().WorldMatrix());
    // Particle sizes are in world units, so they are scaled into the object's space first and then
    // into pixels. The length of the matrix's first column stands for the scale on every axis.
    const float pixelsPerUnit = CanvasSpace::PixelsPerUnit(transform) * glm::length(Vector3(toObject[0]));
    for (const ParticleSystem::Drawn& particle : drawn) {
        if (particle.color.a <= 0 || particle.size <= 0)
            continue;
        // Only the centre goes through the transform; the quad itself stays square to the screen.
        const Vector2 center = CanvasSpace::Apply(transform, Vector2(toObject * glm::vec4(particle.position, 1)));
        const Vector2 half(particle.size * 0.5f * pixelsPerUnit);
        PixelQuad({center - half, center + half}, {{0, 0}, {1, 1}}, particle.color);
    }
}

void CanvasPainter::DrawSliced(GLuint texture, Vector2 natural, Rect rect, const SpriteLook& look) {
    Use(texture, Mode::Picture);
    // Filled from an edge, a sliced image is drawn whole over its filled part, so that its ends stay rounded.
    rect = FilledPart(rect, look);
    // A rectangle smaller than its two borders shrinks them alike.
    const float border = std::min({look.border, rect.Size().x * 0.5f, rect.Size().y * 0.5f});
    // Taken from the full border even when the drawn one has shrunk: a border of 20 in a rectangle
    // 30 wide is drawn 15 wide but still shows the whole corner of the picture. The middle column
    // then has no width and is skipped.
    const Vector2 uvBorder = Vector2(look.border) / natural;
    const float xs[] = {rect.min.x, rect.min.x + border, rect.max.x - border, rect.max.x};
    const float ys[] = {rect.min.y, rect.min.y + border, rect.max.y - border, rect.max.y};
    const float us[] = {0, uvBorder.x, 1 - uvBorder.x, 1};
    // Runs downwards while ys runs upwards, because the picture's top row is stored first.
    const float vs[] = {1, 1 - uvBorder.y, uvBorder.y, 0};
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < 3; ++column) {
            const Rect part{{xs[column], ys[row]}, {xs[column + 1], ys[row + 1]}};
            if (part.Size().x <= 0 || part.Size().y <= 0)
                continue;
            Quad(part, {{us[column], vs[row]}, {us[column + 1], vs[row + 1]}}, look.color);
        }
    }
}

void CanvasPainter::DrawClockwise(GLuint texture, Rect rect, Rect uv, const SpriteLook& look) {
    Use(texture, Mode::Picture);
    const Vector2 center = rect.Center();
    const Vector2 half = rect.Size() * 0.5f;
    const float end = 2 * Pi * look.fillAmount;
    // Angles run clockwise from twelve o'clock.
    std::vector<float> angles;
    // Steps past the end are clamped to it, so the last edge falls exactly on the fill amount; the
    // repeats this leaves make no triangles below. An amount above 1 still stops at one whole
    // turn.
    for (int step = 0; step <= TurnSegments; ++step)
        angles.push_back(std::min(end, 2 * Pi * static_cast<float>(step) / TurnSegments));
    // The angle from straight up to the upper-right corner, hence x before y; the other three
    // mirror it. Without these points a triangle spanning a corner would cut it off.
    const float corner = std::atan2(half.x, half.y);
    for (const float angle : {corner, Pi - corner, Pi + corner, 2 * Pi - corner}) {
        if (angle < end)
            angles.push_back(angle);
    }
    std::ranges::sort(angles);
    const auto vertexAt = [&](Vector2 point) {
        return Vertex{CanvasSpace::Apply(transform, point), Mix(uv, ShareOf(rect, point)), look.color};
    };
    const auto edgeAt = [&](float angle) {
        const Vector2 direction{std::sin(angle), std::cos(angle)};
        // The distance to whichever side the ray meets first. With half sizes 2 and 1, a ray at 45
        // degrees meets the top after 1.41 and the right side after 2.83, so it ends at the top. A
        // ray parallel to a side never meets it, which the huge number stands for.
        const float reach = std::min(std::abs(direction.x) > 1e-6f ? half.x / std::abs(direction.x) : 1e9f,
                                     std::abs(direction.y) > 1e-6f ? half.y / std::abs(direction.y) : 1e9f);
        return vertexAt(center + direction * reach);
    };
    const Vertex middle = vertexAt(center);
    for (std::size_t index = 1; index < angles.size(); ++index) {
        if (angles[index] > angles[index - 1])
            Triangle(middle, edgeAt(angles[index - 1]), edgeAt(angles[index]));
    }
}

Rect CanvasPainter::AtlasPlace(const GlyphBitmap& bitmap) {
    // The key is the bitmap's address, not its contents.
    const auto found = atlasPlaces.find(&bitmap);
    if (found != atlasPlaces.end())
        return found->second;
    const Pixels size = bitmap.size + Pixels(1); // a texel apart, so linear filtering never reads a neighbour
    if (size.x > AtlasSide || size.y > AtlasSide)
        return {};
    // Glyphs are laid in rows from left to right, each row as tall as its tallest glyph. At x =
    // 1000 a glyph taking 30 texels would pass 1024, so it begins the next row.
    if (shelf.x + size.x > AtlasSide) {
        shelf = {0, shelf.y + shelfHeight};
        shelfHeight = 0;
    }
    if (shelf.y + size.y > AtlasSide) {
        // Full: what is queued is drawn, and the atlas starts again with the glyphs still in use.
        Flush();
        atlasPlaces.clear();
        shelf = {0, 0};
        shelfHeight = 0;
        // The texels between glyphs must read empty again, or a glyph's edge would pick up what lay there before.
        static const std::vector<std::uint8_t> empty(static_cast<std::size_t>(AtlasSide) * AtlasSide, 0);
        glBindTexture(GL_TEXTURE_2D, atlas.Id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, AtlasSide, AtlasSide, GL_RED, GL_UNSIGNED_BYTE, empty.data());
    }
    glBindTexture(GL_TEXTURE_2D, atlas.Id());
    // Coverage is one byte a texel with no padding; under the default alignment of 4, a row 13
    // wide would be read as 16 bytes. It is set again here because an icon lookup may have changed
    // it.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, shelf.x, shelf.y, bitmap.size.x, bitmap.size.y, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.coverage.data());
    glBindTexture(GL_TEXTURE_2D, currentTexture);
    const Rect place{Vector2(shelf) / static_cast<float>(AtlasSide),
                     Vector2(shelf + bitmap.size) / static_cast<float>(AtlasSide)};
    shelf.x += size.x;
    shelfHeight = std::max(shelfHeight, size.y);
    atlasPlaces[&bitmap] = place;
    return place;
}

void CanvasPainter::DrawGlyph(const GlyphBitmap& bitmap, Vector2 pen, float scale, Color color) {
    if (bitmap.Empty())
        return;
    const Rect place = AtlasPlace(bitmap);
    // A glyph too large for the atlas has an empty place and is not drawn.
    if (place.Size().x <= 0)
        return;
    Use(atlas.Id(), Mode::Coverage);
    const Vector2 topLeft = pen + Vector2(bitmap.origin) * scale;
    const Vector2 size = Vector2(bitmap.size) * scale;
    // The atlas holds rows top first, so the bottom of the quad reads the bottom of the glyph's rows.
    PixelQuad({{topLeft.x, topLeft.y - size.y}, {topLeft.x + size.x, topLeft.y}},
              {{place.min.x, place.max.y}, {place.max.x, place.min.y}}, color);
}

void CanvasPainter::DrawText(const TextLayout& text, const TextStyle& style, Vector2 center, Color color) {
    if (color.a <= 0)
        return;
    const float pixelsPerUnit = CanvasSpace::PixelsPerUnit(transform);
    const auto penOf = [&](const PlacedGlyph& glyph) { return CanvasSpace::Apply(transform, center + glyph.position); };
    // Every outline goes beneath every letter, so a letter's outline never covers its neighbour.
    if (style.outline > 0) {
        // The outline fades with the text: alphas of 0.5 and 0.5 give 0.25.
        const Color outline = style.outlineColor.WithAlpha(style.outlineColor.a * color.a);
        for (const PlacedGlyph& glyph : text.Glyphs()) {
            const GlyphBitmap& bitmap = glyphs.Outline(glyph, pixelsPerUnit, style.outline);
            const float em = glyph.size * pixelsPerUnit;
            const Vector2 drop{0, -style.drop * em};
            // The bitmap may have been made at another size than the one wanted: with an em of 30
            // pixels and a bitmap made at 32, it is drawn at 0.9375.
            const float scale = bitmap.pixelSize > 0 ? em / bitmap.pixelSize : 1;
            // Dropped, the outline is drawn both where the letter is and below it.
            DrawGlyph(bitmap, penOf(glyph) + drop, scale, outline);
            if (style.drop > 0)
                DrawGlyph(bitmap, penOf(glyph), scale, outline);
        }
    }
    for (const PlacedGlyph& glyph : text.Glyphs()) {
        const GlyphBitmap& bitmap = glyphs.Glyph(glyph, pixelsPerUnit);
        const float em = glyph.size * pixelsPerUnit;
        const float scale = bitmap.pixelSize > 0 ? em / bitmap.pixelSize : 1;
        // A glyph's own colour replaces the text's but still takes on its alpha, so the whole text
        // fades together.
        const Color shown = glyph.color ? glyph.color->WithAlpha(glyph.color->a * color.a) : color;
        DrawGlyph(bitmap, penOf(glyph), scale, shown);
    }
}

void CanvasPainter::DrawCameraPicture(const Camera& camera, Rect rect, Color color) {
    const GLuint texture = pictures ? pictures(camera) : 0;
    if (texture == 0)
        return;
    Use(texture, Mode::Picture);
    // A camera's picture holds its rows bottom first.
    Quad(rect, {{0, 0}, {1, 1}}, color);
}

} // namespace Engine
