/*
 * Sorts options into categories for the panel and turns typed text into numbers in two steps,
 * filtering first and parsing after.
 */
#include "platform/services/LocalDebugPanel.h"

#include <algorithm>
#include <charconv>

namespace Engine::Services {

std::vector<DebugCategory> LocalDebugPanel::Group(const std::vector<std::vector<DebugOption>>& containers) {
    std::vector<DebugOption> all;
    for (const std::vector<DebugOption>& options : containers)
        all.insert(all.end(), options.begin(), options.end());
    // One sort settles both orders: B(4), A(1), B(0) becomes B(0), A(1), B(4), which lists B first
    // with 0 before 4, then A.
    std::ranges::stable_sort(all, {}, &DebugOption::sort);
    std::vector<DebugCategory> categories;
    for (DebugOption& option : all) {
        auto category = std::ranges::find(categories, option.category, &DebugCategory::name);
        if (category == categories.end())
            category = categories.insert(categories.end(), {.name = option.category, .options = {}});
        // These are copies made above, so moving them leaves the containers whole for the next
        // opening.
        category->options.push_back(std::move(option));
    }
    return categories;
}

std::string LocalDebugPanel::NumberText(std::string_view typed) {
    std::string text;
    for (const char character : typed) {
        // The minus sign counts towards the limit: "-123456789" is cut to "-12345678".
        if (static_cast<int>(text.size()) >= NumberCharacterLimit)
            break;
        const bool isDigit = character >= '0' && character <= '9';
        if (isDigit || (character == '-' && text.empty()))
            text += character;
    }
    return text;
}

std::optional<long long> LocalDebugPanel::ReadNumber(std::string_view text) {
    long long number = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, number);
    // Parsing stops at the first character that does not fit, so "12a" is refused here and not
    // read as 12.
    if (text.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return number;
}

void LocalDebugPanel::Close() {
    Object().Destroy();
}

} // namespace Engine::Services
