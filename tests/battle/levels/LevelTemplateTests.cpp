/*
 * Feeds hand-made JSON to LevelTemplate::Load and checks both the resulting template and the log.
 * One test covers a refusal: too many buildings in a stage gives false, one error and an untouched
 * output. The other covers tolerance: a broken mechanic, link or speed zone is dropped with a
 * warning while the rest of the template loads. LogCapture is created before each Load so that the
 * messages of that call can be compared.
 */
#include "battle/levels/LevelTemplate.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/LogCapture.h"

namespace brevok::Gameplays {
namespace {

// A template whose second stage holds count buildings, each with a key the reader does not know, so
// a building read shows in the log.
nlohmann::json TemplateWithBuildings(int count) {
    nlohmann::json buildings = nlohmann::json::array();
    for (int i = 0; i < count; ++i) {
        nlohmann::json building = nlohmann::json::object();
        building["name"] = "b" + std::to_string(i);
        // Lays the buildings out in rows of 50 so that no two share a position: building 49 is at
        // (49, 0) and building 50 at (0, 1).
        building["position"] = nlohmann::json::array({i % 50, i / 50});
        building["tag"] = i;
        buildings.push_back(std::move(building));
    }
    nlohmann::json only = nlohmann::json::object();
    only["name"] = "only";
    only["position"] = nlohmann::json::array({0, 0});
    nlohmann::json document = nlohmann::json::object();
    document["name"] = "crowded";
    document["stages"] = nlohmann::json::array();
    // The first stage is valid and small, so the error has to name stages[1] and the refusal has
    // to discard a stage that was fine.
    document["stages"].push_back(nlohmann::json::object({{"buildings", nlohmann::json::array({only})}}));
    document["stages"].push_back(nlohmann::json::object({{"buildings", buildings}}));
    return document;
}

TEST(LevelTemplateTest, AStageOverTheBuildingsBoundIsRefusedBeforeItsBuildingsAreRead) {
    struct Case {
        int count;
        bool loads;
    };
    constexpr int Bound = LevelTemplate::MaxBuildingsPerStage;
    // The bound itself is still accepted and one more is refused. The large count checks that the
    // refusal does not depend on being just over the limit.
    for (const Case& row : {Case{Bound, true}, Case{Bound + 1, false}, Case{10'000, false}}) {
        testing_support::LogCapture log;
        // Fresh for each row, so an empty Stages after a refusal shows that the call wrote
        // nothing.
        LevelTemplate level;

        const bool loaded = LevelTemplate::Load(TemplateWithBuildings(row.count), "crowded.json", level);

        // ASSERT stops here on a wrong result, because the two branches below expect opposite
        // contents.
        ASSERT_EQ(loaded, row.loads) << row.count;
        if (row.loads) {
            ASSERT_EQ(level.Stages.size(), 2u);
            EXPECT_EQ(level.Stages[1].Buildings.size(), static_cast<std::size_t>(Bound));
            EXPECT_TRUE(log.Errors().empty());
            // The remaining checks describe a refusal and would fail for the row that loads.
            continue;
        }
        EXPECT_EQ(log.Errors(),
                  (std::vector<std::string>{
                      "LevelTemplate->Load: crowded.json: stages[1].buildings: " + std::to_string(row.count) +
                      " buildings, at most " + std::to_string(Bound) + " in a stage"}));
        // Each building carries the unknown key "tag", so reading even one would leave this
        // warning. Its absence shows that the count is checked first.
        EXPECT_FALSE(log.AnyWarningContains("unknown key")) << "no building of the stage was read";
        EXPECT_TRUE(level.Stages.empty()) << "the out value is left as it was";
    }
}

TEST(LevelTemplateTest, MechanicsAreReadAndBrokenOnesAreDroppedWithTheirPlace) {
    // Good and broken entries are mixed on purpose. The links of b2 hold a valid name, an unknown
    // one, a building listed after b2, a repeat and a number; the zones vary percentage, position
    // and radius one at a time.
    const nlohmann::json document = nlohmann::json::parse(R"({
        "name": "mechanics",
        "stages": [{
            "buildings": [
                {"name": "b1", "position": [0, 0], "turret": {"config": "turret"}, "shield": {"config": "shield"}},
                {"name": "b2", "position": [2, 0],
                 "propaganda": {"config": "propaganda", "links": ["b1", "nowhere", "b3", "b1", 7]}},
                {"name": "b3", "position": [4, 0], "bonus": {"config": "bonus", "amount": 12}},
                {"name": "b4", "position": [6, 0], "turret": {}, "bonus": {"config": "bonus"}}
            ],
            "speedZones": [
                {"config": "slow", "position": [1, 1], "radius": 1.5},
                {"config": "slow", "position": [1, 1], "radius": 1.5, "percentage": -100},
                {"config": "fast", "position": [3, 1], "radius": 1, "percentage": 40},
                {"config": "slow", "radius": 1},
                {"config": "slow", "position": [1, 1], "radius": 0}
            ]
        }]
    })");
    testing_support::LogCapture log;
    LevelTemplate level;

    ASSERT_TRUE(LevelTemplate::Load(document, "levels/mechanics", level));

    const auto& buildings = level.Stages[0].Buildings;
    const BuildingMechanicsSettings& first = buildings[0].Settings.Mechanics;
    // Both are dereferenced below, so the test must stop here if either is empty.
    ASSERT_TRUE(first.Turret && first.Shield);
    EXPECT_EQ(first.Turret->Config, "turret");
    // Place records the template key and the JSON path of the mechanic, so a later message can
    // point to the entry it came from.
    EXPECT_EQ(first.Turret->Place, "levels/mechanics: stages[0].buildings[0].turret");
    ASSERT_TRUE(buildings[1].Settings.Mechanics.Propaganda);
    // From "b1", "nowhere", "b3", "b1", 7 two links remain, in their written order. b3 is kept
    // although it stands after b2, so links are matched against the whole stage and not just the
    // buildings before it.
    EXPECT_EQ(buildings[1].Settings.Mechanics.Propaganda->Links, (std::vector<std::string>{"b1", "b3"}));
    ASSERT_TRUE(buildings[2].Settings.Mechanics.Bonus);
    EXPECT_EQ(buildings[2].Settings.Mechanics.Bonus->Amount, 12);
    EXPECT_FALSE(buildings[3].Settings.Mechanics.Turret) << "a turret without a config";
    ASSERT_TRUE(buildings[3].Settings.Mechanics.Bonus);
    // An absent amount stays empty instead of becoming 0, which keeps "not given" apart from a
    // given number.
    EXPECT_FALSE(buildings[3].Settings.Mechanics.Bonus->Amount) << "the config's amount";

    const auto& zones = level.Stages[0].SpeedZones;
    // Of five zones, those at indexes 0 and 2 survive. Index 1 has a percentage of exactly -100,
    // which is outside the allowed range, index 3 has no position and index 4 has radius 0.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0].Config, "slow");
    EXPECT_FALSE(zones[0].Percentage);
    EXPECT_FLOAT_EQ(zones[0].Radius, 1.5f);
    EXPECT_EQ(zones[1].Percentage, 40.0f);
    // The path keeps the index from the document: the second zone kept is speedZones[2], not
    // speedZones[1].
    EXPECT_EQ(zones[1].Place, "levels/mechanics: stages[0].speedZones[2]");

    for (const char* expected :
         {"stages[0].buildings[1].propaganda.links[1]: no building \"nowhere\" in the stage, dropped",
          "stages[0].buildings[1].propaganda.links[3]: \"b1\" is linked twice, dropped",
          "stages[0].buildings[1].propaganda.links[4]: not a building name, dropped",
          "stages[0].buildings[3].turret.config: missing, no mechanic",
          "stages[0].speedZones[1].percentage: must be above -100, zone dropped",
          "stages[0].speedZones[3].position: missing, zone dropped",
          "stages[0].speedZones[4].radius: must be above 0, zone dropped"}) {
        // The template key is put in front of each path, so the check also covers which template
        // the warning names.
        EXPECT_TRUE(log.AnyWarningContains(std::string("levels/mechanics: ") + expected)) << expected;
    }
    // Dropped parts are warnings; an error here would mean the template itself was refused.
    EXPECT_TRUE(log.Errors().empty());
}

}  // namespace
}  // namespace brevok::Gameplays
