// The PvP level draw: every level can come up, the same run seed gives the same levels, and an
// empty catalogue announces nothing.
#include <gtest/gtest.h>

#include <set>

#include "battle/levels/LevelConfig.h"
#include "pvp/matches/flow/PvpLevelsSystem.h"
#include "support/LogCapture.h"

namespace brevok::Pvp {
namespace {

std::vector<std::string> Draw(const PvpLevelsConfigs& configs, std::optional<std::uint64_t> seed, int count) {
    PvpRandomSeed runSeed{seed};
    PvpLevelsSystem levels(configs, runSeed);
    std::vector<std::string> drawn;
    levels.LevelChanged.Subscribe([&](const Gameplays::LevelConfig& level) { drawn.push_back(level.Id()); });
    for (int i = 0; i < count; ++i) {
        levels.LoadRandomLevel();
    }
    return drawn;
}

TEST(PvpLevelsSystemTest, DrawsEveryLevelAndRepeatsForARunSeed) {
    const PvpLevelsConfigs configs = PvpLevelsConfigs::Load(
        nlohmann::json::parse(R"({"levels":[{"id":"a","level":"levels/a"},{"id":"b","level":"levels/b"},
                                            {"id":"c","level":"levels/c"}]})"),
        "test");

    const std::vector<std::string> first = Draw(configs, 7, 60);
    const std::vector<std::string> again = Draw(configs, 7, 60);

    EXPECT_EQ(first, again);
    EXPECT_EQ(std::set<std::string>(first.begin(), first.end()), (std::set<std::string>{"a", "b", "c"}));
    EXPECT_NE(first, Draw(configs, 8, 60));
}

TEST(PvpLevelsSystemTest, BadEntriesAreSkippedAndNoLevelAnnouncesNothing) {
    testing_support::LogCapture log;
    const PvpLevelsConfigs configs = PvpLevelsConfigs::Load(
        nlohmann::json::parse(R"({"levels":[{"id":"a"},{"level":"levels/b"}]})"), "test");

    EXPECT_TRUE(configs.Levels.empty());
    EXPECT_TRUE(Draw(configs, 7, 3).empty());
    // Two entries refused, then one error for each of the three draws.
    EXPECT_EQ(log.Errors().size(), 5u);
}

}  // namespace
}  // namespace brevok::Pvp
