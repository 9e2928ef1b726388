// The consent module's authored content: "UserConsentSettings" (the platform's ruleset, links, the company, and the
// steps of the flow) and "UserConsentLocalization" (the texts of the GDPR window in each language).
#pragma once

#include "engine/resources/Data.h"
#include "framework/consent/ConsentSteps.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace UCM {

// Content that the consent flow cannot run without.
struct ConsentError : std::runtime_error {
    using runtime_error::runtime_error;
};

struct UserConsentSettings {
    static constexpr const char* Path = "UserConsentSettings";

    std::string usercentricsId;
    std::string termsLink;
    std::string privacyLink;
    std::string termsLinkIos;
    std::string privacyLinkIos;
    std::string companyName;
    std::string companyLogo; // picture paths
    std::string dunmereLogo;
    std::string popupPrefab; // the template of the GDPR window
    InitStep initStep;
    PrewarmedAttStep prewarmedAttUcmStep;
    SettingsCmpStep settingsCmpStep;
    // Run in this order after the first step; each by its type name in the asset.
    std::vector<std::unique_ptr<BaseStep>> steps;

    // Throws a DataError for a step of no known type.
    static UserConsentSettings From(const Engine::Data& data);
};

struct UserConsentLanguage {
    std::string languageIso = "en-US";
    std::string GDPRDescription;
    std::string GDPRAcceptButton;
    std::string GDPRHeader;
    std::string GDPRTermsButton;
    std::string GDPRPrivacyButton;

    static void Fields(auto& self, auto field) {
        field("languageIso", self.languageIso);
        field("GDPRDescription", self.GDPRDescription);
        field("GDPRAcceptButton", self.GDPRAcceptButton);
        field("GDPRHeader", self.GDPRHeader);
        field("GDPRTermsButton", self.GDPRTermsButton);
        field("GDPRPrivacyButton", self.GDPRPrivacyButton);
    }
};

struct UserConsentLocalization {
    static constexpr const char* Path = "UserConsentLocalization";
    static constexpr const char* FallbackLanguage = "en-US";

    std::vector<UserConsentLanguage> localizations;
    std::string currentLanguage = FallbackLanguage;
    int currentLanguageIndex = -1;

    // The language of that code, else the first of the same language part ("de" of "de-AT"), else the fallback.
    // Hebrew answers to both of its codes, "he" and "iw".
    void SetLanguage(std::string_view code);
    // The chosen texts; empty ones when the asset has none.
    const UserConsentLanguage& Current() const;

    static void Fields(auto& self, auto field) { field("localizations", self.localizations); }
};

} // namespace UCM
