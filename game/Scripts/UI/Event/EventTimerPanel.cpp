/*
 * Turns the time between now and the event's end into label text every frame, choosing the short
 * or the rich form by the isMainMenu setting. Both forms split whole seconds through PartsOf, and
 * each treats the last stretch specially.
 */
#include "game/Scripts/UI/Event/EventTimerPanel.h"

#include "game/Scripts/Game/Data/EventManager.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace Zorvek::Scripts::UI::Event {

namespace {

constexpr double SecondsInDay = 86400;
constexpr double SecondsInMinute = 60;

// Each of red, green, blue and alpha as two upper-case hexadecimal digits.
std::string Hex(Color color) {
    // Clamped first, so a channel outside 0 to 1 still gives two digits; an alpha of 0.6 becomes
    // 153, written 99.
    const auto byte = [](float share) { return static_cast<int>(std::lround(std::clamp(share, 0.0f, 1.0f) * 255)); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

struct Parts {
    long long days, hours, minutes, seconds;
};

// 93784 seconds split into 1 day, 2 hours, 3 minutes and 4 seconds.
Parts PartsOf(long long total) {
    return {total / 86400, total % 86400 / 3600, total % 3600 / 60, total % 60};
}

} // namespace

std::string EventTimerPanel::ShortText(TimeSpan left) {
    // After the end, until the event is closed in the same frame, the clock stands at nothing.
    const double seconds = std::max(TotalSeconds(left), 0.0);
    const Parts parts = PartsOf(static_cast<long long>(seconds));
    // The day in progress counts as a full one, so 2 days and 5 hours read "Days:03".
    if (seconds / SecondsInDay - 1 > 0)
        return fmt::format("Days:{:02}", parts.days + 1);
    return fmt::format("{:02}:{:02}:{:02}", parts.hours, parts.minutes, parts.seconds);
}

std::string EventTimerPanel::RichText(TimeSpan left, Color caption) {
    const std::string c = Hex(caption);
    const double seconds = TotalSeconds(left);
    // At a minute or less, and also past the end, the text stays at 00:01 and does not run down to
    // zero.
    if (seconds / SecondsInMinute - 1 > 0) {
        const Parts parts = PartsOf(static_cast<long long>(seconds));
        return fmt::format("<color=#{0}>Days:</color>{1:02}   <color=#{0}>Hours:</color>{2:02}:{3:02}", c, parts.days,
                           parts.hours, parts.minutes);
    }
    return fmt::format("<color=#{0}>Days:</color>00   <color=#{0}>Hours:</color>00:01", c);
}

void EventTimerPanel::OnCreate() {
    // Read once here, so a later change of the label's colour does not reach the captions.
    color = settings.timer->color;
    color.a = CaptionAlpha;
}

void EventTimerPanel::OnFrame() {
    // With no event running, the label keeps its last text.
    if (EventManager::CurrentEventIndex == -1)
        return;
    const TimeSpan left = EventManager::EventEndTime - WallClock::Now();
    settings.timer->SetText(settings.isMainMenu ? ShortText(left) : RichText(left, color));
}

} // namespace Zorvek::Scripts::UI::Event
