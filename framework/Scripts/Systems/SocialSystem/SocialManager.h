// A place for a platform's leaderboards. This game shows none, so both calls do nothing.
#pragma once

#include "framework/Brantel.h"

#include <string>

namespace Brantel::Scripts::Systems::SocialSystem {

struct SocialSettings {
    std::string leaderboardName;

    static void Fields(auto& self, auto field) { field("leaderboardName", self.leaderboardName); }
};

class SocialManager {
public:
    static void Initialize() {}
    static void ShowLeaderboards(int /*score*/) {}
};

} // namespace Brantel::Scripts::Systems::SocialSystem
