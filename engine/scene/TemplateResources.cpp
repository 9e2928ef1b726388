// The templates that come from resources. Kept apart from Template.cpp so that a program which builds its templates
// in code does not need the resource loader.
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace Engine {

Template Template::From(const Data& path) {
    return Template(path.As<std::string>());
}

void Template::RegisterFolder(std::string folder, std::function<void(SceneObject&, const std::string& path)> builder) {
    for (const std::string& path : Resources::List(folder))
        Register(path, [builder, path](SceneObject& object) { builder(object, path); });
}

} // namespace Engine
