// The steps of the consent flow. Each is a routine; the objects they are handed live as long as the process.
#pragma once

#include "engine/routines/Routine.h"

#include <string_view>

namespace UCM {

struct UserConsentSettings;
struct UserConsentLocalization;
struct UserConsentContext;

class BaseStep {
public:
    virtual ~BaseStep() = default;
    virtual std::string_view TypeName() const = 0;
    virtual bool IsStepReadyToDo(const UserConsentContext&) const { return true; }
    virtual Engine::Routine DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                                   UserConsentContext& context) = 0;
};

// Always first: keeps the module's version and starts the consent platform without waiting for it.
class InitStep final : public BaseStep {
public:
    std::string_view TypeName() const override { return "InitStep"; }
    Engine::Routine DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
};

// The module's own GDPR window, until it has once been accepted on this device.
class GdprStep final : public BaseStep {
public:
    std::string_view TypeName() const override { return "GdprStep"; }
    Engine::Routine DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
};

// Waits for the consent platform and shows its layer where it says consent must be asked for.
class CmpStep final : public BaseStep {
public:
    static constexpr float WaitSeconds = 20;
    // What an offline start counts as waited already, so that it gives up after 5 s.
    static constexpr float OfflineHeadStartSeconds = 15;

    std::string_view TypeName() const override { return "CmpStep"; }
    Engine::Routine DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
};

// The tracking-permission question, which only an iPhone asks.
class AttStep : public BaseStep {
public:
    std::string_view TypeName() const override { return "AttStep"; }
    bool IsStepReadyToDo(const UserConsentContext&) const override { return false; }
    Engine::Routine DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;
};

class PrewarmedAttStep final : public AttStep {
public:
    std::string_view TypeName() const override { return "PrewarmedAttStep"; }
};

// The consent platform's layer again, asked for from the settings menu. One at a time.
class SettingsCmpStep final : public BaseStep {
public:
    std::string_view TypeName() const override { return "SettingsCmpStep"; }
    Engine::Routine DoStep(const UserConsentSettings& settings, UserConsentLocalization& localization,
                           UserConsentContext& context) override;

private:
    bool isShowing = false;
};

} // namespace UCM
