#include "game/Scripts/UI/UIGameManager.h"

namespace Zorvek::Scripts::UI {} // namespace Zorvek::Scripts::UI
