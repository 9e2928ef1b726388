#include "content/Screens/SkinPreview.h"

#include "content/Kit/Kit.h"
#include "content/Layers.h"
#include "engine/canvas/Graphics.h"
#include "engine/render/Camera.h"

namespace Zorvek::Content {

namespace {

using Scripts::UI::PreviewSkinPanel;

// The models stand this far below the world's middle.
constexpr Vector3 PreviewPlace{0, -500, 0};
// The camera looks at the head from the front, a little above, from this far.
constexpr Vector3 PreviewEye{0, 1.2f, 3.7f};
constexpr Vector3 PreviewLookAt{0, 0.05f, 0};
constexpr float PreviewFieldOfView = 30;
// The head turns a little toward the viewer's left, so that its side shows too.
constexpr float PreviewTurn = -20;
constexpr Color LockedGrey = Color::Rgb(0xA3ABC2);

} // namespace

PreviewSkinPanel& BuildSkinPreview(SceneObject& sceneRoot) {
    SceneObject& rig = sceneRoot.AddChild("Skin Preview", PreviewPlace);
    SceneObject& root = rig.AddChild("Root For Skin");
    root.SetLayer(Layers::Preview);
    root.SetLocalRotation(AngleAxis(PreviewTurn, World::Up));
    SceneObject& eye = rig.AddChild("Special Camera", PreviewEye);
    eye.SetForward(PreviewLookAt - PreviewEye);
    eye.Add<Camera>(Camera::Settings{.fieldOfView = PreviewFieldOfView,
                                     .background = Color{0, 0, 0, 0},
                                     .layers = {Layers::Preview},
                                     .drawsIntoPicture = true});
    eye.Add<OutlineRenderer>();
    return rig.Add<PreviewSkinPanel>(PreviewSkinPanel::Settings{
        .rootForSkin = root,
        .lockedSkinMaterial = {.color = LockedGrey, .shading = Shading::Plain},
        .outlineColor = kit::Ink,
        .specialCamera = eye,
    });
}

SceneObject& SkinPreviewPicture(SceneObject& parent, std::string name, const PreviewSkinPanel& preview,
                                const Box& box) {
    SceneObject& picture = AddWidget(parent, std::move(name), box);
    picture.Add<CameraPicture>().camera = preview.Object().Find("Special Camera")->Require<Camera>();
    return picture;
}

} // namespace Zorvek::Content
