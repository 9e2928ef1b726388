// The emoji that the notifications end with.
#pragma once

#include "game/Zorvek.h"

#include <array>

namespace Zorvek::Scripts::Game::Notifications {

struct EmojiManager {
    // Smiling face with heart-shaped eyes.
    static constexpr const char* HeartsEyesEmoji = "\U0001F60D";
    // Exploding head.
    static constexpr const char* ExplodingHeadEmoji = "\U0001F92F";
    // Smiling face with sunglasses, winking face, drooling face: one for each general message.
    static constexpr std::array<const char*, 3> DefaultEmoji = {"\U0001F60E", "\U0001F609", "\U0001F924"};
};

} // namespace Zorvek::Scripts::Game::Notifications
