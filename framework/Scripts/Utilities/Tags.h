// The scene tags that game code compares with. "PlayerBody" is set by code; the others come with the content.
#pragma once

#include "framework/Brantel.h"

namespace Brantel::Scripts::Utilities::Tags {

constexpr const char* Body = "Body";
constexpr const char* PlayerBody = "PlayerBody";
constexpr const char* Camera = "Camera";
constexpr const char* Ground = "Ground";
constexpr const char* PlayerHeadTrigger = "PlayerHeadTrigger";
constexpr const char* EnemyHeadTrigger = "EnemyHeadTrigger";
constexpr const char* FoodTrigger = "FoodTrigger";
constexpr const char* FoodTarget = "FoodTarget";
constexpr const char* Obstacle = "Obstacle";
constexpr const char* RainbowBallBoost = "RainbowBall Boost";
constexpr const char* FruitsBoost = "Fruits Boost";
constexpr const char* CoinsBoost = "Coins Boost";

} // namespace Brantel::Scripts::Utilities::Tags
