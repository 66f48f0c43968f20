// Starts the consent provider's flow when the app starts, for builds where no start-up step
// runner awaits the required step "consent" yet. Once the runner holds that step, it is the one
// that awaits InitializeAsync and this launcher is not bound.
#pragma once

#include "monetization/consent/IConsentProvider.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Consents {

class ConsentFlowLauncher final : public platform::di::IInitializable {
public:
    using Inject = platform::di::Inject<IConsentProvider&>;
    explicit ConsentFlowLauncher(IConsentProvider& provider) : _provider(provider) {}

    void Initialize() override;

private:
    IConsentProvider& _provider;
};

}  // namespace Dravik::Consents
