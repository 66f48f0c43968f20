/*
 * Drives the static AudioWrapper calls against a backend that writes each one down as text, then
 * compares that text with what should have been forwarded. The fixture registers one facade
 * through Initialize, so that the static calls have an instance to reach, and takes it away again
 * with Dispose. The playlist lock is not tied to a registered instance, so set-up and tear-down
 * both release it to keep the tests apart. Besides plain forwarding, the tests cover sound
 * handles, the playlist lock, a second instance and the time when no instance is registered.
 */
#include "services/audio/AudioWrapper.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/LogCapture.h"

namespace Dravik::Audio {
namespace {

// Writes each call as "Operation(args)".
class RecordingAudioWrapper final : public BaseAudioWrapper {
public:
    // Returns a fixed number that no setter changes, so a test can see that the facade hands the
    // backend's own answer back.
    [[nodiscard]] float GetBusVolume(std::string_view bus) const override {
        Calls.push_back("GetBusVolume(" + std::string(bus) + ")");
        return 0.75f;
    }
    void SetBusVolume(std::string_view bus, float v) override { Add("SetBusVolume", bus, v); }
    void FadeBusVolume(std::string_view bus, float v, float t) override {
        Calls.push_back("FadeBusVolume(" + std::string(bus) + "," + Num(v) + "," + Num(t) + ")");
    }
    [[nodiscard]] float GetSoundsVolume() const override {
        Calls.push_back("GetSoundsVolume()");
        return 0.5f;
    }
    void StopAllSound(std::string_view s) override {
        Calls.push_back("StopAllSound(" + std::string(s) + ")");
    }
    void SetSoundsVolume(float v) override { Calls.push_back("SetSoundsVolume(" + Num(v) + ")"); }
    void PlaySound(std::string_view s, float v, std::optional<float> p, float d, std::string_view n,
                   std::optional<double> t) override {
        Calls.push_back("PlaySound" + Args(s, v, p, d, n, t));
    }
    std::optional<SoundEntityWrapper> PlayAndGetSoundWrapper(std::string_view s, float v,
                                                             std::optional<float> p, float d,
                                                             std::string_view n,
                                                             std::optional<double> t) override {
        // Recorded before the refusal below, so a request for "unplayable" still counts as a call
        // that reached the backend.
        Calls.push_back("PlayAndGetSoundWrapper" + Args(s, v, p, d, n, t));
        if (s == "unplayable") {
            return std::nullopt;
        }
        // The callback captures this backend, so a handle must not be faded after the backend is
        // gone.
        return SoundEntityWrapper(
            [this](float duration) { Calls.push_back("FadeOutAndStop(" + Num(duration) + ")"); });
    }
    void Unmute(std::string_view bus) override { Calls.push_back("Unmute(" + std::string(bus) + ")"); }
    void Mute(std::string_view bus) override { Calls.push_back("Mute(" + std::string(bus) + ")"); }
    void MuteAllPlaylist(bool value) override {
        Calls.push_back(std::string("MuteAllPlaylist(") + (value ? "true" : "false") + ")");
    }
    void MutePlaylist(std::string_view n) override {
        Calls.push_back("MutePlaylist(" + std::string(n) + ")");
    }
    void UnmutePlaylist(std::string_view n) override {
        Calls.push_back("UnmutePlaylist(" + std::string(n) + ")");
    }

    // Mutable because the const getters record themselves too.
    mutable std::vector<std::string> Calls;

private:
    // std::to_string gives six decimals, so 0.25 starts as "0.250000", and cutting after the last
    // non-zero digit leaves "0.25". A whole number such as 10 is cut to "10." and then loses its
    // dot; the cut never goes past the dot, so the zero of 10 stays. Rounding to six decimals also
    // hides the float error of 0.2f, which prints as "0.2".
    static std::string Num(double v) {
        std::string text = std::to_string(v);
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text.pop_back();
        }
        return text;
    }
    void Add(const char* op, std::string_view bus, float v) {
        Calls.push_back(std::string(op) + "(" + std::string(bus) + "," + Num(v) + ")");
    }
    // An absent optional and an empty name are both written as "none", which keeps a value that
    // was left out distinct from a zero.
    static std::string Args(std::string_view s, float v, std::optional<float> p, float d, std::string_view n,
                            std::optional<double> t) {
        return "(" + std::string(s) + "," + Num(v) + "," + (p ? Num(*p) : "none") + "," + Num(d) + "," +
               (n.empty() ? "none" : std::string(n)) + "," + (t ? Num(*t) : "none") + ")";
    }
};

class AudioWrapperTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Opens a lock that an earlier test may have left closed.
        AudioWrapper::MuteAllPlaylistWithLock(false, false);
        _facade.Initialize();
        // Forgets anything the set-up itself sent, so each test starts from an empty list.
        _backend.Calls.clear();
    }
    void TearDown() override {
        // The facade goes first, so the release that follows only resets the shared lock and
        // reaches no backend.
        _facade.Dispose();
        AudioWrapper::MuteAllPlaylistWithLock(false, false);
    }

    RecordingAudioWrapper _backend;
    // Declared after the backend it is built on: members are destroyed in reverse order, so the
    // backend outlives the facade.
    AudioWrapper _facade{_backend};
};

TEST_F(AudioWrapperTest, EveryOperationGoesToTheBackendUnchanged) {
    struct Case {
        // A plain function pointer is enough, because the calls are static and the lambdas capture
        // nothing.
        void (*call)();
        const char* expected;
    };
    // The first row passes the group alone and so pins the defaults, 1 and 0 for the second and
    // fourth values and none for the rest. The second row gives all six values and shows that none
    // is swapped or dropped.
    const Case cases[] = {
        {[] { AudioWrapper::PlaySoundAndForget("capture"); }, "PlaySound(capture,1,none,0,none,none)"},
        {[] { AudioWrapper::PlaySoundAndForget("victory", 0.5f, 1.5f, 2.0f, "v2", 3.0); },
         "PlaySound(victory,0.5,1.5,2,v2,3)"},
        {[] { (void)AudioWrapper::PlayAndGetSoundWrapper("capture"); },
         "PlayAndGetSoundWrapper(capture,1,none,0,none,none)"},
        {[] { AudioWrapper::StopAllSound("capture"); }, "StopAllSound(capture)"},
        {[] { (void)AudioWrapper::GetVolume("GameplaySounds"); }, "GetBusVolume(GameplaySounds)"},
        {[] { AudioWrapper::SetVolume("UiSounds", 0.25f); }, "SetBusVolume(UiSounds,0.25)"},
        {[] { AudioWrapper::FadeVolume("GameplaySounds", 0.0f, 0.2f); },
         "FadeBusVolume(GameplaySounds,0,0.2)"},
        {[] { (void)AudioWrapper::GetSoundsVolume(); }, "GetSoundsVolume()"},
        {[] { AudioWrapper::SetSoundsVolume(0.5f); }, "SetSoundsVolume(0.5)"},
        {[] { AudioWrapper::Mute("UiSounds"); }, "Mute(UiSounds)"},
        {[] { AudioWrapper::Unmute("UiSounds"); }, "Unmute(UiSounds)"},
        {[] { AudioWrapper::MutePlaylist("Main"); }, "MutePlaylist(Main)"},
        {[] { AudioWrapper::UnmutePlaylist("Main"); }, "UnmutePlaylist(Main)"},
        {[] { (void)AudioWrapper::TryMuteAllPlaylist(true); }, "MuteAllPlaylist(true)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        // Starting each row empty lets the whole list be compared, so an extra call fails the row
        // just as a missing one does.
        _backend.Calls.clear();

        c.call();

        EXPECT_EQ(_backend.Calls, std::vector<std::string>{c.expected});
    }
    // The rows throw the getters' results away, so the return values are checked here against the
    // backend's fixed numbers.
    EXPECT_FLOAT_EQ(AudioWrapper::GetVolume("GameplaySounds"), 0.75f);
    EXPECT_FLOAT_EQ(AudioWrapper::GetSoundsVolume(), 0.5f);
}

TEST_F(AudioWrapperTest, AHandleFadesItsSoundAndAnUnplayableGroupGivesNone) {
    std::optional<SoundEntityWrapper> handle = AudioWrapper::PlayAndGetSoundWrapper("capture");
    std::optional<SoundEntityWrapper> none = AudioWrapper::PlayAndGetSoundWrapper("unplayable");
    ASSERT_TRUE(handle.has_value());
    EXPECT_FALSE(none.has_value());

    handle->FadeOutAndStop(0.5f);
    // Detaches the handle from its sound: the fade of 1 that follows must leave no entry, and the
    // fade of 0.5 stays the last one.
    handle->RemoveFadeOutAndStop();
    handle->FadeOutAndStop(1.0f);

    EXPECT_EQ(_backend.Calls.back(), "FadeOutAndStop(0.5)");
    // The three entries are the two play requests, the refused one included, and the single fade.
    EXPECT_EQ(_backend.Calls.size(), 3u);
}

TEST_F(AudioWrapperTest, ThePlaylistLockKeepsTheMuteUntilItsHolderReleasesIt) {
    struct Step {
        const char* call;
        bool value;
        bool shouldLock;      // for "lock" steps
        bool returns;         // for "try" steps
        const char* backend;  // the call reaching the backend, or "" for none
        bool lockedAfter;
    };
    struct Scenario {
        const char* name;
        std::vector<Step> steps;
    };
    // In the first scenario the holder mutes and locks, so both tries return false and send
    // nothing, even the one asking for the value already in force. The holder's release passes
    // false on and opens the lock, after which a try gets through. In the second, locking again
    // while locked sends nothing although its value differs, and the lock stays closed.
    const Scenario scenarios[] = {
        {"try while locked",
         {{"lock", true, true, true, "MuteAllPlaylist(true)", true},
          {"try", false, false, false, "", true},
          {"try", true, false, false, "", true},
          {"lock", false, false, true, "MuteAllPlaylist(false)", false},
          {"try", false, false, true, "MuteAllPlaylist(false)", false}}},
        {"lock while locked leaves the playlists",
         {{"lock", true, true, true, "MuteAllPlaylist(true)", true}, {"lock", false, true, true, "", true}}},
        {"unlock without a lock just applies", {{"lock", true, false, true, "MuteAllPlaylist(true)", false}}},
    };
    for (const Scenario& scenario : scenarios) {
        SCOPED_TRACE(scenario.name);
        // The lock would otherwise carry over between scenarios, since the second one ends locked.
        // The call this sends to the backend is dropped by the clear at the start of each step.
        AudioWrapper::MuteAllPlaylistWithLock(false, false);
        for (const Step& step : scenario.steps) {
            _backend.Calls.clear();

            if (std::string(step.call) == "try") {
                EXPECT_EQ(AudioWrapper::TryMuteAllPlaylist(step.value), step.returns);
            } else {
                AudioWrapper::MuteAllPlaylistWithLock(step.value, step.shouldLock);
            }

            EXPECT_EQ(_backend.Calls, step.backend[0] == '\0' ? std::vector<std::string>{}
                                                              : std::vector<std::string>{step.backend});
            EXPECT_EQ(AudioWrapper::IsAllPlaylistMuteLocked(), step.lockedAfter);
        }
    }
}

TEST_F(AudioWrapperTest, ASecondInstanceIsRefusedAndTheFirstStaysInCharge) {
    // Has to exist before the second Initialize, so that both errors end up in it.
    testing_support::LogCapture log;
    RecordingAudioWrapper otherBackend;
    AudioWrapper second(otherBackend);

    second.Initialize();
    AudioWrapper::Mute("UiSounds");
    // Disposing the refused instance must not unregister the first one, which the Unmute after it
    // proves by still arriving in the first backend.
    second.Dispose();
    AudioWrapper::Unmute("UiSounds");

    EXPECT_EQ(log.Errors(),
              (std::vector<std::string>{
                  "AudioWrapper->Initialize: Multiple instances of AudioWrapper detected",
                  "AudioWrapper->Dispose: Trying to dispose an instance that is not the current one"}));
    EXPECT_EQ(_backend.Calls, (std::vector<std::string>{"Mute(UiSounds)", "Unmute(UiSounds)"}));
    EXPECT_TRUE(otherBackend.Calls.empty());
}

TEST_F(AudioWrapperTest, WithoutAnInstanceCallsDoNothingAndTheLockStillHolds) {
    _facade.Dispose();

    AudioWrapper::PlaySoundAndForget("capture");
    // The lock closes even though no backend hears of the mute, and that is why the try below is
    // refused.
    AudioWrapper::MuteAllPlaylistWithLock(true, true);

    EXPECT_FALSE(AudioWrapper::PlayAndGetSoundWrapper("capture").has_value());
    EXPECT_FALSE(AudioWrapper::TryMuteAllPlaylist(false));
    EXPECT_TRUE(_backend.Calls.empty());
    // Registers the facade again, so that the Dispose in TearDown has a current instance to take
    // away.
    _facade.Initialize();
}

}  // namespace
}  // namespace Dravik::Audio
