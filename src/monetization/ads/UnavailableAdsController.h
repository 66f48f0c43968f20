// Ads are not built into this game yet. This stands in their start-up from the caller's side: one
// shared run that logs a warning, marks the start as ended without success and yields false, the way
// their start reports a platform that cannot start them.
#pragma once

#include "app/loading/IAdsController.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace Dravik::Monetization {

class UnavailableAdsController final : public project::Loading::IAdsController {
public:
    using Interfaces = platform::di::Interfaces<project::Loading::IAdsController>;
    UnavailableAdsController() = default;
    UnavailableAdsController(const UnavailableAdsController&) = delete;
    UnavailableAdsController& operator=(const UnavailableAdsController&) = delete;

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
