// The three setting providers of the settings screen. Music and sounds are bools in the settings
// store ("MusicVolume", "SoundVolume", default on): music off mutes every playlist, sounds off mutes
// the buses "GameplaySounds" and "UiSounds". Vibration is the vibration service's own flag. Each
// provider applies the stored state in its initialize hook, which is how the player's choices reach
// the audio and vibration services at container start. Bound transient and eager (SettingsInstaller).
#pragma once

#include "menu/settings/ISettingProvider.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"

namespace Dravik::Audio {
class AudioWrapper;
}
namespace platform::di {
class Container;
}
namespace Dravik::Vibrations {
class VibrationsController;
}

namespace brevok::Menu {

class MusicsSettingProvider final : public ISettingProvider, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<ISettingProvider>;
    // The audio facade is a dependency so it is registered before Initialize applies the state.
    using Inject = platform::di::Inject<Dravik::Audio::AudioWrapper&, platform::ISettingsStore&>;
    MusicsSettingProvider(Dravik::Audio::AudioWrapper& audio, platform::ISettingsStore& store);

    void Initialize() override { SetState(GetState()); }
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool GetState() const override { return IsEnabled(_store); }
    // Stores "MusicVolume", mutes or unmutes every playlist, raises StateChanged.
    void SetState(bool state) override;

    // The stored music switch, for features that pause music (ads) and must restore it as it was.
    [[nodiscard]] static bool IsEnabled(const platform::ISettingsStore& store);
    // Mutes (false) or unmutes (true) every playlist without storing anything.
    static void ApplyState(bool state);

private:
    platform::ISettingsStore& _store;
};

class SoundsSettingProvider final : public ISettingProvider, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<ISettingProvider>;
    using Inject = platform::di::Inject<Dravik::Audio::AudioWrapper&, platform::ISettingsStore&>;
    SoundsSettingProvider(Dravik::Audio::AudioWrapper& audio, platform::ISettingsStore& store);

    void Initialize() override { SetState(GetState()); }
    [[nodiscard]] bool IsSupported() const override { return true; }
    [[nodiscard]] bool GetState() const override;
    // Stores "SoundVolume" and mutes or unmutes both sound buses; raises nothing.
    void SetState(bool state) override;

private:
    platform::ISettingsStore& _store;
};

class VibrationsSettingProvider final : public ISettingProvider, public platform::di::IInitializable {
public:
    using Interfaces = platform::di::Interfaces<ISettingProvider>;
    using Inject = platform::di::Inject<Dravik::Vibrations::VibrationsController&>;
    explicit VibrationsSettingProvider(Dravik::Vibrations::VibrationsController& vibrations)
        : _vibrations(vibrations) {}

    void Initialize() override { SetState(GetState()); }
    [[nodiscard]] bool IsSupported() const override;
    [[nodiscard]] bool GetState() const override;
    // Sets the vibration service's flag and raises StateChanged.
    void SetState(bool state) override;

private:
    Dravik::Vibrations::VibrationsController& _vibrations;
};

// Binds the three providers to their interfaces and themselves, new, transient and eager, in the
// order vibrations, sounds, music.
struct SettingsInstaller {
    static void Bind(platform::di::Container& container);
};

}  // namespace brevok::Menu
