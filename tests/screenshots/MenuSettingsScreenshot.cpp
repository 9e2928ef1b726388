// The menu's settings drop-down open over the menu, and the name popup with a name typed into it. Drawn offscreen into
// settings.png and name.png.
#include "tests/game/Scripts/UI/MenuJourney.h"
#include "tests/screenshots/Picture.h"

namespace Zorvek::Tests {
namespace {

TEST(MenuSettingsScreenshot, TheDropDownOpen) {
    DrawMenu("settings.png", [](App& app) {
        app.Tap("Settings Button");
        app.Run(0.4f);
        app.Tap("Settings Slots/Vibration");
        app.Run(0.5f);
    });
}

TEST(MenuSettingsScreenshot, TheNamePopupWithANameTyped) {
    DrawMenu("name.png", [](App& app) {
        app.Tap("Settings Button");
        app.Run(0.4f);
        app.Tap("Settings Slots/Name");
        app.Run(0.6f);
        app.Tap("Name Popup/Field");
        Retype(app, "Captain Noodle");
        app.Run(0.2f);
    });
}

} // namespace
} // namespace Zorvek::Tests
