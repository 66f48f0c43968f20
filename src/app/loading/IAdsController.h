// Ads as the start-up step "ads" sees them: one shared run that yields whether the ad adapter
// could be initialised.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace project::Loading {

class IAdsController {
public:
    virtual ~IAdsController() = default;
    virtual platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) = 0;
};

}  // namespace project::Loading
