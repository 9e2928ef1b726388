/*
 * Finds the font files installed on the machine and opens them with FreeType, in a fixed fallback
 * order. The constructor walks the font folders once, opens the first usable file for each wanted
 * face, and takes the line metrics from the first face that loaded. After that, callers pick a
 * face by codepoint and refer to it by its index. The pixel size is state shared by all users of a
 * face, so it has to be set through UseSize before each use that depends on it.
 */
#include "engine/text/FontLibrary.h"

#include "engine/core/Log.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>

namespace Engine::Text {

namespace {

namespace fs = std::filesystem;

// One face of the fallback chain: the file names it may have, the preferred weight first. Noto's bold weights sit
// best beside the main face's heavy strokes.
struct Wanted {
    std::string_view name;
    std::array<std::string_view, 2> files;
};

// The order here is the fallback order. A face that cannot be loaded leaves no gap, so positions
// in `faces` can differ from those here: without Dosis, Noto Sans becomes face 0 and supplies the
// line metrics.
constexpr std::array WantedFaces{
    Wanted{"Dosis ExtraBold", {"Dosis-ExtraBold.otf", "Dosis-ExtraBold.ttf"}},
    Wanted{"Noto Sans", {"NotoSans-Bold.ttf", "NotoSans-Regular.ttf"}},
    Wanted{"Noto Sans Arabic", {"NotoSansArabic-Bold.ttf", "NotoSansArabic-Regular.ttf"}},
    Wanted{"Noto Sans Hebrew", {"NotoSansHebrew-Bold.ttf", "NotoSansHebrew-Regular.ttf"}},
    Wanted{"Noto Sans Devanagari", {"NotoSansDevanagari-Bold.ttf", "NotoSansDevanagari-Regular.ttf"}},
    Wanted{"Noto Sans Thai", {"NotoSansThai-Bold.ttf", "NotoSansThai-Regular.ttf"}},
};

std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

// The font folders of the desktop's base directories: the user's own first, then the system's.
std::vector<fs::path> FontFolders() {
    std::vector<fs::path> folders;
    const std::string home = Environment("HOME");
    const std::string dataHome = Environment("XDG_DATA_HOME");
    // XDG_DATA_HOME replaces ~/.local/share and is not searched in addition to it.
    if (!dataHome.empty())
        folders.emplace_back(fs::path(dataHome) / "fonts");
    else if (!home.empty())
        folders.emplace_back(fs::path(home) / ".local/share/fonts");
    if (!home.empty())
        folders.emplace_back(fs::path(home) / ".fonts");
    std::string dataDirs = Environment("XDG_DATA_DIRS");
    if (dataDirs.empty())
        dataDirs = "/usr/local/share:/usr/share";
    // Splits at the colons and skips empty parts: "/a::/b" gives /a/fonts and /b/fonts.
    for (std::string_view rest = dataDirs; !rest.empty();) {
        const auto colon = rest.find(':');
        const std::string_view dir = rest.substr(0, colon);
        if (!dir.empty())
            folders.emplace_back(fs::path(dir) / "fonts");
        rest = colon == std::string_view::npos ? std::string_view{} : rest.substr(colon + 1);
    }
    return folders;
}

// Walks the font folders once and notes where each wanted file first appears.
std::map<std::string, fs::path, std::less<>> FindFontFiles() {
    std::map<std::string, fs::path, std::less<>> found;
    // Every wanted name starts with an empty path, which means not found. The walk can then ignore
    // any other name, and the constructor's lookups always hit.
    for (const Wanted& wanted : WantedFaces)
        for (std::string_view file : wanted.files)
            found.emplace(file, fs::path{});
    for (const fs::path& folder : FontFolders()) {
        std::error_code error;
        fs::recursive_directory_iterator walk(folder, fs::directory_options::skip_permission_denied, error);
        // A folder that does not exist sets `error` and is passed over; an error on the way ends
        // only that folder's walk.
        for (; !error && walk != fs::recursive_directory_iterator(); walk.increment(error)) {
            const auto slot = found.find(walk->path().filename().string());
            // Only an empty slot is filled, so a font in the user's own folders wins over the
            // system's.
            if (slot != found.end() && slot->second.empty() && walk->is_regular_file(error))
                slot->second = walk->path();
        }
    }
    return found;
}

} // namespace

FontLibrary& FontLibrary::Get() {
    static FontLibrary fonts;
    return fonts;
}

FontLibrary::FontLibrary() {
    FT_Library raw = nullptr;
    if (FT_Init_FreeType(&raw) != 0) {
        Log::Warning("text: FreeType did not start; no text will be drawn");
        return;
    }
    library.reset(raw);

    const auto files = FindFontFiles();
    for (const Wanted& wanted : WantedFaces) {
        FT_Face face = nullptr;
        for (std::string_view file : wanted.files) {
            const fs::path& path = files.find(file)->second;
            // A file that is found but that FreeType cannot open counts as missing, and the next
            // name is tried.
            if (!path.empty() && FT_New_Face(library.get(), path.c_str(), 0, &face) == 0)
                break;
            face = nullptr;
        }
        if (!face) {
            Log::Warning("text: the face {} is not installed", wanted.name);
            continue;
        }
        faces.push_back({FreeTypeFace(face), std::string(wanted.name)});
    }

    if (!faces.empty()) {
        const FT_Face main = faces.front().face.get();
        const float em = static_cast<float>(main->units_per_EM);
        // FreeType gives the descender as a negative number below the baseline. With an em of
        // 1000, an ascender of 900 and a descender of -250, the shares are 0.9 and 0.25. Metrics
        // that do not fit this pattern leave the defaults in place.
        if (em > 0 && main->ascender > 0 && main->descender < 0) {
            ascent = static_cast<float>(main->ascender) / em;
            descent = static_cast<float>(-main->descender) / em;
        }
    }
}

int FontLibrary::FontFor(char32_t codepoint) const {
    for (int font = 0; font < Count(); ++font)
        if (Covers(font, codepoint))
            return font;
    return 0;
}

void FontLibrary::UseSize(int font, int pixels) {
    // `font` is not checked, so it must be below Count().
    LoadedFace& loaded = faces[font];
    if (loaded.pixels == pixels)
        return;
    // A width of 0 means the same as the height.
    FT_Set_Pixel_Sizes(loaded.face.get(), 0, static_cast<FT_UInt>(pixels));
    loaded.pixels = pixels;
}

} // namespace Engine::Text
