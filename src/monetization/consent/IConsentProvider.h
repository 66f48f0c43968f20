// The game's single source of the player's consent decision. The required start-up step
// "consent" awaits InitializeAsync, which runs the consent flow once and ends when the player has
// decided (the GDPR window waits for the player); the SDK start-up reads HasUserConsent, the ads
// and notifications follow UserConsentChanged, and the settings screen reopens the GDPR window and
// the consent form. Before the flow has run HasUserConsent is the previous run's decision.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"

namespace Dravik::Consents {

class IConsentProvider {
public:
    virtual ~IConsentProvider() = default;

    // Raised once the start-up flow has finished.
    platform::Event<> Initialized;
    // Raised with every recorded decision.
    platform::Event<bool> UserConsentChanged;

    [[nodiscard]] virtual bool IsInitialized() const = 0;
    [[nodiscard]] virtual bool IsNecessaryToWait() const = 0;
    // The GDPR window can be shown again.
    [[nodiscard]] virtual bool IsGdprSupported() const = 0;
    // The consent form can be shown again from the settings screen.
    [[nodiscard]] virtual bool IsConsentSupported() const = 0;
    // A decision was recorded in this run.
    [[nodiscard]] virtual bool HasUserConsentDecision() const = 0;
    [[nodiscard]] virtual bool HasUserConsent() const = 0;
    // The start-up step body: true once the flow has finished; shared, so later calls get the
    // first call's task. Cancelling ends it canceled without raising Initialized.
    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
    // Reopen the GDPR window / the consent form; never throw, a missing capability is a warning.
    virtual void ShowGdprForExistsUser() = 0;
    virtual void ShowConsentForExistsUser() = 0;
};

}  // namespace Dravik::Consents
