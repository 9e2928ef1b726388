// The texts of one kind of menu hint, of which the hint panel shows one at random.
#pragma once

#include <string>
#include <vector>

namespace Zorvek::Scripts::UI {

class SnakeNotificationSettings {
public:
    SnakeNotificationSettings() = default;
    explicit SnakeNotificationSettings(std::vector<std::string> descriptions)
        : _descriptions(std::move(descriptions)) {}

    const std::vector<std::string>& Descriptions() const { return _descriptions; }

private:
    std::vector<std::string> _descriptions;
};

} // namespace Zorvek::Scripts::UI
