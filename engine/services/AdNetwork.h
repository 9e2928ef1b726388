// The ad mediation service: it loads one ad of a format at a time and shows it full screen. Every answer comes as a
// signal on the main thread, in a later frame than the request.
#pragma once

#include "engine/core/Signal.h"

#include <string>

namespace Engine {

enum class AdFormat { Interstitial, Rewarded };

// One paid showing of an ad.
struct AdImpression {
    std::string adUnitIdentifier;
    std::string networkName;
    double revenue = 0; // in US dollars
};

// What the service reports about one format. Each carries the ad unit it is about.
struct AdFormatEvents {
    Signal<const std::string&> Loaded;
    Signal<const std::string&> LoadFailed;
    Signal<const std::string&> Displayed;
    Signal<const std::string&> DisplayFailed;
    Signal<const std::string&> Clicked;
    // Rewarded ads only: the viewer has earned the reward. It comes before Hidden.
    Signal<const std::string&> RewardReceived;
    // The ad has left the screen, watched or not.
    Signal<const std::string&> Hidden;
    Signal<const AdImpression&> RevenuePaid;
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;

    // The ad service of the running application. Throws when there is none.
    static AdNetwork& Current();
    static void SetCurrent(AdNetwork* network);

    virtual void SetHasUserConsent(bool hasConsent) = 0;
    // Raises Initialized once it is ready. Its own key and networks are its own configuration.
    virtual void Initialize() = 0;
    // Of the viewer, as the service found it once initialised; empty before.
    virtual std::string CountryCode() const = 0;
    virtual void Load(AdFormat format, const std::string& adUnit) = 0;
    virtual void Show(AdFormat format, const std::string& adUnit) = 0;
    // The service's own screen for testers, which lists its networks and their state.
    virtual void ShowDebugger() = 0;

    Signal<> Initialized;
    AdFormatEvents& Events(AdFormat format) { return format == AdFormat::Interstitial ? interstitial : rewarded; }

private:
    AdFormatEvents interstitial;
    AdFormatEvents rewarded;
};

} // namespace Engine
