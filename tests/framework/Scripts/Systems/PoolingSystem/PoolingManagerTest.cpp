/*
 * Exercises object pools from filling to removal. Templates are registered by path, the settings
 * say which pools to fill at launch, and the tests then take copies out, give them back and watch
 * the pool size and the objects under the "Pools" root. A copy in use doesn't count towards the
 * size. Two kinds of poolable object appear: a coin, which implements the interface itself, and a
 * gem, which is wrapped by a container component. A third template has neither and must be
 * refused.
 */
#include "framework/Scripts/Systems/PoolingSystem/PoolingManager.h"

#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/PoolingSystem/PoolableComponentContainer.h"
#include "tests/support/Phone.h"

namespace Brantel::Scripts::Systems::PoolingSystem {
namespace {

using ::testing::HasSubstr;
using Zorvek::Tests::App;
using Zorvek::Tests::Phone;

// The simplest poolable: it just keeps the template it is given. ReturnObject is passed the
// component alone, so this is what ties a copy to its pool.
class Coin : public Behaviour, public IPoolable {
public:
    const Template& OriginalPrefab() const override { return original; }
    void SetOriginalPrefab(Template prefab) override { original = std::move(prefab); }

private:
    Template original;
};

// These name a template by its path; what gets built is decided by the function registered under
// the same path below.
const Template CoinTemplate("Pickups/Coin");
const Template GemTemplate("Pickups/Gem");

// A gem's main component knows nothing of pools; a container beside it does.
class Gem : public Behaviour {};

void RegisterTemplates() {
    Template::Register("Pickups/Coin", [](SceneObject& object) { object.Add<Coin>(); });
    Template::Register("Pickups/Gem", [](SceneObject& object) {
        Gem& gem = object.Add<Gem>();
        object.Add<PoolableComponentContainer>(gem);
    });
    // Has no poolable component, for the test that expects a refusal.
    Template::Register("Pickups/Rock", [](SceneObject&) {});
}

// The pools argument is the text of a JSON array and goes into the settings as it stands.
// Templates are registered before the managers start, because the pools are filled from them at
// that point.
void LaunchWithPools(Phone& phone, const std::string& pools, const Phone::Script& script) {
    phone.ReplaceResource("Pooling System/Settings.json", R"({"poolsSettings": )" + pools + "}");
    phone.LaunchEngine([&script](App& app) {
        RegisterTemplates();
        app.StartManagers();
        script(app);
    });
}

TEST(PoolingManager, TheSettingsFillPoolsWithHiddenCopiesUnderTheRoot) {
    Phone phone;
    LaunchWithPools(phone, R"([{"original": "Pickups/Coin", "amount": 3}, {"original": "Pickups/Gem", "amount": 2}])",
                    [](App& app) {
                        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 3);
                        EXPECT_EQ(PoolingManager::GetPoolSize(GemTemplate), 2);
                        SceneObject* holder = app.Find("Pools/Coin");
                        ASSERT_NE(holder, nullptr);
                        ASSERT_EQ(holder->Children().size(), 3);
                        for (const auto& copy : holder->Children())
                            EXPECT_FALSE(copy->IsActive());
                        // The pools outlive the scenes.
                        app.StartGame();
                        app.LoadScene(1);
                        EXPECT_EQ(app.Find("Pools/Coin"), holder);
                    });
}

TEST(PoolingManager, WithAnEmptyListThereIsTheRootAndNoPool) {
    Phone phone;
    LaunchWithPools(phone, "[]", [](App& app) {
        SceneObject* root = app.Find("Pools");
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->Children().empty());
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 0);
    });
}

TEST(PoolingManager, ACopyTakenFromAnEmptyPoolGoesBackIntoIt) {
    Phone phone;
    LaunchWithPools(phone, "[]", [](App&) {
        // The pool is empty, so a new copy is made. It comes out inactive, already placed and
        // knowing its template, and the caller has to show it.
        Coin& coin = PoolingManager::GetObject<Coin>(CoinTemplate, {1, 2, 3}, NoRotation);
        EXPECT_FALSE(coin.Object().IsActive());
        EXPECT_EQ(coin.Object().Position(), Vector3(1, 2, 3));
        EXPECT_EQ(coin.OriginalPrefab(), CoinTemplate);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 0);

        coin.Object().Show();
        PoolingManager::ReturnObject(coin);
        EXPECT_FALSE(coin.Object().IsShown());
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 1);
        // The same copy comes out again.
        EXPECT_EQ(&PoolingManager::GetObject<Coin>(CoinTemplate), &coin);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 0);

        // Given back twice, it still goes out to one caller alone.
        PoolingManager::ReturnObject(coin);
        PoolingManager::ReturnObject(coin);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 1);
        // The one entry goes out first; the pool is then empty, so the next call has to make
        // another copy.
        EXPECT_EQ(&PoolingManager::GetObject<Coin>(CoinTemplate), &coin);
        EXPECT_NE(&PoolingManager::GetObject<Coin>(CoinTemplate), &coin);
    });
}

TEST(PoolingManager, ACopyTakenUnderAParentMakesNoPoolAndItsReturnDoes) {
    Phone phone;
    LaunchWithPools(phone, "[]", [](App& app) {
        SceneObject& shelf = Scenes::Root().AddChild("Shelf");
        Coin& coin = PoolingManager::GetObject<Coin>(CoinTemplate, shelf);
        EXPECT_EQ(coin.Object().Parent(), &shelf);
        // Taking a copy under a parent of the caller's choice creates no holder. The holder
        // appears with the first return, which also moves the copy from the shelf to it.
        EXPECT_EQ(app.Find("Pools/Coin"), nullptr);

        PoolingManager::ReturnObject(coin);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 1);
        EXPECT_EQ(coin.Object().Parent()->Name(), "Coin");

        // The pooled copy is used again rather than a new one made, and it is moved under the
        // shelf and placed anew.
        Coin& again = PoolingManager::GetObject<Coin>(CoinTemplate, shelf, {0, 5, 0}, NoRotation);
        EXPECT_EQ(&again, &coin);
        EXPECT_EQ(again.Object().Parent(), &shelf);
        EXPECT_EQ(again.Object().Position(), Vector3(0, 5, 0));
    });
}

TEST(PoolingManager, DestroyingTakesNoMoreThanThePoolHolds) {
    Phone phone;
    LaunchWithPools(phone, R"([{"original": "Pickups/Coin", "amount": 3}])", [](App& app) {
        // Three less two leaves one. The next call asks for five, takes the one that is left and
        // stops at zero instead of failing or going below it.
        PoolingManager::DestroyPool(CoinTemplate, 2);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 1);
        PoolingManager::DestroyPool(CoinTemplate, 5);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 0);
        // The size drops at once, but the objects are looked for only after a frame has run.
        app.Step();
        // Emptying a pool keeps its holder; RemovePool, further down, takes the holder away as
        // well.
        ASSERT_NE(app.Find("Pools/Coin"), nullptr);
        EXPECT_TRUE(app.Find("Pools/Coin")->Children().empty());

        PoolingManager::AddPool(CoinTemplate, 2);
        // Without a number, the whole pool is emptied.
        PoolingManager::DestroyPool(CoinTemplate);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 0);

        PoolingManager::AddPool(CoinTemplate, 2);
        PoolingManager::RemovePool(CoinTemplate);
        app.Step();
        EXPECT_EQ(app.Find("Pools/Coin"), nullptr);
        EXPECT_EQ(PoolingManager::GetPoolSize(CoinTemplate), 0);
    });
}

TEST(PoolingManager, AWrappedComponentIsReachedThroughItsContainer) {
    Phone phone;
    LaunchWithPools(phone, R"([{"original": "Pickups/Gem", "amount": 1}])", [](App&) {
        // The container is the poolable part of a gem, so it is the type to ask for; the gem is
        // then fetched from it. Asking it for a type it doesn't hold gives null.
        auto& container = PoolingManager::GetObject<PoolableComponentContainer>(GemTemplate);
        EXPECT_NE(container.GetStoredComponent<Gem>(), nullptr);
        EXPECT_EQ(container.GetStoredComponent<Coin>(), nullptr);
        EXPECT_EQ(container.OriginalPrefab(), GemTemplate);
    });
}

TEST(PoolingManager, ATemplateWithNothingPoolableIsRefused) {
    Phone phone;
    LaunchWithPools(phone, "[]", [](App&) {
        try {
            PoolingManager::AddPool(Template("Pickups/Rock"), 1);
            // Reached only if AddPool didn't throw, in which case the test would otherwise pass
            // unnoticed.
            ADD_FAILURE() << "a rock was pooled";
        } catch (const std::invalid_argument& error) {
            // The message must name the template's path, so that a wrong entry can be found.
            EXPECT_THAT(error.what(), HasSubstr("Pickups/Rock"));
        }
    });
}

} // namespace
} // namespace Brantel::Scripts::Systems::PoolingSystem
