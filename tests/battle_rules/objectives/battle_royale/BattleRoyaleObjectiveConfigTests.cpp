// The battle royale's settings as shipped and as a bad record reads them.
#include "battle_rules/objectives/battle_royale/BattleRoyaleObjectiveConfig.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// Loads the battle royale's settings from the shipped JSON and from small records made in the
// tests, and compares the result and the log. Bad input is never expected to throw: a field that
// is missing or of the wrong type keeps its default and is logged as an error, while an unknown
// name is logged as a warning.
TEST(BattleRoyaleObjectiveConfigTest, TheShippedConfigReadsWithoutAProblemAndNamesShippedTemplates) {
    testing_support::LogCapture log;
    nlohmann::json json;
    // A missing or malformed file makes the JSON stream operator throw, which fails the test
    // before any setting is checked.
    std::ifstream(platform::Assets::DefaultRoot() / "configs" / "combat_objectives" / "battle_royale.json") >>
        json;

    const BattleRoyaleObjectiveConfig config = BattleRoyaleObjectiveConfig::Load(json, "battle_royale");

    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
    EXPECT_GT(config.ShrinkCooldown, 0.0f);
    EXPECT_GT(config.ShrinkStep, 0.0f);
    // The settings hold template keys without an extension, relative to the asset root, so ".json"
    // is added to find the file.
    for (const std::string& key : {config.ZoneViewTemplate, config.DeadZoneEffectTemplate}) {
        EXPECT_TRUE(std::ifstream(platform::Assets::DefaultRoot() / (key + ".json")).good()) << key;
    }
}

TEST(BattleRoyaleObjectiveConfigTest, AMissingOrBadFieldIsAnErrorNamingTheSourceAndKeepsItsDefault) {
    const BattleRoyaleObjectiveConfig defaults;
    struct Case {
        const char* Json;
        const char* Field;
    };
    // Each record lacks nearly all the fields, so many errors are logged per case. The check below
    // counts only the one that names the case's field.
    for (const Case c :
         {Case{R"({"shrinkStep": "a lot"})", "shrinkStep"}, Case{R"({"shrinkStep": null})", "shrinkStep"},
          Case{R"({"zoneViewTemplate": 3})", "zoneViewTemplate"},
          Case{R"({})", "outOfZoneDamagePerSecond"}}) {
        testing_support::LogCapture log;

        const BattleRoyaleObjectiveConfig config =
            BattleRoyaleObjectiveConfig::Load(nlohmann::json::parse(c.Json), "royale.json");

        // All three values are compared in every case, so one bad field must not disturb the
        // others.
        EXPECT_EQ(config.ShrinkStep, defaults.ShrinkStep) << c.Json;
        EXPECT_EQ(config.ZoneViewTemplate, defaults.ZoneViewTemplate) << c.Json;
        EXPECT_EQ(config.OutOfZoneDamagePerSecond, defaults.OutOfZoneDamagePerSecond) << c.Json;
        EXPECT_EQ(log.Count(platform::LogLevel::Error, std::string("royale.json: '") + c.Field + "'"), 1)
            << c.Json;
    }
}

TEST(BattleRoyaleObjectiveConfigTest, AReadFieldReplacesItsDefaultAndAnUnknownOneIsAWarning) {
    testing_support::LogCapture log;
    // The misspelt key must be reported under its own name, not taken for shrinkStep.
    nlohmann::json json = {{"shrinkCooldown", 7.5}, {"shrinkStp", 10}};

    const BattleRoyaleObjectiveConfig config = BattleRoyaleObjectiveConfig::Load(json, "royale.json");

    EXPECT_EQ(config.ShrinkCooldown, 7.5f);
    EXPECT_EQ(log.Count(platform::LogLevel::Warning, "'shrinkStp' is not a field"), 1);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
