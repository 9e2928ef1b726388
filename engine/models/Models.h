// Models: JSON recipes of coloured shapes, meshed at first use and kept.
//
//     {"shapes": [{"kind": "ellipsoid", "at": [0, 0.3, 0], "size": [0.36, 0.32, 0.36], "color": "#E8262B", "gloss": 1},
//                 {"kind": "ellipsoid", "at": [0.3, 0.5, 0.4], "size": [0.2, 0.2, 0.2], "mirror": true, "part":
//                 "Eyes"},
//                 {"kind": "cone", "at": [0, 0.55, 0], "axis": [0.1, 1, 0], "radius": 0.03, "height": 0.2},
//                 {"kind": "box", "at": [0, 0, 0], "size": [1, 0.2, 1], "faceted": true, "turn": [0, 45, 0]},
//                 {"kind": "tube", "points": [[0, 0, 0, 0.1], [0, 1, 0, 0.05]], "sectors": 8}],
//      "parts": {"Eyes": {"pivot": [0, 0.5, 0.4]}},
//      "clips": [{"name": "isEating", "length": 0.3, "loops": false,
//                 "tracks": [{"part": "Eyes", "scale": [[0, [1, 1, 1]], [0.15, [1.2, 0.8, 1]], [0.3, [1, 1, 1]]]}]}],
//      "startClip": "idle",
//      "icon": {"yaw": 150, "pitch": 20, "zoom": 1}}
//
// Ellipsoids take "rings" and "sectors", cones and tubes "sectors"; "firstCap": false or "lastCap": false leaves that
// end of a tube open, where it always meets another shape, and "joinsNeighbours": true says that every tube's ends meet
// a neighbour's, as a body segment's do, so that the meshes a software driver draws leave them open. Each mesh casts
// its shadow with a coarser likeness of itself: half the rings, sectors and tube points, and nothing of shapes too
// thin to show in the shadow map. "mirror" adds a copy across x = 0 and "turn" turns a shape about its "at" by Euler
// angles in degrees. A clip's tracks key the "position", "rotation" (Euler degrees), "scale" and "color" of a part,
// or of the whole model where "part" is left out, against seconds. A recipe may also give "sketch" shapes, meshed as
// they ask: a likeness of its main mesh in far fewer triangles that keeps its outline and main colours, which a view
// with a sketchShare draws where it is seen small. "picture": true lets a view with a pictureShare draw the main mesh,
// seen small and upright, as a picture of it on a quad that faces the eye.
#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine::Models {

// Puts a model on `object`: a renderer for its main mesh and a child at the pivot of each named sub-part, all with one
// material but those whose colour a clip keys, and an Animator when the recipe has clips. A malformed recipe throws a
// DataError that names the file and the field.
MeshRenderer& Attach(SceneObject& object, const std::string& path);

// The whole model at rest, as one mesh.
MeshPtr LoadMesh(const std::string& path);

// How the recipe wants to be seen in its icon.
struct IconView {
    float yaw = 150;  // degrees the model is turned about up; at 180 it faces the viewer
    float pitch = 20; // degrees the viewer looks down
    float roll = 0;
    float zoom = 1; // 1 just fits the model in
};

IconView IconViewOf(const std::string& path);

} // namespace Engine::Models
