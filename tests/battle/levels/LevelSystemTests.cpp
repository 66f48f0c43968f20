/*
 * Checks two things that follow from a funnel position: what LevelSystem exposes after a load, and
 * which difficulty StageDifficultyDataProvider announces. The fixture holds one level "A" that is
 * both the linear and the repeat funnel, with two linear stages and one looped stage. Level
 * numbers 1 and 2 are therefore the linear stages, and each number from 3 on is a new loop over
 * the looped one.
 */
#include "battle/levels/LevelSystem.h"

#include <vector>

#include <gtest/gtest.h>

#include "battle/levels/LevelConfig.h"
#include "battle/levels/LevelsConfigs.h"
#include "battle/levels/LevelsContainer.h"
#include "battle/levels/LevelsFunnelController.h"
#include "battle/levels/StageDifficultyDataProvider.h"
#include "battle/progress/ILevelProvider.h"

namespace brevok::Gameplays {
namespace {

LevelStageConfig Stage(EStageDifficulty difficulty, int bots) {
    BotsStageData data;
    data.MaxCount = bots;
    return LevelStageConfig(difficulty, {}, data, "r");
}

// Lets a test move the level number by hand. Set stores the value before invoking the event, so a
// subscriber that reads AbsoluteLevelNum sees the new number.
class SettableLevel final : public ILevelProvider {
public:
    [[nodiscard]] int AbsoluteLevelNum() const override { return level; }
    void Set(int value) {
        level = value;
        LevelNumChanged.Invoke(value);
    }
    int level = 1;
};

class LevelSystemTest : public ::testing::Test {
protected:
    LevelsContainer _levels{
        {LevelConfig("A", "a", {Stage(EStageDifficulty::NORMAL, 1), Stage(EStageDifficulty::HARD, 2)},
                     {Stage(EStageDifficulty::EXTRA_HARD, 3)})}};
    LevelsConfigs _configs{{"A"}, {"A"}};
    LevelsFunnelController _funnel{_configs, _levels, nullptr};
    LevelSystem _system{_funnel};
};

TEST_F(LevelSystemTest, LoadLevelStoresEveryPropertyBeforeItAnnouncesAndAnnouncesEveryTime) {
    std::vector<int> seen;
    _system.LevelChanged.Subscribe([&](const LevelConfig& level) {
        EXPECT_EQ(&level, _system.LevelConfig());
        // Packs three properties into one integer: 210 is level 2, stage index 1, loop 0, and 402
        // is level 4, stage index 0, loop 2.
        seen.push_back(_system.LevelNumber() * 100 + _system.StageIndex() * 10 + _system.LocationsLoop());
    });

    _system.LoadLevel(2);
    _system.LoadLevel(2);
    _system.LoadLevel(4);

    EXPECT_EQ(seen, (std::vector<int>{210, 210, 402}));
    // Looped passes take the looped stages.
    EXPECT_EQ(_system.LevelStageConfig().Bots().MaxCount, 3);
    // Asking about number 2 while level 4 is loaded still answers with the linear stage.
    EXPECT_EQ(_system.GetLevelStageConfig(2).StageDifficulty(), EStageDifficulty::HARD);
}

TEST_F(LevelSystemTest, StageDifficultyFollowsTheLevelNumber) {
    SettableLevel number;
    StageDifficultyDataProvider difficulty(number, _system);
    std::vector<EStageDifficulty> announced;
    difficulty.DifficultyTypeChanged.Subscribe([&](EStageDifficulty value) { announced.push_back(value); });

    difficulty.Initialize();
    number.Set(2);  // a won stage: the next stage's label
    number.Set(2);
    number.Set(3);
    difficulty.Dispose();
    // Comes after Dispose, so it adds no announcement and Difficulty keeps the value from number
    // 3.
    number.Set(1);

    EXPECT_EQ(announced,
              (std::vector<EStageDifficulty>{EStageDifficulty::NORMAL, EStageDifficulty::HARD,
                                             EStageDifficulty::HARD, EStageDifficulty::EXTRA_HARD}));
    EXPECT_EQ(difficulty.Difficulty(), EStageDifficulty::EXTRA_HARD);
}

}  // namespace
}  // namespace brevok::Gameplays
