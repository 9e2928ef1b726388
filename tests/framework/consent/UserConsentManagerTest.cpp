/*
 * Runs the consent flow on a simulated phone and checks what it shows, logs, stores and starts. A
 * test sets up a Phone, and each launch hands it an App whose consent platform, ad service and
 * network state can be altered before the flow reaches them. Time moves only as the test steps it,
 * so long waits are checked to within half a second. Preferences last from one launch to the next
 * on the same Phone, which is how a restart is told from a first launch. The later tests cover
 * broken settings, opening the dialogs from the menu, and the window's language.
 */
#include "framework/consent/UserConsentManager.h"

#include "engine/resources/Resources.h"
#include "engine/storage/Table.h"
#include "tests/framework/consent/ConsentFlow.h"
#include "tests/support/Phone.h"

namespace UCM {
namespace {

using namespace Engine;
using Brantel::Scripts::Systems::AdvertisingSystem::AdvertisingManager;
using testing::HasSubstr;
using Zorvek::Tests::AcceptGdprWindow;
using Zorvek::Tests::App;
using Zorvek::Tests::GdprWindowOf;
using Zorvek::Tests::Phone;

// The count has to be exactly one, so a flow that logged its end twice in a launch would not pass
// as finished.
bool FlowHasFinished(const App& app) {
    return app.TimesLogged("UCM flow finished!") == 1;
}

// A first launch in a consent region asks twice, the module's window and the platform's layer; a restart asks
// nothing, and only then does the menu offer the platform's settings.
TEST(ConsentFlow, AsksOnTheFirstLaunchWhereConsentIsNeededAndNotAgain) {
    // Both launches share this Phone, so the second one finds the answers stored by the first.
    Phone phone;
    phone.LaunchManagers([](App& app) {
        ASSERT_TRUE(AcceptGdprWindow(app));
        EXPECT_EQ(app.TimesLogged("GDPR consent received!"), 1);
        EXPECT_EQ(Storage::Preferences().Get("cons", 0), 1);
        // The window's answer is stored by now, but the dialogs count as passed only after the
        // platform's step has ended too.
        EXPECT_FALSE(AdvertisingManager::HasUserPassedConsentDialogs());
        ASSERT_TRUE(app.RunUntil([&app] { return FlowHasFinished(app); }));
        EXPECT_EQ(app.consent.layersShown, 1);
        EXPECT_EQ(Storage::Preferences().Get("conscmp", 0), 1);
        EXPECT_EQ(Storage::Preferences().Get<std::string>("consver", ""), "5.4.3");
        EXPECT_TRUE(AdvertisingManager::HasUserPassedConsentDialogs());
        EXPECT_EQ(app.ads.hasUserConsent, true);
        EXPECT_EQ(app.ads.initializations, 1);
        const UserConsentContext& context = UserConsentManager::Instance().Context();
        EXPECT_TRUE(context.isGdprShownThisTime);
        EXPECT_TRUE(context.isCmpShownThisTime);
        EXPECT_EQ(context.CmpConsents.size(), 2u);
        EXPECT_TRUE(AdvertisingManager::IsConsentRegion());
        // An assertion and not an expectation, because the next lines dereference the optional.
        ASSERT_TRUE(app.consent.configured.has_value());
        EXPECT_EQ(app.consent.configured->rulesetId, "local-placeholder-ruleset");
        EXPECT_TRUE(app.consent.configured->consentMediation);
    });
    // The log is counted afresh in each launch, so one finish line is expected here again and not
    // two.
    phone.LaunchManagers([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return FlowHasFinished(app); }));
        EXPECT_EQ(GdprWindowOf(app), nullptr);
        EXPECT_EQ(app.TimesLogged("Found GDPR consent, skip the step."), 1);
        EXPECT_EQ(app.consent.layersShown, 0);
        EXPECT_EQ(app.TimesLogged("AttStep is skipped!"), 1);
        EXPECT_TRUE(AdvertisingManager::HasUserPassedConsentDialogs());
        // The region is still known on a launch that shows no layer.
        EXPECT_TRUE(AdvertisingManager::IsConsentRegion());
    });
}

TEST(ConsentFlow, OutsideAConsentRegionShowsNoLayerAndOffersNoSettings) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // Set before the window is accepted, because in the default settings the platform's step
        // follows the window's and reads the region then.
        app.consent.isConsentRegion = false;
        app.consent.countryCode = "US";
        ASSERT_TRUE(AcceptGdprWindow(app));
        ASSERT_TRUE(app.RunUntil([&app] { return FlowHasFinished(app); }));
        EXPECT_EQ(app.consent.layersShown, 0);
        EXPECT_EQ(app.TimesLogged("Skip CMP step! Userscentrics returned \"Should not collect consent\" User region "
                                  "is: US"),
                  1);
        EXPECT_FALSE(AdvertisingManager::IsConsentRegion());
    });
}

// One case of the time out. The two times lie on either side of it: 19.8 and 20.3 around the 20 s
// online, 4.8 and 5.3 around the 5 s offline.
struct Waiting {
    const char* name;
    bool isOnline;
    float stillWaitingAt; // seconds of real time into the platform step
    float finishedBy;
};

class ConsentPlatformWait : public testing::TestWithParam<Waiting> {};

// A platform that never answers holds the flow 20 s, or 5 s offline, and the ads start all the same.
TEST_P(ConsentPlatformWait, GivesUpAfterItsTimeOut) {
    Phone phone;
    // LaunchEngine leaves the managers unstarted, so the stored answer, the silent platform and
    // the network state are all in place before StartManagers sets the flow going.
    phone.LaunchEngine([](App& app) {
        // With the window's answer already stored, the flow skips that step and goes on to the
        // platform's without anyone accepting.
        Storage::Preferences().Set("cons", 1);
        app.consent.starts = false;
        app.device.isNetworkReachable = GetParam().isOnline;
        app.StartManagers();
        // Two steps bring the flow to the platform's step, and the assertion below makes sure of
        // it, since the times that follow are measured from there.
        app.Step(2);
        ASSERT_EQ(app.TimesLogged("CMP step started"), 1);
        app.Run(GetParam().stillWaitingAt);
        EXPECT_FALSE(FlowHasFinished(app));
        // Runs only what is left: 20.3 - 19.8, or 5.3 - 4.8, is half a second, so the flow has to
        // end inside that gap.
        app.Run(GetParam().finishedBy - GetParam().stillWaitingAt);
        EXPECT_TRUE(FlowHasFinished(app));
        EXPECT_EQ(app.TimesLogged("CMP step skipped because of timeout. Probably poor internet connection."), 1);
        // The shorter wait is announced only when the network is unreachable.
        EXPECT_EQ(app.TimesLogged("CMP step waiting is set to 5"), GetParam().isOnline ? 0 : 1);
        EXPECT_TRUE(AdvertisingManager::HasUserPassedConsentDialogs());
    });
}

// The last argument names each case after its row, so the names have to be unique and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Table, ConsentPlatformWait,
                         testing::Values(Waiting{"Online", true, 19.8f, 20.3f}, Waiting{"Offline", false, 4.8f, 5.3f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ConsentFlow, GoesOnWithoutTheLayerWhenThePlatformFailsToStart) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        app.consent.error = "no ruleset here";
        ASSERT_TRUE(AcceptGdprWindow(app));
        // Two seconds are far less than the 20 s time out, so this passes only if an error ends
        // the step at once.
        ASSERT_TRUE(app.RunUntil([&app] { return FlowHasFinished(app); }, 2));
        EXPECT_EQ(app.TimesLogged("[Tovak User Consent Manager] Usercentrics initialization error: no ruleset here"),
                  1);
        EXPECT_EQ(app.TimesLogged("CMP step skipped. Usercentrics initialization error!"), 1);
        EXPECT_EQ(app.consent.layersShown, 0);
        EXPECT_FALSE(AdvertisingManager::IsConsentRegion());
    });
}

TEST(ConsentFlow, WithoutARulesetStartsNoPlatformAndWaitsItsTimeOut) {
    Phone phone;
    // CmpStep is listed before GdprStep, the reverse of the order seen in the tests above, so the
    // window cannot show until the platform's step has given up.
    phone.ReplaceResource("UserConsentSettings.json", R"({"usercentricsId": "", "termsLink": "", "privacyLink": "",
        "companyName": "Zorvek Games", "steps": ["CmpStep", "GdprStep"]})");
    phone.LaunchManagers([](App& app) {
        app.ExpectError("Usercentrics settings ID is not available in User consent settings!");
        // At 19 s the 20 s wait is still on. The window then gets 2 more seconds to show, which
        // takes the time out into account: it is due between 19 and 21.
        app.Run(19);
        EXPECT_EQ(app.consent.initializations, 0);
        EXPECT_EQ(GdprWindowOf(app), nullptr) << "the platform's step comes first in these settings";
        ASSERT_TRUE(AcceptGdprWindow(app, 2));
        EXPECT_TRUE(app.RunUntil([&app] { return FlowHasFinished(app); }, 1));
    });
}

// One kind of broken settings. The error text is used twice, to announce the error and to count
// how often it was logged.
struct BrokenSettings {
    const char* name;
    const char* json; // null: the asset is missing
    const char* error;
};

class ConsentSettingsFault : public testing::TestWithParam<BrokenSettings> {};

TEST_P(ConsentSettingsFault, StopsTheFlowSoThatNoAdIsEverAskedFor) {
    Phone phone;
    if (GetParam().json)
        phone.ReplaceResource("UserConsentSettings.json", GetParam().json);
    else
        phone.RemoveResource("UserConsentSettings.json");
    phone.LaunchManagers([](App& app) {
        app.ExpectError(GetParam().error);
        // Longer than the 20 s the platform's step can take, so a flow that was merely waiting
        // would have gone on by now.
        app.Run(25);
        EXPECT_FALSE(AdvertisingManager::IsConsentRegion());
        EXPECT_EQ(app.TimesLogged(GetParam().error), 1);
        EXPECT_EQ(app.consent.initializations, 0);
        EXPECT_EQ(app.ads.initializations, 0);
        EXPECT_FALSE(AdvertisingManager::HasUserPassedConsentDialogs());
        // The settings buttons open nothing and end nothing; the one with a callback still calls back.
        static bool calledBack = false;
        AdvertisingManager::OpenConsentSettings([] { calledBack = true; });
        AdvertisingManager::OpenPrivacySettings();
        EXPECT_TRUE(calledBack);
        // Still one: asking for the settings does not log the error a second time.
        EXPECT_EQ(app.TimesLogged(GetParam().error), 1);
    });
}

// The second row has GdprStep and lacks CmpStep, which shows that one missing step of the two is
// enough to stop the flow.
INSTANTIATE_TEST_SUITE_P(
    Table, ConsentSettingsFault,
    testing::Values(BrokenSettings{"Missing", nullptr,
                                   "[Tovak User Consent Manager] Can't find User Consent Settings under Resources "
                                   "folder!"},
                    BrokenSettings{"NoPlatformStep",
                                   R"({"usercentricsId": "r", "termsLink": "", "privacyLink": "",
                                       "companyName": "", "steps": ["GdprStep", "AttStep"]})",
                                   "[Tovak User Consent Manager] Can't find GDPR or CMP step in User Consent "
                                   "Settings! They are necessary!"}),
    [](const auto& info) { return std::string(info.param.name); });

// From the settings menu: the window stores nothing, and a second layer request while one shows only says so.
TEST(ConsentSettings, OpenFromTheMenuWithoutChangingWhatTheFlowStored) {
    Phone phone;
    phone.LaunchManagers([](App& app) {
        // Keeps the flow itself from showing a layer, so the single layer counted at the end is
        // the one opened from the menu.
        app.consent.isConsentRegion = false;
        ASSERT_TRUE(AcceptGdprWindow(app));
        ASSERT_TRUE(app.RunUntil([&app] { return FlowHasFinished(app); }));
        // Removes what the flow stored, so that if accepting the window from the menu wrote the
        // key, it would be seen below.
        Storage::Preferences().Delete("cons");

        AdvertisingManager::OpenPrivacySettings();
        ASSERT_TRUE(AcceptGdprWindow(app));
        app.Step();
        EXPECT_FALSE(Storage::Preferences().Has("cons"));
        EXPECT_EQ(GdprWindowOf(app), nullptr);

        int done = 0;
        AdvertisingManager::OpenConsentSettings([&done] { ++done; });
        AdvertisingManager::OpenConsentSettings([&done] { ++done; });
        EXPECT_EQ(app.TimesLogged("Another instance of settings is showing, or preparing to show!"), 1);
        // Only the refused request has called back so far, and it did so within the call. The
        // first one calls back when its layer is done, which brings the count to 2.
        EXPECT_EQ(done, 1) << "the refused request still calls back";
        ASSERT_TRUE(app.RunUntil([&done] { return done == 2; }));
        EXPECT_EQ(app.consent.layersShown, 1);
        EXPECT_TRUE(Storage::Preferences().Has("conscmp"));
        // True once the layer has been through, although the platform is still set to report no
        // consent region.
        EXPECT_TRUE(AdvertisingManager::IsConsentRegion());
    });
}

struct LanguageCase {
    const char* locale;
    const char* chosen;
    bool isRightToLeft;
};

class GdprWindowLanguage : public testing::TestWithParam<LanguageCase> {};

TEST_P(GdprWindowLanguage, FollowsTheDevicesLocale) {
    Phone phone;
    const std::string locale = GetParam().locale;
    const auto dash = locale.find('-');
    // Splits at the first dash: "de-AT" gives "de" and "AT". "th" has none, so the whole string is
    // the language and the country stays empty.
    phone.locale = {locale.substr(0, dash), dash == std::string::npos ? "" : locale.substr(dash + 1)};
    phone.LaunchManagers([](App& app) {
        ASSERT_TRUE(app.RunUntil([&app] { return GdprWindowOf(app) != nullptr; }));
        const GdprWindowTexts& texts = GdprWindowOf(app)->Texts();
        EXPECT_EQ(texts.languageIso, GetParam().chosen);
        EXPECT_EQ(texts.isRightToLeft, GetParam().isRightToLeft);
        EXPECT_THAT(texts.description, HasSubstr("Zorvek Games"));
        EXPECT_THAT(texts.description, testing::Not(HasSubstr("<companyname>")));
        EXPECT_EQ(texts.privacyLink, "https://zorvek.invalid/privacy");
        // Accepted last, because texts is a reference obtained from the window and accepting
        // closes it.
        GdprWindowOf(app)->Accept();
        app.Step();
    });
}

// The language decides and the country does not: de-AT gets de-DE and es-MX gets es-ES. Hebrew
// arrives as "he" but its texts are filed under the older code "iw". Japanese has no texts, so it
// falls back to en-US.
INSTANTIATE_TEST_SUITE_P(Table, GdprWindowLanguage,
                         testing::Values(LanguageCase{"de-AT", "de-DE", false}, LanguageCase{"fr-FR", "fr-FR", false},
                                         LanguageCase{"es-MX", "es-ES", false}, LanguageCase{"ar-EG", "ar", true},
                                         LanguageCase{"he-IL", "iw-IL", true}, LanguageCase{"hi-IN", "hi", false},
                                         LanguageCase{"th", "th", false}, LanguageCase{"ja-JP", "en-US", false}));

TEST(GdprWindowTexts, EveryLanguageIsWhole) {
    Phone phone;
    // Only the resources are needed here, so the managers and the flow are never started.
    phone.LaunchEngine([](App&) {
        const auto localization = Resources::Load(UserConsentLocalization::Path).As<UserConsentLocalization>();
        std::vector<std::string> languages;
        for (const UserConsentLanguage& language : localization.localizations) {
            languages.push_back(language.languageIso);
            // Every description needs this mark, because the window puts the company's name in its
            // place.
            EXPECT_THAT(language.GDPRDescription, HasSubstr("<companyname>")) << language.languageIso;
            // Goes over pointers to the four strings, so each is checked without a copy and a
            // failure names the language.
            for (const std::string* text : {&language.GDPRHeader, &language.GDPRAcceptButton, &language.GDPRTermsButton,
                                            &language.GDPRPrivacyButton})
                EXPECT_FALSE(text->empty()) << language.languageIso;
        }
        // The order in the asset is free, but a missing, extra or doubled language fails.
        EXPECT_THAT(languages,
                    testing::UnorderedElementsAre("en-US", "de-DE", "es-ES", "fr-FR", "ar", "iw-IL", "hi", "th"));
    });
}

} // namespace
} // namespace UCM
