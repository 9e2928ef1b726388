// The menu's settings drop-down open over the menu, and the name popup with a name typed into it. Drawn offscreen into
// settings.png and name.png.
#include "engine/device/Screen.h"
#include "engine/render/Renderer.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/game/Scripts/UI/MenuJourney.h"

namespace Zorvek::Tests {
namespace {

void DrawMenuAfter(const char* file, const std::function<void(App&)>& taps) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([&](App& app) {
        constexpr Pixels Size{540, 960};
        app.device.screenSize = Size;
        Screen::qualityLevel = 1;
        Testing::OffscreenDrawing drawing(Size);
        app.Run(2);
        taps(app);
        drawing.renderer.Draw(Size);
        drawing.renderer.Draw(Size);
        SavePng(drawing.renderer.CaptureScreen(), file);
    });
}

TEST(MenuSettingsScreenshot, TheDropDownOpen) {
    DrawMenuAfter("settings.png", [](App& app) {
        app.Tap("Settings Button");
        app.Run(0.4f);
        app.Tap("Settings Slots/Vibration");
        app.Run(0.5f);
    });
}

TEST(MenuSettingsScreenshot, TheNamePopupWithANameTyped) {
    DrawMenuAfter("name.png", [](App& app) {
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
