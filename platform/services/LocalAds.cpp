/*
 * Plays out an ad's life without a network. Load marks a format ready after a delay; Show spends
 * that mark and puts a LocalAdCard under the persistent root, and the card later reports the
 * reward and the hiding through the same events object. What a caller hears about comes through
 * the main thread's queue and not from inside the call.
 */
#include "platform/services/LocalAds.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"

namespace Engine::Services {

namespace {

constexpr const char* NetworkName = "Local placeholder";

// Interstitial takes slot 0 of isLoaded and any other format slot 1, so the array needs two
// entries.
int IndexOf(AdFormat format) {
    return format == AdFormat::Interstitial ? 0 : 1;
}

} // namespace

void LocalAds::SetHasUserConsent(bool hasConsent) {
    Log::Info("Ads: the viewer has {}consented", hasConsent ? "" : "not ");
}

// The placeholder service has no networks to list.
void LocalAds::ShowDebugger() {
    Log::Info("Ads: the placeholder service has no networks to debug");
}

void LocalAds::Initialize() {
    MainThread::Post([this] {
        countryCode = Device::Current().Locale().country;
        Log::Info("Ads: placeholder ads ready");
        Initialized();
    });
}

void LocalAds::Load(AdFormat format, const std::string& adUnit) {
    MainThread::PostAfter(LoadSeconds, [this, format, adUnit] {
        // Readiness is kept by format, not by ad unit, and is a flag: two loads before a Show
        // still allow one showing.
        isLoaded[IndexOf(format)] = true;
        Events(format).Loaded(adUnit);
    });
}

void LocalAds::Show(AdFormat format, const std::string& adUnit) {
    AdFormatEvents& events = Events(format);
    if (!isLoaded[IndexOf(format)]) {
        MainThread::Post([&events, adUnit] { events.DisplayFailed(adUnit); });
        return;
    }
    // One load pays for one showing; the next Show of this format reports DisplayFailed until a
    // Load has finished again.
    isLoaded[IndexOf(format)] = false;
    Log::Info("Ads: a placeholder {} ad is on screen", format == AdFormat::Interstitial ? "interstitial" : "rewarded");
    MainThread::Post([&events, adUnit] {
        events.Displayed(adUnit);
        events.RevenuePaid({.adUnitIdentifier = adUnit, .networkName = NetworkName, .revenue = 0});
    });
    const float seconds = format == AdFormat::Interstitial ? InterstitialSeconds : RewardCountdownSeconds;
    card = Scenes::PersistentRoot().AddChild(LocalAdCard::ObjectName).Add<LocalAdCard>(format, adUnit, events, seconds);
}

LocalAds::~LocalAds() {
    // The card hangs under the persistent root and holds a pointer to the events, so it has to
    // drop that pointer before they go.
    if (card)
        card->Forget();
}

} // namespace Engine::Services
