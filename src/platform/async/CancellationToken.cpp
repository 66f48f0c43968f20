/*
 * Answers a token's questions through its shared cancellation state. A token without a state never
 * reports cancellation, and registering on it gives an empty registration.
 */
#include "platform/async/CancellationToken.h"

#include "platform/async/OperationCanceledError.h"
#include "platform/async/detail/CancellationState.h"

namespace platform {

bool CancellationToken::IsCancellationRequested() const {
    return _state != nullptr && _state->IsCanceled();
}

void CancellationToken::ThrowIfCancellationRequested() const {
    if (IsCancellationRequested()) {
        throw OperationCanceledError();
    }
}

CancellationRegistration CancellationToken::Register(std::function<void()> callback) const {
    if (_state == nullptr) {
        return {};
    }
    std::uint64_t id = _state->Add(std::move(callback));
    // Id 0 leaves nothing to unregister, so disposing the returned registration does nothing.
    if (id == 0) {
        return {};
    }
    return CancellationRegistration(_state, id);
}

}  // namespace platform
