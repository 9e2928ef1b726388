/*
 * Launches a test phone and draws the running app offscreen into PNG files. The launchers build a
 * Picture inside the launch callback, so the screen has its size before the script or `before`
 * runs and lays anything out by it. The menu launchers save the file themselves, while the other
 * two leave saving to the script.
 */
#include "tests/screenshots/Picture.h"

#include "engine/device/Screen.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/game/Scripts/Game/Snake/SnakeYard.h"

namespace Zorvek::Tests {

namespace {

Pixels ScreenAt(App& app, Pixels size) {
    app.device.screenSize = size;
    Screen::qualityLevel = 1;
    return size;
}

} // namespace

// Members are initialised in the order they are declared, so ScreenAt sets the app's screen size
// and quality level before the offscreen renderer is made.
Picture::Picture(App& app, Pixels size) : pictureSize(ScreenAt(app, size)), drawing(size) {}

void Picture::Save(const char* file) {
    drawing.renderer.Draw(pictureSize);
    SaveFirstDraw(file);
}

void Picture::SaveFirstDraw(const char* file) {
    drawing.renderer.Draw(pictureSize);
    SavePng(drawing.renderer.CaptureScreen(), file);
}

void LaunchForPicture(const PictureScript& script) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([&](App& app) {
        Picture picture(app);
        script(app, picture);
    });
}

void LaunchInYardForPicture(Pixels size, const PictureScript& script) {
    Phone phone;
    TurnAdsOff(phone);
    LaunchInYard(phone, [&](App& app) {
        Picture picture(app, size);
        script(app, picture);
    });
}

void DrawMenu(const char* file, const std::function<void(App&)>& before, Pixels size) {
    Phone phone;
    TurnAdsOff(phone);
    phone.Launch([&](App& app) {
        Picture picture(app, size);
        app.Run(2);
        // The default `before` is empty, and calling an empty std::function throws.
        if (before)
            before(app);
        picture.Save(file);
    });
}

void DrawMenuWithAds(const char* file, const std::function<void(App&)>& before, Pixels size) {
    Phone phone;
    phone.Launch([&](App& app) {
        Picture picture(app, size);
        app.consent.isConsentRegion = false;
        PassConsentAndLoadAds(app);
        // Called unchecked, so `before` must hold a function here.
        before(app);
        picture.Save(file);
    });
}

} // namespace Zorvek::Tests
