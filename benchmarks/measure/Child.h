// A measurement runs in a process of its own, as a launch of the game is one: the managers are static, and each
// launch starts from a cold process. The child hands its figures back to the measuring program.
#pragma once

#include <functional>
#include <map>
#include <string>

namespace Zorvek::Measure {

// Figures by name.
using Figures = std::map<std::string, double>;

// Runs `body` in a forked child and gives its figures. The child's log goes to a file, which is shown when the
// child fails; a failure throws.
Figures InChild(const std::function<Figures()>& body);

} // namespace Zorvek::Measure
