/*
 * Holds the launch sequence in three steps, which main calls in the order RegisterContent,
 * StartManagers, StartGame. The first hooks up views and content and sets the list of scenes, the
 * second initializes the managers from the table of launch functions, and the third asks for the
 * menu scene. The order matters: views must be listening before anything they show is created, and
 * the scene list must be set before a scene is loaded by its index. The debug console's options
 * follow once that first scene has loaded.
 */
#include "app/Startup.h"

#include "app/AdCardView.h"
#include "app/ConsentQuestionView.h"
#include "app/DebugConsoleView.h"
#include "content/Consent/GdprWindowView.h"
#include "content/Layers.h"
#include "content/Locations/Islands.h"
#include "content/Pickups/Pickups.h"
#include "content/Scenes/GameScene.h"
#include "content/Scenes/MenuScene.h"
#include "content/Scenes/SnakeYard.h"
#include "content/Snakes/SnakeTemplates.h"
#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsProviders.h"
#include "framework/Scripts/Systems/AudioSystem/AudioManager.h"
#include "framework/Scripts/Systems/BrantelCore.h"
#include "framework/Scripts/Systems/CreativeSystem/CreativeManager.h"
#include "framework/Scripts/Systems/CurrencySystem/GameCurrencyManager.h"
#include "framework/Scripts/Systems/FadeGameSystem/FadeGameManager.h"
#include "framework/Scripts/Systems/GraphicsManager.h"
#include "framework/Scripts/Systems/InputSystem/InputManager.h"
#include "framework/Scripts/Systems/OfflineSystem/OfflineManager.h"
#include "framework/Scripts/Systems/PoolingSystem/PoolingManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "framework/Scripts/Systems/RankingSystem/RankingManager.h"
#include "framework/Scripts/Systems/ScoreSystem/ScoreManager.h"
#include "framework/Scripts/Systems/SocialSystem/SocialManager.h"
#include "framework/Scripts/Systems/UpgradesSystem/UpgradesManager.h"
#include "framework/Scripts/Systems/VibrationSystem/VibrationManager.h"
#include "game/Scripts/Game/ChallengesSystem/ChallengeManager.h"
#include "game/Scripts/Game/Data/EventManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"
#include "game/Scripts/Game/DebugConsoleOptions.h"
#include "game/Scripts/Game/Notifications/GameNotificationsManager.h"

namespace Zorvek::Startup {

namespace {

using namespace Brantel::Scripts::Systems;
using namespace Scripts::Game;

// An index into the build list that RegisterContent sets, so it has to match the menu's place
// there.
constexpr int MenuScene = 0;

// What runs once the first scene has loaded.
void OnFirstSceneLoaded(int) {
    // Takes itself off the event first, so that later scene loads, such as going from the menu to
    // the game, do not run the startup of the options again.
    Engine::Scenes::OnLoaded.Remove(&OnFirstSceneLoaded);
    Zorvek::Scripts::Game::DebugConsoleOptions::OnStartup();
}

} // namespace

// The rows stand in the order the managers are declared in, which the ordering starts from.
LaunchTable LaunchFunctions() {
    // A row may stand before one it depends on: EventManager comes first yet names
    // GameDataManager, the second row. What counts is the chain of names: AdvertisingManager lists
    // AppsFlyerManager, which lists PubSubManager, so these three start in the reverse of that
    // order. The names are plain strings that the compiler does not check, so a renamed manager
    // must be changed in its own row and wherever it is listed as a dependency.
    return {
        {.manager = "EventManager", .function = &EventManager::Initialize, .Dependencies = {"GameDataManager"}},
        {.manager = "GameDataManager", .function = &GameDataManager::Initialize, .Dependencies = {}},
        {.manager = "LeaderBoardManager",
         .function = &LeaderBoardManager::Initialize,
         .Dependencies = {"GameDataManager"}},
        {.manager = "GameNotificationsManager",
         .function = &GameNotificationsManager::Initialize,
         .Dependencies = {"LocalNotificationsManager", "OfflineManager"}},
        {.manager = "ChallengeManager", .function = &ChallengeManager::Initialize, .Dependencies = {}},
        {.manager = "VibrationManager", .function = &VibrationManager::Initialize, .Dependencies = {"PubSubManager"}},
        {.manager = "UpgradesManager", .function = &UpgradesManager::Initialize, .Dependencies = {}},
        {.manager = "SocialManager", .function = &SocialManager::Initialize, .Dependencies = {"ScoreManager"}},
        {.manager = "ScoreManager", .function = &ScoreManager::Initialize, .Dependencies = {"PubSubManager"}},
        {.manager = "RankingManager", .function = &RankingManager::Initialize, .Dependencies = {"PubSubManager"}},
        {.manager = "PubSubManager", .function = &PubSubManager::Initialize, .Dependencies = {}},
        {.manager = "PoolingManager", .function = &PoolingManager::Initialize, .Dependencies = {}},
        {.manager = "OfflineManager", .function = &OfflineManager::Initialize, .Dependencies = {"PubSubManager"}},
        {.manager = "InputManager", .function = &InputManager::Initialize, .Dependencies = {}},
        {.manager = "FadeGameManager", .function = &FadeGameManager::Initialize, .Dependencies = {"PubSubManager"}},
        {.manager = "GameCurrencyManager",
         .function = &GameCurrencyManager::Initialize,
         .Dependencies = {"PubSubManager", "OfflineManager"}},
        {.manager = "CreativeManager", .function = &CreativeManager::Initialize, .Dependencies = {"InputManager"}},
        {.manager = "AudioManager", .function = &AudioManager::Initialize, .Dependencies = {"PubSubManager"}},
        {.manager = "AnalyticsManager", .function = &AnalyticsManager::Initialize, .Dependencies = {}},
        {.manager = "AppMetricaManager",
         .function = &AppMetricaManager::Initialize,
         .Dependencies = {"AnalyticsManager"}},
        {.manager = "AppsFlyerManager", .function = &AppsFlyerManager::Initialize, .Dependencies = {"PubSubManager"}},
        {.manager = "FacebookManager", .function = &FacebookManager::Initialize, .Dependencies = {}},
        {.manager = "AdvertisingManager",
         .function = &AdvertisingManager::Initialize,
         .Dependencies = {"PubSubManager", "AppsFlyerManager", "FacebookManager"}},
    };
}

// Runs before the managers start, because the views registered here hear only of cards, questions
// and panels created afterwards. A view registered later would leave an earlier one without
// anything to see or press.
void RegisterContent() {
    Content::GdprWindowView::Register();
    // The desktop's stand-ins for the ad network and the consent platform draw in the game's own look.
    AdCardView::Register();
    ConsentQuestionView::Register();
    DebugConsoleView::Register();
    Content::Islands::Register();
    Content::Pickups::Register();
    Content::Layers::LetLayersMeet();
    Content::RegisterSnakeTemplates();
    Content::RegisterSnakeYard();
    // The position in this list is the scene's build index. Putting a scene ahead of the menu
    // would make StartGame load that one instead, so the menu has to stay first.
    Engine::Scenes::SetBuildList({
        Engine::Template("Menu", &Content::BuildMenuScene),
        Engine::Template("Game", &Content::BuildGameScene),
    });
}

void StartManagers() {
    // Not a row of the launch table, so the ordering does not cover it; calling it here puts it
    // ahead of the managers in the table.
    GraphicsManager::Initialize();
    BrantelCore::Initialize(LaunchFunctions());
}

void StartGame() {
    // Added before the load is asked for, so that the first scene cannot finish loading unheard.
    Engine::Scenes::OnLoaded.Add(&OnFirstSceneLoaded);
    // Only a request: the menu does not exist yet when this returns, and it appears once the main
    // loop is running.
    Engine::Scenes::Load(MenuScene);
}

} // namespace Zorvek::Startup
