// Tracking authorisation: this platform has none, so the steps are never ready and the flow logs
// them as skipped; run anyway, they only log.
#pragma once

#include "monetization/consent/steps/BaseStep.h"

namespace Kelvo::Steps {

class AttStep : public BaseStep {
public:
    static constexpr std::string_view PlatformName = "Android";

    using BaseStep::BaseStep;
    [[nodiscard]] std::string_view TypeName() const override { return "AttStep"; }
    [[nodiscard]] bool IsStepReadyToDo(UserConsentContext&) override { return false; }
    platform::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                UserConsentContext& context) override;

    bool callAttOnlyOnDemand = false;
};

// The tracking authorisation with a pre-permission window; not on this platform either.
class PrewarmedAttStep final : public AttStep {
public:
    using AttStep::AttStep;
    [[nodiscard]] std::string_view TypeName() const override { return "PrewarmedAttStep"; }
};

}  // namespace Kelvo::Steps
