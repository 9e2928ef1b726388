// The desktop debug console while it is open: the options grouped by category, a category where its first option
// falls in the order of sort values, and within it its options in that order. It keeps the options and turns typed
// text into numbers; drawing it is the app's work: it hears OnCreated, builds the view under the panel's object and
// calls Press, Write and Close from its controls.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"
#include "engine/services/DebugConsole.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Engine::Services {

struct DebugCategory {
    std::string name;
    std::vector<DebugOption> options;
};

class LocalDebugPanel final : public Behaviour {
public:
    static constexpr const char* ObjectName = "Debug Console";
    // Enough for every int, so that no typed number wraps round.
    static constexpr int NumberCharacterLimit = 9;

    explicit LocalDebugPanel(std::vector<DebugCategory> categories) : categories(std::move(categories)) {}

    // Categories of the same name in different containers are one; of equal sort values the one added first goes
    // first.
    static std::vector<DebugCategory> Group(const std::vector<std::vector<DebugOption>>& containers);
    // What typing may leave in a number field: digits, after a minus sign at the start, up to the limit.
    static std::string NumberText(std::string_view typed);
    // The number that the text of a number field stands for; empty while it is not one yet ("" or "-").
    static std::optional<long long> ReadNumber(std::string_view text);

    void OnCreate() override { OnCreated(*this); }

    const std::vector<DebugCategory>& Categories() const { return categories; }
    // Leaves the screen at the end of the frame.
    void Close();

    static inline Signal<LocalDebugPanel&> OnCreated;

private:
    std::vector<DebugCategory> categories;
};

} // namespace Engine::Services
