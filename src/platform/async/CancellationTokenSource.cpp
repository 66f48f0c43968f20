/*
 * Forwards each call to one state object shared with the tokens; a moved-from source has none, and
 * its calls then do nothing. Timers and parent links hold that state weakly, so a pending one does
 * not keep it alive.
 */
#include "platform/async/CancellationTokenSource.h"

#include <utility>

#include "platform/async/FrameAwaitables.h"
#include "platform/async/Task.h"
#include "platform/async/detail/CancellationState.h"

namespace platform {
namespace {

Task<> CancelLater(std::weak_ptr<detail::CancellationState> weak, double seconds, std::uint64_t generation) {
    co_await Delay(seconds, DelayType::Unscaled);
    auto state = weak.lock();
    // Each timer takes a new generation: when 5 s is replaced by 10 s, the first timer still wakes
    // at 5 s but finds its number stale and ends.
    if (state != nullptr && state->TimerGeneration() == generation) {
        state->Cancel();
    }
}

}  // namespace

CancellationTokenSource::CancellationTokenSource() : _state(std::make_shared<detail::CancellationState>()) {}

CancellationTokenSource& CancellationTokenSource::operator=(CancellationTokenSource&& other) noexcept {
    if (this != &other) {
        // Tokens may keep the old state alive, so letting go of the pointer alone would not drop
        // its callbacks.
        Dispose();
        _state = std::move(other._state);
    }
    return *this;
}

bool CancellationTokenSource::IsCancellationRequested() const {
    return _state != nullptr && _state->IsCanceled();
}

void CancellationTokenSource::Cancel() {
    if (_state != nullptr) {
        _state->Cancel();
    }
}

void CancellationTokenSource::CancelAfter(double seconds) {
    if (_state == nullptr || _state->IsDisposed() || _state->IsCanceled()) {
        return;
    }
    // Negated so that NaN cancels at once too.
    if (!(seconds > 0.0)) {
        _state->Cancel();
        return;
    }
    CancelLater(_state, seconds, _state->NextTimerGeneration()).Forget();
}

void CancellationTokenSource::Dispose() {
    if (_state != nullptr) {
        _state->Dispose();
    }
}

CancellationTokenSource CancellationTokenSource::CreateLinkedTokenSource(
    std::span<const CancellationToken> tokens) {
    CancellationTokenSource source;
    std::weak_ptr<detail::CancellationState> weak = source._state;
    for (const CancellationToken& token : tokens) {
        CancellationRegistration link = token.Register([weak] {
            if (auto child = weak.lock()) {
                child->Cancel();
            }
        });
        source._state->AddParentLink(std::move(link));
    }
    return source;
}

}  // namespace platform
