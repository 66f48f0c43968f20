/*
 * Reads two saved switches, both on by default, and applies them once through the static audio
 * facade.
 */
#include "services/audio/StoredAudioSettings.h"

#include "app/prefs/PrefsExtensions.h"
#include "services/audio/SoundsKeys.h"

namespace Dravik::Audio {

// The facade reference is not stored, since Initialize reaches it through static calls.
StoredAudioSettings::StoredAudioSettings(AudioWrapper& audioWrapper, platform::ISettingsStore& store)
    : _store(store) {
    (void)audioWrapper;
}

void StoredAudioSettings::Initialize() {
    if (IsSoundEnabled()) {
        AudioWrapper::Unmute(SoundsKeys::GAMEPLAY_SOUNDS);
        AudioWrapper::Unmute(SoundsKeys::UI_SOUNDS);
    } else {
        AudioWrapper::Mute(SoundsKeys::GAMEPLAY_SOUNDS);
        AudioWrapper::Mute(SoundsKeys::UI_SOUNDS);
    }
    // The saved value means enabled while the call expects muted, hence the negation. A held
    // playlist lock would refuse this request.
    AudioWrapper::TryMuteAllPlaylist(!IsMusicEnabled());
}

bool StoredAudioSettings::IsMusicEnabled() const {
    return app::PrefsExtensions::GetBool(_store, PrefsKeys::MUSIC_VOLUME, true);
}

bool StoredAudioSettings::IsSoundEnabled() const {
    return app::PrefsExtensions::GetBool(_store, PrefsKeys::SOUND_VOLUME, true);
}

}  // namespace Dravik::Audio
