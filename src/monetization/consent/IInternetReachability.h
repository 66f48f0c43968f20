// Whether the internet can be reached, as the consent steps ask before they wait on the network.
// The device's connectivity service implements it; until one is bound the library assumes it can
// (a request that then fails falls back to the caches, so nothing waits longer than its time-out).
#pragma once

#include "platform/di/Inject.h"

namespace Kelvo {

class IInternetReachability {
public:
    virtual ~IInternetReachability() = default;
    [[nodiscard]] virtual bool IsInternetReachable() const = 0;
};

class AssumedInternetReachability final : public IInternetReachability {
public:
    using Interfaces = platform::di::Interfaces<IInternetReachability>;
    [[nodiscard]] bool IsInternetReachable() const override { return true; }
};

}  // namespace Kelvo
