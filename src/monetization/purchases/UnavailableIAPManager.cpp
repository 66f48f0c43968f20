/*
 * Start-up step that ends with false after one warning.
 */
#include "monetization/purchases/UnavailableIAPManager.h"

#include <utility>

#include "platform/core/Log.h"

namespace Dravik::Monetization {

platform::Task<bool> UnavailableIAPManager::InitializeAsync(platform::CancellationToken token) {
    // Once the step has started, a later caller's token is ignored and the first one stays.
    if (!_initialization.IsStarted()) {
        _token = std::move(token);
    }
    return _initialization.Get();
}

platform::Task<bool> UnavailableIAPManager::Run(platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    platform::Log::Warning("UnavailableIAPManager", "InitializeAsync",
                           "purchases are not available in this build");
    // Set before the event, so a listener that asks already finds the step finished, though its
    // result is false.
    _isInitialized = true;
    Initialized.Invoke(false);
    co_return false;
}

}  // namespace Dravik::Monetization
