// The domination config read from its record: the values given, and for a missing or ill-typed field
// an error naming the source with the default kept.
#include "battle_rules/objectives/domination/DominationObjectiveConfig.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// Load gets a JSON record and a source name, and the resulting config is compared field by field
// while a log capture, made before the call, collects the messages. A faulty record still yields a
// usable config: each field that falls back costs one error, and an unknown key a warning.
TEST(DominationObjectiveConfigTest, ReadsTheGivenValues) {
    testing_support::LogCapture log;

    const DominationObjectiveConfig config = DominationObjectiveConfig::Load(
        nlohmann::json::parse(
            R"({"dominationThreshold": 40, "holdTime": 12.5, "leaderTargetMultiplier": 1.5})"),
        "domination.json");

    EXPECT_FLOAT_EQ(config.DominationThreshold(), 40.0f);
    EXPECT_FLOAT_EQ(config.HoldTime(), 12.5f);
    EXPECT_FLOAT_EQ(config.LeaderTargetMultiplier(), 1.5f);
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(DominationObjectiveConfigTest, AMissingOrBadFieldIsAnErrorNamingTheSourceAndKeepsTheDefault) {
    // The expected fallbacks come from a default-constructed config, so the test keeps no copy of
    // the numbers.
    const DominationObjectiveConfig defaults;
    testing_support::LogCapture log;

    // One record has a string for a number, no holdTime and an unknown key. The valid multiplier
    // beside them must still be read.
    const DominationObjectiveConfig config = DominationObjectiveConfig::Load(
        nlohmann::json::parse(R"({"dominationThreshold": "half", "leaderTargetMultiplier": 4, "extra": 1})"),
        "domination.json");

    EXPECT_FLOAT_EQ(config.DominationThreshold(), defaults.DominationThreshold());
    EXPECT_FLOAT_EQ(config.HoldTime(), defaults.HoldTime());
    EXPECT_FLOAT_EQ(config.LeaderTargetMultiplier(), 4.0f);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "domination.json: 'dominationThreshold'"), 1);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "domination.json: 'holdTime'"), 1);
    EXPECT_TRUE(log.AnyWarningContains("domination.json: 'extra'"));
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
