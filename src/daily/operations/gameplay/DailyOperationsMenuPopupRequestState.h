// Whether the daily-operations popup should open again when the menu's windows queue next runs: the
// launcher asks for it, the queue's turn takes the request. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsMenuPopupRequestState final {
public:
    using Inject = platform::di::Inject<>;

    void RequestAutoOpen() { _isAutoOpenRequested = true; }
    // The request, cleared by the reading.
    [[nodiscard]] bool ConsumeAutoOpenRequest() {
        const bool requested = _isAutoOpenRequested;
        _isAutoOpenRequested = false;
        return requested;
    }

private:
    bool _isAutoOpenRequested = false;
};

}  // namespace brevok::App::DailyOperations::Gameplay
