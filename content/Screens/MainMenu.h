// The main menu's screen on its canvas: the gear and its drop-down, the balance, the leaderboard and the weekly event
// at the left, the daily challenge and the bonus level at the right, Skins, Play and Boosts along the bottom, the
// fruit targets of a closed island in Play's place, and the bonus level's toast.
#pragma once

#include "game/Scripts/UI/CameraControllerMenu.h"
#include "game/Scripts/UI/UIMenuManager.h"

namespace Zorvek::Content {

// What the screen's layout gives the menu; the scene adds the rest.
struct MainMenuParts {
    Scripts::UI::UIMenuManager::Settings settings;
    // The full-screen surface under the buttons that takes the carousel's drags.
    Required<PointerSurface> carouselSurface;
};

// Lays the menu out under `canvas`. The snake, the islands' parent and the camera rig are the scene's to fill in.
MainMenuParts BuildMainMenu(SceneObject& canvas, SceneObject& rootForLocationsPreview,
                            Scripts::UI::CameraControllerMenu& cameraControllerMenu);
// Binds the buttons and the carousel's surface to the menu.
void BindMainMenu(SceneObject& canvas, PointerSurface& carouselSurface, Scripts::UI::UIMenuManager& menu);

} // namespace Zorvek::Content
