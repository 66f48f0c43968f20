// Starts the billing SDK's online-services core with the environment "production", as its own optional
// start-up step right before "iap": one shared run that yields false (after a warning) when the core
// fails, so purchases then fail in the store. One per app; main thread only.
#pragma once

#include <string_view>

#include "app/loading/IOnlineServicesInitializer.h"
#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace platform {
class BillingSdk;
}

namespace Quenby::Purchases {

class OnlineServicesInitializer final : public project::Loading::IOnlineServicesInitializer {
public:
    static constexpr std::string_view EnvironmentName = "production";

    using Interfaces = platform::di::Interfaces<project::Loading::IOnlineServicesInitializer>;
    using Inject = platform::di::Inject<platform::BillingSdk&>;
    explicit OnlineServicesInitializer(platform::BillingSdk& billing) : _billing(billing) {}
    OnlineServicesInitializer(const OnlineServicesInitializer&) = delete;
    OnlineServicesInitializer& operator=(const OnlineServicesInitializer&) = delete;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsInitializedSuccess() const { return _isInitializedSuccess; }

    // The first call starts the one run with its token; later calls get the same task.
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override;

    platform::Event<bool> Initialized;

private:
    platform::Task<bool> RunInitialization(platform::CancellationToken token);

    platform::BillingSdk& _billing;
    platform::CancellationToken _initializationToken;
    platform::SharedLazyTask<bool> _initialization{
        [this] { return RunInitialization(_initializationToken); }};
    bool _isInitialized = false;
    bool _isInitializedSuccess = false;
};

}  // namespace Quenby::Purchases
