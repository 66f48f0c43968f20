// The hub through which a result screen tells the battle that it may reload the level.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class EndGameEventDispatcher final {
public:
    using Inject = platform::di::Inject<>;
    EndGameEventDispatcher() = default;
    EndGameEventDispatcher(const EndGameEventDispatcher&) = delete;
    EndGameEventDispatcher& operator=(const EndGameEventDispatcher&) = delete;

    // Raises EndGameScreenReadyToClose (nothing without subscribers).
    void RaiseEndGameScreenReadyToClose() { EndGameScreenReadyToClose.Invoke(); }

    platform::Event<> EndGameScreenReadyToClose;
};

}  // namespace brevok::Gameplays
