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

std::string Vertex(bool isSkinned, bool isForShadows);
std::string Fragment(bool isForShadows);

} // namespace Engine::Shaders
