#include "content/Screens/NamePopup.h"

#include "content/Kit/Kit.h"

#include <limits>

namespace Zorvek::Content {

namespace {

using namespace kit;

constexpr Vector2 PanelSize{860, 540};
constexpr Vector2 FieldSize{720, 150};
constexpr float FieldY = 60;
constexpr float FieldBorder = 40;
// The pencil at the field's right end says that it can be typed into.
constexpr float PencilSide = 80;
constexpr float PencilInset = 60;
constexpr float FieldTextSize = 64;
// A name too long for the field shrinks down to this share of its size and is then cut, as in the rankings.
constexpr float FieldLeastScale = 0.4f;
// The caret that blinks after the name while it is typed.
constexpr Vector2 CaretSize{7, 70};
constexpr Vector2 OkSize{360, 150};
constexpr float OkY = -140;
constexpr float OkTextSize = 72;
// The name is kept however long it is typed; the labels that show it fit it to themselves.
constexpr int NoCharacterLimit = std::numeric_limits<int>::max();

} // namespace

NamePopupParts BuildNamePopup(SceneObject& canvas) {
    SceneObject& panel = Popup(canvas, "Name Popup", {.title = "YOUR NAME", .size = PanelSize});
    SceneObject& popup = *panel.Parent();

    SceneObject& field = AddWidget(panel, "Field", {.at = {0, FieldY}, .size = FieldSize});
    Image& box = field.Add<Image>(Sprite{"UI/Field"});
    box.border = FieldBorder;
    box.blocksTouches = true;
    TextField& input = field.Add<TextField>(NoCharacterLimit);
    SceneObject& pencil =
        AddWidget(field, "Pencil", {.at = {-PencilInset, 0}, .size = Vector2(PencilSide), .anchor = Anchor::Right});
    pencil.Add<Image>(Sprite{"UI/Icons/Pencil"}, Ink).keepsAspect = true;
    SceneObject& text =
        AddWidget(field, "Text",
                  {.at = {-PencilSide * 0.5f, 0}, .size = {-60 - PencilSide - 40, -30}, .anchor = Anchor::Stretch});
    TextStyle style = InkText(FieldTextSize);
    // What is typed is shown as it stands, markup and all.
    style.markup = false;
    style.minScale = FieldLeastScale;
    text.Add<Label>("", style).color = Ink;
    SceneObject& caret = AddWidget(text, "Caret", {.size = CaretSize});
    caret.Add<Image>(Sprite{}, Ink);
    input.SetCaret(caret);

    SceneObject& accept = Button(
        panel, "OK", {.text = "OK", .tone = Tone::Green, .at = {0, OkY}, .size = OkSize, .textSize = OkTextSize});
    popup.Hide();
    return {.popup = popup,
            .panel = panel.Require<RectTransform>(),
            .input = input,
            .accept = accept.Require<Engine::Button>()};
}

} // namespace Zorvek::Content
