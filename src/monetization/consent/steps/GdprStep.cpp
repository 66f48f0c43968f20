/*
 * Shows the in-game GDPR window through the manager unless the context already matches the current
 * terms version. The version is saved only after the manager reports acceptance.
 */
#include "monetization/consent/steps/GdprStep.h"

#include "monetization/consent/ConsentLog.h"
#include "monetization/consent/UserConsentManager.h"

namespace Kelvo::Steps {

platform::Task<void> GdprStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&,
                                      UserConsentContext& context) {
    ConsentLog::Log("Gdpr step started");
    ConsentLog::Log("Terms & Privacy version: " + settings.TermsPrivacyVersion);
    if (context.IsTermsPrivacyVersionMatch(settings.TermsPrivacyVersion)) {
        ConsentLog::Log("Found GDPR consent, skip the step.");
        co_return;
    }
    ConsentLog::Log("No accepted Terms & Privacy version found, starting the in-game GDPR window flow.");
    // Marked before the window opens, so it holds even if the wait is cancelled or fails.
    context.SetGdprShownThisTime();
    co_await Services().manager.ShowGdprGameUI(false, "");
    // The awaited call returns no answer, so the outcome is asked from the manager afterwards.
    if (Services().manager.LastGdprGameAccepted()) {
        context.SaveTermsPrivacyVersion(settings.TermsPrivacyVersion);
    } else {
        ConsentLog::Log("GDPR window was closed without acceptance; Terms & Privacy version not saved.");
    }
}

}  // namespace Kelvo::Steps
