/*
 * Checks how the visual data of objectives is loaded from JSON and looked up by type. Load turns
 * an array into entries in order, drops those whose type it does not know and logs warnings that
 * carry the label it was given. GetVisualData then searches the loaded entries and throws when the
 * type has none. The last test runs the same path over the config file in the assets folder, where
 * a single warning is a failure.
 */
#include "battle/objectives/CombatObjectivesVisualConfig.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "platform/assets/Assets.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

TEST(CombatObjectivesVisualConfigTest, EntriesLoadInOrderAndOnesWithoutAKnownTypeAreSkippedWithTheirPlace) {
    const nlohmann::json json = nlohmann::json::parse(R"({"visualData": [
        {"objectiveType": "DOMINATION", "image": "images/ui/star.png", "name": "n1", "description": "d1",
         "target": "t1", "timerVisual": {"isEnabled": true, "title": "timer"}},
        {"objectiveType": "DOMINATOR", "name": "typo"},
        {"objectiveType": "DOMINATION", "name": "second", "colour": "red"}
    ]})");
    // Has to exist before Load runs, since the warnings are raised during loading.
    testing_support::LogCapture log;

    const CombatObjectivesVisualConfig config = CombatObjectivesVisualConfig::Load(json, "objectives.json");

    // Three entries go in and DOMINATOR is dropped. Warnings count places in the JSON array, so
    // the entry with the unknown key is visualData[2] there but VisualData()[1] in the result; the
    // unknown key does not cost it its place.
    ASSERT_EQ(config.VisualData().size(), 2u);
    const ObjectiveVisualData& domination = config.GetVisualData(ECombatObjectiveType::DOMINATION);
    EXPECT_EQ(domination.Name, "n1") << "the first entry of a type is the one";
    EXPECT_EQ(domination.Image, "images/ui/star.png");
    EXPECT_EQ(domination.Description, "d1");
    EXPECT_EQ(domination.Target, "t1");
    EXPECT_TRUE(domination.TimerVisual.IsEnabled);
    EXPECT_EQ(domination.TimerVisual.Title, "timer");
    EXPECT_FALSE(config.VisualData()[1].TimerVisual.IsEnabled) << "no timer unless asked";
    EXPECT_TRUE(log.AnyWarningContains("objectives.json: visualData[1]: 'objectiveType' \"DOMINATOR\""));
    EXPECT_TRUE(log.AnyWarningContains("objectives.json: visualData[2]: unknown key 'colour'"));
}

TEST(CombatObjectivesVisualConfigTest, ATypeWithoutVisualDataIsAnInvalidOperationNamingIt) {
    const CombatObjectivesVisualConfig config;
    // The exception is caught by hand because its exact text is compared, type name included.
    try {
        (void)config.GetVisualData(ECombatObjectiveType::GOLD_RUSH);
        FAIL() << "no visual data, no answer";
    } catch (const std::logic_error& error) {
        EXPECT_STREQ(
            error.what(),
            "CombatObjectivesVisualConfig->GetVisualData: visual data was not found for objective type "
            "GOLD_RUSH");
    }
}

TEST(CombatObjectivesVisualConfigTest, TheShippedConfigPresentsSkirmishWithoutAWarning) {
    std::ifstream file(platform::Assets::DefaultRoot() / "configs" / "combat_objectives_visual.json");
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    const nlohmann::json json = platform::Json::Read(text, platform::JsonComments::Allowed);
    // A file that cannot be opened reads as empty text, so this check stops the test before Load
    // is given unusable JSON.
    ASSERT_FALSE(json.is_discarded());
    testing_support::LogCapture log;

    const CombatObjectivesVisualConfig config = CombatObjectivesVisualConfig::Load(json, "shipped");

    EXPECT_EQ(config.GetVisualData(ECombatObjectiveType::SKIRMISH).Name, "Objectives/Skirmish/Name");
    EXPECT_TRUE(log.Warnings().empty()) << testing::PrintToString(log.Warnings());
}

}  // namespace
}  // namespace brevok::Gameplays
