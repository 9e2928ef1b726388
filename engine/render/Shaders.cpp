/*
 * Assembles the GLSL sources as text: each function writes a header of the version, the precision
 * and the numbers or switches, then adds one of the fixed bodies, whose #if blocks and constants
 * the header settles. Nothing is compiled or kept here, so the same arguments give the same text.
 * The two halves of a program meet only through the names of their in and out variables, which
 * change with the switches, so a vertex and a fragment source have to be asked for with matching
 * arguments.
 */
#include "engine/render/Shaders.h"

#include <fmt/format.h>

namespace Engine::Shaders {

namespace {

constexpr const char* VertexBody = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec3 normal;
layout(location = 2) in vec4 vertexColor;
layout(location = 3) in float gloss;
layout(location = 4) in vec4 row0;
layout(location = 5) in vec4 row1;
layout(location = 6) in vec4 row2;
layout(location = 7) in vec4 instanceColor;
layout(location = 8) in vec4 instanceEmission;

uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
// How far a point moves along its normal before it is looked up in the shadow map, against shadow acne.
uniform float shadowNormalOffset;
// 0 lit, 1 plain, 2 unlit, 3 glow, 4 ink: the instance's colour alone, for outlines.
uniform int shading;
uniform highp sampler2D bones;
// Above 0 for an outline: how far the surface is pushed out along its normal, in units for each unit of distance
// from the eye, so that the line keeps one width on screen.
uniform float outlineWidth;
uniform vec3 cameraPosition;

#if LIGHT_AT_VERTICES
uniform vec3 skyColor;
uniform vec3 equatorColor;
uniform vec3 groundColor;
uniform vec3 sunColor;
uniform vec3 towardSun;

// What the sun's shadow leaves: the sky's light, the rim and the glow, and the colour's alpha.
out vec4 unshaded;
#if GLOSSY
// The colour in the sun's light, and the gloss.
out vec4 sunTint;
// The normal, for the terminator and the highlight at each pixel, and the point in the sun's map, whose view is
// orthographic so that it needs no w.
out vec4 normalAndShadowX;
out vec2 shadowYZ;
#else
// What the sun adds where no shadow falls.
out vec3 sunlit;
out vec3 shadowPlace;
#endif
#else
out vec3 worldPosition;
out vec3 worldNormal;
out vec4 color;
out vec3 emission;
out float shininess;
out vec4 shadowCoordinate;
#endif

vec4 BoneRow(int bone, int row) {
    int texel = bone * 3 + row;
    return texelFetch(bones, ivec2(texel % BONE_TEXTURE_WIDTH, texel / BONE_TEXTURE_WIDTH), 0);
}

// The transpose of the cofactors: it takes normals as the inverse transpose would, up to length, and never fails.
mat3 NormalMatrix(mat3 m) {
    mat3 cofactors = mat3(cross(m[1], m[2]), cross(m[2], m[0]), cross(m[0], m[1]));
    return determinant(m) < 0.0 ? -cofactors : cofactors;
}

void Place(vec4 r0, vec4 r1, vec4 r2, out vec3 place, out vec3 direction) {
    mat4 rows = mat4(r0, r1, r2, vec4(0.0, 0.0, 0.0, 1.0));
    mat4 world = transpose(rows);
    place = (world * vec4(position, 1.0)).xyz;
    direction = NormalMatrix(mat3(world)) * normal;
}

void main() {
    vec3 place;
    vec3 direction;
#if SKINNED
    int firstBone = int(row0.x + 0.5);
    float spacing = max(row0.y, 1e-4);
    // A vertex follows the two bones it lies between; past either end, the end bone alone.
    float along = clamp(-position.z / spacing, 0.0, 4.0);
    int lower = min(int(floor(along)), 3);
    float weight = along - float(lower);
    int a = firstBone + lower;
    vec3 placeA; vec3 directionA; vec3 placeB; vec3 directionB;
    Place(BoneRow(a, 0), BoneRow(a, 1), BoneRow(a, 2), placeA, directionA);
    Place(BoneRow(a + 1, 0), BoneRow(a + 1, 1), BoneRow(a + 1, 2), placeB, directionB);
    place = mix(placeA, placeB, weight);
    direction = mix(normalize(directionA), normalize(directionB), weight);
#else
    Place(row0, row1, row2, place, direction);
#endif
#if SHADOW_PASS
    // The shadow map keeps depth alone: no outline is pushed out, and nothing is passed on to shade, so that the
    // normal and what follows from it are not worked out at all.
    gl_Position = viewProjection * vec4(place, 1.0);
#elif LIGHT_AT_VERTICES
    // Lit draws are never outlines, which are ink.
    vec3 n = normalize(direction);
    vec4 base = shading == 1 ? instanceColor : vertexColor * instanceColor;
    vec3 ambient = n.y >= 0.0 ? mix(equatorColor, skyColor, n.y) : mix(equatorColor, groundColor, -n.y);
    vec3 always = base.rgb * ambient + instanceEmission.rgb;
    vec3 shadowAt = (shadowMatrix * vec4(place + n * shadowNormalOffset, 1.0)).xyz;
#if GLOSSY
    // The rim changes slowly over a surface and is blended between corners; the terminator and the highlight, which
    // change fast and would show the triangles, are left to each pixel.
    float away = 1.0 - max(dot(n, normalize(cameraPosition - place)), 0.0);
    unshaded = vec4(always + gloss * skyColor * away * away * away * 0.3, base.a);
    sunTint = vec4(base.rgb * sunColor, gloss);
    normalAndShadowX = vec4(n, shadowAt.x);
    shadowYZ = shadowAt.yz;
#else
    unshaded = vec4(always, base.a);
    // A smooth step on the light's angle keeps the terminator soft, as on a toy.
    sunlit = base.rgb * sunColor * smoothstep(-0.05, 0.55, dot(n, towardSun));
    shadowPlace = shadowAt;
#endif
    gl_Position = viewProjection * vec4(place, 1.0);
#else
    worldNormal = normalize(direction);
    if (outlineWidth > 0.0)
        place += worldNormal * outlineWidth * length(cameraPosition - place);
    worldPosition = place;
    color = shading == 1 || shading == 4 ? instanceColor : vertexColor * instanceColor;
    emission = instanceEmission.rgb;
    shininess = gloss;
    shadowCoordinate = shadowMatrix * vec4(place + worldNormal * shadowNormalOffset, 1.0);
    gl_Position = viewProjection * vec4(place, 1.0);
#endif
}
)";

// One body for every way of shading the picture, cut down by LIT, SHADOWED and GLOSSY into the variant a draw needs:
// a software driver works out both sides of a branch, even one that a uniform decides, so unlit fragments would pay
// for the light and the shadow look-ups too, and the ground, which has no gloss, for the highlight and the rim.
constexpr const char* ColorFragment = R"(
#if LIGHT_AT_VERTICES
in vec4 unshaded;
#if GLOSSY
in vec4 sunTint;
in vec4 normalAndShadowX;
in vec2 shadowYZ;
#else
in vec3 sunlit;
in vec3 shadowPlace;
#endif
#else
in vec3 worldPosition;
in vec3 worldNormal;
in vec4 color;
in vec3 emission;
in float shininess;
in vec4 shadowCoordinate;
#endif

uniform vec3 skyColor;
uniform vec3 equatorColor;
uniform vec3 groundColor;
uniform vec3 sunColor;
uniform vec3 towardSun;
uniform vec3 cameraPosition;
uniform highp sampler2DShadow shadowMap;
uniform vec2 shadowTexel;
uniform vec3 viewHalfway;

out vec4 fragmentColor;

#if SHADOWED
// Filtered looks on a square round the point, SHADOW_LOOKS across and SHADOW_SPACING texels apart, for a soft edge.
float Sunlit() {
#if LIGHT_AT_VERTICES && GLOSSY
    vec3 at = vec3(normalAndShadowX.w, shadowYZ);
#elif LIGHT_AT_VERTICES
    vec3 at = shadowPlace;
#else
    vec3 at = shadowCoordinate.xyz / shadowCoordinate.w;
#endif
    if (any(lessThan(at, vec3(0.0))) || any(greaterThan(at, vec3(1.0))))
        return 1.0;
    float middle = 0.5 * float(SHADOW_LOOKS - 1);
    float sum = 0.0;
    for (int x = 0; x < SHADOW_LOOKS; ++x) {
        for (int y = 0; y < SHADOW_LOOKS; ++y) {
            vec2 offset = vec2(float(x) - middle, float(y) - middle);
            sum += texture(shadowMap, vec3(at.xy + offset * shadowTexel * SHADOW_SPACING, at.z));
        }
    }
    return sum / float(SHADOW_LOOKS * SHADOW_LOOKS);
}
#endif

void main() {
#if !LIT
    fragmentColor = vec4(color.rgb + emission, color.a);
#elif LIGHT_AT_VERTICES
#if SHADOWED
    float lit = Sunlit();
#else
    float lit = 1.0;
#endif
#if GLOSSY
    vec3 n = normalize(normalAndShadowX.xyz);
    float sun = smoothstep(-0.05, 0.55, dot(n, towardSun));
    // Halfway between the sun and the view's own direction rather than the eye's direction from each point: the
    // highlight keeps its size and brightness and moves a little on the things at the picture's sides.
    float facingHalfway = max(dot(n, viewHalfway), 0.0);
    float power2 = facingHalfway * facingHalfway;
    float power4 = power2 * power2;
    float power16 = power4 * power4 * power4 * power4;
    float highlight = power16 * power16 * power16 * 0.45 * sunTint.a;
    fragmentColor = vec4(unshaded.rgb + (sunTint.rgb + vec3(highlight)) * (sun * lit), unshaded.a);
#else
    fragmentColor = vec4(unshaded.rgb + sunlit * lit, unshaded.a);
#endif
#else
    vec3 n = normalize(worldNormal);
    vec3 ambient = n.y >= 0.0 ? mix(equatorColor, skyColor, n.y) : mix(equatorColor, groundColor, -n.y);
    float facing = dot(n, towardSun);
    // A smooth step on the light's angle keeps the terminator soft, as on a toy.
    float sun = smoothstep(-0.05, 0.55, facing);
#if SHADOWED
    float lit = sun > 0.0 ? Sunlit() : 1.0;
#else
    float lit = 1.0;
#endif
    vec3 result = color.rgb * (ambient + sunColor * sun * lit);

#if GLOSSY
    vec3 towardEye = normalize(cameraPosition - worldPosition);
    vec3 halfway = normalize(towardSun + towardEye);
    // Powers by multiplying: a software driver's pow is many times dearer. x^48 = x^32 * x^16, and the rim's cube.
    float facingHalfway = max(dot(n, halfway), 0.0);
    float power2 = facingHalfway * facingHalfway;
    float power4 = power2 * power2;
    float power16 = power4 * power4 * power4 * power4;
    float highlight = power16 * power16 * power16 * 0.45 * lit * sun;
    float away = 1.0 - max(dot(n, towardEye), 0.0);
    float rim = away * away * away * 0.3;
    result += shininess * (vec3(highlight) + skyColor * rim);
#endif
    fragmentColor = vec4(result + emission, color.a);
#endif
}
)";

// Depth is written by the fixed pipeline from gl_Position, so main has nothing to do, but an
// OpenGL ES 3.0 program does not link without a fragment shader. It declares no output, which
// suits a framebuffer that has only a depth attachment.
constexpr const char* DepthFragment = R"(
void main() {}
)";

// The column comes from the angle of the mesh's facing less that of the line of sight. With 16
// columns, a facing of +x seen along +z is a quarter turn, so turns is 4; a quarter the other way
// gives -4, which mod brings to 12. For turns 4.3 the picture in column 4 is taken and the
// remaining 0.3 of a column, 6.75 degrees, is made up by rotating the look-up. The facing's two
// components must not both be 0, as atan is undefined there. The shadow matrix is orthographic, so
// its w is 1 and no division is needed.
constexpr const char* PictureVertexBody = R"(
layout(location = 0) in vec2 corner;
// The middle of the mesh's bounds in the world, and how far they reach from it.
layout(location = 1) in vec4 placeAndReach;
// x and z of the way the mesh faces.
layout(location = 2) in vec4 facing;
layout(location = 3) in vec4 instanceColor;
layout(location = 4) in vec4 instanceEmission;

uniform mat4 viewProjection;
uniform mat4 shadowMatrix;
uniform vec3 cameraPosition;
uniform vec3 towardSun;

out vec2 sunlitAt;
out vec2 shadedAt;
out vec3 shadowPlace;
out vec4 tint;
out vec3 glow;

const float Tau = 6.2831853;

void main() {
    vec3 middle = placeAndReach.xyz;
    float reach = placeAndReach.w;
    // The quad faces the eye along its own line of sight, upright as the atlas's pictures are: the picture's view
    // never looks straight down, so the cross product never vanishes.
    vec3 sight = normalize(middle - cameraPosition);
    vec3 right = normalize(cross(vec3(0.0, 1.0, 0.0), sight));
    vec3 up = cross(sight, right);
    vec3 place = middle + (corner.x * right + corner.y * up) * reach;

    float pitch = asin(clamp(-sight.y, -1.0, 1.0));
    float row = clamp(floor((pitch - LOWEST_PITCH) / PITCH_STEP + 0.5), 0.0, float(ROWS - 1));
    float turns = (atan(facing.x, facing.y) - atan(sight.x, sight.z)) / Tau * float(COLUMNS);
    float nearest = floor(turns + 0.5);
    float column = mod(nearest, float(COLUMNS));
    // The rest of the turn, which the nearest picture leaves, is shown by turning the picture about the line of
    // sight, as a turn about the up looks from above. Turned by at most half a column, the square read stays clear
    // of the pictures beside it, each of which lies within its own square's circle.
    float rest = (turns - nearest) * Tau / float(COLUMNS) * TURN_SIGN;
    vec2 turned = mat2(cos(rest), sin(rest), -sin(rest), cos(rest)) * corner;
    vec2 cell = vec2(1.0 / float(COLUMNS), 1.0 / float(2 * ROWS));
    vec2 within = turned * 0.5 + 0.5;
    sunlitAt = (vec2(column, row) + within) * cell;
    shadedAt = (vec2(column, row + float(ROWS)) + within) * cell;
    // Looked up on the sun's side of the mesh, so that the mesh's own shadow in the map, which the sunlit picture
    // already shows, does not darken it again; a shadow that falls on the mesh from anything else still does.
    shadowPlace = (shadowMatrix * vec4(place + towardSun * reach, 1.0)).xyz;
    tint = instanceColor;
    glow = instanceEmission.rgb;
    gl_Position = viewProjection * vec4(place, 1.0);
}
)";

// The discard comes before the division, so the divisor is at least 0.5: a stored red of 0.4 under
// a cover of 0.5 comes out as 0.8. The shaded colour is divided by the sunlit picture's cover too,
// so both halves of the atlas must hold the same outline in the same cell. A point outside the
// shadow map counts as sunlit. The instance's alpha is not used: what is kept is written opaque.
constexpr const char* PictureFragmentBody = R"(
in vec2 sunlitAt;
in vec2 shadedAt;
in vec3 shadowPlace;
in vec4 tint;
in vec3 glow;

uniform highp sampler2D picture;
uniform highp sampler2DShadow shadowMap;

out vec4 fragmentColor;

void main() {
    vec4 sunlit = texture(picture, sunlitAt);
    // The edge of the mesh in its picture: what lies beyond it hides nothing, and leaves no depth.
    if (sunlit.a < 0.5)
        discard;
    vec4 shaded = texture(picture, shadedAt);
    bool inMap = all(greaterThanEqual(shadowPlace, vec3(0.0))) && all(lessThanEqual(shadowPlace, vec3(1.0)));
    float lit = inMap ? texture(shadowMap, shadowPlace) : 1.0;
    // The picture's colours are blended with its clear surroundings at the edge: divided by its cover, they are the
    // mesh's own.
    vec3 color = mix(shaded.rgb, sunlit.rgb, lit) / sunlit.a;
    fragmentColor = vec4(color * tint.rgb + glow, 1.0);
}
)";

} // namespace

// The grid is written into the source as constants, so an atlas laid out otherwise needs a program
// of its own. With 4 rows from 0.2 radians, 0.3 apart, a pitch of 0.75 gives floor(1.83 + 0.5) =
// 2, the row seen from 0.8; pitches beyond the ends take the first or last row. The same mesh in
// shadow is then read from row 2 + 4 = 6 of the 8 in the atlas. The step must not be 0, since the
// pitch is divided by it.
std::string PictureVertex(const PictureGrid& grid) {
    // The pitches are printed with fixed decimals so that a whole number such as 1 becomes
    // 1.000000: GLSL ES does not turn an int into a float by itself. The counts stay integers, and
    // the body converts them where it needs floats. TURN_SIGN sets which way the rest of a turn
    // rotates the look-up.
    return fmt::format("#version 300 es\nprecision highp float;\n#define COLUMNS {}\n#define ROWS {}\n"
                       "#define LOWEST_PITCH {:.6f}\n#define PITCH_STEP {:.6f}\n#define TURN_SIGN 1.0\n{}",
                       grid.columns, grid.rows, grid.lowestPitch, grid.pitchStep, PictureVertexBody);
}

// Goes with PictureVertex for any grid: the vertex shader has already turned columns and rows into
// atlas coordinates, so no constants are needed here.
std::string PictureFragment() {
    // The version has to stand on the very first line, and the body opens with a line break, so
    // the header must come before it. Without a version line the source would be read as GLSL ES
    // 1.00, which has no in and out variables of this kind.
    return fmt::format("#version 300 es\nprecision highp float;\n{}", PictureFragmentBody);
}

// For the shadow map, SHADOW_PASS is tested first in main, so `light` and `isGlossy` change
// nothing that is computed. Otherwise `light` decides which outputs exist, whatever the fragment
// shader is: an unlit one reads `color` and `emission`, which are there only with LightAt::Pixels.
// `isGlossy` changes the outputs only with LightAt::Vertices, and must then equal the value given
// to Fragment.
std::string Vertex(bool isSkinned, bool isForShadows, LightAt light, bool isGlossy) {
    // Switches are written as 1 or 0 because fmt prints a bool as true or false, which #if cannot
    // evaluate. The bone texture's width is a multiple of three, so a bone's three texels stay on
    // one line: bone 339 ends at texel 1019, and bone 340 starts at texel 1020, x 0 of the next
    // line. Whatever fills that texture has to use the same width.
    return fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\n#define SKINNED {}\n#define SHADOW_PASS {}\n"
        "#define LIGHT_AT_VERTICES {}\n#define GLOSSY {}\n#define BONE_TEXTURE_WIDTH {}\n{}",
        isSkinned ? 1 : 0, isForShadows ? 1 : 0, light == LightAt::Vertices ? 1 : 0, isGlossy ? 1 : 0, BoneTextureWidth,
        VertexBody);
}

std::string Fragment(Fragments fragments, ShadowLooks looks, bool isGlossy, LightAt light) {
    // Shadowed counts as lit too, because the shadow look is compiled only inside the lit
    // branches. Unlit has to turn LIGHT_AT_VERTICES off as well, or the `color` and `emission`
    // that it adds up would not be declared.
    const bool isLit = fragments == Fragments::Lit || fragments == Fragments::Shadowed;
    // The precision lines match those of Vertex: a uniform declared in both halves, such as
    // `cameraPosition` or `towardSun`, must have the same precision in each or the program does
    // not link. The spacing keeps its decimals even for 0, since a vec2 cannot be multiplied by an
    // integer.
    return fmt::format(
        "#version 300 es\nprecision highp float;\nprecision highp int;\n#define LIT {}\n#define SHADOWED {}\n"
        "#define GLOSSY {}\n#define LIGHT_AT_VERTICES {}\n#define SHADOW_LOOKS {}\n#define SHADOW_SPACING {:.3f}\n{}",
        isLit ? 1 : 0, fragments == Fragments::Shadowed ? 1 : 0, isGlossy ? 1 : 0,
        isLit && light == LightAt::Vertices ? 1 : 0, looks.across, looks.spacing,
        fragments == Fragments::Depth ? DepthFragment : ColorFragment);
}

} // namespace Engine::Shaders
