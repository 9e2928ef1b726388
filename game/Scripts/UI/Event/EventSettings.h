// One weekly event: how long it runs and what places 1 to 3 win, with the saved flag that it has ended.
#pragma once

#include "engine/core/DateTime.h"
#include "engine/resources/Data.h"
#include "game/Scripts/Game/Data/SkinSettings.h"

#include <string>
#include <vector>

namespace Zorvek::Scripts::UI::Event {

// A prize: a skin, or none, and coins, or 0.
class EventReward {
public:
    Game::SkinSettings* Skin() const { return skin; }
    int MoneyCount() const { return moneyCount; }
    // The resource path of the skin as the tuning writes it; empty for none.
    const std::string& SkinPath() const { return skinPath; }
    // Finds the skin by its path among the loaded ones. A path that names none is damaged content.
    void ResolveSkin(std::vector<Game::SkinSettings>& skins);

    static void Fields(auto& self, auto field) {
        field("skin", self.skinPath);
        field("moneyCount", self.moneyCount);
    }

private:
    std::string skinPath;
    Game::SkinSettings* skin = nullptr;
    int moneyCount = 0;
};

class EventSettings {
public:
    // Exactly the event's minutes.
    TimeSpan EventTime() const { return std::chrono::minutes(eventMinutesTime); }
    int EventMinutesTime() const { return eventMinutesTime; }
    // Element 0 for place 1, 1 for place 2, 2 for place 3.
    std::vector<EventReward>& Rewards() { return rewards; }
    const std::vector<EventReward>& Rewards() const { return rewards; }
    bool EventIsComplete() const { return eventIsComplete; }
    // The asset's own name, which begins its save key.
    const std::string& Name() const { return name; }

    // `name` is the asset's own.
    void Initialize(std::string assetName);
    // The first prize's skin goes on sale in the shop, and the event is marked ended.
    void Complete();

    static void Fields(auto& self, auto field) {
        field("eventMinutesTime", self.eventMinutesTime);
        field("rewards", self.rewards);
    }

private:
    std::string Key() const { return name + "EventIsComplete"; }

    int eventMinutesTime = 0;
    std::vector<EventReward> rewards;
    bool eventIsComplete = false;
    std::string name;
};

} // namespace Zorvek::Scripts::UI::Event
