// The coin balance, the game's only currency. Gains are multiplied; every change is announced.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Brantel.h"

namespace Brantel::Scripts::Systems::CurrencySystem {

class GameCurrencyManager {
public:
    static float CurrencyAmount() { return currencyAmount; }
    // Never below 0. A gain is multiplied by CurrencyMultiplier; the change is announced even when it is 0.
    static void SetCurrencyAmount(float amount);

    // The balance and the change that was applied.
    static inline Signal<float, float> OnGameCurrencyChange;
    static inline float CurrencyMultiplier = 1;
    // Every change applied since launch.
    static inline float SessionCurrencyAmount = 0;

private:
    static inline float currencyAmount = 0;
};

} // namespace Brantel::Scripts::Systems::CurrencySystem
