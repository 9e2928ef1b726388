/*
 * Each frame advances an angle whose sine sets the model's height, starting from 0.15 when
 * enabled.
 */
#include "game/Scripts/Game/Crown/CrownAnimator.h"

#include "engine/core/Time.h"

#include <cmath>

namespace Zorvek::Scripts::Game::Crown {

void CrownAnimator::OnFrame() {
    _time += Time::Delta() * SPEED;
    _model->SetLocalPosition(World::Up * ((std::sin(_time) + 1) * 0.5f * STRENGTH));
}

} // namespace Zorvek::Scripts::Game::Crown
