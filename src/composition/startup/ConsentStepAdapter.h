// The start-up step "consent" over the consent provider: the app library runs the step through its
// own interface, and only the composition root sees both sides.
#pragma once

#include "app/loading/IConsentInitializer.h"
#include "monetization/consent/IConsentProvider.h"
#include "platform/di/Inject.h"

namespace project {

class ConsentStepAdapter final : public Loading::IConsentInitializer {
public:
    using Interfaces = platform::di::Interfaces<Loading::IConsentInitializer>;
    using Inject = platform::di::Inject<Dravik::Consents::IConsentProvider&>;
    explicit ConsentStepAdapter(Dravik::Consents::IConsentProvider& consentProvider)
        : _consentProvider(consentProvider) {}

    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override {
        return _consentProvider.InitializeAsync(std::move(token));
    }

private:
    Dravik::Consents::IConsentProvider& _consentProvider;
};

}  // namespace project
