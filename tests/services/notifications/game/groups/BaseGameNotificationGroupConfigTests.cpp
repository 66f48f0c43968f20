// The group configs: the shipped ones read cleanly with terms every shipped language has, and a
// config without texts is refused with its id.
#include "services/notifications/game/groups/BaseGameNotificationGroupConfig.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <nlohmann/json.hpp>

#include <BrevokSourceDir.h>
#include "platform/ui/Localization.h"
#include "support/LogCapture.h"

namespace Dravik::Notifications {
namespace {

const std::filesystem::path Assets = std::filesystem::path(BREVOK_SOURCE_DIR) / "assets";

TEST(BaseGameNotificationGroupConfigTest, ShippedConfigsReadCleanlyAndEveryLanguageHasTheirTerms) {
    testing_support::LogCapture log;
    platform::Localization localization;
    // Fatal on purpose: with no languages loaded, the innermost loop below would have nothing to
    // go through and the missing terms would pass unnoticed.
    ASSERT_GT(localization.LoadFolder(Assets / "localization"), 0);
    int read = 0;
    // Directory order is unspecified, so no check depends on it, and the trace names the file that
    // failed.
    for (const auto& entry : std::filesystem::directory_iterator(Assets / "configs" / "notifications")) {
        SCOPED_TRACE(entry.path().string());
        BaseGameNotificationGroupConfig config;

        ASSERT_TRUE(BaseGameNotificationGroupConfig::TryLoadFile(entry.path().string(), config));

        // The file's name without its extension must equal the type inside it, as with quests.json
        // and "quests".
        EXPECT_EQ(config.NotificationType(), entry.path().stem().string());
        for (int i = 0; i < config.TextsCount(); ++i) {
            const auto& texts = config.GetTitleLocalizedString(i);
            for (const std::string& language : localization.Languages()) {
                std::string text;
                // Only the returned result counts; text is a scratch buffer that the two lookups
                // share.
                EXPECT_TRUE(localization.TryGetTranslationIn(language, texts.TitleLocalizedString, text))
                    << language << " " << texts.TitleLocalizedString;
                EXPECT_TRUE(localization.TryGetTranslationIn(language, texts.BodyLocalizedString, text))
                    << language << " " << texts.BodyLocalizedString;
            }
        }
        ++read;
    }
    // An exact count, so an emptied folder cannot pass by skipping the loop. Adding or removing a
    // shipped config means changing this number.
    EXPECT_EQ(read, 10);
    // The capture began before the localization was loaded, so this covers warnings from the
    // language files as well as from the configs.
    EXPECT_TRUE(log.Warnings().empty());
}

TEST(BaseGameNotificationGroupConfigTest, AConfigWithoutTextsOrTypeIsRefusedWithItsId) {
    struct Case {
        const char* name;
        const char* record;
        const char* error;
    };
    // A pair without a body is skipped first, which leaves the third case with no texts and the
    // same refusal as an empty list. The last case has a complete pair but no type, so its message
    // can name only the file.
    const Case cases[] = {
        {"no texts", R"({"notificationType": "quests", "hasCondition": true})",
         "BaseGameNotificationGroupConfig->Load: quests.json: group 'quests' has no texts; it is not bound"},
        {"an empty text list", R"({"notificationType": "quests", "textsConfigs": []})",
         "BaseGameNotificationGroupConfig->Load: quests.json: group 'quests' has no texts; it is not bound"},
        {"only a pair without a body",
         R"({"notificationType": "quests", "textsConfigs": [{"titleLocalizedString": "T"}]})",
         "BaseGameNotificationGroupConfig->Load: quests.json: group 'quests' has no texts; it is not bound"},
        {"no type", R"({"textsConfigs": [{"titleLocalizedString": "T", "bodyLocalizedString": "B"}]})",
         "BaseGameNotificationGroupConfig->Load: quests.json: no notificationType; the group is not bound"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new capture for each case, because three of them expect the same message and an
        // earlier one would otherwise satisfy a later check.
        testing_support::LogCapture log;
        BaseGameNotificationGroupConfig config;

        EXPECT_FALSE(
            BaseGameNotificationGroupConfig::TryLoad(nlohmann::json::parse(c.record), "quests.json", config));

        EXPECT_TRUE(log.Has(platform::LogLevel::Error, c.error));
        // A refused load leaves the config empty. This matters most in the case without a type,
        // whose pair was readable and still must not be left behind.
        EXPECT_EQ(config.TextsCount(), 0);
        EXPECT_TRUE(config.NotificationType().empty());
    }
}

TEST(BaseGameNotificationGroupConfigTest, FieldsReadAndAPairWithoutABodyIsSkippedWithAWarning) {
    testing_support::LogCapture log;
    BaseGameNotificationGroupConfig config;

    // One bad pair does not refuse the group as long as another remains: T1 has no body and is
    // dropped, T0 stays, and the load succeeds with a count of 1.
    ASSERT_TRUE(BaseGameNotificationGroupConfig::TryLoad(nlohmann::json::parse(R"({
        "notificationType": "simple", "hasCondition": true, "canBeScheduledInRow": true,
        "canBeScheduledInOneDay": true,
        "textsConfigs": [{"titleLocalizedString": "T0", "bodyLocalizedString": "B0"},
                         {"titleLocalizedString": "T1"}],
        "iconsConfig": {"smallIconName": "s", "largeIconName": "l"}})"),
                                                         "simple.json", config));

    EXPECT_TRUE(config.HasCondition());
    EXPECT_TRUE(config.CanBeScheduledInRow());
    EXPECT_TRUE(config.CanBeScheduledInOneDay());
    ASSERT_EQ(config.TextsCount(), 1);
    EXPECT_EQ(config.GetTitleLocalizedString(0).BodyLocalizedString, "B0");
    EXPECT_EQ(config.GetIcons(), (std::pair<std::string, std::string>{"s", "l"}));
    // The warning gives the pair's position in the source list, which is 1, although the config
    // itself ends up with index 0 only.
    EXPECT_TRUE(log.AnyWarningContains("simple.json: textsConfigs[1]"));
}

}  // namespace
}  // namespace Dravik::Notifications
