/*
 * Raising, subscribing and unsubscribing all go through Stream, so raiser and listener meet on the
 * same Signal whichever comes first. Delayed raises wait in _pending with the frame they are due;
 * RaiseDue moves the due ones to _due and only then invokes them.
 */
#include "platform/ui/SignalService.h"

#include "platform/core/Clock.h"

namespace platform {

// Nothing erases a stream, and each Signal sits behind its own unique_ptr, so the raw pointers
// kept in Pending stay valid.
Signal& SignalService::Stream(std::string_view category, std::string_view name) {
    auto key = std::make_pair(std::string(category), std::string(name));
    auto found = _streams.find(key);
    if (found == _streams.end()) {
        auto signal = std::make_unique<Signal>(key.first, key.second);
        found = _streams.emplace(std::move(key), std::move(signal)).first;
    }
    return *found->second;
}

void SignalService::Raise(std::string_view category, std::string_view name) {
    Stream(category, name).Raised.Invoke();
}

void SignalService::RaiseAfterFrames(std::string_view category, std::string_view name, int frames) {
    Signal& signal = Stream(category, name);
    if (frames <= 0) {
        signal.Raised.Invoke();
        return;
    }
    // Asked on frame 10 with frames = 2, it is stored as 12 and goes out in the first RaiseDue
    // that sees frame 12 or later.
    _pending.push_back(Pending{&signal, _clock.FrameCount() + frames});
}

SubscriptionId SignalService::Subscribe(std::string_view category, std::string_view name,
                                        Event<>::Handler handler) {
    return Stream(category, name).Raised.Subscribe(std::move(handler));
}

void SignalService::Unsubscribe(std::string_view category, std::string_view name, SubscriptionId id) {
    Stream(category, name).Raised.Unsubscribe(id);
}

void SignalService::RaiseDue() {
    const std::int64_t frame = _clock.FrameCount();
    _due.clear();
    std::erase_if(_pending, [this, frame](const Pending& pending) {
        if (pending.frame <= frame) {
            _due.push_back(pending);
            return true;
        }
        return false;
    });
    // A listener may ask for more delayed raises; they land in _pending for later frames.
    for (const Pending& pending : _due) {
        pending.signal->Raised.Invoke();
    }
}

}  // namespace platform
