#include "content/Screens/EndScreens.h"

#include "content/Kit/Kit.h"

namespace Zorvek::Content {

namespace {

using namespace kit;

SceneObject& Part(SceneObject& parent, std::string name) {
    return AddWidget(parent, std::move(name), {.anchor = Anchor::Stretch});
}

} // namespace

Scripts::UI::UIGameManager::EndScreens BuildEndScreens(SceneObject& canvas) {
    SceneObject& complete = Part(canvas, "Level Complete");
    SceneObject& failed = Part(canvas, "Level Failed");
    SceneObject& revive = Part(failed, "Revive");
    auto label = [](SceneObject& parent, std::string name) -> Label& {
        return Part(parent, std::move(name)).Add<Label>("", OutlinedText(64));
    };
    auto image = [](SceneObject& parent, std::string name) -> Image& {
        return Part(parent, std::move(name)).Add<Image>(FaceOf(Tone::Yellow));
    };
    Scripts::UI::UIGameManager::EndScreens parts{
        .levelCompleteScreen = complete,
        .levelFailedScreen = failed,
        .foodPreviewPanel = {},
        .rootForFoodLevelFailed = Part(failed, "Fruit"),
        .mainRootLevelFailed = Part(failed, "Panel"),
        .collectButtonLevelFailed = Part(failed, "Collect"),
        .coinsCountLevelFailed = label(failed, "Coins"),
        .bonusButtonLevelFailed = Part(failed, "Bonus"),
        .bonusInactiveLevelFailed = Part(failed, "Bonus Inactive"),
        .revivePopup = revive,
        .reviveTimerImage = image(revive, "Timer"),
        .skipButton = Part(revive, "Skip"),
        .timerPanel = Part(revive, "Timer Panel"),
        .reviveButton = Part(revive, "Revive"),
        .rootForFoodsLevelComplete = Part(complete, "Fruit"),
        .mainRootLevelComplete = Part(complete, "Panel"),
        .coinsCountLevelComplete = label(complete, "Coins"),
        .collectButtonLevelComplete = Part(complete, "Collect"),
        .bonusButtonLevelComplete = Part(complete, "Bonus"),
        .bonusInactiveLevelComplete = Part(complete, "Bonus Inactive"),
    };
    complete.Hide();
    failed.Hide();
    return parts;
}

void BindEndScreens(SceneObject&, Scripts::UI::UIGameManager&) {}

} // namespace Zorvek::Content
