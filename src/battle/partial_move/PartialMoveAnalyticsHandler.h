// Reports every change of the send-half choice as a "level_action": "half" or "full", id
// "partial_move_switch", at the battle's elapsed whole seconds.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class LevelActionAnalytics;
}

namespace brevok::Gameplays {

class ILevelDuration;
class PartialMoveController;

// Keeps no choice of its own: the new value arrives with the event, and the duration is asked for
// at that moment.
class PartialMoveAnalyticsHandler final : public platform::di::IInitializable,
                                          public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<PartialMoveController&, ILevelDuration&,
                                        Dravik::Analytics::LevelActionAnalytics&>;
    PartialMoveAnalyticsHandler(PartialMoveController& partialMoveController, ILevelDuration& levelDuration,
                                Dravik::Analytics::LevelActionAnalytics& analytics)
        : _partialMoveController(partialMoveController),
          _levelDuration(levelDuration),
          _analytics(analytics) {}
    // A copy would hold the same subscription id while the callback still pointed at the first
    // object, and disposing the copy would silence the original.
    PartialMoveAnalyticsHandler(const PartialMoveAnalyticsHandler&) = delete;
    PartialMoveAnalyticsHandler& operator=(const PartialMoveAnalyticsHandler&) = delete;

    // Call once before each Dispose, since a second call would overwrite the id needed to end the
    // first subscription.
    void Initialize() override;
    void Dispose() override;

private:
    PartialMoveController& _partialMoveController;
    ILevelDuration& _levelDuration;
    Dravik::Analytics::LevelActionAnalytics& _analytics;
    // Written by Initialize and handed back in Dispose; 0 while nothing is subscribed.
    platform::SubscriptionId _changed = 0;
};

}  // namespace brevok::Gameplays
