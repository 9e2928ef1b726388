/*
 * Drives ads as a chain of static callbacks over shared static state. Initialize reads the
 * settings and starts the consent flow, whose end runs InitializeAds; the network's Initialized
 * signal then runs HandleSdkInitialization, which subscribes the handlers and asks for the first
 * loads. From there each format cycles: a Loaded report raises its availability flag, a Show call
 * lowers it and freezes the game, and Hidden or DisplayFailed thaws the game, loads the next ad
 * and calls the requester back. Both formats share the saved time scale and the time from which
 * the interstitial cooldown counts.
 */
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"

#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/resources/Resources.h"
#include "framework/Scripts/Systems/AdvertisingSystem/Events/AdvertisingEvents.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsProviders.h"
#include "framework/Scripts/Systems/BrantelCore.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/SaveSystem/BrantelSaveKeys.h"
#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/consent/UserConsentManager.h"

namespace Brantel::Scripts::Systems::AdvertisingSystem {

namespace {

using namespace Events;
using AudioSystem::AudioManager;

constexpr const char* RevenueCurrency = "USD";

float RealNow() {
    return static_cast<float>(Time::RealNow());
}

const char* NameOf(AdFormat format) {
    return format == AdFormat::Interstitial ? "interstitial" : "rewarded";
}

// The callback is taken by value so that it lives in the coroutine's frame while the settings are
// open; a reference could outlive the caller's object.
Routine OpenConsentSettingsThenCall(std::function<void()> callback) {
    co_await UCM::UserConsentManager::Instance().ShowCmpFromSettings();
    if (callback)
        callback();
}

Routine ShowPrivacyWindow() {
    co_await UCM::UserConsentManager::Instance().ShowGdprWindow(true, "");
}

} // namespace

// Resolves the units once and caches them in a mutable member, so later calls touch no resources.
// A missing asset is cached too, as empty identifiers: the warning comes once, and
// UseInterstitials and UseRewardedAds then answer false.
const AdUnitsSettings& AdvertisingSettings::UnitsSettings() const {
    if (!units) {
        const std::string path = adUnitsSettings.empty() ? DefaultAdUnitsPath : adUnitsSettings;
        if (Resources::Exists(path)) {
            units = Resources::Load(path).As<AdUnitsSettings>();
        } else {
            Log::Warning("The ad units asset \"{}\" is missing: no ad is loaded", path);
            units = AdUnitsSettings{};
        }
    }
    return *units;
}

void AdvertisingManager::Initialize() {
    if (!Resources::Exists(BrantelResourcesPaths::AdvertisingSystemSettings)) {
        // The rest of the game runs on: every request answers at once, as with the system switched off.
        Log::Error("The advertising settings \"{}\" are missing: no ad is shown in this run",
                   BrantelResourcesPaths::AdvertisingSystemSettings);
        return;
    }
    settings = Resources::Load(BrantelResourcesPaths::AdvertisingSystemSettings).As<AdvertisingSettings>();
    if (!settings->UseAdvertisingSystem())
        return;

    // Set up before the consent flow starts, because the handlers that follow from it load through
    // this behaviour.
    AdvertisingManagerBehaviour& behaviour = BrantelCore::InitializeManagerBehaviour<AdvertisingManagerBehaviour>();
    behaviour.Initialize(&LoadInterstitial, &LoadRewardedAd);
    advertisingManagerBehaviour = behaviour;

    // The key's presence marks an earlier launch, not its value. The start time is shifted so that
    // the ordinary cooldown test yields the first delay: with 60 and 30 it becomes 30, and 30 + 30
    // < now holds only after 60 seconds. On later launches it stays 0, so only the cooldown
    // applies.
    if (!SaveManager::Exists(BrantelSaveKeys::IsFirstLaunch)) {
        lastAdShowTime =
            static_cast<float>(settings->FirstInterstitialShowDelay() - settings->InterstitialShowCooldown());
        SaveManager::Save(BrantelSaveKeys::IsFirstLaunch, true);
    }

    try {
        UCM::UserConsentManager::Instance().StartFlow(&InitializeAds);
    } catch (const UCM::ConsentError& error) {
        // Makes IsOff true, so that code waiting for the consent flag can tell that it will not
        // come.
        consentFlowFailed = true;
        Log::Error("{}", error.what());
    }
}

// Looks only at the identifier; the system's on/off switch is tested separately when an ad is
// requested.
bool AdvertisingManager::UseInterstitials() {
    return settings && !settings->UnitsSettings().InterstitialAdUnit().empty();
}

bool AdvertisingManager::UseRewardedAds() {
    return settings && !settings->UnitsSettings().RewardedAdUnit().empty();
}

void AdvertisingManager::InitializeAds() {
    AdNetwork& network = AdNetwork::Current();
    // Subscribed before Initialize, so the signal is not missed however soon it comes.
    network.Initialized.Add(&HandleSdkInitialization);
    network.SetHasUserConsent(true);
    network.Initialize();
    // Set before the message goes out, so a subscriber that asks HasUserPassedConsentDialogs
    // already gets true.
    hasUserPassedConsentDialogs = true;
    AnalyticsSystem::FirebaseAnalyticsManager::Initialize();
    PubSubManager::Publish(ConsentDialogPassed{});
}

// A format without a unit identifier gets neither handlers nor a load, so its availability flag
// stays false and its requests end at once. Handlers are added before the load is asked for, so
// its result finds them in place. The delay of 0 puts that load in the next frame.
void AdvertisingManager::HandleSdkInitialization() {
    AdNetwork& network = AdNetwork::Current();
    if (UseRewardedAds()) {
        AdFormatEvents& rewarded = network.Events(AdFormat::Rewarded);
        rewarded.LoadFailed.Add(&OnRewardedAdLoadFailed);
        rewarded.DisplayFailed.Add(&OnRewardedAdDisplayFailed);
        rewarded.Clicked.Add(&OnRewardedAdClicked);
        rewarded.Hidden.Add(&OnRewardedAdHidden);
        rewarded.Loaded.Add(&OnRewardedAdLoaded);
        rewarded.RewardReceived.Add(&OnRewardedAdReceivedReward);
        rewarded.RevenuePaid.Add(&SendRevenue);
        rewarded.Displayed.Add(&OnRewardedAdDisplayed);
        advertisingManagerBehaviour->LoadRewardedAdWithDelay(0);
    }
    if (UseInterstitials()) {
        AdFormatEvents& interstitial = network.Events(AdFormat::Interstitial);
        interstitial.LoadFailed.Add(&OnInterstitialLoadFailed);
        interstitial.DisplayFailed.Add(&OnInterstitialDisplayFailed);
        interstitial.Hidden.Add(&OnInterstitialHidden);
        interstitial.Loaded.Add(&OnInterstitialLoaded);
        interstitial.Clicked.Add(&OnInterstitialClicked);
        interstitial.RevenuePaid.Add(&SendRevenue);
        advertisingManagerBehaviour->LoadInterstitialWithDelay(0);
    }
}

void AdvertisingManager::LoadInterstitial() {
    if (!UseInterstitials())
        return;
    Log::Info("Load Interstitial");
    AdNetwork::Current().Load(AdFormat::Interstitial, settings->UnitsSettings().InterstitialAdUnit());
}

void AdvertisingManager::LoadRewardedAd() {
    Log::Info("Load Rewarded Ad");
    AdNetwork::Current().Load(AdFormat::Rewarded, settings->UnitsSettings().RewardedAdUnit());
}

// The request is reported even when no ad can show. The placement is stored first because
// SendVideoAdsEvent reads it from there. The callback is stored only if an ad starts; otherwise it
// is answered with false directly.
void AdvertisingManager::ShowRewardedAd(std::string placement, RewardedAdClosedDelegate onRewardedAdClosed) {
    rewardedAdPlacement = std::move(placement);
    SendVideoAdsEvent("video_ads_available", AdFormat::Rewarded, isRewardedAdAvailable ? "success" : "not_available");
    if (settings && settings->UseAdvertisingSystem() && isRewardedAdAvailable) {
        // Lowered here and raised again only by the next Loaded report, so one loaded ad is not
        // shown twice. The click and reward marks are cleared because Hidden judges this showing
        // by them.
        isRewardedAdAvailable = false;
        isLastRewardedAdClicked = false;
        isLastRewardedAdSuccessful = false;
        onRewardedAdClosedEvent = std::move(onRewardedAdClosed);
        StopTime();
        SendVideoAdsEvent("video_ads_started", AdFormat::Rewarded, "start");
        AdNetwork::Current().Show(AdFormat::Rewarded, settings->UnitsSettings().RewardedAdUnit());
        return;
    }
    onRewardedAdClosed(false);
}

void AdvertisingManager::ShowInterstitial(std::string placement, InterstitialAdClosedDelegate onInterstitialAdClosed) {
    interstitialPlacement = std::move(placement);
    onInterstitialAdClosedEvent = std::move(onInterstitialAdClosed);
    const bool isOn = settings && settings->UseAdvertisingSystem();
    // Reads the settings unchecked, so isOn must be tested first, as both conditions below do. The
    // comparison is strict: with a last time of 100 and a cooldown of 30, an ad is refused at 130
    // and allowed just after. A request inside the cooldown sends no event.
    const auto cooldownHasPassed = [] {
        return lastAdShowTime + static_cast<float>(settings->InterstitialShowCooldown()) < RealNow();
    };
    if (isOn && cooldownHasPassed())
        SendVideoAdsEvent("video_ads_available", AdFormat::Interstitial,
                          isInterstitialAvailable ? "success" : "not_available");
    if (isOn && isInterstitialAvailable && cooldownHasPassed()) {
        isInterstitialAvailable = false;
        isLastInterstitialClicked = false;
        StopTime();
        SendVideoAdsEvent("video_ads_started", AdFormat::Interstitial, "start");
        AdNetwork::Current().Show(AdFormat::Interstitial, settings->UnitsSettings().InterstitialAdUnit());
        return;
    }
    // The member is emptied before the call, so a callback that requests another interstitial can
    // store its own without losing it.
    std::exchange(onInterstitialAdClosedEvent, {})();
}

bool AdvertisingManager::IsConsentRegion() {
    try {
        return UCM::UserConsentManager::Instance().NeedShowCmpButton();
    } catch (const UCM::ConsentError&) {
        return false; // said at launch; a menu that asks each frame need not hear it again
    }
}

// Broken consent settings were reported at launch; a settings button then has nothing to open, and the game goes on.
void AdvertisingManager::OpenConsentSettings(std::function<void()> callback) {
    try {
        // Fetched before the callback is moved: if this throws, the handler below still holds the
        // callback and can run it.
        UCM::UserConsentManager& consent = UCM::UserConsentManager::Instance();
        consent.Start(OpenConsentSettingsThenCall(std::move(callback)));
    } catch (const UCM::ConsentError&) {
        if (callback)
            callback();
    }
}

void AdvertisingManager::OpenPrivacySettings() {
    try {
        UCM::UserConsentManager& consent = UCM::UserConsentManager::Instance();
        consent.Start(ShowPrivacyWindow());
    } catch (const UCM::ConsentError&) {
    }
}

// Must be paired with one ResetTime, which Hidden and DisplayFailed each call. A second stop in
// between would save 0 as the scale, and the game would then stay frozen after the reset.
void AdvertisingManager::StopTime() {
    currentTimeScale = Time::Scale();
    Time::SetScale(0);
    AudioManager::PauseMusic();
}

void AdvertisingManager::ResetTime() {
    Time::SetScale(currentTimeScale);
    AudioManager::ResumeMusic();
}

// The placement comes from the latest request of that format, so a Show method must store it
// before reporting.
void AdvertisingManager::SendVideoAdsEvent(const std::string& eventName, AdFormat format, const std::string& result) {
    VideoAdsEvent event;
    event.EventName = eventName;
    event.Type = NameOf(format);
    event.Placement = format == AdFormat::Interstitial ? interstitialPlacement : rewardedAdPlacement;
    event.Result = result;
    event.IsConnectedToInternet = Device::Current().IsNetworkReachable();
    AnalyticsManager::SendEvent(event);
}

void AdvertisingManager::SendRevenue(const AdImpression& impression) {
    AdRevenuePaidEvent event;
    event.AdUnitIdentifier = impression.adUnitIdentifier;
    event.Currency = RevenueCurrency;
    event.NetworkName = impression.networkName;
    event.Value = impression.revenue;
    event.Location = AdNetwork::Current().CountryCode();
    AnalyticsManager::SendEvent(event);
}

void AdvertisingManager::OnInterstitialLoaded(const std::string&) {
    Log::Info("Interstitial Available");
    isInterstitialAvailable = true;
}

void AdvertisingManager::OnInterstitialClicked(const std::string&) {
    isLastInterstitialClicked = true;
}

// Each failure schedules one new try after AdLoadDelay, 5 seconds unless the settings differ, with
// no limit on the number of tries.
void AdvertisingManager::OnInterstitialLoadFailed(const std::string&) {
    Log::Info("Interstitial Load failed");
    advertisingManagerBehaviour->LoadInterstitialWithDelay(settings->AdLoadDelay());
}

// A failed showing restarts the cooldown just as a finished one does.
void AdvertisingManager::OnInterstitialDisplayFailed(const std::string&) {
    ResetTime();
    lastAdShowTime = RealNow();
    LoadInterstitial();
    SendVideoAdsEvent("video_ads_started", AdFormat::Interstitial, "failed");
    // Cleared before the call, so that a late second report of the same ad cannot call back twice.
    std::exchange(onInterstitialAdClosedEvent, {})();
}

void AdvertisingManager::OnInterstitialHidden(const std::string&) {
    // Time and music are restored first, so the callback at the end runs in a moving game. The
    // cooldown counts from this moment, the ad's end, not from its start.
    ResetTime();
    lastAdShowTime = RealNow();
    LoadInterstitial();
    SendVideoAdsEvent("video_ads_watch", AdFormat::Interstitial, isLastInterstitialClicked ? "clicked" : "watched");
    std::exchange(onInterstitialAdClosedEvent, {})();
}

void AdvertisingManager::OnRewardedAdLoaded(const std::string&) {
    Log::Info("Rewarded Ad Available");
    isRewardedAdAvailable = true;
}

void AdvertisingManager::OnRewardedAdLoadFailed(const std::string&) {
    Log::Info("Rewarded Ad Load failed");
    advertisingManagerBehaviour->LoadRewardedAdWithDelay(settings->AdLoadDelay());
}

// Unlike a failed interstitial, this leaves the interstitial cooldown alone.
void AdvertisingManager::OnRewardedAdDisplayFailed(const std::string&) {
    ResetTime();
    LoadRewardedAd();
    if (auto pending = std::exchange(onRewardedAdClosedEvent, std::nullopt))
        (*pending)(false);
    SendVideoAdsEvent("video_ads_watch", AdFormat::Rewarded, "failed");
    Log::Info("Rewarded Ad Failed To Display");
}

void AdvertisingManager::OnRewardedAdClicked(const std::string&) {
    isLastRewardedAdClicked = true;
    Log::Info("Rewarded Ad Clicked Event");
}

// Only marks the reward; the requester hears of it when the ad is hidden.
void AdvertisingManager::OnRewardedAdReceivedReward(const std::string&) {
    isLastRewardedAdSuccessful = true;
    Log::Info("Rewarded Ad Received Reward");
}

void AdvertisingManager::OnRewardedAdDisplayed(const std::string&) {
    Log::Info("Rewarded Ad Displayed Event");
}

void AdvertisingManager::OnRewardedAdHidden(const std::string&) {
    ResetTime();
    LoadRewardedAd();
    // A click outranks the reward in the report: an ad both clicked and earned is sent as
    // "clicked", yet the callback still gets true.
    const char* result = isLastRewardedAdClicked ? "clicked" : isLastRewardedAdSuccessful ? "watched" : "canceled";
    SendVideoAdsEvent("video_ads_watch", AdFormat::Rewarded, result);
    // Only an earned reward pushes the next interstitial back; a canceled ad does not.
    if (isLastRewardedAdSuccessful)
        lastAdShowTime = RealNow();
    // The slot is emptied before the call, so a repeated report finds nothing to call, and the
    // callback may store a new request.
    if (auto pending = std::exchange(onRewardedAdClosedEvent, std::nullopt))
        (*pending)(isLastRewardedAdSuccessful);
    Log::Info("Rewarded Ad Closed");
}

} // namespace Brantel::Scripts::Systems::AdvertisingSystem
