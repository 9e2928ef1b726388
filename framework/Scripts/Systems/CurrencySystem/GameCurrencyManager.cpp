/*
 * Keeps the coin balance in static fields and mirrors it to the save. Initialize has to run first:
 * it loads the unit settings and the saved balance, then hooks the save onto going offline. After
 * that SetCurrencyAmount turns a requested balance into a delta, and that delta feeds the session
 * total, the balance and the signal alike.
 */
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "framework/Scripts/Systems/OfflineSystem/OfflineManager.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/Scripts/Utilities/SettingsAsset.h"

#include <algorithm>
#include <cmath>

namespace Brantel::Scripts::Systems::CurrencySystem {

void GameCurrencyManager::Initialize() {
    settings = LoadSettingsAsset<GameCurrencySettings>(BrantelResourcesPaths::GameCurrencySystemSettings);
    currencyMultiplier = 1;
    currencyAmount = SaveManager::Load(BrantelSaveKeys::CurrencyAmount, 0.0f);
    // Written as a negated range test so that NaN, which fails both comparisons, is caught as
    // well.
    if (!(currencyAmount >= 0 && currencyAmount <= MostCoins)) {
        const float saved = currencyAmount;
        currencyAmount = std::clamp(std::isnan(saved) ? 0 : saved, 0.0f, MostCoins);
        Log::Warning("{} was {}, outside 0..{}; it is now {}", BrantelSaveKeys::CurrencyAmount, saved, MostCoins,
                     currencyAmount);
        SaveCurrencyAmount();
    }
    OfflineManager::OnGoToOffline.Add(&SaveCurrencyAmount);
}

// Takes the wanted balance, not the change. With 100 coins and a multiplier of 2, a call with 150
// is a gain of 50, doubled to 100, and leaves 200.
void GameCurrencyManager::SetCurrencyAmount(float value) {
    value = std::clamp(std::isnan(value) ? 0 : value, 0.0f, MostCoins);
    float delta = value - currencyAmount;
    if (delta > 0)
        delta = std::min(delta * currencyMultiplier, MostCoins - currencyAmount);
    sessionCurrencyAmount += delta;
    currencyAmount += delta;
    // Whatever the coins came from or went on is saved at once by its owner; the balance has to keep up with it.
    SaveCurrencyAmount();
    OnGameCurrencyChange(currencyAmount, delta);
}

void GameCurrencyManager::SaveCurrencyAmount() {
    SaveManager::Save(BrantelSaveKeys::CurrencyAmount, currencyAmount);
}

std::string GameCurrencyManager::GetDisplayString(float number) {
    displayString = number >= 0.1f && number < 1 ? FormatFixed(number, 1) : FormatFixed(number, 0);
    const auto& units = settings.DisplaySettings();
    // Searched from the back because the units ascend: with 1000 and 1000000 listed, 2500000 meets
    // the larger one first.
    const auto unit = std::find_if(units.rbegin(), units.rend(),
                                   [number](const CurrencyDisplaySettings& entry) { return entry.Amount() <= number; });
    // An amount of 0 would divide by zero below, so such a unit leaves the plain number.
    if (unit != units.rend() && unit->Amount() > 0) {
        // Tenths of the unit, cut rather than rounded, so 1999 shows as 1.9K and never as 2.0K.
        const double tenths = std::trunc(static_cast<double>(number) * 10 / unit->Amount());
        displayString = FormatFixed(tenths / 10, 1) + unit->Suffix();
    }
    return displayString;
}

} // namespace Brantel::Scripts::Systems::CurrencySystem
