// One SDK's start-up as the SDK start-up groups see it: its id (prefix of its technical events), its
// consent group, one shared start and the consent decision handed on after the start.
#pragma once

#include <string_view>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Dravik::SDK {

class ISdkInitializer {
public:
    virtual ~ISdkInitializer() = default;
    [[nodiscard]] virtual std::string_view Id() const = 0;
    [[nodiscard]] virtual bool WaitConsentDecision() const = 0;
    [[nodiscard]] virtual bool InitOnlyIfConsentAccepted() const = 0;
    // The first call starts the SDK with its arguments; every later call gets the same task.
    virtual platform::Task<bool> RunInitialization(bool hasConsent, platform::CancellationToken token) = 0;
    virtual void SetConsentDecision(bool hasConsent) = 0;
};

}  // namespace Dravik::SDK
