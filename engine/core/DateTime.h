// Local wall-clock time. Arithmetic is that of std::chrono: `WallClock::Now() + std::chrono::hours(2)`.
#pragma once

#include <chrono>
#include <string>

namespace Engine {

using TimeSpan = std::chrono::microseconds;
using DateTime = std::chrono::local_time<TimeSpan>;

constexpr DateTime MakeDateTime(int year, unsigned month, unsigned day, int hour = 0, int minute = 0, int second = 0) {
    namespace chrono = std::chrono;
    return chrono::local_days(chrono::year(year) / month / day) + chrono::hours(hour) + chrono::minutes(minute) +
           chrono::seconds(second);
}

constexpr DateTime EarliestDateTime = MakeDateTime(1, 1, 1);
constexpr DateTime LatestDateTime = MakeDateTime(9999, 12, 31);

// The midnight that began the day.
constexpr DateTime DateOf(DateTime time) {
    return std::chrono::floor<std::chrono::days>(time);
}

constexpr int HourOf(DateTime time) {
    return static_cast<int>(std::chrono::floor<std::chrono::hours>(time - DateOf(time)).count());
}

constexpr double TotalSeconds(TimeSpan span) {
    return std::chrono::duration<double>(span).count();
}

// Rounded toward zero, and held within the range of an int.
int WholeSeconds(TimeSpan span);

// "2027-03-14 09:26:53"
std::string FormatDateTime(DateTime time);

namespace WallClock {
DateTime Now();
}

} // namespace Engine
