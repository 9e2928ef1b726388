// The desktop consent platform's question as the player sees it: a kit popup that asks whether ads may be
// personalised, with an accept and a deny button.
#pragma once

#include "platform/services/LocalConsentQuestion.h"

namespace Zorvek {

class ConsentQuestionView final : public Engine::Behaviour {
public:
    // Builds the view of every question that is asked from now on.
    static void Register();

    explicit ConsentQuestionView(Engine::Services::LocalConsentQuestion& question) : question(question) {}

private:
    static void Build(Engine::Services::LocalConsentQuestion& question);

    void OnAcceptButtonClick();
    void OnDenyButtonClick();

    Engine::Ref<Engine::Services::LocalConsentQuestion> question;
};

} // namespace Zorvek
