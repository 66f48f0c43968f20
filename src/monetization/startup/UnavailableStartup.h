// A start-up step of a service this game does not build yet (purchases), from the caller's
// side: one shared run that logs a warning, marks the start as ended without success and yields
// false, the way their start reports a platform that cannot start them. Names gives the class name
// and the service's words for the log.
#pragma once

#include <string>
#include <utility>

#include "platform/async/SharedLazyTask.h"
#include "platform/core/Event.h"
#include "platform/core/Log.h"
#include "platform/di/Inject.h"

namespace Dravik::Monetization {

template <class Port, class Names>
class UnavailableStartup final : public Port {
public:
    using Interfaces = platform::di::Interfaces<Port>;
    UnavailableStartup() = default;
    UnavailableStartup(const UnavailableStartup&) = delete;
    UnavailableStartup& operator=(const UnavailableStartup&) = delete;

    [[nodiscard]] bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] bool IsInitializedSuccess() const { return false; }

    // Starts the one run on the first call; later callers share it.
    platform::Task<bool> InitializeAsync(platform::CancellationToken token = {}) override {
        if (!_initialization.IsStarted()) {
            _token = std::move(token);
        }
        return _initialization.Get();
    }

    platform::Event<bool> Initialized;

private:
    platform::Task<bool> Run(platform::CancellationToken token) {
        token.ThrowIfCancellationRequested();
        platform::Log::Warning(Names::ClassName, "InitializeAsync",
                               std::string(Names::What) + " not available in this build");
        _isInitialized = true;
        Initialized.Invoke(false);
        co_return false;
    }

    bool _isInitialized = false;
    platform::CancellationToken _token;
    platform::SharedLazyTask<bool> _initialization{[this] { return Run(_token); }};
};

}  // namespace Dravik::Monetization
