#include "engine/core/DateTime.h"

#include "engine/device/Device.h"

#include <fmt/format.h>

#include <limits>

namespace Engine {

int WholeSeconds(TimeSpan span) {
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(span).count();
    return static_cast<int>(
        std::clamp<std::int64_t>(seconds, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

std::string FormatDateTime(DateTime time) {
    namespace chrono = std::chrono;
    const auto day = chrono::floor<chrono::days>(time);
    const chrono::year_month_day date(day);
    const chrono::hh_mm_ss clock(chrono::floor<chrono::seconds>(time - day));
    return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", static_cast<int>(date.year()),
                       static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}

namespace WallClock {
// The device is the one place the time of day comes from, so a test moves it by moving its device's clock.
DateTime Now() {
    return Device::Current().LocalTime();
}
} // namespace WallClock

} // namespace Engine
