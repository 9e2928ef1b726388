// A picture in memory, four bytes a pixel, as the renderer reads it back from the screen or from a camera's picture.
#pragma once

#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <cstdint>
#include <filesystem>
#include <vector>

namespace Engine {

struct Bitmap {
    Pixels size{};
    // Red, green, blue and alpha; rows run from the bottom, as screen positions do.
    std::vector<std::uint8_t> rgba;

    Color At(Pixels pixel) const;
};

// Writes a PNG file, top row first as PNG wants it. Throws a std::runtime_error naming the file when it cannot.
void SavePng(const Bitmap& image, const std::filesystem::path& file);
// Throws a std::runtime_error naming the file when it cannot be read.
Bitmap LoadPng(const std::filesystem::path& file);

} // namespace Engine
