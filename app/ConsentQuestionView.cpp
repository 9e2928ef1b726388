/*
 * Shows the consent question and passes the player's choice back to it. Register hooks Build to
 * the creation event of LocalConsentQuestion, so it must run before a question is asked. Build
 * puts a canvas, the view and a popup on the question's own scene object, and the two buttons lead
 * to the handlers that answer true or false.
 */
#include "app/ConsentQuestionView.h"

#include "content/Kit/Kit.h"

namespace Zorvek {

namespace {

using namespace Content::kit;
using Engine::Services::LocalConsentQuestion;

constexpr Vector2 PanelSize{880, 860};
constexpr Vector2 ChoiceSize{340, 150};

} // namespace

void ConsentQuestionView::Register() {
    LocalConsentQuestion::OnCreated.Add(&Build);
}

void ConsentQuestionView::Build(LocalConsentQuestion& question) {
    SceneObject& object = question.Object();
    object.Add<Canvas>(CanvasOrder::Consent);
    ConsentQuestionView& view = object.Add<ConsentQuestionView>(question);

    SceneObject& panel = Popup(object, "Question", {.title = "YOUR ADS", .size = PanelSize});
    TextStyle style = InkText(46);
    style.wraps = true;
    SceneObject& text = AddWidget(panel, "Text", {.at = {0, 90}, .size = {760, 440}});
    text.Add<Label>("May we and our partners use data from this device, such as an advertising identifier, to choose "
                    "the ads you see and to measure them? You can change your answer at any time in the settings.",
                    style)
        .color = Ink;

    // Half of one button's width plus the gap: (340 + 40) * 0.5 = 190. With centres at -190 and
    // 190, the inner edges lie 20 from the middle, which leaves 40 between the buttons.
    const float x = (ChoiceSize.x + 40) * 0.5f;
    Button(panel, "Deny", {.text = "DENY", .tone = Tone::Blue, .at = {-x, -270}, .size = ChoiceSize}, view,
           &ConsentQuestionView::OnDenyButtonClick);
    Button(panel, "Accept", {.text = "ACCEPT", .tone = Tone::Green, .at = {x, -270}, .size = ChoiceSize}, view,
           &ConsentQuestionView::OnAcceptButtonClick);
}

void ConsentQuestionView::OnAcceptButtonClick() {
    if (question)
        question->Answer(true);
}

void ConsentQuestionView::OnDenyButtonClick() {
    if (question)
        question->Answer(false);
}

} // namespace Zorvek
