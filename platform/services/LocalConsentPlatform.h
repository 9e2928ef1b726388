// The consent platform on a desktop: a plain accept-or-deny question, asked once, and only where the country of the
// device's locale needs it. It keeps its answer in the stored preferences, as a phone's platform keeps its own.
#pragma once

#include "engine/services/ConsentPlatform.h"

namespace Engine::Services {

class LocalConsentPlatform final : public ConsentPlatform {
public:
    static constexpr float StartSeconds = 0.2f;
    static constexpr const char* AnswerKey = "LocalConsentAnswer";

    // The European countries whose rules ask for consent before ads are personalised.
    static bool NeedsConsent(std::string_view countryCode);

    void Configure(const ConsentOptions& options) override;
    void Initialize(std::function<void(const ConsentReadyStatus&)> onReady,
                    std::function<void(const std::string&)> onError) override;
    bool IsInitialized() const override { return isInitialized; }
    void ShowFirstLayer(std::function<void(const ConsentResponse&)> onResponse) override;

private:
    std::vector<ServiceConsent> Consents(bool isGiven) const;

    bool isInitialized = false;
};

} // namespace Engine::Services
