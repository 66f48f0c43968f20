/*
 * Checks how the effect's settings are loaded from JSON, both from a path and from an already
 * parsed object with a source name. A bad value or unknown key costs one warning and leaves the
 * defaults in place, a missing file is silent, and a file that cannot be parsed logs an error; in
 * all these cases a config with defaults comes back. The log is captured around the loads to tell
 * the cases apart.
 */
#include "abilities/skills/RebornAfterDieFXConfig.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "support/LogCapture.h"

namespace brevok::Skills {
namespace {

TEST(RebornAfterDieFXConfigTest, TheShippedConfigLoadsCleanAndNamesAShippedSprite) {
    testing_support::LogCapture logs;
    const std::filesystem::path root = platform::Assets::DefaultRoot();

    const RebornAfterDieFXConfig config =
        RebornAfterDieFXConfig::Load((root / "configs/skills/RebornAfterDieFXConfig.json").string());

    // The streamed message is evaluated when the check fails, so front() is not reached on an
    // empty list.
    EXPECT_TRUE(logs.Lines().empty()) << logs.Lines().front().text;
    EXPECT_TRUE(std::filesystem::exists(root / config.SpritePath)) << config.SpritePath;
    EXPECT_LE(config.ArcHeightFactorRange.x, config.ArcHeightFactorRange.y);
}

TEST(RebornAfterDieFXConfigTest, ABadValueIsWarnedAboutWithItsSourceAndKeepsItsDefault) {
    struct Case {
        const char* record;
        const char* warning;
    };
    // Each row spoils one thing, so one warning is expected; the last uses a key the config does
    // not have, which is reported but changes nothing.
    const Case cases[] = {
        {R"({"spriteSize": 0})", "\"spriteSize\" must be above"},
        {R"({"trailTime": -1})", "\"trailTime\" must not be below"},
        {R"({"arrivalParticles": 2.5})", "\"arrivalParticles\" must be a whole number"},
        {R"({"arrivalColor": "red"})", "\"arrivalColor\" must be a colour"},
        {R"({"arcHeightFactorRange": [0.5, 0.2]})", "\"arcHeightFactorRange\" must be [min, max]"},
        {R"({"arcHeightFactorRange": 0.3})", "\"arcHeightFactorRange\" must be [min, max]"},
        {R"({"sprite": ""})", "\"sprite\" must be an image path"},
        {R"({"ghostSize": 1})", "\"ghostSize\" is not a known key"},
    };
    const RebornAfterDieFXConfig defaults;
    for (const Case& c : cases) {
        testing_support::LogCapture logs;

        const RebornAfterDieFXConfig config =
            RebornAfterDieFXConfig::Load(nlohmann::json::parse(c.record), "ghost.json");

        EXPECT_EQ(logs.Count(platform::LogLevel::Warning, std::string("ghost.json: ") + c.warning), 1)
            << c.record;
        // These fields are all compared in every row, so a rejected value must neither be stored
        // partly, such as the 0.5 of a reversed range, nor disturb another field.
        EXPECT_EQ(config.SpriteSize, defaults.SpriteSize) << c.record;
        EXPECT_EQ(config.TrailTime, defaults.TrailTime) << c.record;
        EXPECT_EQ(config.ArrivalParticles, defaults.ArrivalParticles) << c.record;
        EXPECT_EQ(config.ArrivalColor.r, defaults.ArrivalColor.r) << c.record;
        EXPECT_EQ(config.ArcHeightFactorRange, defaults.ArcHeightFactorRange) << c.record;
        EXPECT_EQ(config.SpritePath, defaults.SpritePath) << c.record;
    }
}

TEST(RebornAfterDieFXConfigTest, AMissingFileGivesTheDefaultsQuietlyAndABrokenOneWithAnError) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "reborn_fx_config_test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path broken = folder / "broken.json";
    // The JSON ends before its value, which makes parsing fail. The temporary stream closes at the
    // end of the statement, so the text is written out before Load reads it.
    std::ofstream(broken) << "{\"spriteSize\": ";
    testing_support::LogCapture logs;

    const RebornAfterDieFXConfig missing = RebornAfterDieFXConfig::Load((folder / "absent.json").string());
    // Checked between the two loads, because the broken file logs an error into the same capture.
    EXPECT_TRUE(logs.Lines().empty());
    const RebornAfterDieFXConfig unreadable = RebornAfterDieFXConfig::Load(broken.string());

    EXPECT_EQ(logs.Count(platform::LogLevel::Error, "RebornAfterDieFXConfig->Load: " + broken.string()), 1);
    EXPECT_EQ(missing.SpriteSize, RebornAfterDieFXConfig{}.SpriteSize);
    EXPECT_EQ(unreadable.ArcHeightFactorRange, RebornAfterDieFXConfig{}.ArcHeightFactorRange);
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace brevok::Skills
