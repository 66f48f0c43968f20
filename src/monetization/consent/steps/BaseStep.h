// One step of the consent flow. The manager builds the steps its settings name and runs them in
// order; a step that is not ready is skipped. Steps share the flow's context and reach the outside
// SDKs through ConsentStepServices. Waits count unscaled frame time and re-check once per frame;
// every wait ends with the flow's token.
#pragma once

#include <string_view>

#include "monetization/consent/CloudConsentManager.h"
#include "monetization/consent/IInternetReachability.h"
#include "monetization/consent/RegionCode.h"
#include "monetization/consent/UserConsentContext.h"
#include "monetization/consent/UserConsentLocalization.h"
#include "monetization/consent/UserConsentSettings.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Clock.h"
#include "platform/sdk/ConsentFormSdk.h"

namespace Kelvo {
class UserConsentManager;
}

namespace Kelvo::Steps {

struct ConsentStepServices {
    platform::ConsentFormSdk& sdk;
    IInternetReachability& reachability;
    RegionUtility::Runtime::RegionCode& region;
    CloudConsentManager& cloud;
    UserConsentManager& manager;
    const platform::Clock& clock;
    platform::CancellationToken token;
};

class BaseStep {
public:
    explicit BaseStep(ConsentStepServices services) : _services(services) {}
    virtual ~BaseStep() = default;
    BaseStep(const BaseStep&) = delete;
    BaseStep& operator=(const BaseStep&) = delete;

    // The step's type name, as the flow logs it.
    [[nodiscard]] virtual std::string_view TypeName() const = 0;
    [[nodiscard]] virtual bool IsStepReadyToDo(UserConsentContext& context) = 0;
    virtual platform::Task<void> DoStep(UserConsentSettings& settings, UserConsentLocalization& localization,
                                        UserConsentContext& context) = 0;

protected:
    [[nodiscard]] const ConsentStepServices& Services() const { return _services; }

private:
    ConsentStepServices _services;
};

}  // namespace Kelvo::Steps
