/*
 * Checks how parsed sheet rows are applied over quest and trophy road configs that already exist.
 * The fixture builds one quest and one road reward for both the daily and the weekly collection,
 * and a test fills the sheet container by hand, calls Apply and reads the configs back.
 * Requirements and rewards that equal the existing ones must keep their objects, while plain
 * numbers are overwritten. Rows with unknown ids are skipped with a warning, but an unknown
 * requirement type throws and leaves the earlier changes in place. The two data factories are also
 * tested directly.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "app/balance/ISheetLogger.h"
#include "quests/game/requirements/GameRequirementsData.h"
#include "quests/game/rewards/TrophyRewardsData.h"
#include "quests/game/sheet/QuestsCsvSheetParsingProcessor.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/trophy_road/config/TrophyRoadConfig.h"
#include "quests/trophy_road/config/TrophyRoadRewardsData.h"
#include "support/LogCapture.h"

namespace {

using Dravik::Quests::QuestConfig;
using Dravik::Quests::QuestsCollectionConfig;
using Dravik::Quests::QuestsCollectionConfigs;
using Dravik::Quests::BalanceSheets::QuestsSheetContainer;
using Dravik::Quests::BalanceSheets::CsvSheets::QuestsCsvSheetParsingProcessor;
using Dravik::Quests::TrophyRoad::TrophyRoadConfig;
using Dravik::Quests::TrophyRoad::TrophyRoadConfigs;
using Dravik::Quests::TrophyRoad::TrophyRoadRewardConfig;
using Dravik::Quests::TrophyRoad::TrophyRoadRewardsData;
namespace Game = brevok::Quests;

class SilentLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view) override {}
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return false; }
};

// The weight 7 and the 25 points differ from the fixture's 1 and 10, so a test can tell that the
// row's values were really written.
QuestsSheetContainer::QuestRow QuestRow(
    const std::string& id, std::vector<Dravik::Quests::BalanceSheets::RequirementToCompleteData> elements) {
    QuestsSheetContainer::QuestRow row;
    row.Id = id;
    row.is_active = true;
    row.weight = 7;
    row.trophyroad_points = 25;
    for (auto& element : elements) {
        row.elements.push_back({std::move(element)});
    }
    return row;
}

// Members are built in the order they are declared, so the logger must stay above the sheet, and
// the configs and factories above the processor that takes them.
class QuestsCsvSheetParsingProcessorTest : public ::testing::Test {
protected:
    QuestsCsvSheetParsingProcessorTest() {
        QuestConfig::Requirements kill{std::make_shared<Game::RequirementEnemyKillData>(5)};
        // The members are assigned here after the processor was built on them. This works because
        // the processor edits these same objects, which is why the tests see its changes through
        // Daily() and DailyReward().
        _collections = QuestsCollectionConfigs(
            {QuestsCollectionConfig("daily_quest", nullptr, {},
                                    {QuestConfig("kill", true, 1, 10, {}, kill, {}, {}, {})}),
             QuestsCollectionConfig("weekly_quest", nullptr, {},
                                    {QuestConfig("wins", true, 1, 10, {}, {}, {}, {}, {})})});
        _roads = TrophyRoadConfigs(
            {TrophyRoadConfig("daily_quest", {TrophyRoadRewardConfig("r1", 10, nullptr)}),
             TrophyRoadConfig("weekly_quest", {TrophyRoadRewardConfig("w1", 40, nullptr)})});
    }

    // Looks the quest up by position: the daily collection comes first in the list and holds a
    // single quest.
    QuestConfig& Daily() { return _collections.MutableCollections()[0].MutableQuests()[0]; }
    const TrophyRoadRewardConfig& DailyReward() { return _roads.Roads()[0].Rewards()[0]; }
    void Apply() { _processor.Apply(_sheet); }

    SilentLogger _logger;
    QuestsSheetContainer _sheet{_logger};
    QuestsCollectionConfigs _collections;
    TrophyRoadConfigs _roads;
    Game::BalanceSheets::QuestRequirementsDataFactory _requirements;
    Game::BalanceSheets::TrophyRoadRewardsDataFactory _rewards;
    QuestsCsvSheetParsingProcessor _processor{_roads, _collections, _requirements, _rewards};
};

// "Equal" means the same kinds with the same amounts in the same number. Only the first case
// matches the fixture's enemy kill of 5; a different amount, an extra element, another kind or an
// empty list each replace the array.
TEST_F(QuestsCsvSheetParsingProcessorTest, EqualRequirementsKeepTheAssetsArrayAndOthersReplaceIt) {
    struct Case {
        const char* name;
        std::vector<Dravik::Quests::BalanceSheets::RequirementToCompleteData> elements;
        bool kept;
    };
    const std::vector<Case> cases = {
        {"equal", {{"enemy_kill", 5, ""}}, true},
        {"other amount", {{"enemy_kill", 6, ""}}, false},
        {"one more", {{"enemy_kill", 5, ""}, {"game_enter", 1, ""}}, false},
        {"another kind, same amount", {{"building_owner_changed", 5, ""}}, false},
        {"none", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Takes a copy, so the old records stay alive during Apply. A new record therefore cannot
        // land at the old address and pass for the kept one.
        const auto before = Daily().RequirementsToComplete();
        _sheet.daily_quests = {QuestRow("kill", c.elements)};

        Apply();

        const auto& after = Daily().RequirementsToComplete();
        ASSERT_EQ(after.size(), c.elements.size());
        // Compares addresses, not content, because keeping the array means keeping the very same
        // object. The empty checks come first since the "none" case leaves nothing at index 0.
        EXPECT_EQ(!before.empty() && !after.empty() && before[0].get() == after[0].get(), c.kept);
        // Weight and points come from the row in every case, whether or not the requirements were
        // kept.
        EXPECT_EQ(Daily().Weight(), 7);
        EXPECT_EQ(Daily().TrophyRewardAmount(), 25);
        // Back to the asset's list for the next case.
        Daily().SetRequirementsToComplete({std::make_shared<Game::RequirementEnemyKillData>(5)});
    }
}

// The match is case sensitive: "PVP" sets the flag, while "pvp", "Pvp" and an empty text leave it
// off without an error.
TEST_F(QuestsCsvSheetParsingProcessorTest, OnlyAnExactPvpMarksAPvpKind) {
    struct Case {
        const char* type;
        const char* data;
        bool isPvp;
    };
    for (const Case& c : std::vector<Case>{{"fight_started", "PVP", true},
                                           {"fight_started", "pvp", false},
                                           {"fight_started", "", false},
                                           {"win_game", "PVP", true},
                                           {"win_game", "Pvp", false}}) {
        SCOPED_TRACE(std::string(c.type) + " " + c.data);
        const auto record = _requirements.CreateRequirementData(c.type, 3, c.data);
        // The factory returns a base record, so the cast finds out which kind was made. Whatever
        // is not a fight must be a win record, or the ASSERT below ends the test.
        if (const auto* fight = dynamic_cast<const Game::RequirementFightStartedData*>(record.get())) {
            EXPECT_EQ(fight->IsPvp(), c.isPvp);
        } else {
            const auto* win = dynamic_cast<const Game::RequirementWinGameData*>(record.get());
            ASSERT_NE(win, nullptr);
            EXPECT_EQ(win->IsPVP(), c.isPvp);
            EXPECT_EQ(win->GetSerializationKey(), "win_game_id");
        }
        EXPECT_EQ(record->TargetRepeatCount(), 3);
    }
}

// Quest rows are applied before road rows, and the daily quests before the weekly ones. The daily
// kill count is therefore already 9 when the weekly row throws, while the road row with 99 points
// is not reached and the reward keeps its 10. Nothing is rolled back.
TEST_F(QuestsCsvSheetParsingProcessorTest, AnUnknownRequirementTypeStopsTheSheetWithWhatWasApplied) {
    _sheet.daily_quests = {QuestRow("kill", {{"enemy_kill", 9, ""}})};
    _sheet.weekly_quests = {QuestRow("wins", {{"player_level", 1, ""}})};
    _sheet.daily_trophyroad = {{"r1", 99, {}}};

    try {
        Apply();
        FAIL() << "no error";
    } catch (const std::invalid_argument& error) {
        EXPECT_STREQ(error.what(), "Unknown requirement type: player_level");
    }

    EXPECT_EQ(Daily().RequirementsToComplete()[0]->TargetRepeatCount(), 9);
    EXPECT_EQ(DailyReward().PointsToClaim(), 10);
}

// "currency" and "Skins_Booster" are accepted despite their case. The two failures differ: "SKIN"
// is a known type that cannot be made into a reward here, while "gems" is no type at all.
TEST_F(QuestsCsvSheetParsingProcessorTest, RewardTypesAreMemberNamesInAnyCase) {
    _sheet.daily_trophyroad = {
        {"r1", 30, {{{"currency", "Soft", 100}}, {{"Skins_Booster", "booster_1", 2}}}}};

    Apply();

    EXPECT_EQ(DailyReward().PointsToClaim(), 30);
    const auto& rewards = DailyReward().RewardsData()->Rewards();
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_TRUE(rewards[0]->Equals(Game::CurrencyTrophyRewardData("Soft", 100)));
    EXPECT_TRUE(rewards[1]->Equals(Game::SkinsBoosterTrophyRewardData("booster_1", 2)));

    for (const auto& [type, message] : std::vector<std::pair<std::string, std::string>>{
             {"SKIN", "Unsupported reward type: SKIN"}, {"gems", "Invalid reward type: gems"}}) {
        try {
            (void)_rewards.CreateRewardData(type, "x", 1);
            // ADD_FAILURE records the miss and lets the loop go on to the second type.
            ADD_FAILURE() << type;
        } catch (const std::invalid_argument& error) {
            EXPECT_EQ(error.what(), message);
        }
    }
}

// The fixture's reward starts with a null list, so the first Apply creates the record. The second
// brings an equal list and must leave that record in place while the points go from 30 to 35.
TEST_F(QuestsCsvSheetParsingProcessorTest, AnEqualRewardListKeepsItsRecordAndThePointsAlwaysChange) {
    _sheet.daily_trophyroad = {{"r1", 30, {{{"CURRENCY", "Soft", 100}}}}};
    Apply();
    const TrophyRoadRewardsData* first = DailyReward().RewardsData().get();

    _sheet.daily_trophyroad = {{"r1", 35, {{{"CURRENCY", "Soft", 100}}}}};
    Apply();

    EXPECT_EQ(DailyReward().RewardsData().get(), first);
    EXPECT_EQ(DailyReward().PointsToClaim(), 35);
}

// Ids are looked up within their own collection: "r1" exists on the daily road, but the weekly
// road only has "w1". The row is skipped, and the daily "r1" stays at 10 rather than taking the 5.
TEST_F(QuestsCsvSheetParsingProcessorTest, RowsOfIdsTheCollectionLacksAreSkippedWithAWarning) {
    testing_support::LogCapture log;
    _sheet.daily_quests = {QuestRow("missing", {{"enemy_kill", 1, ""}})};
    _sheet.weekly_trophyroad = {{"r1", 5, {}}};

    Apply();

    const auto warnings = log.Warnings();
    // The quest warning is read from the front and the road warning from the back, which again
    // relies on quest rows being handled before road rows. Other warnings may lie between them.
    ASSERT_GE(warnings.size(), 2u);
    EXPECT_NE(
        warnings.front().find("ParseQuest: config not found for id: missing in collection: daily_quest"),
        std::string::npos);
    EXPECT_NE(warnings.back().find(
                  "ParseTrophyRoad: reward config not found for id: r1 in collection: weekly_quest"),
              std::string::npos);
    EXPECT_EQ(DailyReward().PointsToClaim(), 10);
}

}  // namespace
