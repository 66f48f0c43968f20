/*
 * Sends the static audio calls through the game's bindings down to a silent device, using the
 * sounds under assets/audio. Each test calls Start, which installs the bindings, starts the
 * container and fetches the sound manager and the device. Calls go in through AudioWrapper, and
 * their effect is read from the manager's state and from the device's channels, music state and
 * sound history. Tests step the container by hand to let songs and fades move on.
 */
#include "services/audio/SoundManagerAudioWrapper.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "platform/audio/Audio.h"
#include "services/audio/AudioManagerAssetInstaller.h"
#include "services/audio/AudioWrapper.h"
#include "services/audio/SoundManagerAudioModuleInstaller.h"
#include "services/audio/SoundsKeys.h"
#include "support/LogCapture.h"
#include "support/TestContainer.h"
#include <BrevokSourceDir.h>

namespace Dravik::Audio {
namespace {

std::filesystem::path AudioFolder() {
    return std::filesystem::path(BREVOK_SOURCE_DIR) / "assets" / "audio";
}

// The audio bindings of the game on the shipped sounds, headless.
class SoundManagerAudioWrapperTest : public ::testing::Test {
protected:
    // Called by each test and not by SetUp, which leaves room to put a log capture in place before
    // anything loads.
    void Start() {
        std::vector<std::unique_ptr<BaseAudioModuleInstaller>> modules;
        modules.push_back(
            std::make_unique<SoundManagerAudioModuleInstaller>(SoundManagerSettings{AudioFolder(), true, 3}));
        AudioManagerAssetInstaller(std::move(modules)).InstallBindings(_test.Container());
        platform::di::Container& container = _test.Start();
        _manager = &container.Resolve<platform::SoundManager>();
        // The cast gives null if the bindings supply another kind of device, and the assertion
        // below reports that.
        _device = dynamic_cast<platform::SilentAudioDevice*>(&container.Resolve<platform::IAudioDevice>());
        ASSERT_NE(_device, nullptr);
    }
    // The playlist lock is shared by all tests in the program, and the bus and playlist test ends
    // with it closed.
    void TearDown() override { AudioWrapper::MuteAllPlaylistWithLock(false, false); }

    [[nodiscard]] std::string LastSound() const {
        return std::filesystem::path(_device->SoundPath(_device->SoundHistory().back())).filename().string();
    }

    testing_support::TestContainer _test;
    // Both pointers refer to objects resolved from the container and are null until Start has run.
    platform::SoundManager* _manager = nullptr;
    platform::SilentAudioDevice* _device = nullptr;
};

TEST_F(SoundManagerAudioWrapperTest, TheShippedSoundsLoadCleanlyAndEveryGroupPlays) {
    // Has to come before Start, or warnings raised while loading would be missed.
    testing_support::LogCapture log;
    Start();
    // The first warning is read only when the assertion fails, and then the list has at least one
    // entry.
    ASSERT_TRUE(log.Warnings().empty()) << log.Warnings()[0];

    for (const std::string& group : _manager->SoundGroupIds()) {
        SCOPED_TRACE(group);
        // The history keeps growing over the loop, so each group is measured against the count
        // just before its own call.
        const std::size_t before = _device->SoundHistory().size();

        AudioWrapper::PlaySoundAndForget(group);

        EXPECT_EQ(_device->SoundHistory().size(), before + 1);
    }
    // The loop above would also pass with no groups at all, so the groups that must exist are
    // looked up by name.
    for (const char* group :
         {"click", "capture", "go", "victory", "defeat", "Soft_collecting", "Hard_collecting"}) {
        EXPECT_NE(std::find(_manager->SoundGroupIds().begin(), _manager->SoundGroupIds().end(), group),
                  _manager->SoundGroupIds().end())
            << group;
    }
    EXPECT_TRUE(log.Warnings().empty());
}

TEST_F(SoundManagerAudioWrapperTest, TheMainPlaylistStartsOnItsOwnAndLoops) {
    Start();
    platform::PlaylistController* main = _manager->FindPlaylistController(SoundsKeys::MAIN_PLAYLIST);
    ASSERT_NE(main, nullptr);
    // No call here starts the playlist; it begins by itself during this step.
    _test.Step();

    EXPECT_EQ(main->CurrentSong(), "music/main_1.ogg");
    EXPECT_GT(_device->MusicState().volume, 0.0f);
    _test.StepSeconds(8.2);

    EXPECT_EQ(main->CurrentSong(), "music/main_2.ogg");
}

TEST_F(SoundManagerAudioWrapperTest, AHandleFadesItsVoiceOutOverTime) {
    Start();
    std::optional<SoundEntityWrapper> victory = AudioWrapper::PlayAndGetSoundWrapper("victory");
    ASSERT_TRUE(victory.has_value());
    // Finds the first channel that holds a sound, which is the one for "victory" as nothing else
    // has been played. The result is -1 if no channel holds one.
    const int channel = [&] {
        for (int i = 0; i < platform::IAudioDevice::ChannelCount; ++i) {
            if (_device->ChannelState(i).sound >= 0) {
                return i;
            }
        }
        return -1;
    }();
    const float full = _device->ChannelState(channel).volume;

    victory->FadeOutAndStop(0.5f);
    _test.StepSeconds(0.25);
    // After 0.25 of 0.5 seconds the fade is halfway, so about half the starting volume is left,
    // give or take a tenth of it.
    EXPECT_NEAR(_device->ChannelState(channel).volume, full * 0.5f, full * 0.1f);
    // Brings the total to 0.55 seconds, just past the end of the fade, when the voice must have
    // stopped and not merely gone quiet.
    _test.StepSeconds(0.3);

    EXPECT_EQ(_device->PlayingChannelCount(), 0);
    EXPECT_FALSE(AudioWrapper::PlayAndGetSoundWrapper("no_such_group").has_value());
}

TEST_F(SoundManagerAudioWrapperTest, BusAndPlaylistCallsReachTheSoundManager) {
    Start();

    AudioWrapper::SetVolume(SoundsKeys::GAMEPLAY_SOUNDS, 0.4f);
    AudioWrapper::Mute(SoundsKeys::UI_SOUNDS);
    AudioWrapper::SetSoundsVolume(0.5f);
    AudioWrapper::MutePlaylist(SoundsKeys::MAIN_PLAYLIST);
    _test.Step();

    EXPECT_FLOAT_EQ(AudioWrapper::GetVolume(SoundsKeys::GAMEPLAY_SOUNDS), 0.4f);
    EXPECT_TRUE(_manager->IsBusMuted(SoundsKeys::UI_SOUNDS));
    EXPECT_FLOAT_EQ(AudioWrapper::GetSoundsVolume(), 0.5f);
    // The playlist was muted before its first step, so silence here shows that the mute also holds
    // once the song has started.
    EXPECT_FLOAT_EQ(_device->MusicState().volume, 0.0f);
    AudioWrapper::UnmutePlaylist(SoundsKeys::MAIN_PLAYLIST);
    // No step lies between, so unmuting has to take effect at once.
    EXPECT_GT(_device->MusicState().volume, 0.0f);
    AudioWrapper::MuteAllPlaylistWithLock(true, true);
    EXPECT_TRUE(_manager->AllPlaylistsMuted());
    EXPECT_FALSE(AudioWrapper::TryMuteAllPlaylist(false));
    EXPECT_TRUE(_manager->AllPlaylistsMuted());
}

}  // namespace
}  // namespace Dravik::Audio
