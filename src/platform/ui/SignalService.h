// SignalService: named signal streams (category and name) that UI pieces
// and flow graphs raise and listen to without knowing each other.
//
// Stream(category, name) makes the stream on first use; its reference stays
// valid for the service's life. Raise calls the listeners now, in
// subscription order. RaiseAfterFrames(n) raises it at the start of the n-th
// frame that begins after the call (early in Update, UiLoopOrder::Events;
// n <= 0 raises now); delayed raises of one frame go in the order they were
// asked. Main thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Event.h"

namespace platform {

class Clock;

class Signal {
public:
    Signal(std::string category, std::string name) : _category(std::move(category)), _name(std::move(name)) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;

    [[nodiscard]] const std::string& Category() const { return _category; }
    [[nodiscard]] const std::string& Name() const { return _name; }

    // Raised through the service (SignalService::Raise); listen here.
    Event<> Raised;

private:
    std::string _category;
    std::string _name;
};

class SignalService {
public:
    explicit SignalService(const Clock& clock) : _clock(clock) {}
    SignalService(const SignalService&) = delete;
    SignalService& operator=(const SignalService&) = delete;

    [[nodiscard]] Signal& Stream(std::string_view category, std::string_view name);
    void Raise(std::string_view category, std::string_view name);
    void RaiseAfterFrames(std::string_view category, std::string_view name, int frames);
    SubscriptionId Subscribe(std::string_view category, std::string_view name, Event<>::Handler handler);
    void Unsubscribe(std::string_view category, std::string_view name, SubscriptionId id);

    // Raises the delayed signals that are due; the UI system calls it every frame.
    void RaiseDue();
    [[nodiscard]] std::size_t PendingCount() const { return _pending.size(); }

private:
    struct Pending {
        Signal* signal;
        std::int64_t frame;
    };

    const Clock& _clock;
    std::map<std::pair<std::string, std::string>, std::unique_ptr<Signal>, std::less<>> _streams;
    std::vector<Pending> _pending;
    std::vector<Pending> _due;
};

}  // namespace platform
