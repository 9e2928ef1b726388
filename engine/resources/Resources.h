// Authored files by resource path. A path has no extension: "Skins Settings/Panda".
#pragma once

#include "engine/resources/Data.h"

namespace Engine::Resources {

bool Exists(std::string_view path, std::string_view extension = ".json");
// These two throw a DataError that names the file.
Data Load(std::string_view path);
std::string ReadFile(std::string_view path, std::string_view extension);

// The paths of the JSON files in a folder and those below it, in file-name order; none for a missing folder.
std::vector<std::string> List(std::string_view folder);
// The last part of a path: an asset's own name.
std::string NameIn(std::string_view path);

} // namespace Engine::Resources
