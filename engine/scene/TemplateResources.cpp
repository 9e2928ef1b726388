// The templates that come from resources. Kept apart from Template.cpp so that a program which builds its templates
// in code does not need the resource loader.
#include "engine/resources/Resources.h"
#include "engine/scene/Template.h"

namespace Engine {

Template Template::From(const Data& path) {
    return Template(path.As<std::string>());
}

} // namespace Engine
