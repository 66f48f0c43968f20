/*
 * Checks how a daily operations battle is turned into analytics values. Static helpers round the
 * battle time, map the stop type to a progress number and turn enum names into lower-case ids. Ids
 * of that form then go through the event data, which writes them into a parameter set. No battle
 * or service is needed, as the inputs are passed in directly.
 */
#include "daily/operations/analytics/DailyOperationsGameplayAnalyticsHandler.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/objectives/CombatObjectives.h"
#include "battle_rules/modifiers/EBattleModifierType.h"
#include "daily/operations/analytics/DailyOperationsLevelAnalyticsEventData.h"
#include "services/analytics/core/AnalyticsParameters.h"
#include "services/analytics/core/AnalyticsValue.h"

namespace {

using brevok::App::DailyOperations::Analytics::DailyOperationsGameplayAnalyticsHandler;
using brevok::App::DailyOperations::Analytics::DailyOperationsLevelAnalyticsEventData;
using brevok::Gameplays::StopType;

// Halves go to the even neighbour, so 12.5 gives 12 but 13.5 gives 14, and 0.5 gives 0. Rounding
// halves up would fail the first and last cases, and truncation would fail 13.5 and 12.51.
TEST(DailyOperationsGameplayAnalyticsHandlerTest, BattleTimeIsRoundedToWholeSecondsHalvesToEven) {
    const std::vector<std::pair<double, int>> cases{
        {12.5, 12}, {13.5, 14}, {12.49, 12}, {12.51, 13}, {0.5, 0}};
    for (const auto& [seconds, expected] : cases) {
        EXPECT_EQ(DailyOperationsGameplayAnalyticsHandler::RoundTime(seconds), expected) << seconds;
    }
}

TEST(DailyOperationsGameplayAnalyticsHandlerTest, ProgressFollowsTheStop) {
    EXPECT_EQ(DailyOperationsGameplayAnalyticsHandler::GetLevelProgression(StopType::Win), 100);
    EXPECT_EQ(DailyOperationsGameplayAnalyticsHandler::GetLevelProgression(StopType::Lose), 0);
    EXPECT_EQ(DailyOperationsGameplayAnalyticsHandler::GetLevelProgression(StopType::Leave), 50);
    // Leave and Close both count as half way, whatever the battle's real state was.
    EXPECT_EQ(DailyOperationsGameplayAnalyticsHandler::GetLevelProgression(StopType::Close), 50);
}

TEST(DailyOperationsGameplayAnalyticsHandlerTest, TheDailyBlockNamesTheModifierAndObjectiveInLowerCase) {
    using brevok::Gameplays::BattleModifiers::BattleModifierTypeExtensions;
    using brevok::Gameplays::BattleModifiers::EBattleModifierType;
    const auto id = [](auto name) { return DailyOperationsGameplayAnalyticsHandler::ToAnalyticsId(name); };
    EXPECT_EQ(id(BattleModifierTypeExtensions::Name(EBattleModifierType::FOG_OF_WAR)), "fog_of_war");
    EXPECT_EQ(id(BattleModifierTypeExtensions::Name(EBattleModifierType::NONE)), "none");
    EXPECT_EQ(
        id(brevok::Gameplays::CombatObjectiveTypeName(brevok::Gameplays::ECombatObjectiveType::DOMINATION)),
        "domination");

    Dravik::Analytics::AnalyticsParameters parameters;
    DailyOperationsLevelAnalyticsEventData("fog_of_war", "domination").GetData(parameters);
    // The exact size also rules out extra parameters, and ASSERT stops the test before the lookups
    // below are dereferenced.
    ASSERT_EQ(parameters.Size(), 2u);
    EXPECT_EQ(Dravik::Analytics::ToText(*parameters.Find("modifier_id")), "fog_of_war");
    EXPECT_EQ(Dravik::Analytics::ToText(*parameters.Find("objective_id")), "domination");
}

}  // namespace
