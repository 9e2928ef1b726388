// The renderer's shader sources. One vertex shader serves both the picture and the shadow map, for meshes that keep
// their shape and for those bent by five bones.
#pragma once

#include <string>

namespace Engine::Shaders {

// Attribute locations, shared with the renderer's vertex layout.
enum Attribute : unsigned {
    Position = 0,
    Normal,
    VertexColor,
    Gloss,
    // Three rows of the instance's world matrix, or for a skinned one its first bone and spacing.
    InstanceRow0,
    InstanceRow1,
    InstanceRow2,
    InstanceColor,
    InstanceEmission,
};

// Bones are read from a float texture this many texels wide, three texels a bone.
constexpr int BoneTextureWidth = 1020;

// Where a lit program works out the light. At each pixel every term is exact. At the vertices, blended between them,
// the sky's light, the rim and the sun's on a mesh without gloss are worked out once a corner, and the fragment
// shader is passed what the shadow look scales and what it leaves, in three slots instead of six; a glossy mesh keeps
// its terminator and its highlight at each pixel, which between corners would show the triangles, and takes the
// highlight's halfway direction from the view's own direction, in four slots. A software driver pays for each slot
// in setting up every triangle and for each sum at every pixel.
enum class LightAt { Pixels, Vertices };

// `light` and `isGlossy` matter only where the fragment shader is lit.
std::string Vertex(bool isSkinned, bool isForShadows, LightAt light = LightAt::Pixels, bool isGlossy = false);

// What a fragment shader works out. Each is a program of its own rather than a branch on a uniform, which a software
// driver would pay for on both sides.
enum class Fragments {
    // Depth alone, for the shadow map.
    Depth,
    // The colour alone: unlit, glowing and ink.
    Unlit,
    // Lit by the sky and the sun, without shadows.
    Lit,
    // Lit, and the sun's light looked up in the shadow map.
    Shadowed,
};

// The square of filtered looks in the shadow map that soften a shadow's edge: how many across, and how many texels
// apart. Each look blends four texels already.
struct ShadowLooks {
    int across;
    float spacing;
};

// Nine looks where drawing is cheap. A software driver pays for every look at every lit pixel, four of them nearly a
// third of its drawing, so it takes one, at the point itself, in its coarser map (ShadowMap::SparedSize): the four
// texels that look blends soften an edge over some four pixels of a level seen at 540 x 960, about as far as four
// looks on the finer map did.
constexpr ShadowLooks FullShadowLooks{3, 1.25f};
constexpr ShadowLooks SparedShadowLooks{1, 0};

// A lit fragment shader adds the highlight and the rim only where `isGlossy`: a mesh with no gloss at any corner would
// add nothing with them, and pay for the sums at every pixel.
std::string Fragment(Fragments fragments, ShadowLooks looks, bool isGlossy, LightAt light = LightAt::Pixels);

// How a mesh's pictures lie in its atlas: a column for each turn of the mesh about the world's up against the way it
// is seen, `columns` to the whole turn, the first facing the eye's own way, and a row for each pitch seen from, from
// `lowestPitch` (radians, downward from level) `pitchStep` apart; the rows of the mesh lit by the sun, then as many
// where it stands in shadow.
struct PictureGrid {
    int columns;
    int rows;
    float lowestPitch;
    float pitchStep;
};

// Attribute locations of a picture's quad.
enum PictureAttribute : unsigned {
    PictureCorner = 0,
    PicturePlace,
    PictureFacing,
    PictureColor,
    PictureEmission,
};

// A quad facing the eye for each picture, its corner given as -1 or 1 on either axis, and its look-ups into the atlas
// and the shadow map.
std::string PictureVertex(const PictureGrid& grid);
// The sunlit picture where the shadow map sees the sun, the shaded one where it does not; nothing where the picture
// is clear.
std::string PictureFragment();

} // namespace Engine::Shaders
