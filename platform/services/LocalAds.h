// Ads on a desktop, where nothing leaves the machine. Every ad is a placeholder that loads in a moment and shows a
// card over the whole screen: an interstitial closes by itself after 2 s, a rewarded ad pays after its 3 s countdown,
// and either can be closed before, a rewarded one then for nothing. A paid showing earns nothing.
#pragma once

#include "engine/services/AdNetwork.h"
#include "platform/services/LocalAdCard.h"

namespace Engine::Services {

class LocalAds final : public AdNetwork {
public:
    static constexpr float LoadSeconds = 0.5f;
    static constexpr float InterstitialSeconds = 2;
    static constexpr float RewardCountdownSeconds = 3;

    LocalAds() = default;
    LocalAds(const LocalAds&) = delete;
    ~LocalAds() override;

    void SetHasUserConsent(bool hasConsent) override;
    void Initialize() override;
    std::string CountryCode() const override { return countryCode; }
    void Load(AdFormat format, const std::string& adUnit) override;
    void Show(AdFormat format, const std::string& adUnit) override;
    void ShowDebugger() override;

private:
    std::string countryCode;
    bool isLoaded[2] = {false, false};
    Ref<LocalAdCard> card;
};

} // namespace Engine::Services
