// Ads on a desktop, where nothing leaves the machine. Every ad is a placeholder that loads in a moment. Until the
// canvas can show a card, an interstitial closes by itself after a few seconds and a rewarded ad pays after its 3 s
// countdown; a paid showing earns nothing.
#pragma once

#include "engine/services/AdNetwork.h"

namespace Engine::Services {

class LocalAds final : public AdNetwork {
public:
    static constexpr float LoadSeconds = 0.5f;
    static constexpr float InterstitialSeconds = 2;
    static constexpr float RewardCountdownSeconds = 3;

    void SetHasUserConsent(bool hasConsent) override;
    void Initialize() override;
    std::string CountryCode() const override { return countryCode; }
    void Load(AdFormat format, const std::string& adUnit) override;
    void Show(AdFormat format, const std::string& adUnit) override;

private:
    std::string countryCode;
    bool isLoaded[2] = {false, false};
};

} // namespace Engine::Services
