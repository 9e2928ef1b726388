/*
 * Moves pictures between PNG files, whose rows run from the top, and Bitmap, whose rows run from
 * the bottom, so saving and loading both turn the row order round. An SDL surface stands in
 * between, held by a unique_ptr so that it is freed when an error is thrown.
 */
#include "engine/resources/Bitmap.h"

#include <SDL_image.h>

#include <cstring>
#include <memory>
#include <stdexcept>

namespace Engine {

namespace {

constexpr int BytesPerPixel = 4;

using Surface = std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)>;

std::runtime_error ImageProblem(const std::string& what, const std::filesystem::path& file) {
    return std::runtime_error(what + " " + file.string() + ": " + SDL_GetError());
}

} // namespace

// In a picture 4 wide, pixel (1, 2) starts at byte (2 * 4 + 1) * 4 = 36. at() throws past the end
// of the buffer, but an x beyond the width lands in another row.
Color Bitmap::At(Pixels pixel) const {
    const std::size_t offset = (static_cast<std::size_t>(pixel.y) * size.x + pixel.x) * BytesPerPixel;
    const auto channel = [this, offset](int index) { return rgba.at(offset + index) / 255.0f; };
    return {channel(0), channel(1), channel(2), channel(3)};
}

void SavePng(const Bitmap& image, const std::filesystem::path& file) {
    // The row copies below rely on this: a picture of 2 by 2 must have exactly 16 bytes.
    if (image.size.x <= 0 || image.size.y <= 0 ||
        image.rgba.size() != static_cast<std::size_t>(image.size.x) * image.size.y * BytesPerPixel)
        throw std::runtime_error("an image without pixels cannot be saved as " + file.string());
    Surface surface(SDL_CreateRGBSurfaceWithFormat(0, image.size.x, image.size.y, 32, SDL_PIXELFORMAT_RGBA32),
                    &SDL_FreeSurface);
    if (!surface)
        throw ImageProblem("no room to save", file);
    const std::size_t rowBytes = static_cast<std::size_t>(image.size.x) * BytesPerPixel;
    auto* pixels = static_cast<std::uint8_t*>(surface->pixels);
    for (int row = 0; row < image.size.y; ++row) {
        // In a picture three rows high, surface row 0 takes bitmap row 2.
        const std::uint8_t* source = image.rgba.data() + (image.size.y - 1 - row) * rowBytes;
        std::memcpy(pixels + static_cast<std::size_t>(row) * surface->pitch, source, rowBytes);
    }
    if (IMG_SavePNG(surface.get(), file.c_str()) != 0)
        throw ImageProblem("could not write", file);
}

Bitmap LoadPng(const std::filesystem::path& file) {
    Surface loaded(IMG_Load(file.c_str()), &SDL_FreeSurface);
    if (!loaded)
        throw ImageProblem("could not read", file);
    // The file may hold a palette or have no alpha; the conversion gives the four bytes a pixel
    // that the row copies expect.
    Surface surface(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), &SDL_FreeSurface);
    if (!surface)
        throw ImageProblem("could not convert", file);
    Bitmap image{{surface->w, surface->h}, {}};
    const std::size_t rowBytes = static_cast<std::size_t>(surface->w) * BytesPerPixel;
    image.rgba.resize(rowBytes * surface->h);
    const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
    for (int row = 0; row < surface->h; ++row)
        std::memcpy(image.rgba.data() + (surface->h - 1 - row) * rowBytes,
                    pixels + static_cast<std::size_t>(row) * surface->pitch, rowBytes);
    return image;
}

} // namespace Engine
