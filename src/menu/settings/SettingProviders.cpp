/*
 * Keeps the music and sound switches as bools in the settings store and passes them on to the
 * audio wrapper's static calls, while vibration is left whole to its own service. Initialize feeds
 * GetState back into SetState, so container start runs the same path as a player's toggle,
 * including the write and, for music and vibration, the event. A key that was never written reads
 * as true, so a first start stores "on".
 */
#include "menu/settings/SettingProviders.h"

#include "app/prefs/PrefsExtensions.h"
#include "platform/di/Container.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/SoundsKeys.h"
#include "services/vibrations/VibrationsController.h"

namespace brevok::Menu {

using Dravik::Audio::AudioWrapper;
using Dravik::Audio::PrefsKeys;
using Dravik::Audio::SoundsKeys;

MusicsSettingProvider::MusicsSettingProvider(AudioWrapper& audio, platform::ISettingsStore& store)
    : _store(store) {
    (void)audio;
}

void MusicsSettingProvider::SetState(bool state) {
    // Stored before the event is raised, so a subscriber that calls GetState from its handler
    // already reads the new value.
    app::PrefsExtensions::SetBool(_store, PrefsKeys::MUSIC_VOLUME, state);
    ApplyState(state);
    StateChanged.Invoke(state);
}

bool MusicsSettingProvider::IsEnabled(const platform::ISettingsStore& store) {
    return app::PrefsExtensions::GetBool(store, PrefsKeys::MUSIC_VOLUME, true);
}

void MusicsSettingProvider::ApplyState(bool state) {
    // The switch means "audible" while the call takes "mute", hence the negation:
    // ApplyState(false) passes true. The store is untouched, so IsEnabled still tells the player's
    // choice after a temporary mute.
    AudioWrapper::TryMuteAllPlaylist(!state);
}

SoundsSettingProvider::SoundsSettingProvider(AudioWrapper& audio, platform::ISettingsStore& store)
    : _store(store) {
    (void)audio;
}

bool SoundsSettingProvider::GetState() const {
    return app::PrefsExtensions::GetBool(_store, PrefsKeys::SOUND_VOLUME, true);
}

void SoundsSettingProvider::SetState(bool state) {
    app::PrefsExtensions::SetBool(_store, PrefsKeys::SOUND_VOLUME, state);
    if (state) {
        AudioWrapper::Unmute(SoundsKeys::GAMEPLAY_SOUNDS);
        AudioWrapper::Unmute(SoundsKeys::UI_SOUNDS);
    } else {
        AudioWrapper::Mute(SoundsKeys::GAMEPLAY_SOUNDS);
        AudioWrapper::Mute(SoundsKeys::UI_SOUNDS);
    }
}

bool VibrationsSettingProvider::IsSupported() const {
    return _vibrations.IsSupport();
}

bool VibrationsSettingProvider::GetState() const {
    return _vibrations.IsEnabled();
}

void VibrationsSettingProvider::SetState(bool state) {
    _vibrations.SetVibrationEnabled(state);
    StateChanged.Invoke(state);
}

void SettingsInstaller::Bind(platform::di::Container& container) {
    container.BindInterfacesAndSelfTo<VibrationsSettingProvider>().AsTransient().NonLazy();
    container.BindInterfacesAndSelfTo<SoundsSettingProvider>().AsTransient().NonLazy();
    container.BindInterfacesAndSelfTo<MusicsSettingProvider>().AsTransient().NonLazy();
}

}  // namespace brevok::Menu
