// The sheet's skill and ability factories: each type value makes the config class of its kind.
#include <gtest/gtest.h>

#include <stdexcept>

#include "skins/sheet/SkinAbilitiesDataFactory.h"
#include "skins/sheet/SkinSkillDataFactory.h"

namespace brevok::Skins {
namespace {

using app::ESkillType;

// A row's type is an int that the factory turns into one of several config classes; SkillType()
// read back on the result shows which one was made.
TEST(SkinDataFactoriesTest, EverySkinSkillTypeMakesItsKindAndOthersAreRefused) {
    for (ESkillType type : {ESkillType::SpeedUpMoveToEnemy, ESkillType::SlowDownEnemyMoveToCapture,
                            ESkillType::SlowDownMoveToSelf, ESkillType::ReduceEnemyProductionAfterDamage,
                            ESkillType::IncreaseSelfProductionAfterDamage, ESkillType::DuplicateUnitOnSpawn,
                            ESkillType::UnlimitedPopulation, ESkillType::PauseProductionAfterCapture,
                            ESkillType::REBORN_AFTER_DIE}) {
        // The row holds one level entry, level 1 with stats 3, 4 and 5. GetStats(0) asks for a
        // level below it and still gets that entry, so Stat3 is 5.
        SkinsSheetContainer::SkillsRow row{"s", static_cast<int>(type), {{1, {3.0f, 4.0f, 5.0f}}}};
        const auto config = SkinSkillDataFactory::CreateConfig(row);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->SkillType(), type);
        EXPECT_FLOAT_EQ(config->GetStats(0).Stat3, 5.0f);
    }
    // A type without a class must throw instead of giving a null config. The rows carry no levels,
    // so the type is the one thing that can tell them apart.
    for (int type : {0, 103, 1000}) {
        SkinsSheetContainer::SkillsRow row{"s", type, {}};
        EXPECT_THROW((void)SkinSkillDataFactory::CreateConfig(row), std::invalid_argument) << type;
    }
}

TEST(SkinDataFactoriesTest, EveryAbilityTypeMakesItsKindAndOthersAreRefused) {
    struct Case {
        ESkillType type;
        // Kinds differ in which stat they read as their duration: 7 comes from Stat1 and 9 from
        // Stat2, while 0 and 1 match neither stat of the row.
        float duration;  // with Stat1 7 and Stat2 9
    };
    const Case cases[] = {{ESkillType::LeaderInvincibility, 7.0f},   {ESkillType::LeaderShield, 0.0f},
                          {ESkillType::LeaderSpeedup, 9.0f},         {ESkillType::LeaderBerserker, 9.0f},
                          {ESkillType::LeaderProductionBoost, 9.0f}, {ESkillType::LeaderFreeze, 9.0f},
                          {ESkillType::LeaderPoison, 9.0f},          {ESkillType::LeaderSabotage, 1.0f}};
    for (const Case& test : cases) {
        SCOPED_TRACE(static_cast<int>(test.type));
        // The pair is the activation delay, player first and bot second; the level entry is Stat1,
        // Stat2, cooldown and preload.
        SkinsSheetContainer::AbilitiesRow row{
            "a", static_cast<int>(test.type), {0.25f, 0.75f}, {{1, {7.0f, 9.0f, 20.0f, 0.5f}}}};
        const auto config = SkinAbilitiesDataFactory::CreateConfig(row);
        ASSERT_NE(config, nullptr);
        EXPECT_EQ(config->SkillType(), test.type);
        EXPECT_FLOAT_EQ(config->GetDuration(1), test.duration);
        EXPECT_FLOAT_EQ(config->GetCooldown(1), 20.0f);
        EXPECT_FLOAT_EQ(config->PlayerActivationDelay(), 0.25f);
        EXPECT_FLOAT_EQ(config->BotActivationDelay(), 0.75f);
    }
    // Type 100 makes a config in the skin-skill factory but is refused here, so a skill row put on
    // the abilities page cannot pass as an ability.
    for (int type : {0, 100, 1002}) {
        SkinsSheetContainer::AbilitiesRow row{"a", type, {}, {}};
        EXPECT_THROW((void)SkinAbilitiesDataFactory::CreateConfig(row), std::invalid_argument) << type;
    }
}

}  // namespace
}  // namespace brevok::Skins
