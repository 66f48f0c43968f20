// The battle's side of the named UI signals: sends a signal given as an enumeration member (stream
// = the enumeration's name, signal = the member's) at once or some frames later, and relays every
// signal that arrives on the UI stream as SignalRaised, so services react to the flow graph without
// knowing the UI library. Owned by the container; main thread only.
#pragma once

#include <string_view>
#include <vector>

#include "battle/signals/UISignals.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace platform {
class SignalService;
}

namespace brevok::Gameplays {

class EventUIDispatcher final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<platform::SignalService&>;
    explicit EventUIDispatcher(platform::SignalService& signals);
    EventUIDispatcher(const EventUIDispatcher&) = delete;
    EventUIDispatcher& operator=(const EventUIDispatcher&) = delete;

    // Listens to every signal of the UI stream.
    void Initialize() override;
    void Dispose() override;

    // Sends the signal now when delayInFrames < 1, else after that many frames unless the token is
    // canceled first (then it is dropped silently). Never blocks the caller.
    template <class E>
    void RaiseStreamSignal(E signal, int delayInFrames = 0, platform::CancellationToken token = {}) {
        const std::string_view category = Signals::SignalStream<E>::Category;
        const std::string_view name = Signals::SignalName(signal);
        if (delayInFrames < 1) {
            SendSignal(category, name);
            return;
        }
        RaiseStreamSignalWithDelay(category, name, delayInFrames, std::move(token)).Forget();
    }

    void SendSignal(std::string_view stream, std::string_view signal);
    platform::Task<void> RaiseStreamSignalWithDelay(std::string_view stream, std::string_view signal,
                                                    int frames, platform::CancellationToken token);

    // A signal arrived on the UI stream.
    platform::Event<Signals::UI> SignalRaised;

private:
    platform::SignalService& _signals;
    std::vector<platform::SubscriptionId> _subscriptions;
};

}  // namespace brevok::Gameplays
