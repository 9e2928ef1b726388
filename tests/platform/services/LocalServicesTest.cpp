#include "engine/core/Time.h"
#include "platform/services/LocalAds.h"
#include "platform/services/LocalConsentPlatform.h"
#include "tests/support/Phone.h"

namespace Engine::Services {
namespace {

using testing::ElementsAre;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// The placeholder ads: each loads in a moment, and a rewarded one pays after its 3 s countdown.
TEST(LocalAds, LoadInAMomentAndPayARewardAfterTheCountdown) {
    Phone phone;
    phone.LaunchEngine([](App& app) {
        LocalAds ads;
        static std::vector<std::string> heard;
        AdFormatEvents& rewarded = ads.Events(AdFormat::Rewarded);
        rewarded.Loaded.Add([](const std::string& unit) { heard.push_back("loaded " + unit); });
        rewarded.DisplayFailed.Add([](const std::string&) { heard.push_back("display failed"); });
        rewarded.RewardReceived.Add([](const std::string&) { heard.push_back("reward"); });
        rewarded.Hidden.Add([](const std::string&) { heard.push_back("hidden"); });
        rewarded.RevenuePaid.Add(
            [](const AdImpression& paid) { heard.push_back(fmt::format("paid {}", paid.revenue)); });

        ads.Show(AdFormat::Rewarded, "unit");
        app.Step();
        EXPECT_THAT(heard, ElementsAre("display failed")) << "nothing had loaded";

        ads.Load(AdFormat::Rewarded, "unit");
        app.Run(LocalAds::LoadSeconds + 0.05f);
        EXPECT_EQ(heard.back(), "loaded unit");
        ads.Show(AdFormat::Rewarded, "unit");
        app.Run(LocalAds::RewardCountdownSeconds - 0.1f);
        EXPECT_EQ(heard.back(), "paid 0");
        app.Run(0.2f);
        EXPECT_THAT(heard, ElementsAre("display failed", "loaded unit", "paid 0", "reward", "hidden"));
    });
}

TEST(LocalConsentPlatform, AsksOnceAndOnlyWhereTheCountryNeedsIt) {
    EXPECT_TRUE(LocalConsentPlatform::NeedsConsent("DE"));
    EXPECT_TRUE(LocalConsentPlatform::NeedsConsent("GB"));
    EXPECT_FALSE(LocalConsentPlatform::NeedsConsent("US"));
    EXPECT_FALSE(LocalConsentPlatform::NeedsConsent(""));

    Phone phone;
    phone.locale = {"de", "DE"};
    const auto launch = [&phone](bool shouldAsk) {
        phone.LaunchEngine([shouldAsk](App& app) {
            LocalConsentPlatform platform;
            std::optional<ConsentReadyStatus> ready;
            platform.Initialize([&ready](const ConsentReadyStatus& status) { ready = status; }, nullptr);
            ASSERT_TRUE(app.RunUntil([&ready] { return ready.has_value(); }, 1));
            EXPECT_TRUE(platform.IsInitialized());
            EXPECT_EQ(ready->shouldCollectConsent, shouldAsk);
            EXPECT_EQ(ready->location.countryCode, "DE");
            if (!ready->shouldCollectConsent)
                return;
            std::optional<ConsentResponse> response;
            platform.ShowFirstLayer([&response](const ConsentResponse& answer) { response = answer; });
            ASSERT_TRUE(app.RunUntil([&response] { return response.has_value(); }, 1));
            EXPECT_EQ(response->interaction, ConsentResponse::Interaction::DenyAll);
            EXPECT_FALSE(response->consents.at(0).isGiven);
        });
    };
    launch(true);
    launch(false);
}

} // namespace
} // namespace Engine::Services
