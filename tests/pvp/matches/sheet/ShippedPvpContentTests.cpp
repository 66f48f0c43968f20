// The shipped PvP content: the configs load without a warning, five leagues field V3 presets in the
// first two, V4 in the next two and V5 above, every bot id they name exists, the names file starts
// with the count of its names, and the default sheet pages bind and agree with the configs.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>

#include <fmt/format.h>
#include <fmt/ranges.h>

#include "app/balance/EngineSheetLogger.h"
#include "platform/store/Json.h"
#include "platform/store/NumberCulture.h"
#include "pvp/matches/config/PvpConfigsAssetInstaller.h"
#include "pvp/matches/sheet/PvpSheetParsingProcessor.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"

namespace brevok::Pvp {
namespace {

// Collects the ids of one list in a JSON file. A missing list gives an empty set, so the lookups
// in the test then fail by name, and entries without an id fall together into one empty string.
std::set<std::string> IdsOf(const std::filesystem::path& file, const char* list) {
    nlohmann::json json;
    EXPECT_TRUE(platform::Json::TryParseFile(file.string(), json)) << file;
    std::set<std::string> ids;
    for (const nlohmann::json& item : json.value(list, nlohmann::json::array())) {
        ids.insert(item.value("id", ""));
    }
    return ids;
}

// Flattens the values the sheet can change into one text, so that comparing two texts compares the
// configs. Rows are written in order, so a reordering counts as a difference too, and the letters
// u, s, r, d and m keep the sections apart. Floats are printed in their shortest exact form, so
// even a small rounding difference shows. A new field in these configs has to be added here, or a
// mismatch in it goes unnoticed.
std::string Describe(const PvpConfigs& configs) {
    std::string text;
    for (const PvpLeagueConfig& league : configs.Leagues.LeagueConfigs) {
        const BotData& bots = league.BotsData();
        text += fmt::format("{},{},{},{},{},{},{},{};", league.ScoresToLeague(), league.ScoresToLeaveLeague(),
                            bots.PresetId, bots.BehaviourId, bots.Skins.BuildingGroupId,
                            bots.Skins.FighterGroupId, bots.Skins.LeaderGroupId, bots.Skins.ColorGroupId);
    }
    for (const PvpBotUpgradesData& row : configs.BotsMeta.UpgradesData()) {
        text += fmt::format("u{}", row.LeagueDelta);
        for (const PvpBotUpgradeData& upgrade : row._upgrades) {
            text += fmt::format(":{}:{}:{}", static_cast<int>(upgrade.UpgradeType), upgrade.UpgradeLevel.x,
                                upgrade.UpgradeLevel.y);
        }
    }
    for (const PvpBotSkinsUpgradesData& row : configs.BotsMeta.SkinsUpgradesData()) {
        text += fmt::format("s{}", row.LeagueDelta);
        for (const PvpBotSkinUpgradeData& upgrade : row._upgrades) {
            text += fmt::format(":{}:{}:{}", static_cast<int>(upgrade.SkinType), upgrade.UpgradeLevel.x,
                                upgrade.UpgradeLevel.y);
        }
    }
    // Win comes before Lose, so swapped rewards change the text.
    for (const RewardsData& rewards : {configs.Rewards.RewardsForWin(), configs.Rewards.RewardsForLose()}) {
        text += fmt::format("r{}:{}:{}:{}", rewards.SoftFactor.x, rewards.SoftFactor.y, rewards.Scores.x,
                            rewards.Scores.y);
    }
    for (const EnemiesLeaguesConfig& row : configs.SearchOpponents.Rows()) {
        text += fmt::format("d{}", fmt::join(row.LeagueDeltas, ","));
    }
    const PvpEnemiesGamesSimulatorConfig& simulator = configs.Simulator;
    text +=
        fmt::format("m{}:{}:{}:{}:{}", simulator.SimulateDelay, simulator.SimulateFightsDelay.x,
                    simulator.SimulateFightsDelay.y, simulator.FightProbability, simulator.WinProbability);
    return text;
}

TEST(ShippedPvpContentTest, TheContentIsWholeAndTheSheetAgreesWithIt) {
    const char* assets = std::getenv("BREVOK_ASSETS");
    // The test fails rather than skips when the variable is not set, and stops here because the
    // path below cannot be built from null.
    ASSERT_NE(assets, nullptr);
    const std::filesystem::path root(assets);
    // Capturing starts before the load so that its warnings are seen; the same capture is checked
    // again after the sheet has been processed.
    testing_support::LogCapture log;

    PvpConfigs configs = PvpConfigsAssetInstaller::LoadConfigs(root);

    // The streamed front() is evaluated only when the assertion fails, that is when there is at
    // least one warning, so an empty list is not read.
    ASSERT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    // The loop below indexes five leagues, so a different count has to end the test here.
    ASSERT_EQ(configs.Leagues.LeaguesCount(), 5);
    const char* presets[] = {"preset_v3", "preset_v3", "preset_v4", "preset_v4", "preset_hard"};
    const std::set<std::string> presetIds = IdsOf(root / "configs/bots/presets.json", "presets");
    const std::set<std::string> behaviourIds = IdsOf(root / "configs/bots/behaviours.json", "behaviours");
    for (int i = 0; i < 5; ++i) {
        const BotData& bots = configs.Leagues.LeagueConfigs[static_cast<std::size_t>(i)].BotsData();
        EXPECT_EQ(bots.PresetId, presets[i]) << i;
        EXPECT_TRUE(presetIds.count(bots.PresetId)) << bots.PresetId;
        EXPECT_TRUE(behaviourIds.count(bots.BehaviourId)) << bots.BehaviourId;
    }
    EXPECT_GE(configs.Leaderboards.ItemsInLeagueCount, 2);
    EXPECT_EQ(configs.Config.PvpActivateFromLevel(), 10);
    // Scores.y is the upper end of the range, so a value of at most 0 means that a defeat cannot
    // add points.
    EXPECT_LE(configs.Rewards.RewardsForLose().Scores.y, 0);

    std::ifstream names(root / configs.Names.NamesFileResourcesPath);
    ASSERT_TRUE(names) << configs.Names.NamesFileResourcesPath;
    std::string line;
    std::getline(names, line);
    // The first line must start with the number itself: stoi ignores what follows the digits but
    // throws on a byte order mark before them.
    const int count = std::stoi(line);
    int lines = 0;
    std::set<std::string> distinct;
    // Reading goes on after the count line. A blank line would be counted as a name as well and
    // would break the match with the count.
    while (std::getline(names, line)) {
        ++lines;
        distinct.insert(line);
        EXPECT_TRUE(std::regex_match(line, std::regex(configs.Names.PlayerNicknameRegex))) << line;
    }
    EXPECT_EQ(lines, count);
    // A repeated name is stored once in the set, so with one duplicate among 100 names it would
    // hold 99.
    EXPECT_EQ(distinct.size(), static_cast<std::size_t>(count));

    // The text is taken before the processor runs, because the processor writes into these same
    // configs and nothing else keeps the old values.
    const std::string before = Describe(configs);
    Quenby::BalanceSheets::EngineSheetLogger logger;
    PvpSheetContainer sheet(logger);
    // The invariant culture fixes the decimal point, so the pages parse alike whatever the locale
    // of the machine.
    sheet.Fill(root / "balance/pvp", platform::NumberCulture::Invariant());
    PvpCsvSheetParsingProcessor processor(configs.Leagues, configs.BotsMeta, configs.Rewards,
                                          configs.SearchOpponents, configs.Simulator);
    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(sheet)));

    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
    EXPECT_EQ(sheet.leagues.size(), 5u);
    // Applying the sheet must leave the text unchanged. If it fails, a number was edited in the
    // configs or in the sheet pages but not in both.
    EXPECT_EQ(Describe(configs), before);
}

}  // namespace
}  // namespace brevok::Pvp
