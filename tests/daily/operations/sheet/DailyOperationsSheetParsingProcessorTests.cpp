/*
 * Runs balance pages from a folder of CSV files through the sheet container and the parsing
 * processor into a config, then checks the config, the warnings and the behaviour built on them.
 * Some tests use the shipped pages as they are; others copy them to a temporary folder and replace
 * chosen pages, so that the rest stays valid. Problems in the pages show up as warnings, not as a
 * failed result, which is why the log is captured before processing.
 */
#include "daily/operations/sheet/DailyOperationsSheetParsingProcessor.h"

#include <filesystem>
#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "BrevokSourceDir.h"
#include "app/balance/EngineSheetLogger.h"
#include "daily/operations/DailyOperationsModelInstaller.h"
#include "daily/operations/support/DailyOperationsRig.h"
#include "platform/store/Json.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace {

using namespace daily_operations_testing;
using brevok::App::DailyOperations::Sheets::DailyOperationsCsvSheetParsingProcessor;
using brevok::App::DailyOperations::Sheets::DailyOperationsSheetContainer;
using brevok::Gameplays::BattleModifiers::BattleModifiersConfig;

// Adjacent string literals are joined at compile time, so BREVOK_SOURCE_DIR has to be a string
// literal.
const std::filesystem::path ShippedPages = BREVOK_SOURCE_DIR "/assets/balance/daily_operations";

// The shipped pages copied to a folder, with some replaced.
class SheetFolder {
public:
    SheetFolder() {
        // The pages are expected to lie flat in the folder, since copy_file throws for a
        // subfolder.
        for (const auto& entry : std::filesystem::directory_iterator(ShippedPages)) {
            std::filesystem::copy_file(entry.path(), _folder.Path() / entry.path().filename());
        }
    }
    // Replaces the whole page. Binary mode keeps the line ends as given, and the temporary stream
    // closes at the end of the statement, so the text is complete on disk before the page is read.
    void Write(const std::string& page, const std::string& text) const {
        std::ofstream(_folder.Path() / (page + ".csv"), std::ios::binary | std::ios::trunc) << text;
    }
    [[nodiscard]] const std::filesystem::path& Path() const { return _folder.Path(); }

private:
    // Owns the copied pages, so the SheetFolder has to live until processing has read them.
    testing_support::TempFolder _folder;
};

// Expects success even for bad pages: the tests with empty or incomplete ones come through here
// too, so true does not mean that the content was accepted. The invariant culture makes 0.5 parse
// alike whatever the machine's locale.
void Process(const std::filesystem::path& folder, Configs::DailyOperationsConfig& config,
             const BattleModifiersConfig& battleModifiers = BattleModifiersConfig::Defaults()) {
    Quenby::BalanceSheets::EngineSheetLogger logger;
    DailyOperationsSheetContainer sheet(logger);
    sheet.Fill(folder, platform::NumberCulture::Invariant());
    DailyOperationsCsvSheetParsingProcessor processor(config, battleModifiers);
    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));
}

// A failed ASSERT leaves only this helper, not the calling test, which would go on with levels
// that were not loaded.
void LoadCampaignLevels(brevok::Gameplays::LevelsContainer& levels) {
    nlohmann::json json;
    ASSERT_TRUE(platform::Json::TryParseFile(BREVOK_SOURCE_DIR "/assets/configs/levels.json", json));
    levels.Load(json, "levels.json");
}

TEST(DailyOperationsSheet, ShippedPagesGiveEveryModifierAndObjectiveAMissionOnCampaignLevels) {
    // Captured before the config is loaded, so the later checks cover loading, processing and the
    // level searches. The streamed front() is evaluated only when a check fails, that is, when
    // there is a warning to show.
    testing_support::LogCapture log;
    Configs::DailyOperationsConfig config =
        brevok::App::DailyOperations::DailyOperationsModelInstaller::LoadConfig(BREVOK_SOURCE_DIR "/assets");

    Process(ShippedPages, config);

    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_TRUE(config.IsEnabled());
    EXPECT_EQ(config.AvailableFromLevel(), 10);
    // A set ignores duplicates, so comparing its size with the full list of types shows that each
    // type has an available row, not just that there are enough rows.
    std::set<EBattleModifierType> modifiers;
    for (const auto& row : config.ModifiersConfig().Modifiers()) {
        if (row.IsAvailable) {
            modifiers.insert(row.ModifierType);
        }
    }
    EXPECT_EQ(modifiers.size(), brevok::Gameplays::BattleModifiers::BattleModifierTypeExtensions::All.size());

    // Every operation's missions find a campaign level on every day of a year, and together they
    // play every objective.
    DailyOperationsRig rig;
    rig.config = config;
    brevok::Gameplays::LevelsContainer campaign;
    LoadCampaignLevels(campaign);
    brevok::App::DailyOperations::DailyOperationsLevelResolver resolver(rig.config, campaign);
    std::set<ECombatObjectiveType> objectives;
    // The search start depends on the day of the year, so a whole year brings up the different
    // starts. A warning for a missing level or group also fails the test, even if a later
    // candidate was found.
    for (int day = 0; day < 365; ++day) {
        app::DateTime date;
        ASSERT_TRUE(app::DateTime::FromParts(2025, 1, 1).TryAddTicks(day * app::DateTime::TicksPerDay, date));
        for (const auto& operation : rig.config.OperationsConfig().Operations()) {
            for (const auto& mission : operation.Missions) {
                Data::DailyOperationsLevelSelection selection;
                ASSERT_TRUE(resolver.TryCreateSelection(date, operation.Id, mission.MissionNumber,
                                                        mission.ObjectiveType, selection))
                    << "operation " << operation.Id << " mission " << mission.MissionNumber;
                objectives.insert(mission.ObjectiveType);
            }
        }
    }
    EXPECT_EQ(objectives, (std::set<ECombatObjectiveType>{
                              ECombatObjectiveType::SKIRMISH, ECombatObjectiveType::BATTLE_ROYAL,
                              ECombatObjectiveType::GOLD_RUSH, ECombatObjectiveType::DOMINATION,
                              ECombatObjectiveType::CAPITAL}));
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

// Only the first configs row counts, so the 7 and true of "first" win over "second". Level rows
// keep their order, their 1-based stage numbers and the letter case of the group id; matching
// without regard to case happens later, in the resolver.
TEST(DailyOperationsSheet, PagesConvertInRowOrderWithTheFirstConfigsRowOnly) {
    SheetFolder folder;
    folder.Write("configs", "id,available_from_level,modifiers_disable\nfirst,7,true\nsecond,3,false\n");
    folder.Write("levels", "id,stage_index,objective_group_id\nlevel_20,1,any\nlevel_20,2,Fronts\n");
    folder.Write(
        "operations",
        "id,elements[0].mission_number,elements[0].objective_id,elements[0].neutral.upgrades[0].type,"
        "elements[0].neutral.upgrades[0].value,elements[0].bots.max_count,elements[0].bots.skins.Building,"
        "elements[0].bots.skins.Color,elements[0].bots.upgrades[0].type,elements[0].bots.upgrades[0].value,"
        "elements[0].bot_skin_level_multipliers.Leader,elements[0].win_rewards.rewards_id,"
        "elements[0].win_rewards.replay_reward_id\n"
        "5,1,GOLD_RUSH,Spawn,0.5,3,bot_buildings,bot_colors,Limit,1.25,2.5,mission_1_win,mission_replay\n");
    Configs::DailyOperationsConfig config;

    Process(folder.Path(), config);

    EXPECT_EQ(config.AvailableFromLevel(), 7);
    EXPECT_TRUE(config.IsModifiersDisabled());
    EXPECT_EQ(config.LevelsConfig().Levels(),
              (std::vector<Configs::LevelData>{{"level_20", 1, "any"}, {"level_20", 2, "Fronts"}}));
    ASSERT_EQ(config.OperationsConfig().Operations().size(), 1u);
    const Configs::MissionData& mission = config.OperationsConfig().Operations()[0].Missions.at(0);
    EXPECT_EQ(config.OperationsConfig().Operations()[0].Id, 5);
    EXPECT_EQ(mission.ObjectiveType, ECombatObjectiveType::GOLD_RUSH);
    float value = 0.0f;
    EXPECT_TRUE(mission.Neutral.Upgrades.TryGetUpgradeValue(app::EUpgradeType::Spawn, value));
    EXPECT_FLOAT_EQ(value, 0.5f);
    EXPECT_TRUE(mission.Bots.Upgrades.TryGetUpgradeValue(app::EUpgradeType::Limit, value));
    EXPECT_FLOAT_EQ(value, 1.25f);
    EXPECT_EQ(mission.Bots.MaxCount, 3);
    EXPECT_EQ(mission.Bots.Skins.BuildingGroupId, "bot_buildings");
    EXPECT_EQ(mission.Bots.Skins.ColorGroupId, "bot_colors");
    // The page has no column for this group, so it stays empty. In the same way a multiplier
    // without a column stays at 1, which leaves the level unchanged.
    EXPECT_TRUE(mission.Bots.Skins.LeaderGroupId.empty());
    EXPECT_FLOAT_EQ(mission.BotSkinLevelMultipliers.Leader, 2.5f);
    EXPECT_FLOAT_EQ(mission.BotSkinLevelMultipliers.Building, 1.0f);
    EXPECT_EQ(mission.WinRewardsId, "mission_1_win");
    EXPECT_EQ(mission.ReplayRewardsId, "mission_replay");
}

// Except for the last case, the page keeps only its header, which makes it readable but empty. The
// last one defines the win sets of missions 1 to 5 but not mission_replay, so the warning must
// come from checking the operations' references against the reward page.
TEST(DailyOperationsSheet, BadPagesAreFoundAtLoadAndLogged) {
    struct Case {
        const char* name;
        const char* page;
        const char* text;
        const char* warning;
    };
    const Case cases[] = {
        {"empty operations", "operations", "id\n", "ParseOperations: operations sheet is not valid"},
        {"empty modifiers", "modifiers", "id,is_available\n", "ParseModifiers: modifiers sheet is not valid"},
        {"empty levels", "levels", "id,stage_index,objective_group_id\n",
         "ParseLevels: levels sheet is not valid"},
        {"empty groups", "objective_groups", "id\n",
         "ParseObjectiveGroups: objective_groups sheet is not valid"},
        {"empty configs", "configs", "id\n", "TryParseConfigs: configs sheet is not valid"},
        {"empty rewards", "win_rewards", "id\n",
         "operation 1 mission 1: reward set 'mission_1_win' was not found; its win pays nothing"},
        {"missing replay set", "win_rewards",
         "id,elements[0].reward.type,elements[0].reward.id,elements[0].reward.amount\n"
         "mission_1_win,CURRENCY,Soft,1\nmission_2_win,CURRENCY,Soft,1\nmission_3_win,CURRENCY,Soft,1\n"
         "mission_4_win,CURRENCY,Soft,1\nmission_5_win,CURRENCY,Soft,1\n",
         "reward set 'mission_replay' was not found; its win pays nothing"},
    };
    for (const Case& c : cases) {
        // Built anew for each case, so a page spoiled by one case does not affect the next.
        SheetFolder folder;
        folder.Write(c.page, c.text);
        Configs::DailyOperationsConfig config;
        testing_support::LogCapture log;

        Process(folder.Path(), config);

        EXPECT_TRUE(log.AnyWarningContains(c.warning)) << c.name;
    }
}

// The page offers BOMBS, but the battle side gets no config for it. Leaving it in the pool could
// roll a modifier that no battle can apply, so the row is dropped with a warning and the other
// eleven of twelve remain.
TEST(DailyOperationsSheet, PoolModifierWithoutABattleConfigIsLeftOutOfTheRoll) {
    std::vector<std::shared_ptr<const brevok::Gameplays::BattleModifiers::BaseBattleModifierConfig>> kinds;
    const BattleModifiersConfig defaults = BattleModifiersConfig::Defaults();
    for (const auto& kind : defaults.Modifiers()) {
        if (kind->ModifierType() != EBattleModifierType::BOMBS) {
            kinds.push_back(kind);
        }
    }
    Configs::DailyOperationsConfig config;
    testing_support::LogCapture log;

    Process(ShippedPages, config, BattleModifiersConfig(kinds));

    EXPECT_TRUE(
        log.AnyWarningContains("modifier BOMBS has no battle modifier config; it is left out of the roll"));
    EXPECT_EQ(config.ModifiersConfig().Modifiers().size(), 11u);
    for (const auto& row : config.ModifiersConfig().Modifiers()) {
        EXPECT_NE(row.ModifierType, EBattleModifierType::BOMBS);
    }
}

TEST(DailyOperationsSheet, EmptyOperationsPageKeepsTheModeUnavailableWithoutFailing) {
    SheetFolder folder;
    folder.Write("operations", "id\n");
    DailyOperationsRig rig;
    testing_support::LogCapture log;

    // The rig's config comes with operations of its own. The empty page replaces them, so old rows
    // do not stay in use behind the warning, and the generator then finds nothing to pick from.
    Process(folder.Path(), rig.config);

    EXPECT_FALSE(rig.generator.EnsureCurrentDayAndReturnGenerated(rig.clock.now));
    EXPECT_FALSE(rig.generator.HasCurrentDayMissions(rig.clock.now));
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "operations config is empty"), 1);
}

TEST(DailyOperationsSheet, ReprocessingTheSameRewardSetsKeepsThePresentOnes) {
    Configs::DailyOperationsConfig config;
    Process(ShippedPages, config);
    // Keeps the address of the first reward object without owning it; the config does.
    const auto* reward = config.WinRewardsConfig().WinRewards().front().Rewards.Rewards().front().get();

    Process(ShippedPages, config);

    // Compares identity, not content: processing equal reward sets again must leave the existing
    // objects in place, so that pointers to them taken earlier remain valid.
    EXPECT_EQ(config.WinRewardsConfig().WinRewards().front().Rewards.Rewards().front().get(), reward);
}

}  // namespace
