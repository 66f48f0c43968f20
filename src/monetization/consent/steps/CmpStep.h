// Shows the consent-management form when the init step found it required. It waits at most 20 s
// for the init step's answer (not at all without a connection) and at most 20 s for the form to
// load; once the form has closed it goes on even when the SDK still reports Required, so an
// unanswered form never holds the start. Answers are applied to the cloud analytics and, when the
// form was answered, stamped as the 30-day mark.
#pragma once

#include <memory>

#include "monetization/consent/steps/BaseStep.h"

namespace Kelvo::Steps {

class CmpStep final : public BaseStep {
public:
    static constexpr double MaxTimeWaitingCmp = 20.0;

    using BaseStep::BaseStep;
    ~CmpStep() override { _request->gone = true; }
    [[nodiscard]] std::string_view TypeName() const override { return "CmpStep"; }
    [[nodiscard]] bool IsStepReadyToDo(UserConsentContext&) override { return true; }
    platform::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                UserConsentContext& context) override;

private:
    // What the SDK's callbacks share with the step; they may come after it.
    struct Request {
        bool waitForForm = false;
        bool loadTimedOut = false;
        bool formClosed = false;
        bool gone = false;
    };

    std::shared_ptr<Request> _request = std::make_shared<Request>();
    double _timeWaitingCmpStep = 0.0;
    bool skipByTimeout = false;
};

}  // namespace Kelvo::Steps
