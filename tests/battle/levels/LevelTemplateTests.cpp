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
    for (const Case& row : {Case{Bound, true}, Case{Bound + 1, false}, Case{10'000, false}}) {
        testing_support::LogCapture log;
        LevelTemplate level;

        const bool loaded = LevelTemplate::Load(TemplateWithBuildings(row.count), "crowded.json", level);

        ASSERT_EQ(loaded, row.loads) << row.count;
        if (row.loads) {
            ASSERT_EQ(level.Stages.size(), 2u);
            EXPECT_EQ(level.Stages[1].Buildings.size(), static_cast<std::size_t>(Bound));
            EXPECT_TRUE(log.Errors().empty());
            continue;
        }
        EXPECT_EQ(log.Errors(),
                  (std::vector<std::string>{
                      "LevelTemplate->Load: crowded.json: stages[1].buildings: " + std::to_string(row.count) +
                      " buildings, at most " + std::to_string(Bound) + " in a stage"}));
        EXPECT_FALSE(log.AnyWarningContains("unknown key")) << "no building of the stage was read";
        EXPECT_TRUE(level.Stages.empty()) << "the out value is left as it was";
    }
}

}  // namespace
}  // namespace brevok::Gameplays
