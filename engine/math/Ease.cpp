#include "engine/math/Ease.h"

#define GLM_ENABLE_EXPERIMENTAL
#include <glm/gtx/easing.hpp>

namespace Engine {

namespace {

// How far the back curves swing past their ends: about a tenth of the way.
constexpr float BackOvershoot = 1.70158f;

} // namespace

float Eased(Ease ease, float t) {
    if (t <= 0)
        return 0;
    if (t >= 1)
        return 1;
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::InQuad:
        return glm::quadraticEaseIn(t);
    case Ease::OutQuad:
        return glm::quadraticEaseOut(t);
    case Ease::InOutQuad:
        return glm::quadraticEaseInOut(t);
    case Ease::OutCubic:
        return glm::cubicEaseOut(t);
    case Ease::InOutSine:
        return glm::sineEaseInOut(t);
    case Ease::InBack:
        return glm::backEaseIn(t, BackOvershoot);
    case Ease::OutBack:
        return glm::backEaseOut(t, BackOvershoot);
    case Ease::OutElastic:
        return glm::elasticEaseOut(t);
    }
    return t;
}

} // namespace Engine
