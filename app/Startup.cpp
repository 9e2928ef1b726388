#include "app/Startup.h"

#include "engine/scene/Scenes.h"
#include "framework/Scripts/Systems/BrantelCore.h"
#include "framework/Scripts/Systems/GraphicsManager.h"
#include "framework/Scripts/Systems/PubSubSystem/PubSubManager.h"
#include "game/Scripts/Game/Data/GameDataManager.h"
#include "game/Scripts/Game/Data/LeaderBoardManager.h"

namespace Zorvek::Startup {

namespace {

using namespace Brantel::Scripts::Systems;
using namespace Scripts::Game;

constexpr int MenuScene = 0;

// Every manager's launch function, with the managers it needs to have started before it, in the order the managers
// are declared: the game's first, then the framework's.
LaunchTable LaunchFunctions() {
    return {
        {.manager = "GameDataManager", .function = &GameDataManager::Initialize, .Dependencies = {}},
        {.manager = "LeaderBoardManager",
         .function = &LeaderBoardManager::Initialize,
         .Dependencies = {"GameDataManager"}},
        {.manager = "PubSubManager", .function = &PubSubManager::Initialize, .Dependencies = {}},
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
