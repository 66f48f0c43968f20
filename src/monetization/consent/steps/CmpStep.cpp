/*
 * Waits for the consent status, then loads and shows the SDK's form and records the outcome in the
 * shared context. The SDK answers through nested callbacks, while DoStep polls the context and a
 * shared Request once per frame. That Request outlives the step, so a late callback can see that
 * it is no longer wanted.
 */
#include "monetization/consent/steps/CmpStep.h"

#include <fmt/core.h>

#include "monetization/consent/ConsentLog.h"
#include "platform/async/FrameAwaitables.h"

namespace Kelvo::Steps {

platform::Task<void> CmpStep::DoStep(UserConsentSettings&, UserConsentLocalization&,
                                     UserConsentContext& context) {
    const ConsentStepServices& services = Services();
    ConsentLog::Log("CMP step started.");
    skipByTimeout = false;
    _timeWaitingCmpStep = 0.0;
    if (!services.reachability.IsInternetReachable()) {
        ConsentLog::Log(
            "CMP step waiting is set to 0, since there is no internet connection. We shouldn't wait.");
        // Starting at the limit leaves one frame with a positive delta before the timeout: 20.0 +
        // 0.016 is above 20.0. A status that is already known skips the loop, so the form can
        // still be tried offline.
        _timeWaitingCmpStep = MaxTimeWaitingCmp;
    }
    while (context.CmpConsentStatus == UserConsentContext::CmpConsentUnknown &&
           !context.CmpInitializationError) {
        co_await platform::NextFrame(services.token);
        _timeWaitingCmpStep += services.clock.UnscaledDeltaTime();
        if (_timeWaitingCmpStep > MaxTimeWaitingCmp) {
            skipByTimeout = true;
            break;
        }
    }
    if (skipByTimeout) {
        ConsentLog::Log("CMP step skipped because of timeout. Probably poor internet connection.");
        co_return;
    }
    if (context.CmpInitializationError) {
        if (context.CmpEverShown()) {
            ConsentLog::Log(
                "CMP step skipped because the consent form SDK failed to initialize, but the form was "
                "answered "
                "before, so the stored consent is used.");
        } else {
            ConsentLog::LogError("CMP step skipped because of the consent form SDK's initialization error.");
        }
        co_return;
    }
    if (context.CmpConsentStatus != UserConsentContext::CmpConsentRequired) {
        ConsentLog::Log(fmt::format("CMP step skipped because consent status: {}", context.CmpConsentStatus));
        co_return;
    }

    ConsentLog::Log("Try load and show consent form.");
    // Callbacks of an earlier run hold the old Request and stop at this flag; the new one starts
    // with clean flags.
    _request->gone = true;
    _request = std::make_shared<Request>();
    _request->waitForForm = true;
    std::shared_ptr<Request> request = _request;
    UserConsentContext* shared = &context;
    platform::ConsentFormSdk* sdk = &services.sdk;
    sdk->LoadConsentForm([request, shared, sdk](const std::string& loadError) {
        // Checked before the raw context pointer is used, since the step may have been destroyed
        // meanwhile.
        if (request->gone) {
            return;
        }
        // A form that loads after the limit, say at 23 s, must not open over a flow that has moved
        // on.
        if (request->loadTimedOut) {
            ConsentLog::Log("Consent form Load callback fired after timeout, ignoring.");
            return;
        }
        if (!loadError.empty()) {
            shared->CmpInitializationError = true;
            ConsentLog::LogError("Error loading consent form: " + loadError);
            return;
        }
        // Stops the load timer, so the user may take any time to answer the open form.
        request->waitForForm = false;
        sdk->ShowConsentForm([request, shared, sdk](const std::string& showError) {
            if (request->gone) {
                return;
            }
            // Set before the error check so that the wait below ends whatever the SDK reports.
            request->formClosed = true;
            if (!showError.empty()) {
                shared->CmpInitializationError = true;
                ConsentLog::LogError("Error showing consent form: " + showError);
                return;
            }
            shared->CmpConsentStatus = static_cast<int>(sdk->GetConsentStatus());
            shared->SetCmpShownThisTime();
            ConsentLog::Log(fmt::format("Consent form loaded and shown. Consent status: is {}",
                                        shared->CmpConsentStatus));
        });
    });

    double loadTimer = 0.0;
    // Ends on a new status, an error or a closed form. The last covers a form closed while the
    // status is still Required, which would otherwise keep the loop running.
    while (context.CmpConsentStatus == UserConsentContext::CmpConsentRequired &&
           !context.CmpInitializationError && !request->formClosed) {
        co_await platform::NextFrame(services.token);
        if (request->waitForForm) {
            loadTimer += services.clock.UnscaledDeltaTime();
            if (loadTimer > MaxTimeWaitingCmp) {
                request->loadTimedOut = true;
                ConsentLog::Log("CMP form load timed out.");
                // Setting the error also ends the loop, and it keeps the answered mark from being
                // stamped.
                context.CmpInitializationError = true;
            }
        }
    }
    const bool unanswered = context.CmpConsentStatus == UserConsentContext::CmpConsentRequired;
    if (unanswered && !context.CmpInitializationError) {
        ConsentLog::LogWarning(
            "Consent form closed while the SDK still reports Required; going on without an answer.");
    }
    // Runs after a load or show error too, but not on the early returns above.
    services.cloud.ApplyConsentFromConsentForm();
    ConsentLog::Log("CMP consent is done.");
    if (!context.CmpInitializationError && !unanswered) {
        context.SetCmpAnswered();
    }
}

}  // namespace Kelvo::Steps
