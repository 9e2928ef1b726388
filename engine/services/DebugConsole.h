// An in-app console for testers: it lists option containers, each a set of buttons and number fields under
// categories, in the order of their sort values.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct DebugOption {
    std::string category;
    std::string label;
    // Lowest first.
    int sort = 0;
    // A button's effect; empty for a number field.
    std::function<void()> press;
    // A number field's value.
    std::function<long long()> read;
    std::function<void(long long)> write;
};

class DebugConsole {
public:
    virtual ~DebugConsole() = default;

    // The console of the running application. Throws when there is none.
    static DebugConsole& Current();
    static void SetCurrent(DebugConsole* console);

    virtual void AddOptionContainer(std::vector<DebugOption> options) = 0;
};

} // namespace Engine
