// Outside services whose every answer a test sets, and which note what they were asked. Like the real ones, they
// answer on the main thread in a later frame.
#pragma once

#include "engine/services/AdNetwork.h"
#include "engine/services/Analytics.h"
#include "engine/services/ConsentPlatform.h"

#include <deque>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace Zorvek::Tests {

using namespace Engine;

class ScriptedAds final : public AdNetwork {
public:
    // How a shown ad ends. A click also earns the reward of a rewarded ad.
    enum class Outcome { Watched, Clicked, Cancelled, DisplayFailed };

    void SetHasUserConsent(bool hasConsent) override { hasUserConsent = hasConsent; }
    void Initialize() override;
    std::string CountryCode() const override { return isInitialized ? countryCode : ""; }
    void Load(AdFormat format, const std::string& adUnit) override;
    void Show(AdFormat format, const std::string& adUnit) override;
    void ShowDebugger() override { ++debuggersShown; }

    // The script.
    bool fills = true; // false: every load fails for want of an ad
    float loadSeconds = 0.1f;
    float showSeconds = 1;        // on screen before the outcome
    std::deque<Outcome> outcomes; // one for each showing, Watched when none is left
    double revenue = 0.015;
    std::string networkName = "Scripted Network";
    std::string countryCode = "DE";

    // What was asked.
    std::optional<bool> hasUserConsent;
    int debuggersShown = 0;
    int initializations = 0;
    std::vector<std::pair<AdFormat, std::string>> loads;
    std::vector<std::pair<AdFormat, std::string>> shows;

private:
    bool isInitialized = false;
};

// Asks for consent in a consent region until it has been answered once on the device.
class ScriptedConsentPlatform final : public ConsentPlatform {
public:
    static constexpr const char* AnsweredKey = "ScriptedConsentAnswered";

    void Configure(const ConsentOptions& options) override { configured = options; }
    void Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                    std::function<void(const std::string&)> onError) override;
    bool IsInitialized() const override { return isInitialized; }
    void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) override;

    // The script.
    bool isConsentRegion = true;
    std::string countryCode = "DE";
    float startSeconds = 0.2f;
    bool starts = true;               // false: never answers the start
    std::optional<std::string> error; // the start fails with it
    float answerSeconds = 0.5f;       // the viewer's time in the layer
    ConsentResponse answer{.interaction = ConsentResponse::Interaction::AcceptAll,
                           .consents = {{.templateId = "ads", .name = "Ads", .isGiven = true},
                                        {.templateId = "analytics", .name = "Analytics", .isGiven = true}}};

    // What was asked.
    std::optional<ConsentOptions> configured;
    int initializations = 0;
    int layersShown = 0;

private:
    bool isInitialized = false;
};

class RecordedAnalytics final : public AppMetricaService,
                                public AppsFlyerService,
                                public FirebaseService,
                                public FacebookService {
public:
    struct Report {
        std::string name;
        AnalyticsParameters parameters;
    };
    struct TypedEvent {
        std::string name;
        std::vector<Parameter> parameters;
    };

    void Activate(const AppMetricaService::Configuration& configuration) override { appMetrica = configuration; }
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendEventsBuffer() override { calls.push_back("send buffer"); }

    void SetIsDebug(bool isDebug) override { isAttributionDebug = isDebug; }
    void InitSdk(const std::string& key) override {
        devKey = key;
        calls.push_back("attribution init");
    }
    void StartSdk() override { calls.push_back("attribution start"); }
    void StartAdRevenue() override { calls.push_back("attribution ad revenue"); }
    void LogAdRevenue(const AdRevenue& revenue) override { adRevenues.push_back(revenue); }

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    void SetSessionTimeout(int seconds) override {
        sessionTimeout = seconds;
        sessionTimeoutThread = std::this_thread::get_id();
    }
    void SetAnalyticsCollectionEnabled(bool isEnabled) override { isCollectionEnabled = isEnabled; }
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override {
        typedEvents.push_back({name, parameters});
    }

    bool IsInitialized() const override { return isFacebookInitialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override { ++activations; }
    // Ends a held initialisation.
    void CompleteFacebookInit();

    // The script.
    DependencyStatus dependencyStatus = DependencyStatus::Available;
    bool answersFromWorker = false;    // the check answers on a thread of its own, before the call returns
    bool facebookInitCompletes = true; // false: it waits for CompleteFacebookInit

    // What was asked, and in which order the calls that matter to order came.
    std::optional<AppMetricaService::Configuration> appMetrica;
    std::vector<Report> reports;
    std::vector<std::string> calls;
    std::optional<bool> isAttributionDebug;
    std::optional<std::string> devKey;
    std::vector<AdRevenue> adRevenues;
    int dependencyChecks = 0;
    std::optional<int> sessionTimeout;
    std::thread::id sessionTimeoutThread;
    std::optional<bool> isCollectionEnabled;
    std::vector<TypedEvent> typedEvents;
    int facebookInits = 0;
    int activations = 0;

    // The reports of one event name.
    std::vector<Report> ReportsNamed(std::string_view name) const;

private:
    bool isFacebookInitialized = false;
    std::function<void()> heldFacebookInit;
};

} // namespace Zorvek::Tests
