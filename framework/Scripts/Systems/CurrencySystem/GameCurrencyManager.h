// The player's coins, the game's only currency. Every change goes through SetCurrencyAmount, which applies the gain
// multiplier, keeps the balance at 0 or above, saves it and announces it.
#pragma once

#include "engine/core/Signal.h"
#include "framework/Brantel.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencySettings.h"

#include <string>

namespace Brantel::Scripts::Systems::CurrencySystem {

class GameCurrencyManager {
public:
    static void Initialize();

    // The screens count coins in whole numbers, so the balance is held below what an int holds; a saved balance
    // outside 0..MostCoins is brought into it at launch, with a log line.
    static constexpr float MostCoins = 2e9f;

    static float CurrencyAmount() { return currencyAmount; }
    // Gains are multiplied, spending is not; spending more than the balance empties it, and gains stop at
    // MostCoins. The new balance is saved before it is announced, so a handler or a crash after this call never
    // sees coins that a restart would not.
    static void SetCurrencyAmount(float value);

    // Gains are multiplied by this; 1 at launch.
    static float CurrencyMultiplier() { return currencyMultiplier; }
    static void SetCurrencyMultiplier(float multiplier) { currencyMultiplier = multiplier; }
    // What every change since launch added up to: gains after the multiplier, spending as negative.
    static float SessionCurrencyAmount() { return sessionCurrencyAmount; }
    static void ResetSessionCurrencyAmount() { sessionCurrencyAmount = 0; }

    static void SaveCurrencyAmount();

    // A short text of an amount: "0.5", "999", "1.5K", "2.5M". Also kept as the last display string.
    static std::string GetDisplayString(float number);
    static const std::string& DisplayString() { return displayString; }

    // The new balance and the change that was applied, raised after every change, also one of 0.
    static inline Signal<float /*amount*/, float /*deltaAmount*/> OnGameCurrencyChange;

private:
    static inline GameCurrencySettings settings;
    static inline float currencyAmount = 0;
    static inline std::string displayString;
    static inline float currencyMultiplier = 1;
    static inline float sessionCurrencyAmount = 0;
};

} // namespace Brantel::Scripts::Systems::CurrencySystem
