// The analytics record of the rating popup's answer: how many stars were given, or 0 when it was closed.
#pragma once

#include "framework/Scripts/Systems/AnalyticsSystem/Interfaces/IAnalyticsEvent.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI {

struct RateUsEvent : Brantel::Scripts::Systems::AnalyticsSystem::Interfaces::IAppMetricaEvent {
    // Why the popup was shown.
    std::string ShowReason;
    int RateResult = 0;

    std::string GetEventName() const override { return "rate_us"; }
    AnalyticsParameters GetEventParameters() const override {
        return {{"show_reason", ShowReason}, {"rate_result", RateResult}};
    }
    bool GetCanSendEventsBuffer() const override { return true; }
};

} // namespace Zorvek::Scripts::UI
