// The easing curves of tweens.
#pragma once

#include <array>

namespace Engine {

enum class Ease { Linear, InQuad, OutQuad, InOutQuad, OutCubic, InOutSine, InBack, OutBack, OutElastic };

constexpr auto NamesOf(Ease) {
    return std::array{"Linear",    "InQuad", "OutQuad", "InOutQuad", "OutCubic",
                      "InOutSine", "InBack", "OutBack", "OutElastic"};
}

// Exactly 0 at 0 and 1 at 1; some curves overshoot in between.
float Eased(Ease ease, float t);

} // namespace Engine
