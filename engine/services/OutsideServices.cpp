/*
 * Keeps a pointer to the current instance of each ad, consent and analytics service, and turns
 * analytics values and statuses into text. SetCurrentServices stores a whole set, after which each
 * Current() returns its service by reference, or throws while its pointer is null. The pointers do
 * not own, so a service must stay alive for as long as it is current. Haptics, notifications and
 * the console are set from here too, but their pointers live in Services.cpp.
 */
#include "engine/services/OutsideServices.h"

#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/ConsentPlatform.h"
#include "engine/services/DebugConsole.h"
#include "engine/services/Haptics.h"
#include "engine/services/LocalNotifications.h"

#include <fmt/format.h>

#include <stdexcept>

namespace Engine {

namespace {

// Each Service type gets its own instantiation and so its own static pointer. Returning a
// reference to that pointer lets SetCurrent assign through the call.
template <class Service>
Service*& CurrentOf() {
    static Service* current = nullptr;
    return current;
}

// `what` completes the error text, as in "there is no ad service: the application has not
// started".
template <class Service>
Service& Require(const char* what) {
    if (!CurrentOf<Service>())
        throw std::logic_error(fmt::format("there is no {}: the application has not started", what));
    return *CurrentOf<Service>();
}

} // namespace

AdNetwork& AdNetwork::Current() {
    return Require<AdNetwork>("ad service");
}
void AdNetwork::SetCurrent(AdNetwork* network) {
    CurrentOf<AdNetwork>() = network;
}

ConsentPlatform& ConsentPlatform::Current() {
    return Require<ConsentPlatform>("consent platform");
}
void ConsentPlatform::SetCurrent(ConsentPlatform* platform) {
    CurrentOf<ConsentPlatform>() = platform;
}

AppMetricaService& AppMetricaService::Current() {
    return Require<AppMetricaService>("event report service");
}
void AppMetricaService::SetCurrent(AppMetricaService* service) {
    CurrentOf<AppMetricaService>() = service;
}

AppsFlyerService& AppsFlyerService::Current() {
    return Require<AppsFlyerService>("attribution service");
}
void AppsFlyerService::SetCurrent(AppsFlyerService* service) {
    CurrentOf<AppsFlyerService>() = service;
}

FirebaseService& FirebaseService::Current() {
    return Require<FirebaseService>("analytics service");
}
void FirebaseService::SetCurrent(FirebaseService* service) {
    CurrentOf<FirebaseService>() = service;
}

FacebookService& FacebookService::Current() {
    return Require<FacebookService>("app activation service");
}
void FacebookService::SetCurrent(FacebookService* service) {
    CurrentOf<FacebookService>() = service;
}

std::string TextOf(const AnalyticsValue& value) {
    struct Text {
        std::string operator()(std::monostate) const { return {}; }
        std::string operator()(int number) const { return fmt::format("{}", number); }
        // Kept apart from double: 0.1f gives "0.1" here, but widened to double it would give
        // "0.10000000149011612".
        std::string operator()(float number) const { return fmt::format("{}", number); }
        std::string operator()(double number) const { return fmt::format("{}", number); }
        std::string operator()(bool flag) const { return flag ? "True" : "False"; }
        std::string operator()(const std::string& text) const { return text; }
    };
    return std::visit(Text{}, value);
}

std::string NameOf(FirebaseService::DependencyStatus status) {
    switch (status) {
    case FirebaseService::DependencyStatus::Available:
        return "Available";
    case FirebaseService::DependencyStatus::UnavailableDisabled:
        return "UnavailableDisabled";
    case FirebaseService::DependencyStatus::UnavailableInvalid:
        return "UnavailableInvalid";
    case FirebaseService::DependencyStatus::UnavailableMissing:
        return "UnavailableMissing";
    case FirebaseService::DependencyStatus::UnknownError:
        return "UnknownError";
    }
    // Reached only by a value that matches no enumerator, such as one cast from an integer.
    // Without a default case, compilers can warn when a new enumerator is left out above.
    return "UnknownError";
}

void SetCurrentServices(const OutsideServices& services) {
    // Null members are stored as well: a set with only `ads` filled makes the other eight
    // Current() calls throw, whatever was current before.
    Haptics::SetCurrent(services.haptics);
    LocalNotifications::SetCurrent(services.notifications);
    DebugConsole::SetCurrent(services.console);
    AdNetwork::SetCurrent(services.ads);
    ConsentPlatform::SetCurrent(services.consent);
    AppMetricaService::SetCurrent(services.appMetrica);
    AppsFlyerService::SetCurrent(services.appsFlyer);
    FirebaseService::SetCurrent(services.firebase);
    FacebookService::SetCurrent(services.facebook);
}

} // namespace Engine
