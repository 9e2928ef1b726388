// How large balances are shortened for display, read from "Game Currency System/Settings".
#pragma once

#include "framework/Brantel.h"

#include <string>
#include <vector>

namespace Brantel::Scripts::Systems::CurrencySystem {

// "K" for amounts of 1000 and more.
struct CurrencyDisplaySettings {
    std::string suffix;
    // The unit that the suffix stands for.
    float amount = 1;

    const std::string& Suffix() const { return suffix; }
    float Amount() const { return amount; }

    static void Fields(auto& self, auto field) {
        field("suffix", self.suffix);
        field("amount", self.amount);
    }
};

struct GameCurrencySettings {
    // In ascending order of amount.
    std::vector<CurrencyDisplaySettings> currencyDisplaySettings;

    const std::vector<CurrencyDisplaySettings>& DisplaySettings() const { return currencyDisplaySettings; }

    static void Fields(auto& self, auto field) { field("currencyDisplaySettings", self.currencyDisplaySettings); }
};

} // namespace Brantel::Scripts::Systems::CurrencySystem
