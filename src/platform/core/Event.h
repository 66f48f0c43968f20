// Multicast events: the way services announce a change of their state.
//
// Handlers run synchronously, in subscription order, on the thread that
// invokes. A handler may subscribe or unsubscribe (itself or others) while the
// event runs: one added then first runs at the next Invoke, one removed is not
// called again. A handler that throws is logged and the rest still run.
// Handlers are called in place, never copied: each lives in its own node, and
// one removed while the event runs is kept until the outermost Invoke returns. A removed
// handler is dropped at once, but its node is kept for the next subscriber, so a listener that
// comes and goes (a pooled object's) allocates nothing once the event has held as many.
// Owners undo their subscriptions in Dispose (SubscriptionBag does it in one call).
#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"

namespace platform {

using SubscriptionId = std::uint64_t;

template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;

    Event() = default;
    Event(const Event&) = delete;
    Event& operator=(const Event&) = delete;

    // Adds a handler; the id undoes it. An empty handler is ignored and gets id 0.
    SubscriptionId Subscribe(Handler handler) {
        if (!handler) {
            return 0;
        }
        SubscriptionId id = ++_nextId;
        // A handler box of a former subscriber is reused, so a subscriber that comes and goes
        // (a pooled object's listener) allocates nothing once the event has seen as many at once.
        std::unique_ptr<Handler> box;
        if (_spare.empty()) {
            box = std::make_unique<Handler>(std::move(handler));
        } else {
            box = std::move(_spare.back());
            _spare.pop_back();
            *box = std::move(handler);
        }
        _entries.push_back({id, std::move(box)});
        return id;
    }

    // Makes room for handlers subscribers at once (boxes included), so subscribing and
    // unsubscribing up to that many allocates nothing.
    void Reserve(std::size_t handlers) {
        _entries.reserve(handlers);
        _spare.reserve(handlers);
        for (std::size_t boxes = _entries.size() + _spare.size(); boxes < handlers; ++boxes) {
            _spare.push_back(std::make_unique<Handler>());
        }
    }

    // Removes a handler; unknown or zero ids do nothing.
    void Unsubscribe(SubscriptionId id) {
        if (id == 0) {
            return;
        }
        for (auto& entry : _entries) {
            if (entry.id == id) {
                entry.id = 0;
                _dirty = true;
            }
        }
        Compact();
    }

    void Clear() {
        for (auto& entry : _entries) {
            entry.id = 0;
        }
        _dirty = true;
        Compact();
    }

    [[nodiscard]] bool HasSubscribers() const {
        for (const auto& entry : _entries) {
            if (entry.id != 0) {
                return true;
            }
        }
        return false;
    }

    // Calls every handler subscribed before this call began.
    void Invoke(Args... args) {
        ++_depth;
        const std::size_t count = _entries.size();
        for (std::size_t i = 0; i < count; ++i) {
            if (_entries[i].id == 0) {
                continue;
            }
            // The node stays put while the list grows, and outlives an Unsubscribe made inside.
            Handler& handler = *_entries[i].handler;
            try {
                handler(args...);
            } catch (const std::exception& error) {
                Log::Exception(error);
            } catch (...) {
                Log::Exception("Event->Invoke: unknown exception in a handler");
            }
        }
        --_depth;
        Compact();
    }

private:
    struct Entry {
        SubscriptionId id;
        std::unique_ptr<Handler> handler;
    };

    void Compact() {
        if (_depth == 0 && _dirty) {
            for (Entry& entry : _entries) {
                if (entry.id == 0 && entry.handler) {
                    // Drops what the handler captured now; the box waits for the next subscriber.
                    *entry.handler = nullptr;
                    _spare.push_back(std::move(entry.handler));
                }
            }
            std::erase_if(_entries, [](const Entry& entry) { return entry.id == 0; });
            _dirty = false;
        }
    }

    std::vector<Entry> _entries;
    std::vector<std::unique_ptr<Handler>> _spare;
    SubscriptionId _nextId = 0;
    int _depth = 0;
    bool _dirty = false;
};

// Collects subscriptions so an owner can undo them all in Dispose. The events
// must outlive the bag or be cleared by it first.
class SubscriptionBag {
public:
    SubscriptionBag() = default;
    SubscriptionBag(const SubscriptionBag&) = delete;
    SubscriptionBag& operator=(const SubscriptionBag&) = delete;
    ~SubscriptionBag() { Clear(); }

    template <class... Args, class F>
    void Add(Event<Args...>& event, F&& handler) {
        SubscriptionId id = event.Subscribe(std::forward<F>(handler));
        _undo.push_back([&event, id] { event.Unsubscribe(id); });
    }

    // As Add, for an event whose owner may be gone first: the undo leaves it alone once the owner's
    // life token has expired.
    template <class... Args, class F>
    void Add(const std::weak_ptr<const void>& ownerLife, Event<Args...>& event, F&& handler) {
        SubscriptionId id = event.Subscribe(std::forward<F>(handler));
        _undo.push_back([ownerLife, &event, id] {
            if (!ownerLife.expired()) {
                event.Unsubscribe(id);
            }
        });
    }

    // Undoes every subscription, newest first.
    void Clear() {
        while (!_undo.empty()) {
            auto undo = std::move(_undo.back());
            _undo.pop_back();
            undo();
        }
    }

private:
    std::vector<std::function<void()>> _undo;
};

}  // namespace platform
