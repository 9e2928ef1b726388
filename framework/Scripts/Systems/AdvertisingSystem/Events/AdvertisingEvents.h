// What the advertising system reports: each ad step, each paid showing, and the end of the consent dialogs.
#pragma once

#include "framework/Scripts/Systems/AnalyticsSystem/Interfaces/IAnalyticsEvent.h"

namespace Brantel::Scripts::Systems::AdvertisingSystem::Events {

using namespace AnalyticsSystem::Interfaces;

struct VideoAdsEvent : IAppMetricaEvent {
    std::string EventName;
    std::string Type;
    std::string Placement;
    std::string Result;
    bool IsConnectedToInternet = false;

    std::string GetEventName() const override { return EventName; }
    AnalyticsParameters GetEventParameters() const override {
        return {{"ad_type", Type}, {"placement", Placement}, {"result", Result}, {"connection", IsConnectedToInternet}};
    }
    bool GetCanSendEventsBuffer() const override { return true; }
};

// The providers that take it read its fields, not its name, which is empty.
struct AdRevenuePaidEvent : IFirebaseEvent, IAppsFlyerEvent {
    std::string AdUnitIdentifier;
    std::string Currency;
    std::string NetworkName;
    double Value = 0;
    std::string Location;

    std::string GetEventName() const override { return ""; }
    AnalyticsParameters GetEventParameters() const override {
        return {{"adUnitIdentifier", AdUnitIdentifier},
                {"currency", Currency},
                {"networkName", NetworkName},
                {"value", Value},
                {"location", Location}};
    }
};

// Bus message: the consent dialogs are over and the ad service has been started.
struct ConsentDialogPassed {};

} // namespace Brantel::Scripts::Systems::AdvertisingSystem::Events
