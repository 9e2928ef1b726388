#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"

#include <algorithm>

namespace Brantel::Scripts::Systems::CurrencySystem {

void GameCurrencyManager::SetCurrencyAmount(float amount) {
    amount = std::max(amount, 0.0f);
    float delta = amount - currencyAmount;
    if (delta > 0)
        delta *= CurrencyMultiplier;
    SessionCurrencyAmount += delta;
    currencyAmount += delta;
    OnGameCurrencyChange(currencyAmount, delta);
}

} // namespace Brantel::Scripts::Systems::CurrencySystem
