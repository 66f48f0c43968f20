/*
 * DoStep starts a form load and then waits frame by frame, while the load and show callbacks
 * report back through one shared Request. The Request outlives the step, so a callback that
 * arrives late can still read it and see that the step is gone.
 */
#include "monetization/consent/steps/SettingsCmpStep.h"

#include "monetization/consent/ConsentLog.h"
#include "platform/async/FrameAwaitables.h"

namespace Kelvo::Steps {

bool SettingsCmpStep::IsStepReadyToDo(UserConsentContext&) {
    return Services().sdk.GetPrivacyOptionsRequirementStatus() ==
           platform::ConsentFormSdk::PrivacyOptionsRequirementStatus::Required;
}

platform::Task<void> SettingsCmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&,
                                             UserConsentContext& context) {
    // The flags are reset only after this check, so a second call cannot disturb the request in
    // progress.
    if (_request->isShowing) {
        ConsentLog::Log("Another instance of CMP settings is showing, or preparing to show!");
        co_return;
    }
    const ConsentStepServices& services = Services();
    std::shared_ptr<Request> request = _request;
    request->isShowing = true;
    request->waitForForm = true;
    request->loadTimedOut = false;
    ConsentLog::Log("Show CMP from settings!");
    UserConsentContext* shared = &context;
    platform::ConsentFormSdk* sdk = &services.sdk;
    sdk->LoadConsentForm([request, shared, sdk](const std::string& loadError) {
        // This test comes first because the context and SDK are plain pointers that may no longer
        // be valid once the step is gone.
        if (request->gone) {
            return;
        }
        if (request->loadTimedOut) {
            ConsentLog::Log("Privacy options form Load callback fired after timeout, ignoring.");
            return;
        }
        if (!loadError.empty()) {
            ConsentLog::LogError("Error loading privacy options form: " + loadError);
            shared->CmpInitializationError = true;
            request->isShowing = false;
            return;
        }
        // Clearing this stops the load timer, so the time the player spends on the open form is
        // not limited.
        request->waitForForm = false;
        sdk->ShowPrivacyOptionsForm([request, shared](const std::string& showError) {
            if (request->gone) {
                return;
            }
            if (!showError.empty()) {
                ConsentLog::LogError("Error showing privacy options form: " + showError);
                shared->CmpInitializationError = true;
            }
            // Cleared after success and failure alike, since the waiting loop ends only on this
            // flag.
            request->isShowing = false;
        });
    });
    ConsentLog::Log("Waiting for CMP consent.");
    double loadTimer = 0.0;
    while (request->isShowing) {
        co_await platform::NextFrame(services.token);
        if (request->waitForForm) {
            loadTimer += services.clock.UnscaledDeltaTime();
            if (loadTimer > MaxTimeWaitingFormLoad) {
                request->loadTimedOut = true;
                ConsentLog::LogError("Settings CMP form load timed out.");
                context.CmpInitializationError = true;
                request->isShowing = false;
            }
        }
    }
    ConsentLog::Log("Settigns cmp is finished");
    // Load errors, show errors and the timeout all raise this flag, so the stamp needs a run that
    // ends with it clear.
    if (!context.CmpInitializationError) {
        context.SetCmpAnswered();
    }
}

}  // namespace Kelvo::Steps
