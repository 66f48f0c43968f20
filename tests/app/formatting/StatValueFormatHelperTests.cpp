/*
 * Checks how upgrade and skill values become display text, with the pattern chosen by the value's
 * type. Perk and inventory texts agree for the types tested, a signless form drops the plus, and a
 * type with no pattern throws. An optional culture changes the decimal separator.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "app/formatting/StatValueFormatHelper.h"

namespace app {
namespace {

TEST(StatValueFormatHelperTest, PerkValuesBySignedPattern) {
    struct Case {
        EUpgradeType type;
        float value;
        const char* expected;
    };
    // Start shows whole numbers, so 3.4 becomes +3, while Spawn keeps its fraction.
    // DuplicateOnSpawn is a percentage and has no plus even in this signed form: 0.125 gives
    // 12.5%.
    const Case cases[] = {
        {EUpgradeType::Limit, 12.0f, "+12"},
        {EUpgradeType::Start, 3.4f, "+3"},
        {EUpgradeType::Spawn, 1.5f, "+1.5"},
        {EUpgradeType::Speed, 2.0f, "+2"},
        {EUpgradeType::DuplicateOnSpawn, 0.125f, "12.5%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatValueFormatHelper::GetPerksFormattedValue(c.type, c.value), c.expected);
        EXPECT_EQ(StatValueFormatHelper::GetInventoryFormattedValue(c.type, c.value), c.expected);
    }
}

TEST(StatValueFormatHelperTest, PerkValuesBySignlessPattern) {
    struct Case {
        EUpgradeType type;
        float value;
        const char* expected;
    };
    const Case cases[] = {
        {EUpgradeType::Start, 3.6f, "4"},
        {EUpgradeType::Limit, 12.0f, "12"},
        {EUpgradeType::Spawn, 1.25f, "1.25"},
        {EUpgradeType::DuplicateOnSpawn, 0.5f, "50%"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StatValueFormatHelper::GetPerksFormattedStringValueSignless(c.type, c.value), c.expected);
    }
}

TEST(StatValueFormatHelperTest, TypesWithoutPatternThrow) {
    // The casts push raw numbers through the enum type. Both forms must throw for them as for
    // None, rather than return an empty or default text.
    for (auto type : {EUpgradeType::None, static_cast<EUpgradeType>(13), static_cast<EUpgradeType>(99)}) {
        EXPECT_THROW((void)StatValueFormatHelper::GetPerksFormattedValue(type, 1.0f), std::out_of_range);
        EXPECT_THROW((void)StatValueFormatHelper::GetPerksFormattedStringValueSignless(type, 1.0f),
                     std::out_of_range);
    }
}

TEST(StatValueFormatHelperTest, SkillValuesAndDurations) {
    EXPECT_EQ(StatValueFormatHelper::GetFormattedValue(ESkillType::LeaderShield, -0.2f), "-20%");
    EXPECT_EQ(StatValueFormatHelper::GetFormattedValue(ESkillType::LeaderShield, 0.2f), "+20%");
    EXPECT_EQ(StatValueFormatHelper::GetFormattedValue(ESkillType::LeaderInvincibility, 3.0f), "3");
    EXPECT_EQ(StatValueFormatHelper::GetFormattedValue(ESkillType::LeaderSabotage, 2.5f), "2.5");
    // Durations keep at most two decimals, so 1.256 rounds to 1.26.
    EXPECT_EQ(StatValueFormatHelper::GetFormattedDuration(1.256f), "1.26");
    platform::NumberCulture russian = platform::NumberCulture::Invariant();
    // TryFind fills russian in place. ASSERT ends the test on failure, since the checks below mean
    // nothing without that culture.
    ASSERT_TRUE(platform::NumberCulture::TryFind("ru-RU", russian));
    EXPECT_EQ(StatValueFormatHelper::GetFormattedDuration(1.5f, russian), "1,5");
    // The culture swaps the separator but leaves the pattern's plus sign in place.
    EXPECT_EQ(StatValueFormatHelper::GetPerksFormattedValue(EUpgradeType::Spawn, 1.5f, russian), "+1,5");
}

}  // namespace
}  // namespace app
