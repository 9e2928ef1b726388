/*
 * Turns SVG text into premultiplied OpenGL textures and caches what it learns about each sprite
 * path. Get asks NaturalSize first, which reads the file once and stores its text, then rasterises
 * that text at a rounded size and uploads it. The frame counter, moved on by BeginFrame, stamps
 * each texture that Get hands out, and ForgetUnused drops those whose stamp has grown old. Get
 * needs a current OpenGL context.
 */
#include "engine/render/SpriteTextures.h"

#include "engine/core/Log.h"
#include "engine/resources/Resources.h"

#include <SDL_image.h>

#include <algorithm>
#include <memory>

namespace Engine {

namespace {

// Sizes are rounded up to these steps, so a pulse that grows a button by a few per cent draws it once or twice.
constexpr int SizeStep = 32;
constexpr int LargestSide = 2048;
// Frames a picture may go unused before it is let go.
constexpr int UnusedFrames = 120;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

// Rounds up to the next step: 33 becomes 64, while 64 stays 64. Zero becomes 1, because Rasterise
// takes a zero width as a request for the natural size, and 3000 is held at 2048.
int Rounded(int side) {
    return std::clamp((side + SizeStep - 1) / SizeStep * SizeStep, 1, LargestSide);
}

// A width of zero asks for the SVG's own size. The stream reads straight from `svg` without
// copying it, and the loaders leave it open, so it is closed here. The result is null when the
// drawing or the conversion fails.
Surface Rasterise(const std::string& svg, Pixels size) {
    SDL_RWops* stream = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    SDL_Surface* drawn = size.x > 0 ? IMG_LoadSizedSVG_RW(stream, size.x, size.y) : IMG_LoadSVG_RW(stream);
    SDL_RWclose(stream);
    if (!drawn)
        return {nullptr, &SDL_FreeSurface};
    Surface owned(drawn, &SDL_FreeSurface);
    // RGBA32 lays the bytes out as red, green, blue, alpha on any processor, which the loop in Get
    // and the upload rely on.
    return Surface(SDL_ConvertSurfaceFormat(owned.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
}

} // namespace

std::string SpriteTextures::Source(const Sprite& sprite) {
    const auto found = sources.find(sprite.path);
    return found == sources.end() ? std::string() : found->second;
}

bool SpriteTextures::IsModel(const Sprite& sprite) {
    const auto found = models.find(sprite.path);
    if (found != models.end())
        return found->second;
    // The SVG wins where both files exist. The answer is kept, so a file added later is not
    // noticed.
    const bool isModel = !Resources::Exists(sprite.path, ".svg") && Resources::Exists(sprite.path, ".json");
    models[sprite.path] = isModel;
    return isModel;
}

std::optional<Vector2> SpriteTextures::NaturalSize(const Sprite& sprite) {
    const auto found = naturalSizes.find(sprite.path);
    if (found != naturalSizes.end())
        return found->second;
    std::optional<Vector2> natural;
    if (!Resources::Exists(sprite.path, ".svg")) {
        // Icons drawn from model recipes come from the model renderer, not from here.
        if (!Resources::Exists(sprite.path, ".json"))
            Log::Error("The picture \"{}\" has no SVG file", sprite.path);
    } else {
        std::string svg = Resources::ReadFile(sprite.path, ".svg");
        const Surface surface = Rasterise(svg, {0, 0});
        if (!surface || surface->w <= 0 || surface->h <= 0)
            Log::Error("The picture \"{}\" cannot be read: {}", sprite.path, SDL_GetError());
        else {
            natural = Vector2(static_cast<float>(surface->w), static_cast<float>(surface->h));
            sources[sprite.path] = std::move(svg);
        }
    }
    // Failures are kept too, as an empty value, so the file is not tried again.
    naturalSizes[sprite.path] = natural;
    return natural;
}

const SpriteTexture* SpriteTextures::Get(const Sprite& sprite, Pixels pixels) {
    // This call also fills `sources`, which Source reads below; without it the first drawing would
    // get an empty text.
    if (!NaturalSize(sprite))
        return nullptr;
    const Pixels size{Rounded(pixels.x), Rounded(pixels.y)};
    const std::string key = sprite.path + '@' + std::to_string(size.x) + 'x' + std::to_string(size.y);
    auto found = textures.find(key);
    if (found == textures.end()) {
        const Surface surface = Rasterise(Source(sprite), size);
        if (!surface)
            return nullptr;
        // Premultiplied, so that a stretched picture has no dark fringe where it fades out.
        std::vector<std::uint8_t> rgba(static_cast<std::size_t>(surface->w) * surface->h * 4);
        for (int row = 0; row < surface->h; ++row) {
            // Surface rows can be padded, so the source moves by pitch, while the target rows are
            // packed tightly.
            const auto* source = static_cast<const std::uint8_t*>(surface->pixels) + row * surface->pitch;
            std::uint8_t* target = rgba.data() + static_cast<std::size_t>(row) * surface->w * 4;
            for (int x = 0; x < surface->w; ++x) {
                const unsigned alpha = source[x * 4 + 3];
                // Adding 127 rounds to the nearest: 200 at alpha 128 gives 25727 / 255, which is
                // 100.
                for (int channel = 0; channel < 3; ++channel)
                    target[x * 4 + channel] = static_cast<std::uint8_t>((source[x * 4 + channel] * alpha + 127) / 255);
                target[x * 4 + 3] = static_cast<std::uint8_t>(alpha);
            }
        }
        SpriteTexture texture{Gl::MakeTexture(), {surface->w, surface->h}, frame};
        glBindTexture(GL_TEXTURE_2D, texture.texture.Id());
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, surface->w, surface->h, 0, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
        // Only one level is uploaded. The default minifying filter wants mipmaps, and without them
        // the texture would be incomplete.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
        found = textures.emplace(key, std::move(texture)).first;
    }
    // The map keeps its entries in place, so the returned pointer holds until ForgetUnused erases
    // the entry.
    found->second.lastUsedFrame = frame;
    return &found->second;
}

void SpriteTextures::ForgetUnused() {
    // A picture last used in frame 10 survives frame 130 and goes in frame 131.
    std::erase_if(textures, [this](const auto& entry) { return frame - entry.second.lastUsedFrame > UnusedFrames; });
}

} // namespace Engine
