/*
 * Keeps an ordered list of callbacks and runs it once when the canceled flag goes up. Add and
 * Remove branch on that flag: before it, entries are stored and erased; after it, late callbacks
 * run at once and removed entries are only blanked. Dispose is the other end state and empties the
 * list without running it.
 */
#include "platform/async/detail/CancellationState.h"

#include <exception>
#include <utility>

#include "platform/core/Log.h"

namespace platform::detail {

std::uint64_t CancellationState::Add(std::function<void()> callback) {
    if (!callback || _disposed) {
        return 0;
    }
    if (IsCanceled()) {
        // An exception from the callback is logged, so it does not reach whoever registered it.
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Exception(Log::Format("CancellationToken", "Register", error.what()));
        } catch (...) {
            Log::Exception("CancellationToken->Register: unknown exception in a callback");
        }
        return 0;
    }
    // Pre-increment makes 1 the first id, leaving 0 free to mean "nothing stored" here and
    // "blanked" in an entry.
    std::uint64_t id = ++_nextId;
    _entries.push_back({id, std::move(callback)});
    return id;
}

void CancellationState::Remove(std::uint64_t id) {
    for (auto it = _entries.begin(); it != _entries.end(); ++it) {
        if (it->id == id) {
            if (IsCanceled()) {
                // Cancel is walking the list: blank the entry instead of shifting it.
                it->id = 0;
                it->callback = nullptr;
            } else {
                _entries.erase(it);
            }
            return;
        }
    }
}

void CancellationState::Cancel() {
    if (_disposed || IsCanceled()) {
        return;
    }
    // A callback may drop the last source, so hold the state until we are done.
    std::shared_ptr<CancellationState> self = shared_from_this();
    // The flag goes up before the callbacks run, so one that adds or removes entries takes the
    // canceled branch and does not shift the list under the loop.
    _canceled.store(true, std::memory_order_release);
    _parentLinks.clear();
    for (std::size_t i = 0; i < _entries.size(); ++i) {
        if (_entries[i].id == 0) {
            continue;
        }
        // Moved to a local first, because the callback may call Dispose, which clears _entries
        // while it runs.
        std::function<void()> callback = std::move(_entries[i].callback);
        _entries[i].id = 0;
        _entries[i].callback = nullptr;
        try {
            callback();
        } catch (const std::exception& error) {
            Log::Exception(Log::Format("CancellationTokenSource", "Cancel", error.what()));
        } catch (...) {
            Log::Exception("CancellationTokenSource->Cancel: unknown exception in a callback");
        }
    }
    _entries.clear();
}

void CancellationState::Dispose() {
    if (_disposed) {
        return;
    }
    _disposed = true;
    ++_timerGeneration;
    // Move out first: disposing a parent link touches the parent, never this list.
    std::vector<CancellationRegistration> links = std::move(_parentLinks);
    _parentLinks.clear();
    links.clear();
    _entries.clear();
}

void CancellationState::AddParentLink(CancellationRegistration link) {
    if (!_disposed && !IsCanceled()) {
        _parentLinks.push_back(std::move(link));
    }
}

}  // namespace platform::detail
