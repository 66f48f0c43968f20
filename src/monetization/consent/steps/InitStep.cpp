/*
 * The step moves through three stages that share the status and error flag in the context. It
 * waits for the country list and the region together, then either settles the status itself or
 * asks the SDK and polls once a frame until the callback or the timeout has written a result. A
 * last stage replaces that status when the form was shown before.
 */
#include "monetization/consent/steps/InitStep.h"

#include <fmt/core.h>

#include "monetization/consent/ConsentLog.h"
#include "platform/async/FrameAwaitables.h"
#include "platform/async/WhenAll.h"

namespace Kelvo::Steps {

using Status = platform::ConsentFormSdk::ConsentStatus;

platform::Task<void> InitStep::DoStep(UserConsentSettings& settings, UserConsentLocalization&,
                                      UserConsentContext& context) {
    const ConsentStepServices& services = Services();
    _context = &context;
    _timedOut = std::make_shared<bool>(false);
    context.SaveVersionOfKelvoAsCurrent();

    // Neither task is awaited until the poll below has seen both leave Pending, so the two waits
    // overlap instead of adding up.
    platform::Task<void> countries = settings.UpdateCountries();
    platform::Task<std::string> region = services.region.Get();
    co_await platform::WaitUntil(
        [&] {
            return countries.Status() != platform::TaskStatus::Pending &&
                   region.Status() != platform::TaskStatus::Pending;
        },
        services.token);
    co_await countries;
    const std::string code = co_await region;
    ConsentLog::Log("Region is: " + code);

    if (!context.CmpEverShown() && code.empty()) {
        // No code from the lookup or the cache: the form decides, nothing is granted on the player's behalf.
        ConsentLog::Log("Region is unknown, asking the consent form SDK.");
    }
    // A non-empty code that the settings do not list is the one case settled here. An empty code,
    // or a form shown before, goes to the SDK branch.
    if (!context.CmpEverShown() && !code.empty() && !settings.IsCmpRequiredForCountry(code)) {
        ConsentLog::Log("Module decided, that CMP not required! Region is: " + code);
        context.CmpConsentStatus = UserConsentContext::CmpConsentNotRequired;
        services.cloud.SetConsentSignals(true, true, true, true);
    } else {
        // The callback holds the flag by shared ownership but the context and SDK as plain
        // pointers, so it must test the flag before it touches either.
        std::shared_ptr<bool> timedOut = _timedOut;
        UserConsentContext* shared = &context;
        platform::ConsentFormSdk* sdk = &services.sdk;
        services.sdk.RequestConsentInfoUpdate([timedOut, shared, sdk](const std::string& error) {
            if (*timedOut) {
                ConsentLog::Log(
                    "Consent information update answered after the init step timed out; ignored.");
                return;
            }
            if (!error.empty()) {
                ConsentLog::Log("Error updating consent information: " + error);
                shared->CmpInitializationError = true;
                return;
            }
            const Status status = sdk->GetConsentStatus();
            // Both answers are turned into Required, so neither of them skips the form.
            if (status == Status::NotRequired || status == Status::Obtained) {
                ConsentLog::Log("Force init CMP, since region is not EU&UK but require CMP in setup.");
                ConsentLog::Log(fmt::format("Result from provider is {}", static_cast<int>(status)));
                shared->CmpConsentStatus = UserConsentContext::CmpConsentRequired;
            } else {
                shared->CmpConsentStatus = static_cast<int>(status);
                ConsentLog::Log(std::string("CMP consent status received from provider: ") +
                                (status == Status::Unknown ? "Unknown" : "Required"));
            }
        });
        double waited = 0.0;
        while (context.CmpConsentStatus == UserConsentContext::CmpConsentUnknown &&
               !context.CmpInitializationError) {
            co_await platform::NextFrame(services.token);
            waited += services.clock.UnscaledDeltaTime();
            // The limit is strict: with frames of 0.5 s, frame 30 reaches exactly 15.0 and still
            // waits, and frame 31 times out. Raising the error flag is what ends the loop.
            if (waited > MaxTimeWaitingInit) {
                *_timedOut = true;
                ConsentLog::LogError("Init step timed out waiting for the consent form SDK's response.");
                context.CmpInitializationError = true;
            }
        }
    }

    // This runs after both branches and overwrites only the status; an error flag raised above
    // stays set.
    if (context.CmpEverShown()) {
        ConsentLog::Log("CMP was shown once, so we'll skip showing cmp!");
        context.CmpConsentStatus = UserConsentContext::CmpConsentObtained;
        services.cloud.ApplyConsentFromConsentForm();
    }
}

}  // namespace Kelvo::Steps
