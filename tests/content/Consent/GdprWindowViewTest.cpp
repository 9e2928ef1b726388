/*
 * Drives the consent window through whole launches on a simulated phone: waiting until Accept can
 * be tapped, tapping the links, then accepting and watching for ads. Settings and locale are put
 * on the phone before a launch, while what the app did is read from its device, ads, consent and
 * log records. One test launches the same phone twice, so the second launch starts from what the
 * first left there.
 */
#include "content/Consent/GdprWindowView.h"

#include "content/Kit/Kit.h"

#include "engine/canvas/Graphics.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "tests/support/Phone.h"

#include <algorithm>

namespace Zorvek::Content {
namespace {

using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using kit::LabelOf;
using testing::ElementsAre;
using Tests::App;
using Tests::Phone;

// Both kinds of ad must be ready, so a wait on this ends only when the slower one has loaded.
bool AdsHaveLoaded() {
    return AdvertisingManager::IsRewardedAdAvailable() && AdvertisingManager::IsInterstitialAdAvailable();
}

TEST(GdprWindowView, AFirstLaunchWaitsForTheAcceptButtonAndASecondAsksNothing) {
    Phone phone;
    phone.Launch([](App& app) {
        // An ASSERT inside the lambda leaves only that launch; here it also keeps the lines below
        // from dereferencing a window that never came.
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("GDPR Window/Accept"); }, 5));
        EXPECT_EQ(LabelOf(*app.Find("GDPR Window/Accept")).Text(), "Accept");
        EXPECT_EQ(LabelOf(*app.Find("GDPR Window/Title")).Text(), "Your privacy");
        EXPECT_NE(app.Find("GDPR Window/Description")->Require<Label>().Text().find("Zorvek Games"), std::string::npos);

        app.Tap("GDPR Window/Terms");
        app.Tap("GDPR Window/Privacy");
        EXPECT_THAT(app.device.openedUrls,
                    ElementsAre("https://zorvek.invalid/terms", "https://zorvek.invalid/privacy"));
        // Two more seconds give a window that closes late, or an ad load that starts early, time
        // to show up before the checks.
        app.Run(2);
        EXPECT_TRUE(app.CanTap("GDPR Window/Accept")) << "the links leave the window up";
        EXPECT_FALSE(AdvertisingManager::HasUserPassedConsentDialogs());
        EXPECT_TRUE(app.ads.loads.empty()) << "no ad before consent";

        app.Tap("GDPR Window/Accept");
        ASSERT_TRUE(app.RunUntil(&AdsHaveLoaded));
        EXPECT_FALSE(app.IsVisible("GDPR Window"));
        EXPECT_EQ(app.consent.layersShown, 1) << "the platform asks in Germany";
    });
    phone.Launch([](App& app) {
        ASSERT_TRUE(app.RunUntil(&AdsHaveLoaded));
        // The count goes by the log's wording, so a change to that message must be made here too,
        // or zero would prove nothing.
        EXPECT_EQ(app.TimesLogged("GDPR window is shown"), 0);
        EXPECT_EQ(app.consent.layersShown, 0);
    });
}

TEST(GdprWindowView, ALinkThatIsNoWebAddressOpensNothing) {
    Phone phone;
    phone.ReplaceResource("UserConsentSettings.json", R"({
        "usercentricsId": "ruleset", "companyName": "Zorvek Games",
        "termsLink": "file:///etc/passwd", "privacyLink": "",
        "steps": ["GdprStep", "CmpStep"]})");
    phone.Launch([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("GDPR Window/Accept"); }, 5));
        app.Tap("GDPR Window/Terms");
        app.Tap("GDPR Window/Privacy");
        EXPECT_TRUE(app.device.openedUrls.empty());
        // One line for each of the two taps: a refused link is logged, not silently dropped.
        EXPECT_EQ(app.TimesLogged("only an http or https address is opened"), 2);
        app.Tap("GDPR Window/Accept");
        // Refused links must not block consent: Accept still leads on to ads.
        EXPECT_TRUE(app.RunUntil(&AdsHaveLoaded));
    });
}

// The header is the title expected in that language, which shows that the locale took effect
// before any direction is measured.
struct DirectionCase {
    Engine::Locale locale;
    std::string header;
    bool isRightToLeft;
};

class GdprWindowDirection : public testing::TestWithParam<DirectionCase> {};

// Where the first letter of the text stands, from the middle of its box, and where the terms link stands from the
// privacy link: both on the side a reader of the language starts from.
TEST_P(GdprWindowDirection, LinesUpFromTheSideTheLanguageIsReadFrom) {
    Phone phone;
    phone.locale = GetParam().locale;
    phone.Launch([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return app.CanTap("GDPR Window/Accept"); }, 5));
        EXPECT_EQ(LabelOf(*app.Find("GDPR Window/Title")).Text(), GetParam().header);
        const TextLayout& layout = app.Find("GDPR Window/Description")->Require<Label>().Layout();
        ASSERT_FALSE(layout.Glyphs().empty());
        EXPECT_EQ(layout.Truncated(), false);
        // Picks the glyph of the earliest character in the text, not the first in the list, so the
        // check doesn't depend on the order glyphs are stored in.
        const auto first = std::ranges::min_element(layout.Glyphs(), {}, &PlacedGlyph::character);
        const float terms = app.ScreenPositionOf("GDPR Window/Terms").x;
        const float privacy = app.ScreenPositionOf("GDPR Window/Privacy").x;
        // Glyph x is measured from the middle of the box: for Arabic the first letter must be
        // above 0, for English below it.
        if (GetParam().isRightToLeft) {
            EXPECT_GT(first->position.x, 0);
            EXPECT_GT(terms, privacy);
        } else {
            EXPECT_LT(first->position.x, 0);
            EXPECT_LT(terms, privacy);
        }
        app.Tap("GDPR Window/Accept");
        EXPECT_FALSE(app.IsVisible("GDPR Window"));
    });
}

// Thai stands beside English so that a script other than Latin is also checked from left to right.
INSTANTIATE_TEST_SUITE_P(Table, GdprWindowDirection,
                         testing::Values(DirectionCase{{"en", "GB"}, "Your privacy", false},
                                         DirectionCase{{"ar", "EG"}, "خصوصيتك", true},
                                         DirectionCase{{"he", "IL"}, "הפרטיות שלך", true},
                                         DirectionCase{{"th", "TH"}, "ความเป็นส่วนตัวของคุณ", false}));

} // namespace
} // namespace Zorvek::Content
