// The billing platform's online services as the start-up step "online_services" sees them: one
// shared run that yields false (after a warning) when the services cannot start.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace project::Loading {

class IOnlineServicesInitializer {
public:
    virtual ~IOnlineServicesInitializer() = default;
    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
};

}  // namespace project::Loading
