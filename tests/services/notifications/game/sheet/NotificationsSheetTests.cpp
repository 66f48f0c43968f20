// The sheet "groups" over the group configs: a row replaces its group's flags, texts and icons; a
// row without a config or without texts changes nothing; the shipped page matches the shipped
// configs.
#include "services/notifications/game/sheet/GroupsNotificationsSheetParsingProcessor.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <tuple>

#include <nlohmann/json.hpp>

#include <BrevokSourceDir.h>
#include "app/balance/EngineSheetLogger.h"
#include "platform/store/NumberCulture.h"
#include "support/LogCapture.h"
#include "support/TaskValue.h"
#include "support/TempFolder.h"

namespace Dravik::Notifications {
namespace {

// Ten columns, so each row in these tests needs nine commas. A row ending in "A/T,A/B,," leaves
// the second text pair empty, and one with four empty cells at the end has no texts at all. The
// closing line break matters because Apply writes the rows straight after it.
const char* const Header =
    "id,has_condition,can_be_in_row,can_be_in_same_day,icons.small,icons.large,elements[0].message.title,"
    "elements[0].message.body,elements[1].message.title,elements[1].message.body\n";

using Snapshot = std::tuple<std::string, bool, bool, bool, std::vector<std::pair<std::string, std::string>>,
                            std::pair<std::string, std::string>>;

// Copies what a row can change, plus the group's id, into plain values. Processing edits the
// configs in place, so a test needs such a copy to compare before with after, and a tuple gives it
// the comparison for free.
Snapshot Of(const BaseGameNotificationGroupConfig& config) {
    std::vector<std::pair<std::string, std::string>> texts;
    for (int i = 0; i < config.TextsCount(); ++i) {
        texts.emplace_back(config.GetTitleLocalizedString(i).TitleLocalizedString,
                           config.GetTitleLocalizedString(i).BodyLocalizedString);
    }
    return {config.NotificationType(),
            config.HasCondition(),
            config.CanBeScheduledInRow(),
            config.CanBeScheduledInOneDay(),
            texts,
            config.GetIcons()};
}

// Texts and icons start with values marked "old", so that anything a row failed to replace shows
// up in the comparison.
BaseGameNotificationGroupConfig Config(const char* type) {
    BaseGameNotificationGroupConfig config;
    EXPECT_TRUE(BaseGameNotificationGroupConfig::TryLoad(
        {{"notificationType", type},
         {"textsConfigs", {{{"titleLocalizedString", "old/T"}, {"bodyLocalizedString", "old/B"}}}},
         {"iconsConfig", {{"smallIconName", "old_s"}, {"largeIconName", "old_l"}}}},
        "test", config));
    return config;
}

class NotificationsSheetTest : public ::testing::Test {
protected:
    // Takes the whole path of a real page: rows to a CSV file, file to container, container to
    // configs. The result is what TryProcess returned; the changes themselves are read from
    // _simple and _quests.
    bool Apply(const std::string& rows) {
        // The stream is a temporary, so it is flushed and closed at the end of this statement,
        // before Fill reads the file. Opening it also empties the file, so rows of an earlier
        // Apply do not linger.
        std::ofstream(_folder.Path() / "groups.csv") << Header << rows;
        NotificationsSheetContainer container(_logger);
        container.Fill(_folder.Path(), platform::NumberCulture::Invariant());
        // The processor gets the addresses of the fixture's own configs, which is why its edits
        // are visible to the test afterwards.
        GroupsNotificationsSheetParsingProcessor processor({&_simple, &_quests});
        return testing_support::ValueOf(processor.TryProcess(container));
    }

    testing_support::LogCapture _log;
    testing_support::TempFolder _folder;
    Quenby::BalanceSheets::EngineSheetLogger _logger;
    BaseGameNotificationGroupConfig _simple = Config("simple");
    BaseGameNotificationGroupConfig _quests = Config("quests");
};

TEST_F(NotificationsSheetTest, ARowReplacesItsGroupsFlagsTextsAndIcons) {
    const Snapshot quests = Of(_quests);

    EXPECT_TRUE(Apply("simple,true,true,true,s,l,A/T,A/B,B/T,B/B\n"));

    // The group had one pair and now has exactly the row's two: texts are replaced as a list, not
    // added to.
    EXPECT_EQ(Of(_simple),
              (Snapshot{"simple", true, true, true, {{"A/T", "A/B"}, {"B/T", "B/B"}}, {"s", "l"}}));
    EXPECT_EQ(Of(_quests), quests);
    EXPECT_TRUE(_log.Warnings().empty());
}

TEST_F(NotificationsSheetTest, RowsWithoutAConfigOrWithoutTextsChangeNothing) {
    struct Case {
        const char* name;
        const char* row;
        // A row for an unknown group is worth one warning, while a row without texts is skipped
        // silently. Neither makes TryProcess return false.
        int warnings;
    };
    const Case cases[] = {
        {"no config", "ghost,true,true,true,s,l,A/T,A/B,,\n", 1},
        {"no texts", "simple,true,true,true,s,l,,,,\n", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The log lives as long as the fixture. Without this the warning of the first case would
        // still be counted in the second, which expects none.
        _log.Clear();
        const Snapshot simple = Of(_simple);
        const Snapshot quests = Of(_quests);

        EXPECT_TRUE(Apply(c.row));

        EXPECT_EQ(Of(_simple), simple);
        EXPECT_EQ(Of(_quests), quests);
        EXPECT_EQ(_log.Warnings().size(), static_cast<std::size_t>(c.warnings));
    }
}

TEST_F(NotificationsSheetTest, TheMissingConfigsWarningNamesTheRowsId) {
    EXPECT_TRUE(Apply("ghost,true,true,true,s,l,A/T,A/B,,\n"));

    // The whole list is compared, so a second warning would fail the test just as a different
    // wording would.
    EXPECT_EQ(
        _log.Warnings(),
        (std::vector<std::string>{
            "BaseNotificationsSheetParsingProcessor->ParseGroup: Group config with id 'ghost' not found"}));
}

TEST(NotificationsShippedSheetTest, TheShippedPageMatchesTheShippedConfigs) {
    testing_support::LogCapture log;
    const std::filesystem::path assets = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";
    Quenby::BalanceSheets::EngineSheetLogger logger;
    NotificationsSheetContainer container(logger);
    container.Fill(assets / "balance" / "notifications", platform::NumberCulture::Invariant());
    // The number of shipped groups is fixed here, so adding or dropping a row on the page means
    // changing it. It also keeps the loops below from passing over an empty page.
    ASSERT_EQ(container.groups.size(), 5u);
    // Sized once, up front: configs keeps pointers to these elements, and growing the vector later
    // would leave them dangling.
    std::vector<BaseGameNotificationGroupConfig> shipped(container.groups.size());
    std::vector<BaseGameNotificationGroupConfig*> configs;
    for (std::size_t i = 0; i < container.groups.size(); ++i) {
        // A group's config file is named after the id in its row, so a row whose id has no file
        // stops the test with the path in the message.
        const std::string path =
            (assets / "configs" / "notifications" / (container.groups[i].Id + ".json")).string();
        ASSERT_TRUE(BaseGameNotificationGroupConfig::TryLoadFile(path, shipped[i])) << path;
        configs.push_back(&shipped[i]);
    }
    // Applying the page must be a change of nothing, so the state as loaded is also the state
    // expected afterwards.
    std::vector<Snapshot> before;
    for (const BaseGameNotificationGroupConfig& config : shipped) {
        before.push_back(Of(config));
    }
    GroupsNotificationsSheetParsingProcessor processor(configs);

    EXPECT_TRUE(testing_support::ValueOf(processor.TryProcess(container)));

    for (std::size_t i = 0; i < shipped.size(); ++i) {
        EXPECT_EQ(Of(shipped[i]), before[i]) << container.groups[i].Id;
    }
    EXPECT_TRUE(log.Warnings().empty());
}

}  // namespace
}  // namespace Dravik::Notifications
