// Read from "Advertising System/Settings"; the ad units from the asset that `adUnitsSettings` names.
#pragma once

#include "framework/Brantel.h"

#include <optional>
#include <string>

namespace Brantel::Scripts::Systems::AdvertisingSystem {

// The mediation service's identifiers of the game's ad units. The banner is not used.
struct AdUnitsSettings {
    std::string bannerAdUnit;
    std::string interstitialAdUnit;
    std::string rewardedAdUnit;

    const std::string& BannerAdUnit() const { return bannerAdUnit; }
    const std::string& InterstitialAdUnit() const { return interstitialAdUnit; }
    const std::string& RewardedAdUnit() const { return rewardedAdUnit; }

    static void Fields(auto& self, auto field) {
        field("bannerAdUnit", self.bannerAdUnit);
        field("interstitialAdUnit", self.interstitialAdUnit);
        field("rewardedAdUnit", self.rewardedAdUnit);
    }
};

class AdvertisingSettings {
public:
    static constexpr const char* DefaultAdUnitsPath = "Advertising System/Android Live Ads";

    bool UseAdvertisingSystem() const { return useAdvertisingSystem; }
    const std::string& AppId() const { return appId; }
    // Seconds of real time after the start of the very first launch before an interstitial may show.
    int FirstInterstitialShowDelay() const { return firstInterstitialShowDelay; }
    // Seconds of real time between the end of one ad and the next interstitial.
    int InterstitialShowCooldown() const { return interstitialShowCooldown; }
    // Seconds of game time before a failed load is tried again.
    float AdLoadDelay() const { return adLoadDelay; }
    // The asset that `adUnitsSettings` names, or the live units when it names none; read on first use.
    const AdUnitsSettings& UnitsSettings() const;

    static void Fields(auto& self, auto field) {
        field("useAdvertisingSystem", self.useAdvertisingSystem);
        field("appId", self.appId);
        field("firstInterstitialShowDelay", self.firstInterstitialShowDelay);
        field("interstitialShowCooldown", self.interstitialShowCooldown);
        field("adLoadDelay", self.adLoadDelay);
        field("adUnitsSettings", self.adUnitsSettings);
    }

private:
    bool useAdvertisingSystem = false;
    std::string appId;
    int firstInterstitialShowDelay = 60;
    int interstitialShowCooldown = 30;
    float adLoadDelay = 5;
    std::string adUnitsSettings; // a resource path
    mutable std::optional<AdUnitsSettings> units;
};

} // namespace Brantel::Scripts::Systems::AdvertisingSystem
