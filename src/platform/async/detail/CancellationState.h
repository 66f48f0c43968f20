// Shared state behind a cancellation source and its tokens. The canceled flag
// may be read from any thread; everything else is main-thread only.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/async/CancellationRegistration.h"

namespace platform::detail {

class CancellationState : public std::enable_shared_from_this<CancellationState> {
public:
    CancellationState() = default;
    CancellationState(const CancellationState&) = delete;
    CancellationState& operator=(const CancellationState&) = delete;

    [[nodiscard]] bool IsCanceled() const { return _canceled.load(std::memory_order_acquire); }
    [[nodiscard]] bool IsDisposed() const { return _disposed; }

    // Stores the callback and returns its id. Returns 0 without storing when
    // the state is already canceled (the callback has then run) or disposed.
    std::uint64_t Add(std::function<void()> callback);
    void Remove(std::uint64_t id);

    // Sets the flag and runs the stored callbacks in registration order, once.
    void Cancel();
    // Drops callbacks and parent links without canceling; later Cancel does nothing.
    void Dispose();

    // Keeps a registration on a parent token alive until cancel or dispose.
    void AddParentLink(CancellationRegistration link);

    // Bumped by every CancelAfter and by Dispose, so an older timer does nothing.
    std::uint64_t NextTimerGeneration() { return ++_timerGeneration; }
    [[nodiscard]] std::uint64_t TimerGeneration() const { return _timerGeneration; }

private:
    struct Entry {
        std::uint64_t id;
        std::function<void()> callback;
    };

    std::atomic<bool> _canceled{false};
    bool _disposed = false;
    std::vector<Entry> _entries;
    std::vector<CancellationRegistration> _parentLinks;
    std::uint64_t _nextId = 0;
    std::uint64_t _timerGeneration = 0;
};

}  // namespace platform::detail
