#include "app/Startup.h"

#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/AdvertisingSystem/AdvertisingManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsManager.h"
#include "framework/Scripts/Systems/AnalyticsSystem/AnalyticsProviders.h"
#include "framework/Scripts/Systems/BrantelCore.h"
#include "framework/Scripts/Systems/GraphicsManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"

namespace Zorvek::Startup {

namespace {

using namespace Brantel::Scripts::Systems;

constexpr int MenuScene = 0;

// Every manager's launch function, with the managers it needs to have started before it.
LaunchTable LaunchFunctions() {
    return {
        {.manager = "PubSubManager", .function = &PubSubManager::Initialize, .Dependencies = {}},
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

} // namespace

void RegisterContent() {
    Engine::Scenes::SetBuildList({
        Engine::Template("Menu", [](Engine::SceneObject&) {}),
        Engine::Template("Game", [](Engine::SceneObject&) {}),
    });
}

void StartManagers() {
    GraphicsManager::Initialize();
    BrantelCore::Initialize(LaunchFunctions());
}

void StartGame() {
    Engine::Scenes::Load(MenuScene);
}

} // namespace Zorvek::Startup
