#include "game/Scripts/UI/CountUp.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Zorvek::Scripts::UI {

int CountedValue(int from, int to, float share) {
    // The whole part of where the count has got to, so that a falling count leaves its first value at once, as a
    // rising one reaches its last value only at the end. Doubles keep every count a player can reach exact.
    const double reached = from + static_cast<double>(to - from) * share;
    return static_cast<int>(reached);
}

Routine CountUp(float seconds, std::function<void(float share)> show) {
    float elapsed = 0;
    show(0);
    while (elapsed < seconds) {
        co_await NextFrame();
        elapsed += Time::RealDelta();
        show(std::min(1.0f, elapsed / seconds));
    }
}

} // namespace Zorvek::Scripts::UI
