/*
 * Re-raises two frame-loop events as its own; the lambdas capture this, so its address must stay
 * fixed.
 */
#include "app/project/AppStateHandler.h"

namespace app {

AppStateHandler::AppStateHandler(platform::FrameLoop& loop) {
    _subscriptions.Add(loop.PauseChanged, [this](bool paused) { PauseChanged.Invoke(paused); });
    _subscriptions.Add(loop.FocusChanged, [this](bool hasFocus) { FocusChanged.Invoke(hasFocus); });
}

}  // namespace app
