/*
 * Checks how a level picks a row of a stats table and when two skill configs count as equal. A
 * lookup walks the rows in order and keeps the last one before the first row of a higher level, so
 * a table has to be sorted by level to give sensible results. Skin skill configs add one to the
 * skin level before that lookup. Equality looks at the config's class, its rows and its extra
 * numbers, with a small relative tolerance for floats.
 */
#include "abilities/skills/SkillStats.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "abilities/leader/AbilityConfig.h"
#include "abilities/leader/AbilityData.h"
#include "abilities/skills/SkillConfig.h"

namespace brevok::Skills {
namespace {

using Abilities::AbilityData;
using Abilities::AbilityStats;

// Stat1 is ten times the row's level, so the value read tells which row served the lookup.
SkillStats ThreeRows() {
    return SkillStats({{1, 10.0f, 0.0f, 0.0f}, {5, 50.0f, 0.0f, 0.0f}, {10, 100.0f, 0.0f, 0.0f}});
}

TEST(SkillStatsTest, RowsAtOneFiveAndTenServeTheLevelsUpToTheNextRow) {
    const SkillStats stats = ThreeRows();
    const AbilityStats ability({{1, 10.0f, 0, 0, 0}, {5, 50.0f, 0, 0, 0}, {10, 100.0f, 0, 0, 0}});
    const DuplicateOnSpawnSkillConfig skin(ThreeRows());
    struct Case {
        int skinLevel;
        float ability;
        float skinSkill;
    };
    // An ability reads the skin level's row; a skin skill the row of the skin level plus one.
    const Case cases[] = {{0, 10, 10},  {3, 10, 10},    {4, 10, 50},    {5, 50, 50}, {8, 50, 50},
                          {9, 50, 100}, {10, 100, 100}, {40, 100, 100}, {-3, 10, 10}};
    // Level 4 shows the shift: both plain lookups stay on row 1 and read 10, while the skin config
    // asks for level 5 and reads 50. Level -3 lies below the first row and falls back to it; 40
    // keeps the last row.
    for (const Case& c : cases) {
        EXPECT_EQ(ability.GetData(c.skinLevel).Stat1, c.ability) << "skin level " << c.skinLevel;
        EXPECT_EQ(stats.GetData(c.skinLevel).Stat1, c.ability) << "skill level " << c.skinLevel;
        EXPECT_EQ(skin.GetValue(c.skinLevel), c.skinSkill) << "skin level " << c.skinLevel;
    }
}

TEST(SkillStatsTest, NoRowsReadZerosAndAnUnsortedSheetStopsAtItsFirstHigherRow) {
    EXPECT_EQ(SkillStats().GetData(3).Stat1, 0.0f);
    EXPECT_EQ(SkillStats(std::vector<SkillData>{}).GetData(3).Level, 0);
    EXPECT_EQ(AbilityStats().GetData(3).Cooldown, 0.0f);

    // Asked for 5, the walk stops at the row of level 8 and stays on the first row. Asked for 9,
    // it passes all three rows and ends on the last, that of level 3.
    const SkillStats unsorted({{1, 1.0f, 0, 0}, {8, 8.0f, 0, 0}, {3, 3.0f, 0, 0}});
    EXPECT_EQ(unsorted.GetData(5).Stat1, 1.0f);
    EXPECT_EQ(unsorted.GetData(9).Stat1, 3.0f);
}

TEST(SkillStatsTest, ConfigsAreEqualByValueUpToAMillionthOfTheirSize) {
    using Abilities::LeaderBerserkerSkillConfig;
    using Abilities::LeaderIncreaseSpeedSkillConfig;
    const std::vector<AbilityData> rows{{1, 2.0f, 10.0f, 30.0f, 0.5f}};
    const LeaderBerserkerSkillConfig config(rows, 1.0f, 2.0f);

    EXPECT_TRUE(config.Equals(LeaderBerserkerSkillConfig(rows, 1.0f, 2.0f)));
    EXPECT_TRUE(config.Equals(LeaderBerserkerSkillConfig({{1, 2.0000001f, 10.0f, 30.0f, 0.5f}}, 1.0f, 2.0f)));
    // The values differ by about 5e-6 of their size, five times the tolerance.
    EXPECT_FALSE(config.Equals(LeaderBerserkerSkillConfig({{1, 2.00001f, 10.0f, 30.0f, 0.5f}}, 1.0f, 2.0f)));
    EXPECT_FALSE(config.Equals(LeaderBerserkerSkillConfig(rows, 1.0f, 2.1f)));
    EXPECT_FALSE(config.Equals(LeaderBerserkerSkillConfig({{2, 2.0f, 10.0f, 30.0f, 0.5f}}, 1.0f, 2.0f)));
    // The const reference keeps the temporary alive to the end of the test, so its address is
    // still valid in the next line. Its rows and numbers match those of config; the class alone
    // makes them unequal.
    const Abilities::AbilityConfig& other = LeaderIncreaseSpeedSkillConfig(rows, 1.0f, 2.0f);
    EXPECT_FALSE(config.Equals(&other));
    EXPECT_FALSE(config.Equals(static_cast<const ISkillConfig*>(nullptr)));

    const DuplicateOnSpawnSkillConfig skill(ThreeRows());
    EXPECT_TRUE(skill.Equals(&skill));
    EXPECT_TRUE(skill.Equals(std::make_unique<DuplicateOnSpawnSkillConfig>(ThreeRows()).get()));
    EXPECT_FALSE(skill.Equals(std::make_unique<RebornAfterDieSkillConfig>(ThreeRows()).get()));
    EXPECT_FALSE(skill.Equals(&config));
    // Absent rows equal nothing, not even absent rows; an empty sheet is a present one.
    EXPECT_FALSE(SkillStats().Equals(SkillStats()));
    EXPECT_TRUE(SkillStats(std::vector<SkillData>{}).Equals(SkillStats(std::vector<SkillData>{})));
}

}  // namespace
}  // namespace brevok::Skills
