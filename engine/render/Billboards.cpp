/*
 * Draws quads that face the viewer by instancing one unit square, with a BillboardQuad for each
 * instance that the vertex shader spreads along the eye's right and up. PlaceLabels comes first
 * for a view: it rasterises glyphs, packs them in the atlas and leaves finished quads in
 * labelQuads. Draw then sets the shared state, sorts and culls particles look by look, and sends
 * both kinds through Submit. Draw does not rebuild labelQuads, so it shows whatever the last
 * PlaceLabels left, laid out for that call's eye.
 */
#include "engine/render/Billboards.h"

#include "engine/canvas/CanvasSpace.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/LiveComponents.h"
#include "engine/text/WorldLabel.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace Engine {

namespace {

// Looks, as the fragment shader knows them; the particle looks come first, in the order of ParticleLook.
constexpr int LettersLook = 3;
// Both the sampler uniform set in Draw and the texture bound in DrawLabels go by this unit, so
// they cannot drift apart.
constexpr GLint LettersUnit = 2;
// Pixels left empty round each glyph in the atlas, so that filtering never reaches a neighbour.
constexpr int GlyphPadding = 1;

// `corner` is 0 or 1 on each axis, so mix picks one edge of `rect` and the matching edge of
// `uvRect`. The offsets are world units added before projection, so quads shrink with distance.
// The w of `anchor` is not read.
constexpr const char* VertexSource = R"(#version 300 es
precision highp float;
layout(location = 0) in vec2 corner;
layout(location = 1) in vec4 anchor;
layout(location = 2) in vec4 rect;
layout(location = 3) in vec4 uvRect;
layout(location = 4) in vec4 quadColor;

uniform mat4 viewProjection;
uniform vec3 right;
uniform vec3 up;

out vec2 uv;
out vec4 color;

void main() {
    vec2 at = mix(rect.xy, rect.zw, corner);
    uv = mix(uvRect.xy, uvRect.zw, corner);
    color = quadColor;
    gl_Position = viewProjection * vec4(anchor.xyz + right * at.x + up * at.y, 1.0);
}
)";

// The numbers tested here must agree with LettersLook and the values of ParticleLook that Submit
// passes in. Soft and glow share one falloff, at r = 0.5 (1 - 0.25) squared = 0.5625, and differ
// only in the blending DrawParticles sets. Beyond r = 1, in the quad's corners, cover is 0 and the
// pixel is discarded.
constexpr const char* FragmentSource = R"(#version 300 es
precision highp float;
in vec2 uv;
in vec4 color;

// 0 soft, 1 disc, 2 glow, 3 letters.
uniform int look;
uniform sampler2D letters;

out vec4 fragmentColor;

void main() {
    float cover;
    if (look == 3) {
        cover = texture(letters, uv).r;
    } else {
        float r = length(uv * 2.0 - 1.0);
        if (look == 1) {
            cover = 1.0 - smoothstep(0.8, 1.0, r);
        } else {
            float falloff = clamp(1.0 - r * r, 0.0, 1.0);
            cover = falloff * falloff;
        }
    }
    if (cover <= 0.0)
        discard;
    fragmentColor = vec4(color.rgb, color.a * cover);
}
)";

const void* At(std::size_t offset) {
    return reinterpret_cast<const void*>(offset);
}

// How many pixels of the picture one unit of the world covers at `distance` in front of the eye.
float PixelsPerUnit(const Billboards::Eye& eye, float distance) {
    // projection[1][1] is one over the tangent of half the vertical field of view. With 1000
    // pixels, a factor of 2 and a distance of 10, a unit covers 1000 * 2 * 0.5 / 10 = 100 pixels.
    // The floor on distance prevents a division by zero.
    return static_cast<float>(eye.pixelHeight) * eye.projection[1][1] * 0.5f / std::max(distance, 1e-3f);
}

} // namespace

GlyphAtlas::GlyphAtlas() : texture(Gl::MakeTexture()) {
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_R8, Size, Size);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // glTexStorage2D leaves the texels undefined, so they are zeroed before anything is sampled.
    Clear();
}

// Every rectangle handed out earlier stops being valid, so quads built from them must be rebuilt.
// The texels are zeroed too because Place writes only the glyph and not its padding: remains of an
// old glyph there would bleed into a new one's edge.
void GlyphAtlas::Clear() {
    placed.clear();
    shelfTop = 0;
    shelfHeight = 0;
    shelfEnd = 0;
    const std::vector<std::uint8_t> empty(static_cast<std::size_t>(Size) * Size, 0);
    glBindTexture(GL_TEXTURE_2D, texture.Id());
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, Size, Size, GL_RED, GL_UNSIGNED_BYTE, empty.data());
}

std::optional<glm::vec4> GlyphAtlas::Place(const GlyphBitmap& bitmap) {
    // The key is the bitmap's address, not its pixels, so a bitmap has to stay where it is for as
    // long as its entry lives.
    if (const auto found = placed.find(&bitmap); found != placed.end())
        return found->second;
    const Pixels room = bitmap.size + Pixels(2 * GlyphPadding);
    if (room.x > Size || room.y > Size)
        return std::nullopt;
    // Starts a new shelf below the current one. With shelfEnd at 1010 and a room 20 wide, 1030
    // passes 1024, so the glyph goes to the left edge, lower by the height of the tallest glyph on
    // the old shelf.
    if (shelfEnd + room.x > Size) {
        shelfTop += shelfHeight;
        shelfHeight = 0;
        shelfEnd = 0;
    }
    if (shelfTop + room.y > Size)
        return std::nullopt;
    const Pixels corner(shelfEnd + GlyphPadding, shelfTop + GlyphPadding);
    shelfEnd += room.x;
    // Only the last shelf is open and nothing lies below it yet, so it can still grow taller
    // without overlapping anything.
    shelfHeight = std::max(shelfHeight, room.y);

    glBindTexture(GL_TEXTURE_2D, texture.Id());
    // Coverage is one byte a pixel with rows packed tight. Under GL's default alignment of 4, a
    // glyph 5 pixels wide would be read as if each row took 8 bytes.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, bitmap.size.x, bitmap.size.y, GL_RED, GL_UNSIGNED_BYTE,
                    bitmap.coverage.data());
    const float size = Size;
    // The padding is left out of the rectangle. A 30 by 20 glyph placed first has its corner at
    // (1, 1) and gets 1/1024, 1/1024, 31/1024, 21/1024, while the shelf advances by 32 and is 22
    // high.
    const glm::vec4 where(static_cast<float>(corner.x) / size, static_cast<float>(corner.y) / size,
                          static_cast<float>(corner.x + bitmap.size.x) / size,
                          static_cast<float>(corner.y + bitmap.size.y) / size);
    placed.emplace(&bitmap, where);
    return where;
}

Billboards::Billboards()
    : program(Gl::Link(VertexSource, FragmentSource)), vertexArray(Gl::MakeVertexArray()), corners(Gl::MakeBuffer()),
      instances(Gl::MakeBuffer()) {
    viewProjection = glGetUniformLocation(program.Id(), "viewProjection");
    right = glGetUniformLocation(program.Id(), "right");
    up = glGetUniformLocation(program.Id(), "up");
    look = glGetUniformLocation(program.Id(), "look");
    letters = glGetUniformLocation(program.Id(), "letters");

    glBindVertexArray(vertexArray.Id());
    // Two triangles over the unit square.
    const float square[] = {0, 0, 1, 0, 1, 1, 0, 0, 1, 1, 0, 1};
    glBindBuffer(GL_ARRAY_BUFFER, corners.Id());
    glBufferData(GL_ARRAY_BUFFER, sizeof(square), square, GL_STATIC_DRAW);
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, 0, nullptr);
    // glVertexAttribPointer records the buffer bound at the time of the call, so `corners` must be
    // bound for attribute 0 and `instances` for the rest.
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    constexpr auto Stride = static_cast<GLsizei>(sizeof(BillboardQuad));
    // In the order of the shader's locations 1 to 4; a field moved here without its location would
    // feed the wrong input.
    const std::size_t offsets[] = {offsetof(BillboardQuad, anchor), offsetof(BillboardQuad, rect),
                                   offsetof(BillboardQuad, uv), offsetof(BillboardQuad, color)};
    for (GLuint attribute = 1; attribute <= 4; ++attribute) {
        glEnableVertexAttribArray(attribute);
        glVertexAttribPointer(attribute, 4, GL_FLOAT, GL_FALSE, Stride, At(offsets[attribute - 1]));
        // Steps once an instance, while attribute 0 keeps stepping once a vertex.
        glVertexAttribDivisor(attribute, 1);
    }
    glBindVertexArray(0);
    Gl::Check("setting up billboards");
}

void Billboards::Draw(const Eye& eye, FrameStats& stats) {
    if (LiveComponents::ParticleSystems().empty() && LiveComponents::Labels().empty())
        return;
    glUseProgram(program.Id());
    glUniformMatrix4fv(viewProjection, 1, GL_FALSE, &eye.viewProjection[0][0]);
    glUniform3f(right, eye.right.x, eye.right.y, eye.right.z);
    glUniform3f(up, eye.up.x, eye.up.y, eye.up.z);
    glUniform1i(letters, LettersUnit);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // See-through quads must not write depth, or a near one would hide those drawn after it. The
    // state is not saved: Draw ends with depth writes and culling on and blending off, whatever it
    // found.
    glDepthMask(GL_FALSE);
    DrawParticles(eye, stats);
    DrawLabels(stats);
    glDepthMask(GL_TRUE);
    glDisable(GL_BLEND);
    glEnable(GL_CULL_FACE);
    glBindVertexArray(0);
}

void Billboards::DrawParticles(const Eye& eye, FrameStats& stats) {
    // Each effect is looked at once and its particles put with those of its look. Effects on a canvas are the
    // canvas's to draw; an effect without particles is passed over before the walk up its parents to a canvas.
    for (std::vector<ParticleSystem::Drawn>& ofLook : particlesByLook)
        ofLook.clear();
    // Sorting happens within a look only, since each look is a separate draw; the looks are then
    // layered in the order of the loop below.
    for (const ParticleSystem* system : LiveComponents::ParticleSystems()) {
        if (system->ParticleCount() > 0 && eye.layers.Contains(system->Object().Layer()) &&
            !CanvasSpace::IsOnCanvas(system->Object()))
            system->AppendDrawn(particlesByLook[static_cast<std::size_t>(system->Recipe().look)]);
    }
    for (const ParticleLook kind : {ParticleLook::Soft, ParticleLook::Disc, ParticleLook::Glow}) {
        std::vector<ParticleSystem::Drawn>& drawn = particlesByLook[static_cast<std::size_t>(kind)];
        if (drawn.empty())
            continue;
        // Distance along the view direction, not the straight line to the eye.
        const auto depth = [&eye](const ParticleSystem::Drawn& particle) {
            return glm::dot(particle.position - eye.position, eye.forward);
        };
        // Out of the picture, even by its edge: a snowfall over a whole island costs only the flakes in view, and
        // they are left out before the sort.
        std::erase_if(drawn, [&eye, &depth](const ParticleSystem::Drawn& particle) {
            if (particle.color.a <= 0 || particle.size <= 0 || depth(particle) <= 0)
                return true;
            // Moving a point by `half` along the eye's right shifts clip.x by half *
            // projection[0][0], so the limit is widened by that much. For size 2, a factor of 1.5
            // and clip.w of 10, a particle is kept until its centre passes 11.5.
            const float half = particle.size * 0.5f;
            const glm::vec4 clip = eye.viewProjection * glm::vec4(particle.position, 1);
            return std::abs(clip.x) > clip.w + half * std::abs(eye.projection[0][0]) ||
                   std::abs(clip.y) > clip.w + half * std::abs(eye.projection[1][1]);
        });
        // Farthest first, so that what is see-through shows what lies behind it.
        std::ranges::sort(drawn, std::greater<>(), depth);
        quads.clear();
        for (const ParticleSystem::Drawn& particle : drawn) {
            const float half = particle.size * 0.5f;
            quads.push_back(
                {glm::vec4(particle.position, 1), {-half, -half, half, half}, {0, 0, 1, 1}, particle.color});
        }
        // Glow adds its light and leaves the target's alpha alone. The others cover what is behind
        // and build up alpha: 0.5 over an empty 0 gives 0.5.
        if (kind == ParticleLook::Glow)
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        else
            glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        Submit(static_cast<int>(kind), quads, stats);
    }
}

void Billboards::PlaceLabels(const Eye& eye) {
    // Emptied before the early return, so that labels that have gone are not drawn again from an
    // earlier call.
    labelQuads.clear();
    if (LiveComponents::Labels().empty())
        return;
    if (!AddLabelQuads(eye)) {
        // The atlas is full of glyphs of sizes gone by: start both afresh with this frame's.
        glyphs.Clear();
        // Cleared together with the glyph cache, because the atlas knows bitmaps by address: a new
        // bitmap at an old address would otherwise find the old one's rectangle.
        atlas.Clear();
        AddLabelQuads(eye);
    }
}

void Billboards::DrawLabels(FrameStats& stats) {
    if (labelQuads.empty())
        return;
    glActiveTexture(GL_TEXTURE0 + LettersUnit);
    glBindTexture(GL_TEXTURE_2D, atlas.Texture());
    glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    Submit(LettersLook, labelQuads, stats);
}

// Starts from an empty list, so it can be run again after a failure, which leaves the list partly
// filled. Labels go farthest first, since they are blended without writing depth.
bool Billboards::AddLabelQuads(const Eye& eye) {
    labelQuads.clear();
    struct Seen {
        const WorldLabel* label;
        float depth;
    };
    std::vector<Seen> seen;
    for (const WorldLabel* label : LiveComponents::Labels()) {
        const float depth = glm::dot(label->Object().Position() - eye.position, eye.forward);
        if (depth > 0 && eye.layers.Contains(label->Object().Layer()) && !label->Text().empty())
            seen.push_back({label, depth});
    }
    std::ranges::sort(seen, std::greater<>(), &Seen::depth);

    for (const Seen& item : seen) {
        const WorldLabel& label = *item.label;
        const Vector3 scale = glm::abs(label.Object().Scale());
        // Letters face the viewer whatever the object's axes, so one factor serves for both
        // directions: the largest, so a scale of (1, 2, -3) gives 3.
        const float grow = std::max({scale.x, scale.y, scale.z});
        if (grow < 1e-4f)
            continue;
        // Includes the label's scale, so glyphs are rasterised for the size they have in the
        // picture.
        const float pixelsPerUnit = PixelsPerUnit(eye, item.depth) * grow;
        const glm::vec4 anchor(label.Object().Position(), 1);
        const WorldLabel::Style& style = label.LabelStyle();
        const auto add = [&](const PlacedGlyph& glyph, const GlyphBitmap& bitmap, Color color) {
            // A glyph without a picture counts as added; false is kept for a full atlas, which
            // makes PlaceLabels start over.
            if (bitmap.Empty())
                return true;
            const std::optional<glm::vec4> where = atlas.Place(bitmap);
            if (!where)
                return false;
            // World units for each pixel of the glyph's picture.
            const float unit = glyph.size / bitmap.pixelSize * grow;
            // Bitmap pixels become world units here. A glyph of size 0.5 rasterised at 50 pixels
            // with grow 2 has a unit of 0.02, so 30 pixels span 0.6.
            const float left = glyph.position.x * grow + static_cast<float>(bitmap.origin.x) * unit;
            const float top = glyph.position.y * grow + static_cast<float>(bitmap.origin.y) * unit;
            // Place gives left, top, right, bottom, while the quad wants its bottom-left corner
            // and then its top-right, hence x, w, z, y. Without the swap letters would stand on
            // their heads.
            labelQuads.push_back({anchor,
                                  {left, top - static_cast<float>(bitmap.size.y) * unit,
                                   left + static_cast<float>(bitmap.size.x) * unit, top},
                                  {where->x, where->w, where->z, where->y},
                                  color});
            return true;
        };
        const TextLayout& layout = label.Layout();
        // The outlines of a label all go beneath its letters.
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            if (!add(glyph, glyphs.Outline(glyph, pixelsPerUnit, WorldLabel::OutlineWidth), style.outlineColor))
                return false;
        }
        for (const PlacedGlyph& glyph : layout.Glyphs()) {
            const Color color = glyph.color.value_or(glyph.line == 0 ? style.firstLineColor : style.color);
            if (!add(glyph, glyphs.Glyph(glyph, pixelsPerUnit), color))
                return false;
        }
    }
    return true;
}

// Relies on the caller for the program in use and the blending. Refilling `instances` keeps the
// same buffer object, so the attributes recorded in the vertex array still hold. Ten quads count
// as one draw call and 20 triangles.
void Billboards::Submit(int kind, const std::vector<BillboardQuad>& drawn, FrameStats& stats) {
    if (drawn.empty())
        return;
    glBindVertexArray(vertexArray.Id());
    glBindBuffer(GL_ARRAY_BUFFER, instances.Id());
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(drawn.size() * sizeof(BillboardQuad)), drawn.data(),
                 GL_STREAM_DRAW);
    glUniform1i(look, kind);
    glDrawArraysInstanced(GL_TRIANGLES, 0, 6, static_cast<GLsizei>(drawn.size()));
    ++stats.drawCalls;
    stats.triangles += 2 * static_cast<int>(drawn.size());
}

} // namespace Engine
