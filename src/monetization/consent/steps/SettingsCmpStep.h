// Shows the privacy-options form from the settings screen (or once when the form was never
// answered). One at a time: a second request while one shows ends at once. The form load waits
// at most 20 s; an answered form is stamped as the 30-day mark.
#pragma once

#include <memory>

#include "monetization/consent/steps/BaseStep.h"

namespace Kelvo::Steps {

class SettingsCmpStep final : public BaseStep {
public:
    static constexpr double MaxTimeWaitingFormLoad = 20.0;

    using BaseStep::BaseStep;
    ~SettingsCmpStep() override { _request->gone = true; }
    [[nodiscard]] std::string_view TypeName() const override { return "SettingsCmpStep"; }
    [[nodiscard]] bool IsStepReadyToDo(UserConsentContext& context) override;
    platform::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                UserConsentContext& context) override;
    [[nodiscard]] bool IsShowing() const { return _request->isShowing; }

private:
    struct Request {
        bool isShowing = false;
        bool waitForForm = false;
        bool loadTimedOut = false;
        bool gone = false;
    };

    std::shared_ptr<Request> _request = std::make_shared<Request>();
};

}  // namespace Kelvo::Steps
