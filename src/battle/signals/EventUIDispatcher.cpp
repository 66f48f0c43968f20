/*
 * Relays the signals of the UI stream into one event and sends outgoing signals at once or after a
 * wait. Initialize stores one subscription per name, and Dispose returns them by the same index.
 */
#include "battle/signals/EventUIDispatcher.h"

#include <string>

#include "platform/async/FrameAwaitables.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/ui/SignalService.h"

namespace brevok::Gameplays {

using Signals::SignalStream;
using Signals::UI;

EventUIDispatcher::EventUIDispatcher(platform::SignalService& signals) : _signals(signals) {}

void EventUIDispatcher::Initialize() {
    for (std::size_t i = 0; i < SignalStream<UI>::Names.size(); ++i) {
        const UI member = static_cast<UI>(i);
        // member is captured by value because each handler must report its own signal after the
        // loop has ended.
        _subscriptions.push_back(_signals.Subscribe(SignalStream<UI>::Category, SignalStream<UI>::Names[i],
                                                    [this, member] { SignalRaised.Invoke(member); }));
    }
}

void EventUIDispatcher::Dispose() {
    for (std::size_t i = 0; i < _subscriptions.size(); ++i) {
        // Subscriptions were pushed in the order of Names, so index i pairs each id with its name.
        _signals.Unsubscribe(SignalStream<UI>::Category, SignalStream<UI>::Names[i], _subscriptions[i]);
    }
    _subscriptions.clear();
}

void EventUIDispatcher::SendSignal(std::string_view stream, std::string_view signal) {
    _signals.Raise(stream, signal);
}

platform::Task<void> EventUIDispatcher::RaiseStreamSignalWithDelay(std::string_view stream,
                                                                   std::string_view signal, int frames,
                                                                   platform::CancellationToken token) {
    // The names are copied: the caller's views need not outlive the wait.
    const std::string category(stream);
    const std::string name(signal);
    try {
        for (int i = 0; i < frames; ++i) {
            co_await platform::NextFrame(token);
        }
    } catch (const platform::OperationCanceledError&) {
        // Cancellation ends the task normally, with no exception left for whoever started it.
        co_return;
    }
    // The dispatcher must still exist after the last wait.
    SendSignal(category, name);
}

}  // namespace brevok::Gameplays
