// Every game header starts from this one. Inside Zorvek, the layers below are known by short names.
#pragma once

#include "framework/Brantel.h"

namespace Zorvek {

using namespace Brantel;

namespace Scripts::Game {
inline namespace Challenges_System {}
inline namespace Crown {}
inline namespace Events {}
inline namespace Notifications {}
inline namespace Snake {}
inline namespace Special_Boosts {}
} // namespace Scripts::Game

namespace Scripts::UI {
inline namespace Event {}
inline namespace Leaderboard {}
using namespace Game;
} // namespace Scripts::UI

namespace Content {
using namespace Scripts::UI;
}

} // namespace Zorvek
