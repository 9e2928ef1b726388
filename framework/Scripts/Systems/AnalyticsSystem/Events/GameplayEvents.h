// The game-play analytics records. Senders fill the fields; the records fix names, keys, order and routing.
#pragma once

#include "framework/Scripts/Systems/AnalyticsSystem/Interfaces/IAnalyticsEvent.h"

namespace Brantel::Scripts::Systems::AnalyticsSystem::Events {

using namespace Interfaces;

// Carries the AppMetrica interface alone, so SendEvent routes it to no other provider. Its virtual
// functions rule out aggregate initialization: senders create the record first, then assign its
// fields.
struct LevelStartEvent : IAppMetricaEvent {
    int Level = 0;
    std::string Name;
    int Count = 0;
    std::string Difficulty;
    int Loop = 0;
    bool Random = false;
    std::string Type;

    std::string GetEventName() const override { return "level_start"; }
    AnalyticsParameters GetEventParameters() const override {
        // The keys are the service's names, not the field names: Level 3 goes out as
        // "level_number" 3. A field the sender leaves alone is still sent, as 0, false or empty
        // text.
        return {{"level_number", Level}, {"level_name", Name},     {"level_count", Count}, {"level_diff", Difficulty},
                {"level_loop", Loop},    {"level_random", Random}, {"level_type", Type}};
    }
    bool GetCanSendEventsBuffer() const override { return true; }
};

// Repeats the fields of LevelStartEvent rather than deriving from it, so a change to the shared
// ones has to be made in both records.
struct LevelCompleteEvent : IAppMetricaEvent {
    int Level = 0;
    std::string Name;
    int Count = 0;
    std::string Difficulty;
    int Loop = 0;
    bool Random = false;
    std::string Type;
    std::string Result;
    int Progress = 0;
    int Time = 0;
    int Continue = 0;

    std::string GetEventName() const override { return "level_finish"; }
    AnalyticsParameters GetEventParameters() const override {
        // The first seven entries match those of "level_start" in key and order; the outcome of
        // the level follows them.
        return {{"level_number", Level}, {"level_name", Name},     {"level_count", Count}, {"level_diff", Difficulty},
                {"level_loop", Loop},    {"level_random", Random}, {"level_type", Type},   {"result", Result},
                {"progress", Progress},  {"time", Time},           {"continue", Continue}};
    }
    bool GetCanSendEventsBuffer() const override { return true; }
};

struct BonusLevelStartEvent : IAppMetricaEvent {
    std::string GetEventName() const override { return "bonus_level"; }
    // The event name is the whole message, so the table is empty.
    AnalyticsParameters GetEventParameters() const override { return {}; }
    bool GetCanSendEventsBuffer() const override { return true; }
};

// Sent at once: an unlock should not wait in the service's buffer.
struct SkinUnlockEvent : IAppMetricaEvent {
    std::string SkinName;
    std::string SkinRarity;
    std::string UnlockType;

    std::string GetEventName() const override { return "skin_unlock"; }
    AnalyticsParameters GetEventParameters() const override {
        // The order here is the one sent, and it differs from the field order: unlock type comes
        // before rarity.
        return {{"skin_name", SkinName}, {"unlock_type", UnlockType}, {"rarity", SkinRarity}};
    }
    bool GetCanSendEventsBuffer() const override { return false; }
};

// One event name serves every step; "step_name" alone tells them apart.
struct TutorialStepEvent : IAppMetricaEvent {
    std::string StepName;

    std::string GetEventName() const override { return "tutorial"; }
    AnalyticsParameters GetEventParameters() const override { return {{"step_name", StepName}}; }
    bool GetCanSendEventsBuffer() const override { return true; }
};

} // namespace Brantel::Scripts::Systems::AnalyticsSystem::Events
