// Sprites drawn from their SVG files into textures, at the pixel size they are shown at, rounded up a little so that
// a widget that pulses reuses a few pictures. Pictures not used for a while are let go.
#pragma once

#include "engine/render/Gl.h"
#include "engine/resources/Sprite.h"

#include <map>
#include <optional>
#include <set>
#include <string>

namespace Engine {

struct SpriteTexture {
    Gl::Texture texture;
    Pixels size{};
    int lastUsedFrame = 0;
};

class SpriteTextures {
public:
    // Whether the sprite is a model recipe's icon, which the renderer draws, rather than an SVG.
    bool IsModel(const Sprite& sprite);
    // The SVG's own size in its units; nothing for a sprite that has no SVG or cannot be read, which is logged once.
    std::optional<Vector2> NaturalSize(const Sprite& sprite);
    // The sprite drawn at about `pixels`, never smaller; null where NaturalSize gives nothing.
    const SpriteTexture* Get(const Sprite& sprite, Pixels pixels);

    void BeginFrame() { ++frame; }
    void ForgetUnused();

private:
    std::string Source(const Sprite& sprite);

    std::map<std::string, bool> models;
    std::map<std::string, std::optional<Vector2>> naturalSizes;
    std::map<std::string, std::string> sources;
    // By path and size: "UI/Button@256x128".
    std::map<std::string, SpriteTexture> textures;
    int frame = 0;
};

} // namespace Engine
