// The analytics services on a desktop, where nothing leaves the machine: each report is one line in the log.
#pragma once

#include "engine/services/Analytics.h"

namespace Engine::Services {

// One object stands behind all four interfaces, so a caller can hold it as any of them and still
// reach the same two flags. Neither flag holds back event or revenue reports: those are logged
// whatever was set up before.
class LoggedAnalytics final : public AppMetricaService,
                              public AppsFlyerService,
                              public FirebaseService,
                              public FacebookService {
public:
    void Activate(const AppMetricaService::Configuration& configuration) override;
    void ReportEvent(const std::string& name, const AnalyticsParameters& parameters) override;
    void SendEventsBuffer() override;

    // Matters only to a StartSdk that comes later, so it has to be called first.
    void SetIsDebug(bool isDebug) override { isAttributionDebug = isDebug; }
    void InitSdk(const std::string& devKey) override;
    void StartSdk() override;
    // LogAdRevenue works whether or not this was called.
    void StartAdRevenue() override {}
    void LogAdRevenue(const AdRevenue& revenue) override;

    void CheckAndFixDependencies(std::function<void(DependencyStatus)> continuation) override;
    void SetSessionTimeout(int) override {}
    // Ignored: LogEvent goes on logging even after false is passed.
    void SetAnalyticsCollectionEnabled(bool) override {}
    void LogEvent(const std::string& name, const std::vector<Parameter>& parameters) override;

    // Turns true when the call posted by Init runs, not when Init returns.
    bool IsInitialized() const override { return isFacebookInitialized; }
    void Init(std::function<void()> onInitialized) override;
    void ActivateApp() override;

private:
    bool isAttributionDebug = false;
    bool isFacebookInitialized = false;
};

} // namespace Engine::Services
