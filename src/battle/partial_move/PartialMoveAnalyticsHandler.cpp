/*
 * Turns the controller's Changed event into an analytics event for as long as the handler is
 * subscribed, from Initialize to Dispose.
 */
#include "battle/partial_move/PartialMoveAnalyticsHandler.h"

#include "battle/gameplay/GameplaySoundsController.h"
#include "battle/partial_move/PartialMoveController.h"
#include "services/analytics/events/LevelActionAnalytics.h"

namespace brevok::Gameplays {

void PartialMoveAnalyticsHandler::Initialize() {
    _changed = _partialMoveController.Changed.Subscribe([this](bool enabled) {
        _analytics.TrackEvent(enabled ? "half" : "full", "partial_move_switch",
                              _levelDuration.LevelDuration());
    });
}

void PartialMoveAnalyticsHandler::Dispose() {
    // The callback captures this, so it must be removed before the handler goes away.
    _partialMoveController.Changed.Unsubscribe(_changed);
    _changed = 0;
}

}  // namespace brevok::Gameplays
