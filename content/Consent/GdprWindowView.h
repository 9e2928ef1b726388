// The consent module's GDPR window as the player sees it: a kit popup over everything, with the company's and the
// makers' marks, the text in the device's language, links to the terms and the privacy policy, and one accept
// button. Arabic and Hebrew read from the right, so their text and links line up from there.
#pragma once

#include "engine/scene/Behaviour.h"
#include "framework/consent/GdprWindow.h"

namespace Zorvek::Content {

class GdprWindowView final : public Engine::Behaviour {
public:
    // Builds the view of every GDPR window that is made from now on.
    static void Register();

    explicit GdprWindowView(UCM::GdprWindow& window) : window(window) {}

private:
    static void Build(UCM::GdprWindow& window);

    void OnAcceptButtonClick();
    void OnTermsButtonClick();
    void OnPrivacyButtonClick();

    Engine::Ref<UCM::GdprWindow> window;
};

} // namespace Zorvek::Content
