// What the consent flow has learnt in this run.
#pragma once

#include "engine/services/ConsentPlatform.h"

#include <optional>
#include <string>
#include <vector>

namespace UCM {

struct UserConsentVersion {
    int major = 0;
    int minor = 0;
    int patch = 0;
    // Each part is written in plain decimal without padding, so 5, 4 and 3 give "5.4.3".
    std::string Dotted() const {
        return std::to_string(major) + "." + std::to_string(minor) + "." + std::to_string(patch);
    }
};

struct UserConsentContext {
    std::vector<Engine::ServiceConsent> CmpConsents;
    // Empty until a status has been stored; NeedShowCmpButton tests for that first, so an unset
    // status keeps the settings button hidden.
    std::optional<Engine::ConsentReadyStatus> UsercentricsReadyStatus;
    bool CmpInitializationError = false;
    bool isAttShownThisTime = false;
    bool isGdprShownThisTime = false;
    bool isCmpShownThisTime = false;
    UserConsentVersion version;
};

} // namespace UCM
