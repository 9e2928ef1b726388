#include "engine/resources/Sprite.h"

#include "engine/resources/Resources.h"

namespace Engine {

// A picture is drawn from its own SVG, or from the model recipe it is the icon of.
bool Sprite::Exists() const {
    return !path.empty() && (Resources::Exists(path, ".svg") || Resources::Exists(path, ".json"));
}

} // namespace Engine
