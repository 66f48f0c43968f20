/*
 * Obtains an identifier in two layers: the inner request waits, then answers from the settings
 * store, and the outer one repeats it before turning to the device identifier. Ordinary failures
 * travel as results with IsFailure set, so the retry loop only tests a flag. The inner layer's
 * busy flag spans the wait, so overlapping requests are refused instead of queued.
 */
#include "platform/sdk/ApplicationIdentity.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/async/FrameAwaitables.h"
#include "platform/core/Log.h"

namespace platform {

bool PlatformIdentity::IsUnusable(std::string_view identifier) {
    // An empty identifier skips the loop and counts as unusable; "00-00" does too, while "00-0a"
    // passes at the 'a'.
    for (char c : identifier) {
        if (c != '0' && c != '-' && c != ' ' && c != '\t') {
            return false;
        }
    }
    return true;
}

Task<IdentityResult> PlatformIdentity::RequestAsync(double timeoutSeconds, CancellationToken token) {
    if (_busy) {
        co_return IdentityResult{true, "a request is already running", {}};
    }
    _busy = true;
    // Clears the flag on every way out, including an exception thrown from the wait; otherwise
    // later requests would all be refused.
    struct Release {
        bool& busy;
        ~Release() { busy = false; }
    } release{_busy};

    // A delay of 2 s with a timeout of 0.5 s waits 0.5 s and then fails; a delay equal to the
    // timeout still succeeds.
    const double wait = std::min(_answerDelaySeconds, timeoutSeconds);
    co_await Delay(wait, DelayType::Unscaled, token);
    if (_answerDelaySeconds > timeoutSeconds) {
        co_return IdentityResult{true, fmt::format("no answer within {} s", timeoutSeconds), {}};
    }
    // Checked after the timeout, so a request that times out does not use up a scripted failure.
    if (_failNext > 0) {
        --_failNext;
        co_return IdentityResult{true, "the platform gave no identifier", {}};
    }
    std::string identifier = _store.GetString(IdentifierKey);
    if (identifier.empty()) {
        identifier = DeviceIdentity::MakeIdentifier();
        _store.SetString(IdentifierKey, identifier);
        _store.Save();
    }
    if (IsUnusable(identifier)) {
        co_return IdentityResult{true, "the platform gave an empty identifier", {}};
    }
    co_return IdentityResult{false, {}, identifier};
}

Task<IdentityResult> ApplicationIdentity::RequestAsync(Options options) {
    // Zero or negative attempts still ask the platform once.
    const int attempts = std::max(options.RetryAttempts, 1);
    const double started = _clock.RealtimeSinceStartup();
    for (int attempt = 1; attempt <= attempts; ++attempt) {
        IdentityResult result = co_await _platformIdentity.RequestAsync(options.Timeout, options.Token);
        if (!result.IsFailure) {
            Log::Info("ApplicationIdentity", "RequestAsync",
                      fmt::format("Time to retrieve identity: {}", _clock.RealtimeSinceStartup() - started));
            co_return result;
        }
        Log::Warning("ApplicationIdentity", "RequestAsync", fmt::format("({}) {}", attempt, result.Message));
        if (attempt < attempts) {
            co_await Delay(options.RetryInterval, DelayType::Unscaled, options.Token);
        }
    }
    Log::Warning("ApplicationIdentity", "RequestAsync",
                 fmt::format("Failed to request application identity after {} attempts. ", attempts) +
                     "[RegularIdentity] was requested as fallback");
    co_return IdentityResult{false, {}, _deviceIdentity.DeviceUniqueIdentifier()};
}

}  // namespace platform
