// The campaign battle's analytics blocks: what each writes into its event and how they survive the
// settings store.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/GameplayAnalyticsHandler.h"
#include "services/analytics/core/AnalyticsParameters.h"
#include "services/analytics/core/AnalyticsValue.h"

namespace brevok::Gameplays::Analytics {
namespace {

std::string Text(const Dravik::Analytics::AnalyticsParameters& parameters, std::string_view name) {
    const Dravik::Analytics::AnalyticsValue* value = parameters.Find(name);
    return value != nullptr ? Dravik::Analytics::ToText(*value) : std::string("<none>");
}

TEST(GameplayAnalyticsEventsDataTest, EachStopIsReportedWithItsResultAndProgress) {
    struct Case {
        StopType stop;
        const char* result;
        int progress;
    };
    // Progress follows from the stop type alone: a win is 100, a loss 0, and both ways of leaving
    // early 50. The last row casts a number to check that a stop outside the four above gives
    // "none" and 0.
    const Case cases[] = {{StopType::Win, "win", 100},
                          {StopType::Lose, "lose", 0},
                          {StopType::Leave, "leave", 50},
                          {StopType::Close, "game_closed", 50},
                          {static_cast<StopType>(7), "none", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        // The record is handed its progress and does not work it out, so this call checks the
        // mapping in GetLevelProgression together with the way the record writes it.
        const LevelResultAnalyticsEventData record(
            c.stop, GameplayAnalyticsHandler::GetLevelProgression(c.stop), 12, 0, 0);
        Dravik::Analytics::AnalyticsParameters parameters;
        record.GetData(parameters);
        EXPECT_EQ(Text(parameters, "result"), c.result);
        EXPECT_EQ(Text(parameters, "progress"), std::to_string(c.progress));
        EXPECT_EQ(record.IsWin(), c.stop == StopType::Win);
    }
}

TEST(GameplayAnalyticsEventsDataTest, RewardsAreListedInOrderWithLowerCaseIdsAndSurviveTheStore) {
    // Soft stands before Hard although it sorts after it, so the expected text also proves that
    // the entries keep their given order.
    const RewardsMap rewards = {{"Soft", 120}, {"Hard", 5}};
    const RewardsMap spends = {{"reinforcement", 1}};
    const LevelResourcesAnalyticsEventData record(&spends, true, &rewards);
    EXPECT_EQ(record.RewardText(), "soft:120/hard:5");
    // Both maps may be null; without rewards the text is empty.
    EXPECT_EQ(LevelResourcesAnalyticsEventData(nullptr, false, nullptr).RewardText(), "");

    // The parameters are read from the copy that went through JSON, so a field left out of the
    // serialisation would be noticed here.
    const auto loaded = nlohmann::json(record).get<LevelResourcesAnalyticsEventData>();
    Dravik::Analytics::AnalyticsParameters parameters;
    loaded.GetData(parameters);
    EXPECT_EQ(Text(parameters, "reward"), "soft:120/hard:5");
    EXPECT_EQ(Text(parameters, "take_more_reward"), "True");
}

TEST(GameplayAnalyticsEventsDataTest, TheLevelTypeOfEachMode) {
    EXPECT_EQ(LevelAnalyticsEventData::LevelType(EGameMode::MAIN_SAGA), "main_saga");
    EXPECT_EQ(LevelAnalyticsEventData::LevelType(EGameMode::PVP), "pvp");
    // The text is singular while the enumerator is plural, so these names can't be had by
    // lower-casing the enumerators.
    EXPECT_EQ(LevelAnalyticsEventData::LevelType(EGameMode::DAILY_OPERATIONS), "daily_operation");
}

TEST(GameplayAnalyticsEventsDataTest, LoadoutRecordsAreStoredUnderTheirFieldNamesAndWriteTheirParameters) {
    const LevelSkinsAnalyticsEventData skins("tower_Building", 3, "knight_Fighter", 1, "queen_Leader", 0);
    // The default nlohmann::json object sorts its keys, so the dump is alphabetical whatever the
    // order of the constructor's arguments. The literal fixes the stored field names: renaming one
    // would make blocks already in a player's store unreadable under the new name.
    EXPECT_EQ(nlohmann::json(skins).dump(),
              R"({"_building":"tower_Building","_buildingSkinLevel":3,"_fighter":"knight_Fighter",)"
              R"("_fighterSkinLevel":1,"_leader":"queen_Leader","_leaderLevel":0})");
    // The first argument is the start population and the second the rate, though the dump lists
    // them the other way round. 12.5 and 0.75 are exact in binary, so no rounding digits appear in
    // the text.
    EXPECT_EQ(nlohmann::json(LevelUpgradesEventData(12.5f, 0.75f)).dump(),
              R"({"_populationRate":0.75,"_startPopulation":12.5})");
    EXPECT_EQ(nlohmann::json(LevelBotsAnalyticsEventData("preset_v4")).dump(), R"({"_botName":"preset_v4"})");

    Dravik::Analytics::AnalyticsParameters parameters;
    // The three records write into one parameter set under names of their own, so none replaces
    // another's value. Building, fighter and leader share a single parameter as name:level pairs
    // joined by slashes.
    nlohmann::json(skins).get<LevelSkinsAnalyticsEventData>().GetData(parameters);
    nlohmann::json(LevelUpgradesEventData(12.5f, 0.75f)).get<LevelUpgradesEventData>().GetData(parameters);
    nlohmann::json(LevelBotsAnalyticsEventData("preset_v4"))
        .get<LevelBotsAnalyticsEventData>()
        .GetData(parameters);
    EXPECT_EQ(Text(parameters, "skin_name"), "tower_Building:3/knight_Fighter:1/queen_Leader:0");
    EXPECT_EQ(Text(parameters, "upgrade_start"), "12.5");
    EXPECT_EQ(Text(parameters, "upgrade_spawn"), "0.75");
    EXPECT_EQ(Text(parameters, "bot"), "preset_v4");
}

}  // namespace
}  // namespace brevok::Gameplays::Analytics
