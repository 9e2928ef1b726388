// The names the rival snakes go by.
#pragma once

#include "engine/resources/Data.h"
#include "game/Zorvek.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::Game {

class NamesSettings {
public:
    const std::vector<std::string>& NamesForSnake() const { return namesForSnake; }

    static void Fields(auto& self, auto field) { field("namesForSnake", self.namesForSnake); }

private:
    std::vector<std::string> namesForSnake;
};

} // namespace Zorvek::Scripts::Game
