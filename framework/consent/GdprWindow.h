// The module's own GDPR window: what it says and its accept button. It has no decline button. Drawing it is the
// screens' work: they hear OnCreated, build the view under the window's object, and call Accept from its button.
#pragma once

#include "engine/core/Signal.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace UCM {

struct GdprWindowTexts {
    std::string languageIso;
    std::string header;
    // With the company's name put in.
    std::string description;
    std::string acceptButton;
    std::string termsButton;
    std::string privacyButton;
    // Opened in the device's browser by the terms and privacy buttons.
    std::string termsLink;
    std::string privacyLink;
    std::string companyName;
    std::string companyLogo;
    std::string makerLogo;
    // Arabic and Hebrew are laid out right to left.
    bool isRightToLeft = false;
};

class GdprWindow : public Engine::Behaviour {
public:
    static constexpr const char* ObjectName = "GDPR Window";

    explicit GdprWindow(GdprWindowTexts texts) : texts(std::move(texts)) {}

    void OnCreate() override { OnCreated(*this); }

    const GdprWindowTexts& Texts() const { return texts; }
    void Accept() { isAccepted = true; }
    bool IsAccepted() const { return isAccepted; }

    static inline Engine::Signal<GdprWindow&> OnCreated;

private:
    GdprWindowTexts texts;
    bool isAccepted = false;
};

// The texts of the window in the chosen language.
struct UserConsentSettings;
struct UserConsentLanguage;
GdprWindowTexts TextsFor(const UserConsentSettings& settings, const UserConsentLanguage& language);

} // namespace UCM
