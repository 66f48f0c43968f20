/*
 * Wraps the SDK's callback-style start in an awaitable task. The first call of InitializeAsync
 * stores its token before the lazy task starts and reads it, and the run then waits for the
 * callback or a cancellation, whichever settles the shared completion source first. The state
 * flags are set before Initialized is raised, so its listeners already see the result.
 */
#include "monetization/purchases/core/OnlineServicesInitializer.h"

#include <exception>
#include <memory>
#include <string>

#include "platform/async/Async.h"
#include "platform/core/Log.h"
#include "platform/sdk/BillingSdk.h"

namespace Quenby::Purchases {

platform::Task<bool> OnlineServicesInitializer::InitializeAsync(platform::CancellationToken token) {
    // A later caller's token is dropped, so only the first one can cancel the shared run.
    if (!_initialization.IsStarted()) {
        _initializationToken = std::move(token);
    }
    return _initialization.Get();
}

platform::Task<bool> OnlineServicesInitializer::RunInitialization(platform::CancellationToken token) {
    token.ThrowIfCancellationRequested();
    // Shared with the callback, which may come after this run was cancelled.
    auto done = std::make_shared<platform::TaskCompletionSource<bool>>();
    auto error = std::make_shared<std::string>();
    platform::CancellationRegistration cancel = token.Register([done] { done->TrySetCanceled(); });
    _billing.InitializeOnlineServices(EnvironmentName, [done, error](bool success, std::string text) {
        *error = std::move(text);
        // The text is stored before this because settling the source lets the run continue and
        // read it.
        done->TrySetResult(success);
    });
    const bool success = co_await done->Task();
    _isInitialized = true;
    _isInitializedSuccess = success;
    if (!success) {
        platform::Log::Warning("OnlineServicesInitializer", "InitializeAsync", *error);
    }
    Initialized.Invoke(success);
    co_return success;
}

}  // namespace Quenby::Purchases
