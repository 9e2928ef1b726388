// The faces that text is drawn with: the game's own face first, then the fallbacks that cover other scripts. Only
// the text folder includes this; everything else sees a face as the index it has here.
#pragma once

#include <ft2build.h>
#include FT_FREETYPE_H

#include <memory>
#include <string>
#include <vector>

namespace Engine::Text {

struct FreeTypeDeleter {
    void operator()(FT_Library library) const { FT_Done_FreeType(library); }
    void operator()(FT_Face face) const { FT_Done_Face(face); }
};
using FreeTypeLibrary = std::unique_ptr<FT_LibraryRec_, FreeTypeDeleter>;
using FreeTypeFace = std::unique_ptr<FT_FaceRec_, FreeTypeDeleter>;

// Shaping works at this many pixels to the em, unhinted, so that advances scale exactly to any size.
constexpr int ShapingPixels = 256;

class FontLibrary {
public:
    // Opened at first use and kept for the life of the process. A missing face is left out with a warning.
    static FontLibrary& Get();

    int Count() const { return static_cast<int>(faces.size()); }
    FT_Face Face(int font) const { return faces[font].face.get(); }
    const std::string& Name(int font) const { return faces[font].name; }
    bool Covers(int font, char32_t codepoint) const { return FT_Get_Char_Index(Face(font), codepoint) != 0; }

    // The first face that has the codepoint, in fallback order; the main face (0) when none has it.
    int FontFor(char32_t codepoint) const;

    // Sets the face to a pixel size; a no-op when it already has it. Every user of a face sets the size it needs.
    void UseSize(int font, int pixels);

    // Of the main face, as shares of the em: the top of a line above its baseline, and the bottom below (> 0).
    float Ascent() const { return ascent; }
    float Descent() const { return descent; }

    FT_Library Library() const { return library.get(); }

private:
    FontLibrary();

    struct LoadedFace {
        FreeTypeFace face;
        std::string name;
        int pixels = 0;
    };
    FreeTypeLibrary library;
    std::vector<LoadedFace> faces;
    float ascent = 0.8f;
    float descent = 0.2f;
};

} // namespace Engine::Text
