// The app's identifier for this user on this device, and whether the device belongs to a tester.
// UserId is empty until InitializeAsync has completed, then fixed for the process.
#pragma once

#include <string>

#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"

namespace Dravik::AppInfo {

class IIdentifierProvider {
public:
    virtual ~IIdentifierProvider() = default;
    [[nodiscard]] virtual const std::string& UserId() const = 0;
    [[nodiscard]] virtual bool IsTester() const = 0;
    // One shared run: every call returns the same task.
    virtual platform::Task<> InitializeAsync(platform::CancellationToken token = {}) = 0;
};

}  // namespace Dravik::AppInfo
