/*
 * Turns the facade's playing status into a mute and a later restore of the music, with one flag
 * carrying the decision between the two; the ad's type plays no part.
 */
#include "monetization/ads/game/AdAudioController.h"

namespace brevok::Modules::Ads {

void AdAudioController::Initialize() {
    _subscriptions.Add(_advertisement.VideoAdPlayingStatusChanged,
                       [this](Dravik::Ads::EAdType, bool playing) { OnPlayingStatusChanged(playing); });
}

void AdAudioController::OnPlayingStatusChanged(bool playing) {
    if (playing) {
        _restoreMusic = _music.IsEnabled();
        if (_restoreMusic) {
            _music.ApplyState(false);
        }
        return;
    }
    if (_restoreMusic) {
        _music.ApplyState(true);
        // Without this reset, a repeated stop would switch on music that had been turned off
        // since.
        _restoreMusic = false;
    }
}

}  // namespace brevok::Modules::Ads
