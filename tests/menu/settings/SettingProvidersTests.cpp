/*
 * Binds the setting providers next to the real audio and vibration installers and checks that each
 * switch ends up in the store, in the services it controls and with its listeners. Every test
 * makes its own TestContainer and hands it to Start, which installs the bindings and starts the
 * container, and then inspects what it resolves from it. The store is the state the providers
 * share, so a value that has to be in force at start must be written before Start is called.
 * Playlist muting also goes through static calls, which is how it is reset after each test.
 */
#include "menu/settings/SettingProviders.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <BrevokSourceDir.h>
#include "platform/audio/Audio.h"
#include "platform/haptics/Haptics.h"
#include "services/audio/AudioManagerAssetInstaller.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/SoundManagerAudioModuleInstaller.h"
#include "services/audio/SoundsKeys.h"
#include "services/vibrations/HapticsVibrationsInstaller.h"
#include "services/vibrations/VibrationsAssetInstaller.h"
#include "services/vibrations/VibrationsController.h"
#include "support/TestContainer.h"

namespace brevok::Menu {
namespace {

using Dravik::Audio::AudioWrapper;
using Dravik::Audio::PrefsKeys;
using Dravik::Audio::SoundsKeys;

// The game's audio on the shipped sounds and its vibrations on a recording device, headless, with
// the setting providers bound as the game binds them.
class SettingProvidersTest : public ::testing::Test {
protected:
    // The containers are locals of the test bodies and are already destroyed by now, so the mute
    // is lifted through the static call. Without it a test that ends with music off could affect
    // the next one in the same process.
    void TearDown() override { AudioWrapper::MuteAllPlaylistWithLock(false, false); }

    // withHaptics false leaves the haptics module out, as on desktop.
    platform::di::Container& Start(testing_support::TestContainer& test, platform::RecordingHapticsDevice& haptics,
                                   bool withHaptics = true) {
        // Filled with push_back because a braced list would have to copy its elements, and a
        // unique_ptr cannot be copied.
        std::vector<std::unique_ptr<Dravik::Audio::BaseAudioModuleInstaller>> audio;
        audio.push_back(std::make_unique<Dravik::Audio::SoundManagerAudioModuleInstaller>(
            Dravik::Audio::SoundManagerSettings{std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / "audio", true, 3}));
        Dravik::Audio::AudioManagerAssetInstaller(std::move(audio)).InstallBindings(test.Container());
        // The explicit interface type makes this the device found by whoever asks for
        // IHapticsDevice; left to deduction, the type would be the recording class.
        test.Container().BindInstance<platform::IHapticsDevice>(haptics);
        std::vector<std::unique_ptr<Dravik::Vibrations::BaseVibrationsModuleInstaller>> vibrations;
        // With false the installer below still runs, only with an empty module list, so the
        // vibration services are bound but have nothing to drive.
        if (withHaptics) {
            vibrations.push_back(std::make_unique<Dravik::Vibrations::HapticsVibrationsInstaller>());
        }
        Dravik::Vibrations::VibrationsAssetInstaller({}, std::move(vibrations)).InstallBindings(test.Container());
        // All bindings are made before test.Start(), because the stored switches are applied to
        // the audio during the start.
        SettingsInstaller::Bind(test.Container());
        return test.Start();
    }
};

TEST_F(SettingProvidersTest, TheStoredSwitchesApplyAtContainerStart) {
    struct Case {
        int music;  // -1: never stored
        int sound;
        bool playlistsMuted;
        bool busesMuted;
    };
    // The first row shows that a switch never stored counts as on. The two middle rows turn off
    // one switch each, so a provider that muted the other's target would fail there.
    const Case cases[] = {
        {-1, -1, false, false},
        {0, 1, true, false},
        {1, 0, false, true},
        {0, 0, true, true},
    };
    // A new container per row gives an empty store, so a value from an earlier row cannot stand in
    // for one that was never stored.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.music) + "/" + std::to_string(c.sound));
        testing_support::TestContainer test;
        platform::RecordingHapticsDevice haptics;
        // For -1 nothing is written at all, which leaves the key absent instead of holding a
        // negative number.
        if (c.music >= 0) {
            test.Store().SetInt(PrefsKeys::MUSIC_VOLUME, c.music);
        }
        if (c.sound >= 0) {
            test.Store().SetInt(PrefsKeys::SOUND_VOLUME, c.sound);
        }

        // No SetState is called in this test, so whatever is muted afterwards was muted by the
        // start alone.
        platform::di::Container& container = Start(test, haptics);
        test.Step();

        auto& manager = container.Resolve<platform::SoundManager>();
        EXPECT_EQ(manager.AllPlaylistsMuted(), c.playlistsMuted);
        // One sound switch governs both buses, so they have to agree: with sound 0 the gameplay
        // and the UI bus are both muted.
        EXPECT_EQ(manager.IsBusMuted(SoundsKeys::GAMEPLAY_SOUNDS), c.busesMuted);
        EXPECT_EQ(manager.IsBusMuted(SoundsKeys::UI_SOUNDS), c.busesMuted);
        // The first song starts already muted: no blip of music the player switched off.
        const auto& device = dynamic_cast<platform::SilentAudioDevice&>(container.Resolve<platform::IAudioDevice>());
        // Works in both directions: a muted row needs a volume of exactly zero, and an unmuted row
        // fails if the song is silent.
        EXPECT_EQ(device.MusicState().volume == 0.0f, c.playlistsMuted);
        // The table records mutes while the providers report whether something is on, hence the
        // negation here and below.
        EXPECT_EQ(MusicsSettingProvider::IsEnabled(test.Store()), !c.playlistsMuted);
        EXPECT_EQ(container.Resolve<SoundsSettingProvider>().GetState(), !c.busesMuted);
    }
}

TEST_F(SettingProvidersTest, EachProviderStoresAndAppliesItsSwitchAndTheMusicOneTellsListeners) {
    testing_support::TestContainer test;
    platform::RecordingHapticsDevice haptics;
    platform::di::Container& container = Start(test, haptics);
    auto& manager = container.Resolve<platform::SoundManager>();
    // Transient: each asker gets its own provider, and they all agree through the store.
    auto& music = container.Resolve<MusicsSettingProvider>();
    auto& otherMusic = container.Resolve<MusicsSettingProvider>();
    auto& sounds = container.Resolve<SoundsSettingProvider>();
    auto& vibrations = container.Resolve<VibrationsSettingProvider>();
    // The values are collected, not just counted, so the comparison below proves exactly one
    // notification and that it carried false.
    std::vector<bool> musicChanges;
    std::vector<bool> vibrationChanges;
    music.StateChanged.Subscribe([&](bool state) { musicChanges.push_back(state); });
    vibrations.StateChanged.Subscribe([&](bool state) { vibrationChanges.push_back(state); });

    // Nothing was stored beforehand, so all three switches start on and each call is a real
    // change.
    music.SetState(false);
    sounds.SetState(false);
    vibrations.SetState(false);

    EXPECT_NE(&music, &otherMusic);
    // This provider was never told anything; it can answer false only by reading what the other
    // one stored.
    EXPECT_FALSE(otherMusic.GetState());
    EXPECT_TRUE(manager.AllPlaylistsMuted());
    EXPECT_TRUE(manager.IsBusMuted(SoundsKeys::GAMEPLAY_SOUNDS));
    EXPECT_TRUE(manager.IsBusMuted(SoundsKeys::UI_SOUNDS));
    EXPECT_EQ(test.Store().GetInt(PrefsKeys::MUSIC_VOLUME), 0);
    EXPECT_EQ(test.Store().GetInt(PrefsKeys::SOUND_VOLUME), 0);
    EXPECT_FALSE(container.Resolve<Dravik::Vibrations::VibrationsController>().IsEnabled());
    EXPECT_EQ(musicChanges, std::vector<bool>{false});
    EXPECT_EQ(vibrationChanges, std::vector<bool>{false});

    // An ad pauses the music and puts back what the player chose, which is still off.
    MusicsSettingProvider::ApplyState(false);
    // IsEnabled reads the stored 0 left by SetState(false), so this passes false and the music
    // stays off. Had the player left music on, the same line would pass true.
    MusicsSettingProvider::ApplyState(MusicsSettingProvider::IsEnabled(test.Store()));
    EXPECT_TRUE(manager.AllPlaylistsMuted());

    sounds.SetState(true);
    EXPECT_FALSE(manager.IsBusMuted(SoundsKeys::UI_SOUNDS));
}

TEST_F(SettingProvidersTest, VibrationIsUnsupportedWithoutHaptics) {
    for (const bool supported : {true, false}) {
        SCOPED_TRACE(supported);
        testing_support::TestContainer test;
        platform::RecordingHapticsDevice haptics;

        // The loop value doubles as withHaptics, so the haptics module is present exactly when
        // support is expected.
        platform::di::Container& container = Start(test, haptics, supported);

        EXPECT_EQ(container.Resolve<VibrationsSettingProvider>().IsSupported(), supported);
        // Checked in both rounds, since leaving out haptics must not touch the music setting.
        EXPECT_TRUE(container.Resolve<MusicsSettingProvider>().IsSupported());
    }
}

}  // namespace
}  // namespace brevok::Menu
