// How fast the event's rivals grow over the event: a factor by the share of its time that has passed, 0 to 1.
#pragma once

#include "engine/math/Curve.h"
#include "engine/resources/Data.h"
#include "game/Zorvek.h"

namespace Zorvek::Scripts::UI::Event {

class EnemyProgressionEvent {
public:
    const Curve& Progression() const { return progression; }

    static void Fields(auto& self, auto field) { field("progression", self.progression); }

private:
    Curve progression;
};

} // namespace Zorvek::Scripts::UI::Event
