// The battle's feedback beyond the map, played from the step events once they are handed out: the
// "capture" sound and the light haptic tick of the player's strikes. Main thread only.
#pragma once

#include <span>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace Dravik::Vibrations {
class ExtendedVibration;
}

namespace brevok::Gameplays {

class BattleStepEvents;
struct BattleStepEvent;

class BattleStepFeedback final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<BattleStepEvents&, Dravik::Vibrations::ExtendedVibration*>;
    // Without the vibration service no haptic plays.
    BattleStepFeedback(BattleStepEvents& events, Dravik::Vibrations::ExtendedVibration* extendedVibration)
        : _events(events), _extendedVibration(extendedVibration) {}
    BattleStepFeedback(const BattleStepFeedback&) = delete;
    BattleStepFeedback& operator=(const BattleStepFeedback&) = delete;

    void Initialize() override;
    void Dispose() override;

private:
    void Play(std::span<const BattleStepEvent> events);

    BattleStepEvents& _events;
    Dravik::Vibrations::ExtendedVibration* _extendedVibration = nullptr;
    platform::SubscriptionId _handedSubscription = 0;
};

}  // namespace brevok::Gameplays
