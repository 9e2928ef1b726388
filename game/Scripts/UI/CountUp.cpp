#include "game/Scripts/UI/CountUp.h"

#include "engine/core/Time.h"

#include <algorithm>

namespace Zorvek::Scripts::UI {

int CountedValue(int from, int to, float share) {
    return from + static_cast<int>(static_cast<float>(to - from) * share);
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
