// Owns a cancellation state and hands out its tokens.
//
// Cancel runs the registered callbacks synchronously, in registration order,
// once; a callback that throws is logged and the rest still run. Linked
// sources cancel when any parent token cancels; canceling a linked source never
// touches its parents. Dispose (also run by the destructor and by assigning a
// new source over this one) drops the callbacks and unhooks from the parents
// without canceling; a disposed source never cancels. Main thread only.
#pragma once

#include <initializer_list>
#include <memory>
#include <span>

#include "platform/async/CancellationToken.h"

namespace platform {

class CancellationTokenSource {
public:
    CancellationTokenSource();
    CancellationTokenSource(const CancellationTokenSource&) = delete;
    CancellationTokenSource& operator=(const CancellationTokenSource&) = delete;
    CancellationTokenSource(CancellationTokenSource&& other) noexcept = default;
    CancellationTokenSource& operator=(CancellationTokenSource&& other) noexcept;
    ~CancellationTokenSource() { Dispose(); }

    // A token of this source; a moved-from source gives a default token.
    [[nodiscard]] CancellationToken Token() const { return CancellationToken(_state); }
    [[nodiscard]] bool IsCancellationRequested() const;

    // Cancels and runs the callbacks; does nothing when already canceled or disposed.
    void Cancel();
    // Cancels after seconds of unscaled frame time (at once for 0 or less). A
    // later call replaces the earlier timer; Dispose stops it. Needs the current
    // task scheduler.
    void CancelAfter(double seconds);
    void Dispose();

    // A source that cancels when any of tokens cancels; starts canceled when one already is.
    [[nodiscard]] static CancellationTokenSource CreateLinkedTokenSource(
        std::span<const CancellationToken> tokens);
    [[nodiscard]] static CancellationTokenSource CreateLinkedTokenSource(
        std::initializer_list<CancellationToken> tokens) {
        return CreateLinkedTokenSource(std::span<const CancellationToken>(tokens.begin(), tokens.size()));
    }

private:
    std::shared_ptr<detail::CancellationState> _state;
};

}  // namespace platform
