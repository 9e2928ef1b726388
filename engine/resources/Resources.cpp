/*
 * Finds and reads files in the device's resource folder by path and extension. Exists and ReadFile
 * build the file's place through FileOf, and Load hands ReadFile's text to Data::Parse. List walks
 * a folder and gives back paths in the form that Load takes.
 */
#include "engine/resources/Resources.h"

#include "engine/device/Device.h"

#include <fmt/format.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace Engine::Resources {

namespace {

constexpr std::string_view DataExtension = ".json";

// The extension is appended, not replaced, so a name with a dot, such as "Stage 1.5", stays whole.
std::filesystem::path FileOf(std::string_view path, std::string_view extension) {
    return Device::Current().ResourceFolder() / (std::string(path) + std::string(extension));
}

} // namespace

bool Exists(std::string_view path, std::string_view extension) {
    std::error_code error;
    // With an error code, a place that cannot be looked at counts as no file instead of throwing.
    return std::filesystem::is_regular_file(FileOf(path, extension), error);
}

Data Load(std::string_view path) {
    return Data::Parse(ReadFile(path, DataExtension), std::string(path) + std::string(DataExtension));
}

std::string ReadFile(std::string_view path, std::string_view extension) {
    const std::string name = std::string(path) + std::string(extension);
    std::ifstream file(FileOf(path, extension), std::ios::binary);
    if (!file)
        throw DataError(fmt::format("{}: there is no such resource", name));
    std::ostringstream text;
    // An empty file sets the fail bit on `text`, not on `file`, so it gives an empty string.
    text << file.rdbuf();
    if (file.bad())
        throw DataError(fmt::format("{}: cannot be read", name));
    return std::move(text).str();
}

std::vector<std::string> List(std::string_view folder) {
    const std::filesystem::path root = Device::Current().ResourceFolder();
    std::vector<std::string> paths;
    std::error_code error;
    // An error on the way ends the walk and keeps the paths found so far.
    for (std::filesystem::recursive_directory_iterator entry(root / folder, error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->is_regular_file() && entry->path().extension() == DataExtension)
            paths.push_back(entry->path().lexically_relative(root).replace_extension().generic_string());
    }
    // Directories are walked in no set order.
    std::ranges::sort(paths);
    return paths;
}

std::string NameIn(std::string_view path) {
    // A path without a slash comes back whole; one that ends in a slash gives an empty name.
    const auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

} // namespace Engine::Resources
