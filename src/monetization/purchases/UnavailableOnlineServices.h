// The billing platform's online services are not built into this game yet. This stands in their start-up from
// the caller's side: one shared run that logs a warning, marks the start as ended without success and yields
// false, the way their start reports a platform that cannot start them.
#pragma once

#include "app/loading/IOnlineServicesInitializer.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Dravik::Monetization {

class UnavailableOnlineServices final : public project::Loading::IOnlineServicesInitializer {
public:
    using Interfaces = platform::di::Interfaces<project::Loading::IOnlineServicesInitializer>;
    UnavailableOnlineServices() = default;
    UnavailableOnlineServices(const UnavailableOnlineServices&) = delete;
    UnavailableOnlineServices& operator=(const UnavailableOnlineServices&) = delete;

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
