/*
 * Logs that the tracking dialog is ignored and completes at once, without touching the settings or
 * the context.
 */
#include "monetization/consent/steps/AttStep.h"

#include <fmt/core.h>

#include "monetization/consent/ConsentLog.h"

namespace Kelvo::Steps {

platform::Task<void> AttStep::DoStep(UserConsentSettings&, UserConsentLocalization&, UserConsentContext&) {
    ConsentLog::Log(fmt::format("ATT dialog is ignored on {}", PlatformName));
    co_return;
}

}  // namespace Kelvo::Steps
