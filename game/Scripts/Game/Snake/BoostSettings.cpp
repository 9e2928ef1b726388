/*
 * Saves and restores a boost's state and start time under keys that end in the boost type's name,
 * and works out the time left from the clock on request.
 */
#include "game/Scripts/Game/Snake/BoostSettings.h"

#include "framework/Scripts/Systems/SaveSystem/SaveManager.h"

#include <algorithm>
#include <limits>

namespace Zorvek::Scripts::Game::Snake {

std::string BoostSettings::KeyFor(std::string_view prefix) const {
    return std::string(prefix) + NameOf(boostType);
}

void BoostSettings::LoadData() {
    IsSelected = SaveManager::Load(KeyFor("IsSelect"), false);
    StartTimer = SaveManager::Load(KeyFor("StartTimer"), WallClock::Now());
}

void BoostSettings::Select() {
    IsSelected = true;
    SaveManager::Save(KeyFor("IsSelect"), IsSelected);
    StartTimer = WallClock::Now();
    SaveManager::Save(KeyFor("StartTimer"), StartTimer);
}

void BoostSettings::Deselect() {
    IsSelected = false;
    SaveManager::Save(KeyFor("IsSelect"), IsSelected);
}

int BoostSettings::RemainingSeconds() const {
    // A boostTime of 60 begun 75 seconds ago gives -15. The sum is done in long long and clamped,
    // so a far-off clock can't overflow the int.
    const long long left = static_cast<long long>(boostTime) - WholeSeconds(WallClock::Now() - StartTimer);
    return static_cast<int>(
        std::clamp<long long>(left, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

} // namespace Zorvek::Scripts::Game::Snake
