/*
 * Decides from the device's country and a stored answer whether the viewer has to be asked, and
 * turns the answer into consents for three services. Initialize reports the status after a short
 * delay; ShowFirstLayer puts the question on screen, stores the choice and then answers its
 * caller. The stored preference links the two: once it exists, Initialize no longer asks for
 * consent to be collected.
 */
#include "platform/services/LocalConsentPlatform.h"

#include "engine/core/Log.h"
#include "engine/core/MainThread.h"
#include "engine/device/Device.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Table.h"
#include "platform/services/LocalConsentQuestion.h"

#include <algorithm>
#include <array>

namespace Engine::Services {

namespace {

constexpr std::array<std::string_view, 32> ConsentCountries = {
    "AT", "BE", "BG", "CH", "CY", "CZ", "DE", "DK", "EE", "ES", "FI", "FR", "GB", "GR", "HR", "HU",
    "IE", "IS", "IT", "LI", "LT", "LU", "LV", "MT", "NL", "NO", "PL", "PT", "RO", "SE", "SI", "SK"};

} // namespace

bool LocalConsentPlatform::NeedsConsent(std::string_view countryCode) {
    // The match is exact and minds the case: "DE" needs consent, "de" and "US" do not.
    return std::ranges::find(ConsentCountries, countryCode) != ConsentCountries.end();
}

void LocalConsentPlatform::Configure(const ConsentOptions&) {}

void LocalConsentPlatform::Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                                      std::function<void(const std::string&)>) {
    MainThread::PostAfter(StartSeconds, [this, onReady = std::move(onReady)] {
        const std::string country = Device::Current().Locale().country;
        // A stored denial and no answer both read as false through Get, so Has tells them apart:
        // in DE with false stored, the banner is required but nothing is left to collect.
        const bool isAnswered = Storage::Preferences().Has(AnswerKey);
        ConsentReadyStatus status;
        status.isBannerRequiredAtLocation = NeedsConsent(country);
        status.shouldCollectConsent = status.isBannerRequiredAtLocation && !isAnswered;
        status.consents = Consents(Storage::Preferences().Get(AnswerKey, false));
        status.location.countryCode = country;
        // Raised before the callback, so that onReady already finds IsInitialized true.
        isInitialized = true;
        onReady(status);
    });
}

void LocalConsentPlatform::ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) {
    Scenes::PersistentRoot()
        .AddChild(LocalConsentQuestion::ObjectName)
        .Add<LocalConsentQuestion>([this, onResponse = std::move(onResponse)](bool accepts) {
            // Stored at once and not in the posted call, so the answer is in the preferences
            // before the caller hears of it.
            Storage::Preferences().Set(AnswerKey, accepts);
            Log::Info("Consent: the viewer has {} personalised ads", accepts ? "accepted" : "denied");
            MainThread::Post([this, onResponse, accepts] {
                onResponse({.interaction = accepts ? ConsentResponse::Interaction::AcceptAll
                                                   : ConsentResponse::Interaction::DenyAll,
                            .consents = Consents(accepts)});
            });
        });
}

std::vector<ServiceConsent> LocalConsentPlatform::Consents(bool isGiven) const {
    return {{.templateId = "ads", .name = "Ads", .isGiven = isGiven},
            {.templateId = "analytics", .name = "Analytics", .isGiven = isGiven},
            {.templateId = "attribution", .name = "Attribution", .isGiven = isGiven}};
}

} // namespace Engine::Services
