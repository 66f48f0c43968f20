// The gold rush's config as its asset is read: the shipped one without a problem, bad or missing
// fields logged with the source and left at their defaults.
#include "battle_rules/objectives/gold_rush/GoldRushObjectiveConfig.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

TEST(GoldRushObjectiveConfigTest, TheShippedConfigReadsWithoutAProblem) {
    testing_support::LogCapture log;
    // The path starts at the asset root, so the test reads the file the game ships, not a copy
    // made for the test.
    std::ifstream file(platform::Assets::DefaultRoot() / "configs/combat_objectives/gold_rush.json");
    // After the stream come no callback, exceptions on and comments ignored. A file that fails to
    // open or has a syntax error therefore throws here, before Load is reached.
    const nlohmann::json json = nlohmann::json::parse(file, nullptr, true, true);

    const GoldRushObjectiveConfig config = GoldRushObjectiveConfig::Load(json, "gold_rush.json");

    EXPECT_GT(config.MineCount(), 0);
    EXPECT_GT(config.TargetScore(), 0.0f);
    EXPECT_GT(config.MiningRate(), 0.0f);
    EXPECT_EQ(config.GoldMineViewTemplate(), "battle/objectives/gold_mine");
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

TEST(GoldRushObjectiveConfigTest, ABadOrMissingFieldIsLoggedWithItsSourceAndKeepsItsDefault) {
    // A default-constructed config supplies the expected fallbacks, so a changed default needs no
    // edit here.
    const GoldRushObjectiveConfig defaults;
    testing_support::LogCapture log;
    // Each entry is one case: a fraction for a whole number, text for a number, a whole number for
    // a float, a number for text, a valid value and an unknown key. ownMineDefenseMultiplier is
    // left out on purpose to cover an absent field.
    const nlohmann::json json = {
        {"mineCount", 2.5},          {"targetScore", "many"},       {"miningRate", 3},
        {"goldMineViewTemplate", 7}, {"mineTargetMultiplier", 4.0}, {"colour", "gold"}};

    const GoldRushObjectiveConfig config = GoldRushObjectiveConfig::Load(json, "rush.json");

    EXPECT_EQ(config.MineCount(), defaults.MineCount());
    EXPECT_EQ(config.TargetScore(), defaults.TargetScore());
    EXPECT_EQ(config.MiningRate(), 3.0f);
    EXPECT_EQ(config.GoldMineViewTemplate(), defaults.GoldMineViewTemplate());
    EXPECT_EQ(config.MineTargetMultiplier(), 4.0f);
    EXPECT_EQ(config.OwnMineDefenseMultiplier(), defaults.OwnMineDefenseMultiplier());
    const std::string logged = testing::PrintToString(log.Warnings());
    for (const char* key :
         {"mineCount", "targetScore", "goldMineViewTemplate", "ownMineDefenseMultiplier", "colour"}) {
        // The source and the quoted key are searched as one string, so a warning that names the
        // key without its file does not pass.
        EXPECT_NE(logged.find(std::string("rush.json: '") + key + "'"), std::string::npos)
            << key << ": " << logged;
    }
    // The whole number 3 is a valid float: it is read as 3.0 and must not be reported.
    EXPECT_EQ(logged.find("'miningRate'"), std::string::npos);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
