// The consent-management platform: it knows, by where the viewer is, whether consent must be asked for, asks it in
// a layer of its own, and keeps the answers. Its answers come on the main thread, in a later frame than the request.
#pragma once

#include "engine/core/Signal.h"

#include <functional>
#include <string>
#include <vector>

namespace Engine {

struct ConsentOptions {
    std::string rulesetId;
    int initTimeoutMilliseconds = 10000;
    int requestTimeoutMilliseconds = 10000;
    bool debugMode = false;
    // The platform passes each answer on to the services it covers and reports where it did.
    bool consentMediation = false;
    // The system back button does not close the platform's screens.
    bool disableSystemBackButton = false;
};

// The viewer's answer for one service.
struct ServiceConsent {
    std::string templateId;
    std::string name;
    bool isGiven = false;
};

struct ConsentLocation {
    std::string countryCode;
    std::string regionCode;
};

struct ConsentReadyStatus {
    bool shouldCollectConsent = false;
    // The rules of the viewer's location require the consent layer.
    bool isBannerRequiredAtLocation = false;
    std::vector<ServiceConsent> consents;
    ConsentLocation location;
};

struct ConsentResponse {
    enum class Interaction { AcceptAll, DenyAll, Granular, NoInteraction };
    Interaction interaction = Interaction::NoInteraction;
    std::vector<ServiceConsent> consents;
};

// Where the platform applied an answer.
struct MediatedConsent {
    std::string name;
    std::string templateId;
    bool isMediated = false;
};

class ConsentPlatform {
public:
    virtual ~ConsentPlatform() = default;

    // The consent platform of the running application. Throws when there is none.
    static ConsentPlatform& Current();
    static void SetCurrent(ConsentPlatform* platform);

    virtual void Configure(const ConsentOptions& options) = 0;
    // Exactly one of the two callbacks comes.
    virtual void Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                            std::function<void(const std::string& error)> onError) = 0;
    virtual bool IsInitialized() const = 0;
    // Shows the first layer; the answer comes when the viewer has given it.
    virtual void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) = 0;

    Signal<const std::vector<MediatedConsent>&> ConsentMediated;
};

} // namespace Engine
