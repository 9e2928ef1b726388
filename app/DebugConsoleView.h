// The desktop debug console as a tester sees it: a kit popup over whatever scene is showing, with a heading for each
// category and under it a row of its options, a button for each button and a captioned field for each number. What
// is typed into a field is written to its option as it is typed, and again before any button acts on it.
#pragma once

#include "engine/canvas/Controls.h"
#include "platform/services/LocalDebugPanel.h"

#include <string>
#include <vector>

namespace Zorvek {

class DebugConsoleView final : public Engine::Behaviour {
public:
    // Builds the view of every panel that is opened from now on.
    static void Register();

    explicit DebugConsoleView(Engine::Services::LocalDebugPanel& panel) : panel(panel) {}

    void OnFrame() override;

private:
    struct NumberField {
        Engine::Ref<Engine::TextField> field;
        Engine::DebugOption option;
        // What the field showed when last looked at, so that only a change is written.
        std::string shown;
        bool wasFocused = false;
        // Focused, and nothing typed since.
        bool isReplacing = false;
    };

    static void Build(Engine::Services::LocalDebugPanel& panel);

    void AddButton(Engine::SceneObject& row, const Engine::DebugOption& option, float width);
    void AddNumberField(Engine::SceneObject& row, const Engine::DebugOption& option);
    void WriteFields();
    void OnCloseButtonClick();

    Engine::Ref<Engine::Services::LocalDebugPanel> panel;
    std::vector<NumberField> fields;
};

} // namespace Zorvek
