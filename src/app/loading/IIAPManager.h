// Purchases as the start-up step "iap" sees them: one shared run that yields whether the store's
// purchases could be initialised.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace project::Loading {

class IIAPManager {
public:
    virtual ~IIAPManager() = default;
    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
};

}  // namespace project::Loading
