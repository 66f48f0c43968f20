// The consent flow as the start-up step "consent" sees it: one shared run that ends when the player's
// decision is known (true), or fails with an exception. The consent provider of the monetization
// module stands behind it; this library cannot see that module.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace project::Loading {

class IConsentInitializer {
public:
    virtual ~IConsentInitializer() = default;
    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
};

}  // namespace project::Loading
