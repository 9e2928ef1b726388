#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"

#include "tests/support/Phone.h"

namespace Zorvek::Tests {
namespace {

using testing::ElementsAre;
using testing::Pair;

TEST(GameCurrencyManager, AChangeIsAnnouncedWithItsDeltaAndTheBalanceNeverFallsBelowZero) {
    Phone phone;
    phone.LaunchEngine([](App&) {
        GameCurrencyManager::SetCurrencyAmount(100);
        std::vector<std::pair<float, float>> heard;
        GameCurrencyManager::OnGameCurrencyChange.Add(
            [&heard](float amount, float delta) { heard.emplace_back(amount, delta); });
        GameCurrencyManager::SetCurrencyAmount(250);
        GameCurrencyManager::SetCurrencyAmount(250);
        GameCurrencyManager::SetCurrencyAmount(-50);
        EXPECT_THAT(heard, ElementsAre(Pair(250, 150), Pair(250, 0), Pair(0, -250)));
        EXPECT_EQ(GameCurrencyManager::SessionCurrencyAmount, 0);

        GameCurrencyManager::CurrencyMultiplier = 2;
        // Only gains are multiplied.
        GameCurrencyManager::SetCurrencyAmount(10);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 20);
        GameCurrencyManager::SetCurrencyAmount(5);
        EXPECT_EQ(GameCurrencyManager::CurrencyAmount(), 5);
        EXPECT_EQ(GameCurrencyManager::SessionCurrencyAmount, 5);
    });
}

} // namespace
} // namespace Zorvek::Tests
