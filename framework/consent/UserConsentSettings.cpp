/*
 * Turns authored consent data into what the flow works with: step names become owned step objects
 * in the asset's order, and a locale code becomes an index into the localized texts. SetLanguage
 * stores that index and Current checks it again on each read. TextsFor joins the chosen language's
 * strings with the settings' links, names and pictures into one self-contained bundle for the
 * window.
 */
#include "framework/consent/UserConsentSettings.h"

#include "framework/consent/GdprWindow.h"

#include <algorithm>

namespace UCM {

namespace {

// Names must match exactly, case included. "InitStep" and "SettingsCmpStep" are refused like
// unknown names, because those steps are members of the settings and not entries of the list.
std::unique_ptr<BaseStep> StepNamed(const Engine::Data& name) {
    const auto type = name.As<std::string>();
    if (type == "GdprStep")
        return std::make_unique<GdprStep>();
    if (type == "CmpStep")
        return std::make_unique<CmpStep>();
    if (type == "AttStep")
        return std::make_unique<AttStep>();
    if (type == "PrewarmedAttStep")
        return std::make_unique<PrewarmedAttStep>();
    name.Fail("no consent step is called \"" + type + "\"");
}

std::string_view LanguagePart(std::string_view code) {
    // Without a hyphen, find gives npos and substr keeps the whole code, so "de" and "de-AT" both
    // yield "de", while "he-IL" yields "iw".
    std::string_view language = code.substr(0, code.find('-'));
    // Hebrew has an old code and a new one; the texts may be filed under either.
    return language == "he" ? "iw" : language;
}

void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view replacement) {
    // The search resumes behind the inserted text, so a replacement that contains the placeholder
    // is not expanded again. The placeholder must not be empty, or the loop would never end.
    for (auto at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + replacement.size()))
        text.replace(at, placeholder.size(), replacement);
}

} // namespace

UserConsentSettings UserConsentSettings::From(const Engine::Data& data) {
    UserConsentSettings settings;
    settings.usercentricsId = data.Get<std::string>("usercentricsId");
    settings.termsLink = data.Get<std::string>("termsLink");
    settings.privacyLink = data.Get<std::string>("privacyLink");
    settings.termsLinkIos = data.Get<std::string>("termsLinkIos", "");
    settings.privacyLinkIos = data.Get<std::string>("privacyLinkIos", "");
    settings.companyName = data.Get<std::string>("companyName");
    settings.companyLogo = data.Get<std::string>("companyLogo", "");
    settings.dunmereLogo = data.Get<std::string>("dunmereLogo", "");
    settings.popupPrefab = data.Get<std::string>("popupPrefab", "");
    for (const Engine::Data& step : data["steps"].Items())
        settings.steps.push_back(StepNamed(step));
    return settings;
}

void UserConsentLocalization::SetLanguage(std::string_view code) {
    const auto index = [this](auto matches) {
        const auto found = std::ranges::find_if(localizations, matches);
        return found == localizations.end() ? -1 : static_cast<int>(found - localizations.begin());
    };
    // The exact match goes first so that an earlier entry of the same language cannot win. With
    // "en-US", "de-DE", "de-AT" listed, "de-AT" gives 2, "de-CH" gives 1 and "fr" gives 0.
    int chosen = index([code](const UserConsentLanguage& language) { return language.languageIso == code; });
    if (chosen < 0)
        chosen = index([code](const UserConsentLanguage& language) {
            return LanguagePart(language.languageIso) == LanguagePart(code);
        });
    if (chosen < 0)
        chosen = index([](const UserConsentLanguage& language) { return language.languageIso == FallbackLanguage; });
    currentLanguageIndex = chosen;
    // When even the fallback is not listed, the index is -1 and Current() hands out the first
    // entry.
    currentLanguage = chosen < 0 ? FallbackLanguage : localizations[static_cast<std::size_t>(chosen)].languageIso;
}

const UserConsentLanguage& UserConsentLocalization::Current() const {
    // Static, because the function returns a reference that must outlive the call.
    static const UserConsentLanguage none;
    if (currentLanguageIndex < 0 || currentLanguageIndex >= static_cast<int>(localizations.size()))
        return localizations.empty() ? none : localizations.front();
    return localizations[static_cast<std::size_t>(currentLanguageIndex)];
}

GdprWindowTexts TextsFor(const UserConsentSettings& settings, const UserConsentLanguage& language) {
    GdprWindowTexts texts{.languageIso = language.languageIso,
                          .header = language.GDPRHeader,
                          .description = language.GDPRDescription,
                          .acceptButton = language.GDPRAcceptButton,
                          .termsButton = language.GDPRTermsButton,
                          .privacyButton = language.GDPRPrivacyButton,
                          .termsLink = settings.termsLink,
                          .privacyLink = settings.privacyLink,
                          .companyName = settings.companyName,
                          .companyLogo = settings.companyLogo,
                          .makerLogo = settings.dunmereLogo,
                          .isRightToLeft = false};
    // Works on the copy, so the language entry keeps its placeholder for the next window.
    ReplaceAll(texts.description, "<companyname>", settings.companyName);
    const std::string_view part = LanguagePart(language.languageIso);
    // Testing "iw" covers "he" too, since LanguagePart has already turned one into the other.
    texts.isRightToLeft = part == "ar" || part == "iw";
    return texts;
}

} // namespace UCM
