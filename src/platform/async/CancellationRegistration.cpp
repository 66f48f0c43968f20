/*
 * Moves and disposes the handle of one registered callback, where id 0 means there is nothing to
 * remove.
 */
#include "platform/async/CancellationRegistration.h"

#include <utility>

#include "platform/async/detail/CancellationState.h"

namespace platform {

CancellationRegistration::CancellationRegistration(CancellationRegistration&& other) noexcept
    : _state(std::move(other._state)), _id(std::exchange(other._id, 0)) {}

CancellationRegistration& CancellationRegistration::operator=(CancellationRegistration&& other) noexcept {
    if (this != &other) {
        // The callback held so far must be removed first, or it would stay registered with no
        // handle left to remove it.
        Dispose();
        _state = std::move(other._state);
        _id = std::exchange(other._id, 0);
    }
    return *this;
}

void CancellationRegistration::Dispose() {
    if (_id == 0) {
        return;
    }
    if (auto state = _state.lock()) {
        state->Remove(_id);
    }
    _id = 0;
    _state.reset();
}

}  // namespace platform
