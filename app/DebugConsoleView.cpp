/*
 * Builds the debug console from the categories of a LocalDebugPanel and carries values between its
 * fields and their options. Register hooks Build to the panel's creation event; Build sizes the
 * popup by the number of categories and fills a column with a heading and a row of controls for
 * each. Buttons call their option's press function, while number fields are recorded in the fields
 * list. WriteFields goes through that list every frame, and once more before a button acts,
 * comparing each field with what it last showed.
 */
#include "app/DebugConsoleView.h"

#include "content/Kit/Kit.h"

#include <fmt/core.h>

namespace Zorvek {

namespace {

using namespace Content::kit;
using Engine::Services::DebugCategory;
using Engine::Services::LocalDebugPanel;

constexpr float PanelWidth = 980;
// Inside the panel: below the title ribbon, at the sides and at the bottom.
constexpr float TopPadding = 120;
constexpr float SidePadding = 50;
constexpr float BottomPadding = 60;
constexpr float ListWidth = PanelWidth - 2 * SidePadding;
constexpr float HeadingHeight = 56;
constexpr float ControlHeight = 120;
// 56 + 8 + 120 = 184: the heading is fixed to the top of a block and the controls to its bottom,
// so the 8 is the space between them.
constexpr float CategoryHeight = HeadingHeight + 8 + ControlHeight;
constexpr float CategoryGap = 26;
constexpr float ControlGap = 20;
constexpr float CaptionWidth = 250;
constexpr float FieldWidth = 270;
// 250 + 10 + 270 = 530, the caption and the field with 10 between them. The button width in Build
// is worked out from this, so the slot and the sum must agree.
constexpr float NumberWidth = CaptionWidth + 10 + FieldWidth;
// Buttons share what the fields leave of a row, but never shrink below a finger's reach.
constexpr float LeastButtonWidth = 240;
constexpr float ButtonTextSize = 50;
constexpr float CloseSide = 110;
constexpr float FieldBorder = 40;
constexpr Color FocusedField = Color::Rgb(0xFFD866);
constexpr Color HeadingInk = Color::Rgb(0x23305C, 0.7f);

// There is one gap fewer than there are categories. Three of them give 120 + 3 * 184 + 2 * 26 + 60
// = 784.
float PanelHeight(std::size_t categories) {
    const auto count = static_cast<float>(categories);
    return TopPadding + count * CategoryHeight + std::max(count - 1, 0.0f) * CategoryGap + BottomPadding;
}

TextStyle LeftInk(float size) {
    TextStyle style = InkText(size);
    style.align = TextAlign::Left;
    return style;
}

} // namespace

void DebugConsoleView::Register() {
    LocalDebugPanel::OnCreated.Add(&Build);
}

void DebugConsoleView::Build(LocalDebugPanel& panel) {
    SceneObject& object = panel.Object();
    // A drag on the console must not steer the snake of the level under it.
    object.Add<Canvas>(CanvasOrder::DebugConsole).claimsTouches = true;
    DebugConsoleView& view = object.Add<DebugConsoleView>(panel);

    const std::vector<DebugCategory>& categories = panel.Categories();
    const float height = PanelHeight(categories.size());
    SceneObject& sheet =
        Popup(object, "Console", {.title = "DEBUG CONSOLE", .size = {PanelWidth, height}, .ribbon = Tone::Blue});
    Button(sheet, "Close",
           {.tone = Tone::Red,
            .at = {-20, -20},
            .size = Vector2(CloseSide),
            .anchor = Anchor::TopRight,
            .icon = {"UI/Icons/Close"}},
           view, &DebugConsoleView::OnCloseButtonClick);

    // Hangs from its own top edge, 120 below the top of the sheet, and takes the height that
    // PanelHeight left between the two paddings, so the blocks and gaps fill it exactly.
    SceneObject& list = AddWidget(sheet, "Options",
                                  {.at = {0, -TopPadding},
                                   .size = {ListWidth, height - TopPadding - BottomPadding},
                                   .anchor = Anchor::Top,
                                   .pivot = {0.5f, 1}});
    list.Add<LayoutGroup>(LayoutGroup::Settings{
        .arrangement = Arrangement::Column, .spacing = CategoryGap, .alignment = Alignment::Start});
    if (categories.empty()) {
        SceneObject& none = AddWidget(list, "Nothing", {.size = {ListWidth, CategoryHeight}});
        none.Add<Label>("No options have been added.", InkText(48)).color = Ink;
    }
    for (const DebugCategory& category : categories) {
        SceneObject& block = AddWidget(list, category.name, {.size = {ListWidth, CategoryHeight}});
        SceneObject& heading =
            AddWidget(block, "Heading", {.size = {0, HeadingHeight}, .anchor = Anchor::StretchTop, .pivot = {0.5f, 1}});
        heading.Add<Label>(category.name, LeftInk(44)).color = HeadingInk;

        SceneObject& row = AddWidget(block, "Controls",
                                     {.size = {0, ControlHeight}, .anchor = Anchor::StretchBottom, .pivot = {0.5f, 0}});
        row.Add<LayoutGroup>(LayoutGroup::Settings{
            .arrangement = Arrangement::Row, .spacing = ControlGap, .alignment = Alignment::Start});
        // An option with a press function counts as a button and any other as a number field; the
        // loop below makes the same choice, and the widths hold only while the two agree.
        const auto buttons = std::ranges::count_if(
            category.options, [](const DebugOption& each) { return static_cast<bool>(each.press); });
        const auto numbers = static_cast<float>(category.options.size()) - static_cast<float>(buttons);
        const float gaps = static_cast<float>(category.options.size() - 1) * ControlGap;
        const float left = ListWidth - numbers * NumberWidth - gaps;
        // One number and one button leave 880 - 530 - 20 = 330 for the button; two buttons alone
        // get (880 - 20) / 2 = 430 each. The inner max avoids a division by zero in a row of
        // number fields only, where the width goes unused.
        const float buttonWidth = std::max(LeastButtonWidth, left / static_cast<float>(std::max<long>(buttons, 1)));
        for (const DebugOption& option : category.options) {
            if (option.press)
                view.AddButton(row, option, buttonWidth);
            else
                view.AddNumberField(row, option);
        }
    }
}

// The click handler holds its own copy of the press function, so it does not need the option
// reference after this call.
void DebugConsoleView::AddButton(SceneObject& row, const DebugOption& option, float width) {
    SceneObject& button = Content::kit::Button(
        row, option.label, {.text = option.label, .size = {width, ControlHeight}, .textSize = ButtonTextSize});
    // A field's last keystrokes count, even from the frame the button was clicked in.
    button.Require<Engine::Button>().onClick.Add(this, [this, press = option.press] {
        WriteFields();
        press();
    });
}

// Lays out the caption and the field in one slot and records the field for WriteFields. The record
// keeps a copy of the option, so its read and write functions stay at hand after Build has
// returned.
void DebugConsoleView::AddNumberField(SceneObject& row, const DebugOption& option) {
    SceneObject& slot = AddWidget(row, option.label, {.size = {NumberWidth, ControlHeight}});
    SceneObject& caption =
        AddWidget(slot, "Caption",
                  {.at = {0, 4}, .size = {CaptionWidth, ControlHeight}, .anchor = Anchor::Left, .pivot = {0, 0.5f}});
    caption.Add<Label>(option.label, LeftInk(40)).color = Ink;

    SceneObject& box =
        AddWidget(slot, "Field", {.size = {FieldWidth, ControlHeight}, .anchor = Anchor::Right, .pivot = {1, 0.5f}});
    Image& image = box.Add<Image>(Sprite{"UI/Panel"});
    image.border = FieldBorder;
    image.blocksTouches = true;
    // Room for a whole number typed after the one shown, which the first keystroke replaces.
    TextField& field = box.Add<TextField>(2 * LocalDebugPanel::NumberCharacterLimit);
    SceneObject& value = AddWidget(box, "Value", {.at = {0, 4}, .size = {-40, -24}, .anchor = Anchor::Stretch});
    value.Add<Label>("", InkText(56)).color = Ink;
    // An option that cannot be read starts with a blank field. The same text goes into the field
    // and into the record, so that the starting value is not taken for something typed.
    const std::string shown = option.read ? fmt::format("{}", option.read()) : "";
    field.SetText(shown);
    fields.push_back({.field = field, .option = option, .shown = shown});
}

void DebugConsoleView::OnFrame() {
    WriteFields();
}

// Keeps each field to a number, writes a changed one to its option, and once the field lets go of the keyboard shows
// what the option took, which may differ from what was typed, or what it keeps when nothing was.
void DebugConsoleView::WriteFields() {
    for (NumberField& each : fields) {
        // A field that no longer exists is passed over, and its record stays in the list.
        TextField* field = each.field.Get();
        if (!field)
            continue;
        std::string typed = field->Text();
        if (field->IsFocused() && !each.wasFocused)
            each.isReplacing = true;
        // The first keystroke after the field takes the keyboard replaces the value it showed, as a selected value
        // would be; a backspace clears it.
        if (each.isReplacing && typed != each.shown) {
            // With 25 shown, typing 7 makes the text 257, which begins with 25, so only 7 is kept.
            // A backspace leaves 2, which does not begin with 25, so the field is cleared. If
            // nothing was shown, all that was typed stays.
            typed = typed.starts_with(each.shown) ? typed.substr(each.shown.size()) : "";
            each.isReplacing = false;
        }
        const std::string text = LocalDebugPanel::NumberText(typed);
        // The field is touched only when the replacement or the number filter has changed its
        // text.
        if (text != field->Text())
            field->SetText(text);
        // Text that ReadNumber cannot turn into a number is still remembered as shown, but the
        // option keeps its value. Since shown is updated before the write, a second pass in the
        // same frame does not write the number again.
        if (text != each.shown) {
            each.shown = text;
            if (const auto number = LocalDebugPanel::ReadNumber(text); number && each.option.write)
                each.option.write(*number);
        }
        // Comes after the write, so it reads back what the option made of the number: if an option
        // caps at 10 and 50 was typed, the field now shows 10. Shown takes the same text, or the
        // next pass would see the correction as a new edit.
        if (each.wasFocused && !field->IsFocused() && each.option.read) {
            each.shown = fmt::format("{}", each.option.read());
            field->SetText(each.shown);
        }
        // Stored only now, because the tests above need the focus of the previous pass to tell
        // when the field gained or lost the keyboard.
        each.wasFocused = field->IsFocused();
        // Leaving a field without typing drops the pending replacement.
        if (!each.wasFocused)
            each.isReplacing = false;
        if (Image* box = field->Object().Get<Image>())
            box->color = field->IsFocused() ? FocusedField : Colors::White;
    }
}

void DebugConsoleView::OnCloseButtonClick() {
    if (panel)
        panel->Close();
}

} // namespace Zorvek
