// The desktop consent platform's own layer: one plain question, answered by accepting or denying. It keeps the answer
// and hands it back; drawing it is the app's work: it hears OnCreated, builds the view under the question's object
// and calls Answer from its buttons.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

#include <functional>

namespace Engine::Services {

class LocalConsentQuestion final : public Behaviour {
public:
    static constexpr const char* ObjectName = "Consent Question";

    explicit LocalConsentQuestion(std::function<void(bool accepts)> onAnswer) : onAnswer(std::move(onAnswer)) {}

    void OnCreate() override { OnCreated(*this); }

    // The first answer counts; the question then leaves the screen.
    void Answer(bool accepts);

    static inline Signal<LocalConsentQuestion&> OnCreated;

private:
    std::function<void(bool)> onAnswer;
};

} // namespace Engine::Services
