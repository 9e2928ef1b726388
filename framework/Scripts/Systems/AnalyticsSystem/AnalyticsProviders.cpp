/*
 * Starts the outside services and hands analytics records to them. The providers that take records
 * subscribe only when their service is ready: AppMetrica right after activation, AppsFlyer after
 * the consent event, Firebase after its dependency check. From then on AnalyticsManager calls
 * their handlers, which translate a record into the service's own call. Facebook stands apart: a
 * behaviour activates the app on creation and on each return from a pause.
 */
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsProviders.h"

#include "engine/core/MainThread.h"
#include "engine/storage/Table.h"
#include "framework/Scripts/Systems/BrantelCore.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Utilities/BrantelResourcesPaths.h"
#include "framework/Scripts/Utilities/SettingsAsset.h"

namespace Brantel::Scripts::Systems::AnalyticsSystem {

namespace {

using AdvertisingSystem::Events::AdRevenuePaidEvent;
using AdvertisingSystem::Events::ConsentDialogPassed;

constexpr const char* AppsFlyerSettingsPath = "Analytics System/AppsFlyer";
constexpr const char* MediationNetwork = "AppLovin MAX";
constexpr int FirebaseSessionTimeoutSeconds = 300;

// Adds only the field list to the service's own configuration type, so the loaded asset can be
// passed straight to Activate.
struct AppMetricaConfiguration : AppMetricaService::Configuration {
    static void Fields(auto& self, auto field) {
        field("apiKey", self.apiKey);
        field("sessionTimeoutSeconds", self.sessionTimeoutSeconds);
    }
};

// A number of either precision goes as a number, anything else as its text.
struct ParameterValue {
    std::variant<double, std::string> operator()(double number) const { return number; }
    std::variant<double, std::string> operator()(float number) const { return static_cast<double>(number); }
    // An int or a bool lands here rather than converting to double, because the template is an
    // exact match; a whole number therefore goes as text.
    std::variant<double, std::string> operator()(const auto& other) const { return TextOf(AnalyticsValue(other)); }
};

} // namespace

void AppMetricaManager::Initialize() {
    const auto configuration = LoadSettingsAsset<AppMetricaConfiguration>(BrantelResourcesPaths::AppMetrica);
    AppMetricaService::Current().Activate(configuration);
    AnalyticsManager::Subscribe<IAppMetricaEvent>(&SendEvent);
}

void AppMetricaManager::SendEvent(const IAppMetricaEvent& data) {
    AppMetricaService& service = AppMetricaService::Current();
    service.ReportEvent(data.GetEventName(), data.GetEventParameters());
    // Must follow ReportEvent, so that the report just made goes out with whatever was already
    // waiting.
    if (!data.GetCanSendEventsBuffer())
        service.SendEventsBuffer();
}

void AppsFlyerManager::Initialize() {
    PubSubManager::RegisterListener<ConsentDialogPassed>(&InitializeAppsFlyer);
}

void AppsFlyerManager::InitializeAppsFlyer() {
    const auto settings = LoadSettingsAsset<AppsFlyerSettings>(AppsFlyerSettingsPath);
    AppsFlyerService& service = AppsFlyerService::Current();
    service.SetIsDebug(Log::IsEnabled());
    service.InitSdk(settings.devKey);
    service.StartSdk();
    service.StartAdRevenue();
    // Comes last, so no record reaches SendEvent before the service has its key and has started.
    AnalyticsManager::Subscribe<IAppsFlyerEvent>(&SendEvent);
}

void AppsFlyerManager::SendEvent(const IAppsFlyerEvent& data) {
    // Only ad revenue is passed on; for another record the cast gives null and the record is
    // dropped without a message.
    if (const auto* revenue = dynamic_cast<const AdRevenuePaidEvent*>(&data))
        SendRevenueEvent(*revenue);
}

void AppsFlyerManager::SendRevenueEvent(const AdRevenuePaidEvent& data) {
    AppsFlyerService::Current().LogAdRevenue({.monetizationNetwork = data.NetworkName,
                                              .mediationNetwork = MediationNetwork,
                                              .revenue = data.Value,
                                              .currency = data.Currency,
                                              .additionalParameters = {}});
}

void FirebaseAnalyticsManager::Initialize() {
    // Both keys are written on every start, false as well as true, so a "true" stored by an
    // earlier run does not outlive logging being switched off.
    const std::string flag = Log::IsEnabled() ? "true" : "false";
    Storage::Preferences().Set(FirebaseDebugModeKey, flag);
    Storage::Preferences().Set(MeasurementDebugModeKey, flag);
    // The service may answer on a worker. The answer is handed to the main thread, so that the subscription never
    // changes the subscribers while a record is being sent.
    FirebaseService::Current().CheckAndFixDependencies([](FirebaseService::DependencyStatus status) {
        MainThread::Post([status] { CompleteDependencyCheck(status); });
    });
}

void FirebaseAnalyticsManager::CompleteDependencyCheck(FirebaseService::DependencyStatus status) {
    if (status != FirebaseService::DependencyStatus::Available) {
        Log::Error("Could not resolve all Firebase dependencies: {}", NameOf(status));
        // Leaves without subscribing, so Firebase records find no receiver; the other providers
        // are not affected.
        return;
    }
    AnalyticsManager::Subscribe<IFirebaseEvent>(&SendRevenueEvent);
    FirebaseService& service = FirebaseService::Current();
    service.SetSessionTimeout(FirebaseSessionTimeoutSeconds);
    service.SetAnalyticsCollectionEnabled(true);
}

// Logs each record as a purchase: its parameters are carried over in order, but its own event name
// is not used.
void FirebaseAnalyticsManager::SendRevenueEvent(const IFirebaseEvent& revenueEvent) {
    std::vector<FirebaseService::Parameter> parameters;
    for (const auto& [key, value] : revenueEvent.GetEventParameters())
        parameters.push_back({key, std::visit(ParameterValue{}, value)});
    FirebaseService::Current().LogEvent(FirebaseService::PurchaseEventName, parameters);
}

void FacebookManager::Initialize() {
    BrantelCore::InitializeManagerBehaviour<FacebookManagerBehaviour>();
}

void FacebookManagerBehaviour::OnPause(bool isPaused) {
    if (!isPaused)
        ActivateFacebook();
}

void FacebookManagerBehaviour::ActivateFacebook() {
    // A return from a pause while Init is still pending needs no second Init, since the pending
    // callback activates the app itself.
    if (isInitializing)
        return;
    FacebookService& service = FacebookService::Current();
    if (service.IsInitialized()) {
        service.ActivateApp();
        return;
    }
    isInitializing = true;
    // The service may answer after this behaviour is gone. The app is activated either way, but
    // the flag is touched only while the reference still holds.
    service.Init([self = Ref<FacebookManagerBehaviour>(*this)] {
        FacebookService::Current().ActivateApp();
        if (self)
            self->isInitializing = false;
    });
}

} // namespace Brantel::Scripts::Systems::AnalyticsSystem
