#include "engine/canvas/Controls.h"
#include "engine/device/Device.h"
#include "engine/input/Input.h"

namespace Engine {

namespace {

Ref<TextField>& FocusedField() {
    static Ref<TextField> field;
    return field;
}

bool IsContinuationByte(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

int CharacterCount(const std::string& text) {
    return static_cast<int>(std::ranges::count_if(text, [](char byte) { return !IsContinuationByte(byte); }));
}

void RemoveLastCharacter(std::string& text) {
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
    if (auto* label = Object().GetInChildren<Label>())
        label->SetText(text);
}

TextField* TextField::Focused() {
    return FocusedField().Get();
}

void TextField::Focus() {
    if (isFocused)
        return;
    if (TextField* other = Focused())
        other->Unfocus();
    isFocused = true;
    FocusedField() = this;
    SetKeyboard(true);
}

void TextField::Unfocus() {
    if (!isFocused)
        return;
    isFocused = false;
    if (FocusedField().Get() == this)
        FocusedField() = nullptr;
    SetKeyboard(false);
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
    if (Input::WasPressed(Key::Enter)) {
        field->Unfocus();
        field->onSubmit();
    }
}

} // namespace Engine
