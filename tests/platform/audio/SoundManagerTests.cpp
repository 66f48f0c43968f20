/*
 * Drives the sound manager against a silent device, using small WAV files written for each test,
 * and checks voices, buses, fades and playlists. The tests move time by calling Advance, so the
 * state can be checked at chosen moments of a clip or fade. Make builds a fresh manager from the
 * shared configuration, while the device belongs to the fixture and carries over from one manager
 * to the next. Loudness is read back from the device, because what is heard is a product of
 * several volumes and mutes.
 */
#include "platform/audio/SoundManager.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <string>

#include "platform/audio/SilentAudioDevice.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace platform {
namespace {

// A silent PCM WAV of the given length: 1000 samples a second, 8-bit mono, so lengths are exact.
void WriteWav(const std::string& path, double seconds) {
    // At one byte a sample, this is the sample count and the byte count at once: 0.5 seconds gives
    // 500.
    const std::uint32_t samples = static_cast<std::uint32_t>(seconds * 1000.0);
    auto u32 = [](std::ofstream& out, std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    auto u16 = [](std::ofstream& out, std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    // The RIFF size counts what follows this field: 4 bytes of "WAVE", 24 of the fmt chunk and 8
    // of the data header make 36, then come the samples.
    u32(out, 36 + samples);
    out.write("WAVEfmt ", 8);
    // The fmt chunk holds 16 bytes: PCM format, one channel, sample rate, bytes per second, bytes
    // per sample frame and bits per sample. The two rates are equal because a sample frame is one
    // byte.
    u32(out, 16);
    u16(out, 1);
    u16(out, 1);
    u32(out, 1000);
    u32(out, 1000);
    u16(out, 1);
    u16(out, 8);
    out.write("data", 4);
    u32(out, samples);
    // 8-bit PCM is unsigned, so silence is the midpoint 128 and not zero.
    out << std::string(samples, static_cast<char>(128));
}

class SoundManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        WriteWav(_folder.File("short_a.wav"), 0.5);
        WriteWav(_folder.File("short_b.wav"), 0.5);
        WriteWav(_folder.File("long.wav"), 2.0);
        WriteWav(_folder.File("song_1.wav"), 3.0);
        WriteWav(_folder.File("song_2.wav"), 4.0);
        _config.buses = {{"UiSounds", 1.0f}, {"GameplaySounds", 0.5f}};
        // The groups differ in what shapes their volume: "click" has variations of unequal volume
        // on a full bus, "capture" sits on a half-volume bus, and "busless" has only its own 0.8.
        _config.soundGroups = {
            {"click", "UiSounds", 1.0f, {{"a", "short_a.wav", 1.0f}, {"b", "short_b.wav", 0.5f}}},
            {"capture", "GameplaySounds", 1.0f, {{"long", "long.wav", 1.0f}}},
            {"busless", "", 0.8f, {{"long", "long.wav", 1.0f}}},
        };
        _config.playlists = {{"Main", {"song_1.wav", "song_2.wav"}}};
        _config.playlistControllers = {{"Main", "Main", 0.6f, false}};
    }

    // The new manager is built before the assignment destroys the old one, so both exist for a
    // moment on the same device and clock. A reference from an earlier call dangles afterwards.
    SoundManager& Make() {
        _manager = std::make_unique<SoundManager>(_device, _config, _folder.Path().string(), _clock, 7);
        return *_manager;
    }

    // The voice index doubles as the device channel number. A negative sound means the channel
    // holds none; otherwise only the file name is returned, so the temporary folder does not
    // matter to the caller.
    [[nodiscard]] std::string ChannelClip(VoiceHandle voice) const {
        const int sound = _device.ChannelState(voice.index).sound;
        return sound < 0 ? std::string()
                         : std::filesystem::path(_device.SoundPath(sound)).filename().string();
    }

    testing_support::TempFolder _folder;
    AudioConfig _config;
    SilentAudioDevice _device;
    Clock _clock;
    // Declared last and so destroyed first, while the device, clock and folder it was built with
    // still exist.
    std::unique_ptr<SoundManager> _manager;
};

TEST_F(SoundManagerTest, PlaysAGroupByNameWithOrWithoutAVariation) {
    struct Case {
        const char* group;
        const char* variation;
        bool plays;
        const char* clip;  // empty: either variation
        float volume;
    };
    // The expected volume is the product of group, variation, bus and master: "click/b" gives 1.0
    // * 0.5 * 1.0 * 1.0 = 0.5. The -1.0 in the first row is not compared, since an empty clip
    // skips the volume check.
    const Case cases[] = {
        {"click", "", true, "", -1.0f},
        {"click", "a", true, "short_a.wav", 1.0f},
        {"click", "b", true, "short_b.wav", 0.5f},
        {"capture", "", true, "long.wav", 0.5f},  // the bus is at 0.5
        {"busless", "", true, "long.wav", 0.8f},  // only the group volume and the master
        {"missing", "", false, "", 0.0f},
        {"click", "missing", false, "", 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.group) + "/" + c.variation);
        testing_support::LogCapture log;
        SoundManager& manager = Make();

        const VoiceHandle voice = manager.PlaySound(c.group, 1.0f, std::nullopt, 0.0f, c.variation);

        EXPECT_EQ(voice.IsValid(), c.plays);
        EXPECT_EQ(manager.IsPlaying(voice), c.plays);
        EXPECT_EQ(_device.PlayingChannelCount(), c.plays ? 1 : 0);
        if (c.plays && c.clip[0] != '\0') {
            EXPECT_EQ(ChannelClip(voice), c.clip);
            EXPECT_FLOAT_EQ(_device.ChannelState(voice.index).volume, c.volume);
        }
        // A refused play logs exactly one warning along with its invalid handle, and a successful
        // one logs none.
        EXPECT_EQ(log.Warnings().size(), c.plays ? 0u : 1u);
        // The cases share one device, and the next case expects to count only its own channel.
        manager.StopAllOfGroup("click");
        manager.StopAllOfGroup("capture");
        manager.StopAllOfGroup("busless");
    }
}

TEST_F(SoundManagerTest, AVoiceEndsWhenItsClipHasPlayedAndItsHandleStopsAnswering) {
    SoundManager& manager = Make();
    const VoiceHandle voice = manager.PlaySound("click", 1.0f, std::nullopt, 0.0f, "a");

    // The clip lasts 0.5 seconds: 0.45 is still inside it, and the next 0.1 brings the total to
    // 0.55.
    manager.Advance(0.45);
    EXPECT_TRUE(manager.IsPlaying(voice));
    manager.Advance(0.1);

    EXPECT_FALSE(manager.IsPlaying(voice));
    EXPECT_EQ(_device.PlayingChannelCount(), 0);
    const VoiceHandle next = manager.PlaySound("click");
    // The freed slot is used again under the same index, so a handle must be told apart by more
    // than its index for the old one to stay dead.
    EXPECT_EQ(next.index, voice.index);
    EXPECT_FALSE(manager.IsPlaying(voice));
    EXPECT_TRUE(manager.IsPlaying(next));
}

TEST_F(SoundManagerTest, FadeOutAndStopLowersTheVoiceThenStopsIt) {
    struct Case {
        float fade;
        double after;
        bool playing;
        float volume;  // on the device, of the full-volume bus-less clip (0.8 group volume)
    };
    // The fade is linear from the starting 0.8: a quarter of the way leaves 0.8 * 0.75 = 0.6, and
    // half way leaves 0.4.
    const Case cases[] = {
        {1.0f, 0.25, true, 0.6f}, {1.0f, 0.5, true, 0.4f},
        {1.0f, 1.0, false, 0.0f}, {0.0f, 0.0, false, 0.0f},  // no fade time: at once
        {5.0f, 2.0, false, 0.0f},                            // the clip ends before the fade does
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fade) + " after " + std::to_string(c.after));
        SoundManager& manager = Make();
        const VoiceHandle voice = manager.PlaySound("busless");

        manager.FadeOutAndStop(voice, c.fade);
        manager.Advance(c.after);

        EXPECT_EQ(manager.IsPlaying(voice), c.playing);
        EXPECT_NEAR(_device.ChannelState(voice.index).volume, c.volume, 1e-4);
    }
}

TEST_F(SoundManagerTest, FadingAVoiceThatEndedDoesNothing) {
    SoundManager& manager = Make();
    const VoiceHandle ended = manager.PlaySound("click", 1.0f, std::nullopt, 0.0f, "a");
    manager.Advance(0.6);
    const VoiceHandle other = manager.PlaySound("click", 1.0f, std::nullopt, 0.0f, "a");
    // The stale handle must point at the slot of the live voice, or the rest of the test would
    // prove nothing.
    ASSERT_EQ(other.index, ended.index);

    // With no fade time this stops a matching voice at once, so a lookup by index alone would cut
    // off the other sound.
    manager.FadeOutAndStop(ended, 0.0f);

    EXPECT_TRUE(manager.IsPlaying(other));
}

TEST_F(SoundManagerTest, BusVolumeFadesAndMuteReachPlayingVoices) {
    struct Case {
        const char* name;
        void (*act)(SoundManager&);
        double after;
        float busVolume;
        float heard;  // the capture voice's volume on the device
    };
    // The voice starts at 0.5, all of it from the bus. Half of a one-second fade from 0.5 to 1.0
    // gives 0.75; a master of 0.5 gives 0.5 * 0.5 = 0.25 on the device while the bus itself still
    // reads 0.5.
    const Case cases[] = {
        {"set", [](SoundManager& m) { m.SetBusVolume("GameplaySounds", 0.25f); }, 0.0, 0.25f, 0.25f},
        {"fade half way", [](SoundManager& m) { m.FadeBusVolume("GameplaySounds", 1.0f, 1.0f); }, 0.5, 0.75f,
         0.75f},
        {"fade done", [](SoundManager& m) { m.FadeBusVolume("GameplaySounds", 0.0f, 1.0f); }, 1.5, 0.0f,
         0.0f},
        {"mute keeps the volume", [](SoundManager& m) { m.MuteBus("GameplaySounds"); }, 0.0, 0.5f, 0.0f},
        {"unmute",
         [](SoundManager& m) {
             m.MuteBus("GameplaySounds");
             m.UnmuteBus("GameplaySounds");
         },
         0.0, 0.5f, 0.5f},
        {"master", [](SoundManager& m) { m.SetMasterVolume(0.5f); }, 0.0, 0.5f, 0.25f},
        {"set ends a fade",
         [](SoundManager& m) {
             // Setting the volume must drop this fade; if it kept running, the half second that
             // follows would pull the bus away from 1.0.
             m.FadeBusVolume("GameplaySounds", 0.0f, 1.0f);
             m.SetBusVolume("GameplaySounds", 1.0f);
         },
         0.5, 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundManager& manager = Make();
        const VoiceHandle voice = manager.PlaySound("capture");

        c.act(manager);
        manager.Advance(c.after);

        EXPECT_NEAR(manager.BusVolume("GameplaySounds"), c.busVolume, 1e-4);
        EXPECT_NEAR(_device.ChannelState(voice.index).volume, c.heard, 1e-4);
        // The other bus must stay untouched by whatever the case did.
        EXPECT_NEAR(manager.BusVolume("UiSounds"), 1.0f, 1e-6);
    }
}

TEST_F(SoundManagerTest, UnknownBusesReadAsSilentAndAreLogged) {
    testing_support::LogCapture log;
    SoundManager& manager = Make();

    manager.SetBusVolume("Nope", 1.0f);

    // Reading an unknown bus yields plain values, zero and not muted, so callers need no separate
    // check for existence.
    EXPECT_FLOAT_EQ(manager.BusVolume("Nope"), 0.0f);
    EXPECT_FALSE(manager.IsBusMuted("Nope"));
    EXPECT_EQ(log.Count(LogLevel::Warning, "SoundManager->SetBusVolume: unknown bus 'Nope'"), 1);
}

TEST_F(SoundManagerTest, DelayedAndScheduledPlaysStartOnTime) {
    SoundManager& manager = Make();
    manager.Advance(1.0);
    // The delay counts from now, so this one starts at 1.5, while the last argument of the next
    // play is a time on the clock, 1.25. At 1.3 one channel is playing and at 1.6 both are; by 1.8
    // the scheduled half-second clip is over and the delayed one is not.
    const VoiceHandle delayed = manager.PlaySound("click", 1.0f, std::nullopt, 0.5f, "a");
    const VoiceHandle scheduled = manager.PlaySound("click", 1.0f, std::nullopt, 0.0f, "b", 1.25);

    // A voice still waiting for its start already counts as playing, though the device has no
    // channel running yet.
    EXPECT_TRUE(manager.IsPlaying(delayed));
    EXPECT_EQ(_device.PlayingChannelCount(), 0);
    manager.Advance(0.3);
    EXPECT_EQ(_device.PlayingChannelCount(), 1);
    manager.Advance(0.3);
    EXPECT_EQ(_device.PlayingChannelCount(), 2);
    manager.Advance(0.2);
    EXPECT_FALSE(manager.IsPlaying(scheduled));
    EXPECT_TRUE(manager.IsPlaying(delayed));
}

TEST_F(SoundManagerTest, APlayPastTheVoiceLimitTakesTheOldestVoice) {
    SoundManager& manager = Make();
    const VoiceHandle first = manager.PlaySound("capture");
    // A small step makes the first voice strictly older than those that fill the remaining slots.
    // The clip lasts 2 seconds, so none of them ends by itself during the test.
    manager.Advance(0.01);
    for (int i = 1; i < SoundManager::MaxVoices; ++i) {
        manager.PlaySound("capture");
    }
    manager.Advance(0.01);

    const VoiceHandle extra = manager.PlaySound("click");

    EXPECT_TRUE(extra.IsValid());
    EXPECT_EQ(extra.index, first.index);
    EXPECT_FALSE(manager.IsPlaying(first));
    // The new voice replaced one instead of being added, so the count stays at the limit.
    EXPECT_EQ(manager.ActiveVoiceCount(), SoundManager::MaxVoices);
}

TEST_F(SoundManagerTest, APlaylistPlaysItsSongsInTurnAndReportsEachEnd) {
    SoundManager& manager = Make();
    PlaylistController& main = *manager.FindPlaylistController("Main");
    int ended = 0;
    main.SongEnded.Subscribe([&] { ++ended; });

    ASSERT_TRUE(main.StartPlaylist("Main"));
    EXPECT_EQ(main.CurrentSong(), "song_1.wav");
    EXPECT_FLOAT_EQ(_device.MusicState().volume, 0.6f);
    // The first song lasts 3.0 seconds, so this step passes its end. The next 4.0 cover the second
    // song, after which the list wraps round to the first, making three stream starts in the
    // history.
    manager.Advance(3.1);
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(main.CurrentSong(), "song_2.wav");
    manager.Advance(4.0);

    EXPECT_EQ(ended, 2);
    EXPECT_EQ(main.CurrentSong(), "song_1.wav");
    EXPECT_EQ(_device.MusicHistory().size(), 3u);
}

TEST_F(SoundManagerTest, MutingPlaylistsSilencesTheStreamButKeepsItsVolume) {
    struct Case {
        const char* name;
        void (*act)(SoundManager&, PlaylistController&);
        float heard;
    };
    // The mute for all playlists and the controller's own mute are separate, and music is heard
    // only when neither is set. That is why lifting the first leaves a controller muted by itself
    // silent.
    const Case cases[] = {
        {"all muted", [](SoundManager& m, PlaylistController&) { m.SetAllPlaylistsMuted(true); }, 0.0f},
        {"all unmuted",
         [](SoundManager& m, PlaylistController&) {
             m.SetAllPlaylistsMuted(true);
             m.SetAllPlaylistsMuted(false);
         },
         0.6f},
        {"one muted", [](SoundManager&, PlaylistController& p) { p.Mute(); }, 0.0f},
        {"one muted, all unmuted",
         [](SoundManager& m, PlaylistController& p) {
             p.Mute();
             m.SetAllPlaylistsMuted(false);
         },
         0.0f},
        {"master leaves music alone", [](SoundManager& m, PlaylistController&) { m.SetMasterVolume(0.0f); },
         0.6f},
        {"bus mute leaves music alone",
         [](SoundManager& m, PlaylistController&) {
             m.MuteBus("UiSounds");
             m.MuteBus("GameplaySounds");
         },
         0.6f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SoundManager& manager = Make();
        PlaylistController& main = *manager.FindPlaylistController("Main");
        main.StartPlaylist("Main");

        c.act(manager, main);

        EXPECT_FLOAT_EQ(_device.MusicState().volume, c.heard);
        // The stored volume is unchanged in each case, so lifting a mute can bring back the same
        // level.
        EXPECT_FLOAT_EQ(main.PlaylistVolume(), 0.6f);
    }
}

TEST_F(SoundManagerTest, APlaylistFadeCallsBackAtItsEndAndAPauseHoldsTheSong) {
    SoundManager& manager = Make();
    PlaylistController& main = *manager.FindPlaylistController("Main");
    main.StartPlaylist("Main");
    bool faded = false;

    // The fade runs from 0.6 to 0 in one second, so it stands at 0.3 half way. The callback runs
    // inside the Advance that completes the fade, and pauses the song there.
    main.FadeToVolume(0.0f, 1.0f, [&] {
        faded = true;
        main.Pause();
    });
    manager.Advance(0.5);
    EXPECT_NEAR(_device.MusicState().volume, 0.3f, 1e-4);
    EXPECT_FALSE(faded);
    manager.Advance(0.5);
    EXPECT_TRUE(faded);
    EXPECT_TRUE(_device.MusicState().paused);
    manager.Advance(10.0);

    // The position stays at 0.5, not 1.0, because the pause takes effect before the second step is
    // counted. The 10 seconds after it add nothing, though they exceed the song's length.
    EXPECT_NEAR(main.SongPosition(), 0.5, 1e-6);
    EXPECT_EQ(main.CurrentSongIndex(), 0);
    main.Unpause();
    EXPECT_FALSE(_device.MusicState().paused);
}

TEST_F(SoundManagerTest, AnAutoStartControllerPlaysFromTheFirstFrameUnderAMuteSetBefore) {
    struct Case {
        bool mutedBeforeTheFirstFrame;
        float heard;
    };
    for (const Case c : {Case{false, 0.6f}, Case{true, 0.0f}}) {
        SCOPED_TRACE(c.mutedBeforeTheFirstFrame);
        _config.playlistControllers[0].autoStart = true;
        // Each case has its own device, so one entry in the music history means one start. It is
        // declared before the manager and therefore outlives it.
        SilentAudioDevice device;
        SoundManager manager(device, _config, _folder.Path().string(), _clock, 7);
        // Automatic start waits for the first Advance, which leaves room to set a mute after
        // construction and before any music begins.
        manager.SetAllPlaylistsMuted(c.mutedBeforeTheFirstFrame);
        EXPECT_FALSE(manager.FindPlaylistController("Main")->IsPlaying());

        manager.Advance(1.0 / 60.0);

        EXPECT_TRUE(manager.FindPlaylistController("Main")->IsPlaying());
        ASSERT_EQ(device.MusicHistory().size(), 1u);
        EXPECT_FLOAT_EQ(device.MusicState().volume, c.heard);
    }
}

}  // namespace
}  // namespace platform
