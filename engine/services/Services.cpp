/*
 * Holds the current haptics, notification service and debug console, which SetCurrent stores and
 * Current() returns by reference, throwing std::logic_error while the pointer is null.
 */
#include "engine/services/DebugConsole.h"
#include "engine/services/Haptics.h"
#include "engine/services/LocalNotifications.h"

#include <stdexcept>

namespace Engine {

namespace {
// Not owned: nothing here deletes the object, so it must outlive its time as current.
Haptics* currentHaptics = nullptr;
LocalNotifications* currentNotifications = nullptr;
DebugConsole* currentConsole = nullptr;
} // namespace

Haptics& Haptics::Current() {
    if (!currentHaptics)
        throw std::logic_error("there are no haptics: the application has not started");
    return *currentHaptics;
}

void Haptics::SetCurrent(Haptics* haptics) {
    currentHaptics = haptics;
}

LocalNotifications& LocalNotifications::Current() {
    if (!currentNotifications)
        throw std::logic_error("there is no notification service: the application has not started");
    return *currentNotifications;
}

void LocalNotifications::SetCurrent(LocalNotifications* service) {
    currentNotifications = service;
}

DebugConsole& DebugConsole::Current() {
    if (!currentConsole)
        throw std::logic_error("there is no debug console: the application has not started");
    return *currentConsole;
}

void DebugConsole::SetCurrent(DebugConsole* console) {
    // Null clears it, and Current() then throws until another console is set; references handed
    // out earlier still refer to the old one.
    currentConsole = console;
}

} // namespace Engine
