#include "content/Screens/LoadingCover.h"

#include "content/Kit/Kit.h"
#include "engine/tween/Tween.h"
#include "game/Scripts/UI/LoadingScreenManager.h"

namespace Zorvek::Content {

namespace {

using namespace kit;

// The game's name near the top, clear of the consent windows that may lie over the cover at the first launch.
constexpr float TitleY = -240;
constexpr Vector2 TitleSize{900, 240};
constexpr float TitleTextSize = 210;
constexpr Vector2 IslandSize{1080, 880};
constexpr float IslandBottom = 80;
constexpr int DotCount = 3;
constexpr float DotSide = 44;
constexpr float DotSpacing = 80;
constexpr float DotsY = 260;
// Each dot hops this high and back in its seconds, a little after the one before it.
constexpr float HopHeight = 40;
constexpr float HopSeconds = 0.3f;
constexpr float HopStagger = 0.15f;
constexpr float RestSeconds = 0.45f;

} // namespace

void BuildLoadingCover(SceneObject& root) {
    SceneObject& cover = root.AddChild("Loading Cover");
    cover.Add<Canvas>(CanvasOrder::LoadingCover);
    SceneObject& picture = AddWidget(cover, "Picture", {.anchor = Anchor::Stretch});
    Image& image = picture.Add<Image>(Sprite{"UI/Loading Cover"});
    image.blocksTouches = true;
    // The sky stretches to the screen, but the island keeps its shape and its place above the bottom edge.
    SceneObject& island = AddWidget(
        cover, "Island", {.at = {0, IslandBottom}, .size = IslandSize, .anchor = Anchor::Bottom, .pivot = {0.5f, 0}});
    island.Add<Image>(Sprite{"UI/Loading Island"}).keepsAspect = true;

    SceneObject& title = AddWidget(cover, "Title", {.at = {0, TitleY}, .size = TitleSize, .anchor = Anchor::Top});
    title.Add<Label>("ZORVEK", OutlinedText(TitleTextSize));

    SceneObject& dots = AddWidget(cover, "Dots", {.at = {0, DotsY}, .anchor = Anchor::Bottom});
    for (int index = 0; index < DotCount; ++index) {
        const float x = (static_cast<float>(index) - (DotCount - 1) * 0.5f) * DotSpacing;
        SceneObject& dot = AddWidget(dots, "Dot", {.at = {x, 0}, .size = Vector2(DotSide)});
        dot.Add<Image>(Sprite{"UI/Dot"}, Colors::White);
        const float stagger = HopStagger * static_cast<float>(index);
        Tweens::LocalMoveY(dot, HopHeight, HopSeconds)
            .SetDelay(stagger)
            .Then(Tweens::LocalMoveY(dot, 0, HopSeconds))
            .Then(Tweens::LocalMoveY(dot, 0, RestSeconds))
            .SetLoops(Forever, Loop::Restart)
            .InRealTime();
    }
    cover.Add<Scripts::UI::LoadingScreenManager>();
}

} // namespace Zorvek::Content
