/*
 * Loads the quest collections, trophy roads and balance sheet from the assets folder and checks
 * that they agree. The type registries are filled first, since the JSON loaders need them to build
 * requirements and rewards. The test then notes the address of each requirement and reward record,
 * applies the sheet and collects the addresses again. Because the processor keeps records that
 * equal the sheet's rows, unchanged addresses mean that the sheet repeats the configs. Sheet
 * messages and log warnings must both stay empty.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include <BrevokSourceDir.h>

#include "app/balance/ISheetLogger.h"
#include "platform/store/Json.h"
#include "platform/store/NumberCulture.h"
#include "quests/game/installers/QuestsGameInstallers.h"
#include "quests/game/sheet/QuestsCsvSheetParsingProcessor.h"
#include "quests/library/config/QuestDataTypeRegistry.h"
#include "quests/library/config/QuestsCollectionConfig.h"
#include "quests/library/config/QuestsConfigFile.h"
#include "quests/trophy_road/config/TrophyRewardDataTypeRegistry.h"
#include "quests/trophy_road/config/TrophyRoadConfig.h"
#include "quests/trophy_road/config/TrophyRoadConfigsFile.h"
#include "support/LogCapture.h"

namespace {

// Built from the source folder, so the test finds the assets whatever directory it is run from.
const std::filesystem::path Assets = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";

// Reports every level as enabled, so a caller that asks first does not hold a message back. The
// test expects the list to stay empty, so a message of any level fails it.
class CountingSheetLogger final : public Quenby::BalanceSheets::ISheetLogger {
public:
    void Log(Quenby::BalanceSheets::SheetLogLevel, std::string_view message) override {
        messages.emplace_back(message);
    }
    [[nodiscard]] bool IsEnabled(Quenby::BalanceSheets::SheetLogLevel) const override { return true; }
    std::vector<std::string> messages;
};

// A failed read is recorded as a test failure but does not stop the test here, so the caller goes
// on with whatever the parser left in json.
nlohmann::json Read(const std::string& file) {
    nlohmann::json json;
    EXPECT_TRUE(platform::Json::TryParseFile((Assets / "configs" / file).string(), json)) << file;
    return json;
}

TEST(ShippedQuestsContentTest, TheCollectionsRoadsAndSheetLoadCleanlyAndTheSheetRepeatsTheConfigs) {
    // Must exist before the loading starts, or warnings from the config loaders would be missed.
    testing_support::LogCapture log;
    Dravik::Quests::QuestDataTypeRegistry questTypes;
    brevok::Quests::RegisterGameQuestDataTypes(questTypes);
    Dravik::Quests::TrophyRoad::TrophyRewardDataTypeRegistry rewardTypes;
    brevok::Quests::RegisterGameTrophyRewardTypes(rewardTypes);
    auto collections = Dravik::Quests::QuestsConfigFile::Load(Read("quests.json"), "quests.json", questTypes);
    auto roads = Dravik::Quests::TrophyRoad::TrophyRoadConfigsFile::Load(Read("trophy_roads.json"),
                                                                         "trophy_roads.json", rewardTypes);
    // ASSERT rather than EXPECT, because the next lines index both collections.
    ASSERT_EQ(collections.Collections().size(), 2u);
    EXPECT_EQ(collections.Collections()[0].Id(), "daily_quest");
    EXPECT_EQ(collections.Collections()[1].Id(), "weekly_quest");
    ASSERT_EQ(roads.Roads().size(), 2u);

    // A set, so a kind used by several quests counts once. The comparison below works both ways: a
    // kind that disappears from the quests fails it, and so does a new one that is not listed.
    std::set<std::string> kinds;
    std::vector<const void*> requirementsBefore;
    for (const auto& collection : collections.Collections()) {
        EXPECT_NE(collection.QuestTimerConfig(), nullptr) << collection.Id();
        for (const auto& quest : collection.Quests()) {
            for (const auto& requirement : quest.RequirementsToComplete()) {
                kinds.insert(requirement->GetSerializationKey());
                requirementsBefore.push_back(requirement.get());
            }
        }
    }
    EXPECT_EQ(kinds, (std::set<std::string>{"game_enter", "daily_game_enter", "ad_watch_after_game",
                                            "building_owner_changed", "enemy_kill", "fight_started",
                                            "player_level", "open_booster", "upgrade_card_id", "win_game_id",
                                            "mirage_daily_game_enter"}));

    CountingSheetLogger sheetLog;
    Dravik::Quests::BalanceSheets::QuestsSheetContainer sheet(sheetLog);
    // The invariant culture keeps number parsing independent of the regional settings of the
    // machine.
    sheet.Fill(Assets / "balance" / "quests", platform::NumberCulture::Invariant());
    brevok::Quests::BalanceSheets::QuestRequirementsDataFactory requirements;
    brevok::Quests::BalanceSheets::TrophyRoadRewardsDataFactory rewards;
    // Gathered before Apply, since Apply may replace the records. A reward without data adds a
    // null, which keeps the positions in the two lists matched.
    std::vector<const void*> rewardsBefore;
    for (const auto& road : roads.Roads()) {
        for (const auto& reward : road.Rewards()) {
            rewardsBefore.push_back(reward.RewardsData().get());
        }
    }
    Dravik::Quests::BalanceSheets::CsvSheets::QuestsCsvSheetParsingProcessor(roads, collections, requirements,
                                                                             rewards)
        .Apply(sheet);

    // The counts guard against a sheet that was not read: with no rows, Apply would change nothing
    // and the address checks below would pass without proving anything.
    EXPECT_EQ(sheet.daily_quests.size() + sheet.weekly_quests.size(), 12u);
    EXPECT_EQ(sheet.daily_trophyroad.size() + sheet.weekly_trophyroad.size(), 6u);
    std::vector<const void*> requirementsAfter;
    for (const auto& collection : collections.Collections()) {
        for (const auto& quest : collection.Quests()) {
            for (const auto& requirement : quest.RequirementsToComplete()) {
                requirementsAfter.push_back(requirement.get());
            }
        }
    }
    std::vector<const void*> rewardsAfter;
    for (const auto& road : roads.Roads()) {
        for (const auto& reward : road.Rewards()) {
            rewardsAfter.push_back(reward.RewardsData().get());
        }
    }
    // A single requirement that differs from its sheet row would be replaced by a new object and
    // break this equality. The order and number of records are compared too.
    EXPECT_EQ(requirementsAfter, requirementsBefore);
    EXPECT_EQ(rewardsAfter, rewardsBefore);
    // front() on an empty list would be undefined, but the streamed message is evaluated only when
    // the check fails, and then the list has an entry.
    EXPECT_TRUE(sheetLog.messages.empty()) << sheetLog.messages.front();
    EXPECT_TRUE(log.Warnings().empty()) << log.Warnings().front();
}

}  // namespace
