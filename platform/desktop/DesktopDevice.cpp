/*
 * Answers the engine's questions about the machine by asking afresh on each call, so no result is
 * kept between calls. The window supplies the drawable size; memory, locale, folders, text input
 * and links go through SDL, while the network check and the clock use system calls. When SDL has
 * no answer, the locale and the resource folder fall back to a usable value, whereas a missing
 * data folder throws.
 */
#include "platform/desktop/DesktopDevice.h"

#include "engine/core/Log.h"
#include "engine/storage/Table.h"
#include "platform/desktop/Window.h"

#include <SDL.h>

#include <net/if.h>

#include <cstdlib>
#include <ctime>
#include <ifaddrs.h>
#include <memory>
#include <random>

namespace Engine::Desktop {

namespace {

// What SDL gives back for the caller to free.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

// "en_US.UTF-8" or "de_DE@euro" to a language and a country.
Engine::Locale LocaleFromEnvironment() {
    const char* variable = std::getenv("LANG");
    std::string text = variable ? variable : "";
    // With neither mark present the search gives npos, and substr then keeps the whole text.
    text = text.substr(0, text.find_first_of(".@"));
    // "C" and "POSIX" name no language. Because the cut comes first, "C.UTF-8" is caught here as
    // well.
    if (text.empty() || text == "C" || text == "POSIX")
        return {"en", ""};
    const auto separator = text.find('_');
    if (separator == std::string::npos)
        return {text, ""};
    return {text.substr(0, separator), text.substr(separator + 1)};
}

} // namespace

DesktopDevice::DesktopDevice(Window& window) : window(window) {}

Pixels DesktopDevice::ScreenSize() const {
    return window.DrawableSize();
}

int DesktopDevice::MemoryMegabytes() const {
    return SDL_GetSystemRAM();
}

Engine::Locale DesktopDevice::Locale() const {
    const SdlOwned<SDL_Locale> preferred(SDL_GetPreferredLocales(), &SDL_free);
    // SDL lists locales by preference, so the first entry is the one wanted. An entry without a
    // language ends the list, so an empty list falls through to LANG.
    if (preferred && preferred->language)
        return {preferred->language, preferred->country ? preferred->country : ""};
    return LocaleFromEnvironment();
}

bool DesktopDevice::IsNetworkReachable() const {
    // Only a look at the interfaces: sending anything would be traffic the player did not ask for.
    ifaddrs* first = nullptr;
    if (getifaddrs(&first) != 0)
        return false;
    // The list belongs to the caller; the owner frees it on the early return inside the loop too.
    const std::unique_ptr<ifaddrs, decltype(&freeifaddrs)> owner(first, &freeifaddrs);
    constexpr unsigned UpAndRunning = IFF_UP | IFF_RUNNING;
    for (const ifaddrs* entry = first; entry; entry = entry->ifa_next) {
        // Both bits have to be set: an interface can be switched on without having a working link.
        const bool isUp = (entry->ifa_flags & UpAndRunning) == UpAndRunning;
        const bool isLoopback = entry->ifa_flags & IFF_LOOPBACK;
        // An interface without an address has a null ifa_addr, so that test comes first. Entries
        // of other address families do not count.
        const bool hasAddress =
            entry->ifa_addr && (entry->ifa_addr->sa_family == AF_INET || entry->ifa_addr->sa_family == AF_INET6);
        if (isUp && !isLoopback && hasAddress)
            return true;
    }
    return false;
}

DateTime DesktopDevice::LocalTime() const {
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    const auto sinceEpoch = std::chrono::duration_cast<TimeSpan>(now.time_since_epoch());
    // Adds the zone's offset, daylight saving included, so that the result reads as wall-clock
    // time: at UTC+2 the offset is 7200 seconds, and 10:00 UTC becomes 12:00.
    return DateTime(sinceEpoch + std::chrono::seconds(local.tm_gmtoff));
}

std::uint64_t DesktopDevice::RandomSeed() const {
    std::random_device source;
    // Two 32-bit draws fill the upper and lower halves. The cast has to come before the shift,
    // since a 32-bit value cannot be shifted by 32.
    return static_cast<std::uint64_t>(source()) << 32 | source();
}

std::filesystem::path DesktopDevice::DataFolder() const {
    // SDL makes the folder; it lies under XDG_DATA_HOME when that is set.
    const SdlOwned<char> folder(SDL_GetPrefPath("Zorvek", "Zorvek"), &SDL_free);
    if (!folder)
        throw StoreError(std::string("there is no folder for the saved progress: ") + SDL_GetError());
    return folder.get();
}

std::filesystem::path DesktopDevice::ResourceFolder() const {
    const SdlOwned<char> base(SDL_GetBasePath(), &SDL_free);
    // Without an answer from SDL, the resources are looked for under the working directory.
    const std::filesystem::path executableFolder = base ? base.get() : ".";
    return executableFolder / "Resources";
}

void DesktopDevice::KeepScreenAwake() {
    SDL_DisableScreenSaver();
}

void DesktopDevice::SetTextInput(bool isOn) {
    if (isOn)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}

void DesktopDevice::OpenUrl(const std::string& url) {
    if (SDL_OpenURL(url.c_str()) != 0)
        Log::Warning("The browser could not open {}: {}", url, SDL_GetError());
}

} // namespace Engine::Desktop
