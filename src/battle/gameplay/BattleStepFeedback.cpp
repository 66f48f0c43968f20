/*
 * Plays feedback for each event of a handed-out batch in the batch's own order; kinds other than
 * CaptureSound and LightImpact pass without effect.
 */
#include "battle/gameplay/BattleStepFeedback.h"

#include "battle/data/BattleStepEvents.h"
#include "services/audio/AudioWrapper.h"
#include "services/vibrations/ExtendedVibration.h"

namespace brevok::Gameplays {

void BattleStepFeedback::Initialize() {
    _handedSubscription =
        _events.Handed.Subscribe([this](std::span<const BattleStepEvent> events) { Play(events); });
}

void BattleStepFeedback::Dispose() {
    _events.Handed.Unsubscribe(_handedSubscription);
    _handedSubscription = 0;
}

void BattleStepFeedback::Play(std::span<const BattleStepEvent> events) {
    for (const BattleStepEvent& event : events) {
        // Repeats are not merged here: a batch with three CaptureSound events asks for the sound
        // three times, each at full volume.
        if (event.Kind == EBattleStepEvent::CaptureSound) {
            Dravik::Audio::AudioWrapper::PlaySoundAndForget("capture", 1.0f);
        } else if (event.Kind == EBattleStepEvent::LightImpact && _extendedVibration) {
            _extendedVibration->VibratePeekTimeout();
        }
    }
}

}  // namespace brevok::Gameplays
