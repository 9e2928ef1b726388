/*
 * Leaves the whole throw to Shower, which also clears the special boost flag and destroys this
 * pickup afterwards.
 */
#include "game/Scripts/Game/Special_Boosts/CoinsBoost.h"

#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Special_Boosts/Shower.h"

namespace Zorvek::Scripts::Game::Special_Boosts {

void CoinsBoost::Activate() {
    Shower(Object(), GameDataManager::BonusLevelSettings.CoinGameObject(), CoinCount, groundLayer);
}

} // namespace Zorvek::Scripts::Game::Special_Boosts
