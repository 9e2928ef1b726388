// The islands that levels are played on and their models in the menu. Every recipe under "Locations/" is a template
// at its own path, and its menu model one at the same path with " Preview" after it.
//
// An island's named children: "Land" (what is seen), "Ground" (the collider snakes ride and food is set on),
// "Walls", "Obstacles" (each with a "Fade" trigger), "Scenery", "Floes", "Spawn Points" and "Sun".
#pragma once

#include "engine/scene/SceneObject.h"
#include "game/Zorvek.h"

#include <string>

namespace Zorvek::Content::Islands {

// Half the side of the square, centred on the origin, that every island lies in.
constexpr float HalfSide = 30;
// A menu model's shoreline is about this far from its centre.
constexpr float PreviewRadius = 6;

void Build(SceneObject& island, const std::string& path);
void BuildPreview(SceneObject& preview, const std::string& path);

// Makes the templates of every island recipe.
void Register();

} // namespace Zorvek::Content::Islands
