/*
 * Gives the keyboard to one text field at a time and edits that field's text from what was typed.
 * Focus takes the keyboard from the former holder, and Unfocus gives it up. ReadTyping works on
 * the holder alone: it adds characters, then handles Backspace, then Enter. A change goes through
 * Show, which updates the label and the caret; without one the caret is still placed, which keeps
 * it blinking.
 */
#include "engine/canvas/Controls.h"
#include "engine/core/Time.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

#include <cmath>

namespace Engine {

namespace {

// The caret is shown for this long, then hidden as long, in real time, starting shown whenever the field takes the
// keyboard.
constexpr double CaretBlinkSeconds = 0.5;
// Room between the end of the text and the caret, in the label's units.
constexpr float CaretGap = 6;

Ref<TextField>& FocusedField() {
    static Ref<TextField> field;
    return field;
}

bool IsContinuationByte(char byte) {
    // In UTF-8 each byte of a character after its first has the form 10xxxxxx. Of the pair C3 A9,
    // A9 is a continuation and C3 is not, so the pair counts as one character.
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int CharacterCount(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuationByte(byte); }));
}

void RemoveLastCharacter(std::string& text) {
    // The continuation bytes go first, then the byte that led them, so no broken character is left
    // at the end.
    while (!text.empty() && IsContinuationByte(text.back()))
        text.pop_back();
    if (!text.empty())
        text.pop_back();
}

void SetKeyboard(bool isOn) {
    if (Device::HasCurrent())
        Device::Current().SetTextInput(isOn);
}

} // namespace

void TextField::SetText(std::string newText) {
    text = std::move(newText);
    Show();
}

void TextField::Show() {
    // The label comes before the caret, which is placed by the extent of the label's layout.
    if (auto* label = Object().GetInChildren<Label>())
        label->SetText(text);
    PlaceCaret();
}

void TextField::SetCaret(SceneObject& shown) {
    caret = shown;
    PlaceCaret();
}

void TextField::PlaceCaret() {
    SceneObject* shown = caret.Get();
    if (!shown)
        return;
    // The cycle lasts 1 second: 1.3 seconds after focus the remainder is 0.3 and the caret shows;
    // after 1.7 it is 0.7 and the caret is hidden.
    const bool isLit = isFocused && std::fmod(Time::RealNow() - focusedAt, 2 * CaretBlinkSeconds) < CaretBlinkSeconds;
    if (!isLit) {
        shown->Hide();
        return;
    }
    shown->Show();
    const auto* label = Object().GetInChildren<Label>();
    auto* place = shown->Get<RectTransform>();
    if (!label || !place)
        return;
    const float end = text.empty() ? 0 : label->Layout().Extent().max.x;
    // Half the caret's width is added for a pivot in its middle: text ending at 100 and a caret 4
    // wide give 108, with the caret's left edge at 106.
    place->SetAnchoredPosition({end + CaretGap + place->Size().x * 0.5f, place->AnchoredPosition().y});
}

TextField* TextField::Focused() {
    return FocusedField().Get();
}

void TextField::Focus() {
    if (isFocused)
        return;
    // Must come before SetKeyboard(true) below, as the other field's Unfocus turns the keyboard
    // off.
    if (TextField* other = Focused())
        other->Unfocus();
    isFocused = true;
    focusedAt = Time::RealNow();
    FocusedField() = this;
    SetKeyboard(true);
    PlaceCaret();
}

void TextField::Unfocus() {
    if (!isFocused)
        return;
    isFocused = false;
    if (FocusedField().Get() == this)
        FocusedField() = nullptr;
    SetKeyboard(false);
    PlaceCaret();
}

void TextField::ReadTyping() {
    TextField* field = Focused();
    if (!field || !field->IsLive())
        return;
    bool changed = false;
    std::string typed = Input::TypedText();
    for (std::size_t start = 0; start < typed.size();) {
        // Characters are taken whole, up to the limit.
        std::size_t end = start + 1;
        while (end < typed.size() && IsContinuationByte(typed[end]))
            ++end;
        const std::string character = typed.substr(start, end - start);
        start = end;
        // The limit is checked for each character: with a limit of 5 and 4 held, only the first of
        // three typed is added.
        if (character == "\n" || character == "\r" || CharacterCount(field->text) >= field->characterLimit)
            continue;
        field->text += character;
        changed = true;
    }
    if (Input::WasPressed(Key::Backspace) && !field->text.empty()) {
        RemoveLastCharacter(field->text);
        changed = true;
    }
    if (changed)
        field->Show();
    else
        field->PlaceCaret();
    if (Input::WasPressed(Key::Enter)) {
        // The focus is given up before the callback, so a handler may focus this field or another
        // and have it last. The text already holds this frame's typing.
        field->Unfocus();
        field->onSubmit();
    }
}

} // namespace Engine
