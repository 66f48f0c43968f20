/*
 * Checks that a whole-number setting read from JSON is held at an upper limit, first on the reader
 * alone and then through the preset loaders of three bot versions. Each case feeds in a JSON
 * record, compares the number that comes out, and counts the warnings gathered by a log capture
 * that has to exist before the reading starts. The expected warning text includes the path of the
 * setting, so a clamp reported for the wrong place fails too.
 */
#include "bots/logic/BotSettingsReader.h"

#include <functional>
#include <memory>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "bots/commands/BotCommandsGenerator.h"
#include "bots/configs/BaseBotPreset.h"
#include "bots/logic/v3/BotPresetV3.h"
#include "bots/logic/v4/BotPresetV4.h"
#include "bots/logic/v5/BotPresetV5.h"
#include "support/LogCapture.h"

namespace {

using brevok::Bots::BaseBotPreset;
using brevok::Bots::BotCommandsGenerator;
using brevok::Bots::BotSettingsReader;
using nlohmann::json;

// Expected values are written in terms of this limit, so the cases around it follow a change of
// the constant. The load test also needs it to be at least 2 and below 12.
constexpr int Cap = BotCommandsGenerator::MAX_BUILDINGS_MOVE;

TEST(BotSettingsReaderTest, AnIntAboveItsMostIsClampedWithAWarning) {
    struct Case {
        json value;
        int expected;
        bool warns;
    };
    // The limit itself passes silently and one more is clamped. A string cannot be read as a
    // number, so out keeps the 1 it held before the call, with one warning.
    const Case cases[] = {
        {Cap - 1, Cap - 1, false}, {Cap, Cap, false}, {Cap + 1, Cap, true},
        {2147483647, Cap, true},   {"four", 1, true},
    };
    for (const Case& c : cases) {
        const json record = {{"maxBuildingsMove", c.value}};
        int out = 1;
        testing_support::LogCapture log;
        {
            // The reader is destroyed at the end of this block, before the warnings are counted.
            BotSettingsReader reader(&record, "presets/p/settings");
            reader.IntAtMost("maxBuildingsMove", out, Cap);
        }

        EXPECT_EQ(out, c.expected) << c.value;
        EXPECT_EQ(log.Count(platform::LogLevel::Warning, "presets/p/settings/maxBuildingsMove"),
                  c.warns ? 1 : 0)
            << c.value;
    }
}

// A sheet or preset asking for more sources per command than the search can bear gets the cap, in
// the calm and the aggressive settings of every version, and each clamp is logged with its place.
TEST(BotSettingsReaderTest, EveryVersionClampsMaxBuildingsMoveOnLoad) {
    struct Version {
        const char* name;
        // Each version has its own preset type, so every loader reduces its result to a pair, calm
        // first and aggressive second.
        std::function<std::pair<int, int>(const BaseBotPreset&)> load;
    };
    const Version versions[] = {
        {"V3",
         [](const BaseBotPreset& p) {
             const auto v = brevok::Bots::V3::BotPresetV3::Load(p);
             return std::pair{v.BaseCalculationSettings().MaxBuildingsMove(),
                              v.AggressiveCalculationSettings().MaxBuildingsMove()};
         }},
        {"V4",
         [](const BaseBotPreset& p) {
             const auto v = brevok::Bots::V4::BotPresetV4::Load(p);
             return std::pair{v.BaseCalculationSettings().MaxBuildingsMove(),
                              v.AggressiveCalculationSettings().MaxBuildingsMove()};
         }},
        {"V5",
         [](const BaseBotPreset& p) {
             const auto v = brevok::Bots::BotV5::BotPresetV5::Load(p);
             return std::pair{v.BaseCalculationSettings().MaxBuildingsMove(),
                              v.AggressiveCalculationSettings().MaxBuildingsMove()};
         }},
    };
    for (const Version& version : versions) {
        BaseBotPreset preset;
        preset.Id = "greedy";
        preset.VersionSettings =
            std::make_shared<const json>(json{{"baseCalculationSettings", {{"maxBuildingsMove", 2}}},
                                              {"aggressiveCalculationSettings", {{"maxBuildingsMove", 12}}}});
        testing_support::LogCapture log;

        const auto [calm, aggressive] = version.load(preset);

        EXPECT_EQ(calm, 2) << version.name;
        EXPECT_EQ(aggressive, Cap) << version.name;
        EXPECT_EQ(log.Count(platform::LogLevel::Warning,
                            "presets/greedy/settings/aggressiveCalculationSettings/maxBuildingsMove: 12 is "
                            "above the most of " +
                                std::to_string(Cap)),
                  1)
            << version.name;
    }
}

}  // namespace
