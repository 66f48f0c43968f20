// Purchases are not built into this game yet. This stands in their start-up from the caller's side: one
// shared run that logs a warning, marks the start as ended without success and yields false, the way
// their start reports a platform that cannot start them.
#pragma once

#include "app/loading/IIAPManager.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Dravik::Monetization {

class UnavailableIAPManager final : public project::Loading::IIAPManager {
public:
    using Interfaces = platform::di::Interfaces<project::Loading::IIAPManager>;
    UnavailableIAPManager() = default;
    UnavailableIAPManager(const UnavailableIAPManager&) = delete;
    UnavailableIAPManager& operator=(const UnavailableIAPManager&) = delete;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsInitializedSuccess() const { return false; }
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;

    platform::Event<bool> Initialized;

private:
    platform::Task<bool> Run(platform::CancellationToken token);

    bool _isInitialized = false;
    platform::CancellationToken _token;
    platform::SharedLazyTask<bool> _initialization{[this] { return Run(_token); }};
};

}  // namespace Dravik::Monetization
