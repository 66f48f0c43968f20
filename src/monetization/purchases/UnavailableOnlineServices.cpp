/*
 * Start-up step for online services that logs a warning and reports false.
 */
#include "monetization/purchases/UnavailableOnlineServices.h"

#include <utility>

#include "platform/core/Log.h"

namespace Dravik::Monetization {

platform::Task<bool> UnavailableOnlineServices::InitializeAsync(platform::CancellationToken token) {
    // The token is replaced only until the step starts; later calls leave it alone.
    if (!_initialization.IsStarted()) {
        _token = std::move(token);
    }
    return _initialization.Get();
}

platform::Task<bool> UnavailableOnlineServices::Run(platform::CancellationToken token) {
    // Comes first, so a cancelled start throws with no warning logged, no flag set and no event
    // raised.
    token.ThrowIfCancellationRequested();
    platform::Log::Warning("UnavailableOnlineServices", "InitializeAsync",
                           "online services are not available in this build");
    _isInitialized = true;
    Initialized.Invoke(false);
    co_return false;
}

}  // namespace Dravik::Monetization
