// The SDK start-up as the start-up steps see it: two shared runs, one before the consent decision
// (SDKs that need none) and one after it (the rest). Each yields true when every SDK it started
// succeeded; a later call returns the first call's task.
#pragma once

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace project::Loading {

class ISdkStartup {
public:
    virtual ~ISdkStartup() = default;
    virtual platform::Task<bool> InitializeImmediateAsync(platform::CancellationToken token = {}) = 0;
    virtual platform::Task<bool> InitializeRemainingAsync(platform::CancellationToken token = {}) = 0;
};

}  // namespace project::Loading
