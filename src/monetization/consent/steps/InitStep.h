// The flow's first step, run beside the listed ones and awaited after them: it refreshes the
// consent-form country list and looks up the region together, then decides whether the consent
// form is needed (a region outside the list needs none and grants every cloud consent signal;
// an unknown region counts as one that needs it) or asks the consent-form SDK, waiting at most 15 s.
#pragma once

#include "monetization/consent/steps/BaseStep.h"

namespace Kelvo::Steps {

class InitStep final : public BaseStep {
public:
    static constexpr double MaxTimeWaitingInit = 15.0;

    using BaseStep::BaseStep;
    // A late SDK answer finds the step gone and is ignored.
    ~InitStep() override { *_timedOut = true; }
    [[nodiscard]] std::string_view TypeName() const override { return "InitStep"; }
    [[nodiscard]] bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    platform::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                UserConsentContext& context) override;

private:
    UserConsentContext* _context = nullptr;
    // Shared with the SDK callback, which may come after the step (and the flow) has gone.
    std::shared_ptr<bool> _timedOut = std::make_shared<bool>(false);
};

}  // namespace Kelvo::Steps
