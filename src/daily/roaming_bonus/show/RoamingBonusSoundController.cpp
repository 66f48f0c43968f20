#include "daily/roaming_bonus/show/RoamingBonusSoundController.h"

#include "services/audio/AudioWrapper.h"

namespace brevok::RoamingBonus {

void RoamingBonusSoundController::StartPlayingDroneSound() {
    // A sound already playing (the main tab opened again mid-show) is replaced, not doubled.
    TryStopAllSounds();
    _sound = Dravik::Audio::AudioWrapper::PlayAndGetSoundWrapper(SoundType, 1.0f);
}

void RoamingBonusSoundController::TryStopAllSounds() {
    if (!_sound) {
        return;
    }
    _sound->FadeOutAndStop(FADE_DURATION);
    _sound.reset();
}

}  // namespace brevok::RoamingBonus
