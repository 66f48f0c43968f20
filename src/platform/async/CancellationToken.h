// A token that tells work it should stop. Copies are cheap and share the
// source's state; a default token never cancels. IsCancellationRequested may
// be read from any thread (worker functions poll it); Register is main-thread
// only, like Cancel.
#pragma once

#include <functional>
#include <memory>

#include "platform/async/CancellationRegistration.h"

namespace platform {

namespace detail {
class CancellationState;
}

class CancellationToken {
public:
    CancellationToken() = default;

    [[nodiscard]] bool IsCancellationRequested() const;
    // False for a default token: nothing can ever cancel it.
    [[nodiscard]] bool CanBeCanceled() const { return _state != nullptr; }
    // Throws OperationCanceledError when cancellation was requested.
    void ThrowIfCancellationRequested() const;

    // Runs callback when the source is canceled, on the thread that cancels; at
    // once when it already is. On a default token or a disposed source the
    // callback never runs. Keep the registration: destroying it unregisters.
    [[nodiscard]] CancellationRegistration Register(std::function<void()> callback) const;

private:
    friend class CancellationTokenSource;
    explicit CancellationToken(std::shared_ptr<detail::CancellationState> state) : _state(std::move(state)) {}

    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace platform
