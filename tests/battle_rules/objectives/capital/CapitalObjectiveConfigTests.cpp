// The capital objective's config as content gives it: the shipped file, and records with fields
// missing, bad or unknown, each logged with the source while the default holds.
#include "battle_rules/objectives/capital/CapitalObjectiveConfig.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays::CombatObjectives {
namespace {

// Source and text must stand in the same line. The source is fixed, so a test that uses this has
// to load its record as "src/capital".
bool Mentions(const std::vector<std::string>& lines, const std::string& text) {
    for (const std::string& line : lines) {
        if (line.find("src/capital") != std::string::npos && line.find(text) != std::string::npos) {
            return true;
        }
    }
    return false;
}

TEST(CapitalObjectiveConfigTest, TheShippedConfigLoadsWithoutAComplaint) {
    std::ifstream file(platform::Assets::DefaultRoot() / "configs" / "combat_objectives" / "capital.json");
    // A stream that failed to open gives an empty text and no exception, so a missing file has to
    // be caught by what follows.
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const nlohmann::json json = platform::Json::Read(text, platform::JsonComments::Allowed);
    ASSERT_TRUE(json.is_object());
    // Starts after the file is read, so the lines it holds come from Load alone.
    testing_support::LogCapture log;

    const CapitalObjectiveConfig config = CapitalObjectiveConfig::Load(json, "capital");

    EXPECT_TRUE(log.Warnings().empty());
    // A plain building weighs 1, so a factor above 1 is what makes bots favour a capital. The
    // exact numbers are left open, and content can be tuned without touching this test.
    EXPECT_GT(config.EnemyCapitalTargetMultiplier(), 1.0f);
    EXPECT_GT(config.OwnCapitalDefenseMultiplier(), 1.0f);
    EXPECT_GT(config.OwnCapitalUnderAttackDefenseMultiplier(), 1.0f);
}

TEST(CapitalObjectiveConfigTest, AFullRecordGivesItsValues) {
    // Whole numbers and fractions are mixed on purpose of coverage: 4 and 6 must load like 4.0 and
    // 6.0, and 0.5 shows that a factor below 1 is kept as it is.
    const auto json = nlohmann::json::parse(R"({
        "enemyCapitalTargetMultiplier": 4, "ownCapitalDefenseMultiplier": 0.5,
        "ownCapitalUnderAttackDefenseMultiplier": 6,
        "capitalCrownTemplate": {"defaultLocalPosition": [0.1, 1.2], "shieldLocalOffset": [0, 0.7],
                                 "ironDefenceLocalOffset": [0.2, 0.4], "moveDuration": 0.5}})");

    const CapitalObjectiveConfig config = CapitalObjectiveConfig::Load(json, "src/capital");

    EXPECT_FLOAT_EQ(config.EnemyCapitalTargetMultiplier(), 4.0f);
    EXPECT_FLOAT_EQ(config.OwnCapitalDefenseMultiplier(), 0.5f);
    EXPECT_FLOAT_EQ(config.OwnCapitalUnderAttackDefenseMultiplier(), 6.0f);
    const CapitalCrownSettings& crown = config.CapitalCrownTemplate();
    // The glm comparison is exact, so each component must end up as the very float that the
    // literal gives.
    EXPECT_EQ(crown.DefaultLocalPosition, glm::vec2(0.1f, 1.2f));
    EXPECT_EQ(crown.ShieldLocalOffset, glm::vec2(0.0f, 0.7f));
    EXPECT_EQ(crown.IronDefenceLocalOffset, glm::vec2(0.2f, 0.4f));
    EXPECT_FLOAT_EQ(crown.MoveDuration, 0.5f);
}

TEST(CapitalObjectiveConfigTest, MissingOrBadFieldsAreErrorsThatKeepTheDefaults) {
    // The expected fallbacks come from a default-constructed config, so a changed default needs no
    // change here.
    const CapitalObjectiveConfig defaults;
    // A negative factor gets the same message as a string, and null counts as bad, not as missing.
    // In the third record the factors and the iron defence offset are valid, which leaves three
    // errors. A root that is an array gives one error and not one for each missing field.
    const struct {
        const char* Json;
        std::vector<std::string> Errors;
    } cases[] = {
        {R"({})",
         {"'enemyCapitalTargetMultiplier' is missing", "'ownCapitalDefenseMultiplier' is missing",
          "'ownCapitalUnderAttackDefenseMultiplier' is missing", "'capitalCrownTemplate' is missing"}},
        {R"({"enemyCapitalTargetMultiplier": -1, "ownCapitalDefenseMultiplier": "x",
             "ownCapitalUnderAttackDefenseMultiplier": null, "capitalCrownTemplate": 3})",
         {"'enemyCapitalTargetMultiplier' is not a number", "'ownCapitalDefenseMultiplier' is not a number",
          "'ownCapitalUnderAttackDefenseMultiplier' is not a number",
          "'capitalCrownTemplate' is not a record"}},
        {R"({"enemyCapitalTargetMultiplier": 1, "ownCapitalDefenseMultiplier": 1,
             "ownCapitalUnderAttackDefenseMultiplier": 1,
             "capitalCrownTemplate": {"defaultLocalPosition": [1], "shieldLocalOffset": "up",
                                      "ironDefenceLocalOffset": [0, 0], "moveDuration": -2}})",
         {"'defaultLocalPosition' is not a pair", "'shieldLocalOffset' is not a pair",
          "'moveDuration' is not"}},
        {R"([1, 2])", {"not a record"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.Json);
        testing_support::LogCapture log;

        // Load has to return a usable config for each record, the array at the root included; a
        // throw would fail the test here.
        const CapitalObjectiveConfig config =
            CapitalObjectiveConfig::Load(nlohmann::json::parse(c.Json), "src/capital");

        // The count catches errors beyond the listed ones, which the search below would pass over.
        EXPECT_EQ(log.Errors().size(), c.Errors.size());
        for (const std::string& error : c.Errors) {
            EXPECT_TRUE(Mentions(log.Errors(), error)) << error;
        }
        // The iron defence offset is not compared, because the third record sets it validly to [0,
        // 0] and need not match the default there.
        EXPECT_EQ(config.CapitalCrownTemplate().DefaultLocalPosition,
                  defaults.CapitalCrownTemplate().DefaultLocalPosition);
        EXPECT_EQ(config.CapitalCrownTemplate().ShieldLocalOffset,
                  defaults.CapitalCrownTemplate().ShieldLocalOffset);
        EXPECT_FLOAT_EQ(config.CapitalCrownTemplate().MoveDuration,
                        defaults.CapitalCrownTemplate().MoveDuration);
    }
}

TEST(CapitalObjectiveConfigTest, AnUnknownKeyIsAWarningAndSkipped) {
    testing_support::LogCapture log;

    // All known fields are present and valid, so the extra key is the one thing left to complain
    // about.
    const CapitalObjectiveConfig config = CapitalObjectiveConfig::Load(
        nlohmann::json::parse(R"({"enemyCapitalTargetMultiplier": 5, "ownCapitalDefenseMultiplier": 1,
            "ownCapitalUnderAttackDefenseMultiplier": 1, "crownScale": 2,
            "capitalCrownTemplate": {"defaultLocalPosition": [0, 1], "shieldLocalOffset": [0, 1],
                                     "ironDefenceLocalOffset": [0, 1], "moveDuration": 0.1}})"),
        "src/capital");

    // An unknown key must stay below error level, and the fields around it must still load: the
    // factor of 5 arrives.
    EXPECT_TRUE(log.Errors().empty());
    EXPECT_TRUE(Mentions(log.At(platform::LogLevel::Warning), "'crownScale' is not a field"));
    EXPECT_FLOAT_EQ(config.EnemyCapitalTargetMultiplier(), 5.0f);
}

}  // namespace
}  // namespace brevok::Gameplays::CombatObjectives
