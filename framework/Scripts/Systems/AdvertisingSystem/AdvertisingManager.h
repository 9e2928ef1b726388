// The one door between the game and the ad service. It starts the consent flow at launch and the ad service when
// that flow ends, keeps one interstitial and one rewarded ad loaded, shows them on request, stops game time and
// music while one is on screen, keeps interstitials apart, and reports every step to analytics.
//
// A request never waits for an ad: when none can show, its callback comes back inside the call.
#pragma once

#include "engine/core/Signal.h"
#include "engine/services/AdNetwork.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManagerBehaviour.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingSettings.h"

#include <functional>
#include <optional>
#include <string>

namespace Brantel::Scripts::Systems::AdvertisingSystem {

class AdvertisingManager {
public:
    // True only when the viewer earned the reward. Made from an owner and its method, it falls silent with the owner.
    using RewardedAdClosedDelegate = Action<bool>;
    using InterstitialAdClosedDelegate = Action<>;

    static void Initialize();

    static void ShowRewardedAd(std::string placement, RewardedAdClosedDelegate onRewardedAdClosed);
    // The callback always comes, whether an ad showed or not.
    static void ShowInterstitial(std::string placement, InterstitialAdClosedDelegate onInterstitialAdClosed);

    // Whether the main menu offers the consent platform's settings.
    static bool IsConsentRegion();
    static void OpenConsentSettings(std::function<void()> callback);
    static void OpenPrivacySettings();

    static bool IsRewardedAdAvailable() { return isRewardedAdAvailable; }
    static bool IsInterstitialAdAvailable() { return isInterstitialAvailable; }
    static bool HasUserPassedConsentDialogs() { return hasUserPassedConsentDialogs; }
    // No ad comes in this run: the settings are missing or switch the system off, or the consent flow could not
    // start. The consent flag then never turns true, and the game is played without ads.
    static bool IsOff() { return !settings || !settings->UseAdvertisingSystem() || consentFlowFailed; }
    static bool UseInterstitials();
    static bool UseRewardedAds();

private:
    static void InitializeAds();
    static void HandleSdkInitialization();
    static void LoadInterstitial();
    static void LoadRewardedAd();
    static void StopTime();
    static void ResetTime();
    static void SendVideoAdsEvent(const std::string& eventName, AdFormat format, const std::string& result);
    static void SendRevenue(const AdImpression& impression);

    static void OnInterstitialLoaded(const std::string& adUnit);
    static void OnInterstitialClicked(const std::string& adUnit);
    static void OnInterstitialLoadFailed(const std::string& adUnit);
    static void OnInterstitialDisplayFailed(const std::string& adUnit);
    static void OnInterstitialHidden(const std::string& adUnit);
    static void OnRewardedAdLoaded(const std::string& adUnit);
    static void OnRewardedAdLoadFailed(const std::string& adUnit);
    static void OnRewardedAdDisplayFailed(const std::string& adUnit);
    static void OnRewardedAdClicked(const std::string& adUnit);
    static void OnRewardedAdReceivedReward(const std::string& adUnit);
    static void OnRewardedAdDisplayed(const std::string& adUnit);
    static void OnRewardedAdHidden(const std::string& adUnit);

    static inline Ref<AdvertisingManagerBehaviour> advertisingManagerBehaviour;
    // Empty when the asset is missing: the system is then off.
    static inline std::optional<AdvertisingSettings> settings;
    static inline float lastAdShowTime = 0;
    static inline float currentTimeScale = 1;
    static inline bool isInterstitialAvailable = false;
    static inline bool isLastInterstitialClicked = false;
    static inline bool isLastRewardedAdClicked = false;
    static inline bool isLastRewardedAdSuccessful = false;
    static inline std::string rewardedAdPlacement;
    static inline std::string interstitialPlacement;
    static inline bool isRewardedAdAvailable = false;
    static inline bool hasUserPassedConsentDialogs = false;
    static inline bool consentFlowFailed = false;
    static inline std::optional<RewardedAdClosedDelegate> onRewardedAdClosedEvent;
    static inline InterstitialAdClosedDelegate onInterstitialAdClosedEvent;
};

} // namespace Brantel::Scripts::Systems::AdvertisingSystem
