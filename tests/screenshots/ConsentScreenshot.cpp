// The consent window of a first launch over a blue sky, in English and in Arabic, and the desktop's placeholder ad
// card with its countdown under way. Drawn offscreen into consent.png, consent-arabic.png and ad.png.
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Scenes.h"
#include "platform/services/LocalAds.h"
#include "tests/engine/render/OffscreenDrawing.h"
#include "tests/support/Phone.h"

#include <fmt/core.h>

namespace Zorvek::Tests {
namespace {

constexpr Pixels PictureSize{540, 960};
constexpr Color Sky = Color::Rgb(0x3FA9F5);

void DrawInto(const char* file) {
    Testing::OffscreenDrawing drawing(PictureSize);
    Scenes::Root().AddChild("Sky").Add<Camera>(Camera::Settings{.background = Sky});
    drawing.renderer.Draw(PictureSize);
    drawing.renderer.Draw(PictureSize);
    SavePng(drawing.renderer.CaptureScreen(), file);
    fmt::print("{} drawn\n", file);
}

void DrawConsentWindow(Engine::Locale locale, const char* file) {
    Phone phone;
    phone.screenSize = PictureSize;
    phone.locale = std::move(locale);
    phone.Launch([file](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("GDPR Window/Accept"); }, 5));
        DrawInto(file);
        app.Tap("GDPR Window/Accept");
    });
}

TEST(ConsentScreenshot, TheWindowInEnglish) {
    DrawConsentWindow({"en", "US"}, "consent.png");
}

TEST(ConsentScreenshot, TheWindowInArabic) {
    DrawConsentWindow({"ar", "EG"}, "consent-arabic.png");
}

TEST(ConsentScreenshot, ARewardedPlaceholderAd) {
    Phone phone;
    phone.screenSize = PictureSize;
    phone.LaunchEngine([](App& app) {
        Engine::Services::LocalAds ads;
        ads.Load(AdFormat::Rewarded, "rewarded");
        app.Run(Engine::Services::LocalAds::LoadSeconds + 0.1f);
        Time::SetScale(0);
        ads.Show(AdFormat::Rewarded, "rewarded");
        app.Run(0.8f);
        DrawInto("ad.png");
    });
}

} // namespace
} // namespace Zorvek::Tests
