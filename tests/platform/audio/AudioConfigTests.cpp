/*
 * Checks how audio settings are read from JSON and cross-checked, and how clip lengths are read
 * from file headers. Load is lenient: a bad value or entry costs a warning and is skipped or left
 * at its default, and the call still returns true. Check looks across the loaded parts for ids
 * that do not resolve, and returns false when it finds problems. Messages carry the source name
 * the caller passed in, followed by the path to the entry.
 */
#include "platform/audio/AudioConfig.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/audio/detail/ClipFile.h"
#include "support/LogCapture.h"
#include <BrevokSourceDir.h>

namespace platform {
namespace {

TEST(AudioConfigTest, LoadsEveryPartWithDefaultsForWhatIsLeftOut) {
    const nlohmann::json record = nlohmann::json::parse(R"({
        "buses": [{"id": "UiSounds"}],
        "soundGroups": [{"id": "click", "bus": "UiSounds", "variations": [{"clip": "sfx/click_1.ogg"}]}],
        "playlists": [{"id": "Main", "songs": ["music/a.ogg"]}],
        "playlistControllers": [{"id": "Main", "playlist": "Main", "autoStart": true}]
    })");
    AudioConfig config;

    ASSERT_TRUE(AudioConfig::Load(record, "test", config));

    EXPECT_FLOAT_EQ(config.masterVolume, 1.0f);
    // A fatal assertion, because the next line indexes the vector and would read out of bounds if
    // it were empty.
    ASSERT_EQ(config.buses.size(), 1u);
    EXPECT_FLOAT_EQ(config.buses[0].volume, 1.0f);
    ASSERT_EQ(config.soundGroups.size(), 1u);
    // The record gives no name, so it comes from the clip path without folder and extension:
    // sfx/click_1.ogg becomes click_1.
    EXPECT_EQ(config.soundGroups[0].variations[0].name, "click_1");
    EXPECT_FLOAT_EQ(config.soundGroups[0].variations[0].volume, 1.0f);
    EXPECT_EQ(config.playlists[0].songs, std::vector<std::string>{"music/a.ogg"});
    EXPECT_TRUE(config.playlistControllers[0].autoStart);
    EXPECT_FLOAT_EQ(config.playlistControllers[0].volume, 1.0f);
    EXPECT_TRUE(config.Check("test"));
}

TEST(AudioConfigTest, BadValuesAndUnknownKeysAreLoggedAndKeepTheirDefaults) {
    struct Case {
        const char* json;
        const char* warning;
    };
    const Case cases[] = {
        {R"({"volume": 1})", "test: unknown key 'volume' skipped"},
        {R"({"masterVolume": 2})", "test: \"masterVolume\" must be a number from 0 to 1; default kept"},
        {R"({"buses": [{"volume": 0.5}]})", "test/buses[0]: \"id\" is missing; entry skipped"},
        {R"({"buses": {}})", "test: \"buses\" must be an array; skipped"},
        {R"({"soundGroups": [{"id": "a", "variations": [{"name": "x"}]}]})",
         "test/soundGroups[0]/variations[0]: \"clip\" is missing; skipped"},
        {R"({"playlistControllers": [{"id": "a", "autoStart": 1}]})",
         "test/playlistControllers[0]: \"autoStart\" must be true or false; default kept"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.json);
        // A fresh capture for each case, so a warning from an earlier case cannot satisfy a later
        // one.
        testing_support::LogCapture log;
        AudioConfig config;

        EXPECT_TRUE(AudioConfig::Load(nlohmann::json::parse(c.json), "test", config));

        EXPECT_TRUE(log.Has(LogLevel::Warning, std::string("AudioConfig->Load: ") + c.warning))
            << log.Warnings()[0];
        EXPECT_FLOAT_EQ(config.masterVolume, 1.0f);
    }
}

TEST(AudioConfigTest, CheckReportsIdsUsedButNeverDefinedAndTwins) {
    AudioConfig config;
    config.buses = {{"UiSounds", 1.0f}, {"UiSounds", 0.5f}};
    // The group "empty" names a defined bus, so its lack of variations is the only complaint it
    // can raise.
    config.soundGroups = {{"click", "Missing", 1.0f, {{"a", "a.ogg", 1.0f}}},
                          {"empty", "UiSounds", 1.0f, {}}};
    config.playlistControllers = {{"Main", "Nowhere", 1.0f, false}};
    testing_support::LogCapture log;

    EXPECT_FALSE(config.Check("sounds.json"));

    // The whole list is compared, so an extra warning or a changed order fails too: buses come
    // first, then sound groups, then playlist controllers.
    EXPECT_EQ(log.Warnings(),
              (std::vector<std::string>{
                  "AudioConfig->Check: sounds.json: bus 'UiSounds' is defined twice; the first one counts",
                  "AudioConfig->Check: sounds.json: sound group 'click' uses the undefined bus 'Missing'",
                  "AudioConfig->Check: sounds.json: sound group 'empty' has no variations",
                  "AudioConfig->Check: sounds.json: playlist controller 'Main' uses the undefined "
                  "playlist 'Nowhere'",
              }));
}

TEST(AudioConfigTest, ClipLengthsComeFromWavAndOggHeaders) {
    const std::string audio = std::string(BREVOK_SOURCE_DIR) + "/assets/audio/";

    // An unreadable clip becomes 0.0 here, which lies outside both tolerances, so the test fails
    // with a number instead of throwing.
    EXPECT_NEAR(detail::ReadClipSeconds(audio + "music/main_1.ogg").value_or(0.0), 8.0, 0.01);
    EXPECT_NEAR(detail::ReadClipSeconds(audio + "sfx/click_1.ogg").value_or(0.0), 0.04, 0.005);
    // A file of another format and a path that cannot be opened both give an empty optional, not a
    // length of zero.
    EXPECT_FALSE(detail::ReadClipSeconds(audio + "sounds.json").has_value());
    EXPECT_FALSE(detail::ReadClipSeconds(audio + "no_such_file.ogg").has_value());
}

}  // namespace
}  // namespace platform
