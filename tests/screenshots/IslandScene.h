// What more than one screenshot draws: the tropical island of a level, and the fruit as the game's model recipes
// describe them.
#pragma once

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

#include <filesystem>
#include <utility>

namespace Engine::Screenshots {

// The height of the island's grass, where things stand.
constexpr float GrassHeight = 0.6f;

// Builds under `root` a tropical island in the sea: a bent snake, fruit, palms, rocks, bushes, tufts and flowers,
// with the sun casting shadows. Gives the level camera, 57 degrees down and about 14 units across at the snake.
Camera& BuildIsland(SceneObject& root);

// Six fruits whose models the pictures show.
extern const char* const FruitNames[6];

} // namespace Engine::Screenshots
