// Shows the GDPR window unless the player accepted the current terms-and-privacy version before;
// saves that version once the window is accepted.
#pragma once

#include "monetization/consent/steps/BaseStep.h"

namespace Kelvo::Steps {

class GdprStep final : public BaseStep {
public:
    using BaseStep::BaseStep;
    [[nodiscard]] std::string_view TypeName() const override { return "GdprStep"; }
    [[nodiscard]] bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    platform::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                UserConsentContext& context) override;
};

}  // namespace Kelvo::Steps
