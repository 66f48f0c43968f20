// The services' notification groups: the notification a group builds from its config, and when the
// quests and region-rush groups may fill a slot.
#include <gtest/gtest.h>

#include <map>

#include <nlohmann/json.hpp>

#include "services/notifications/game/GameNotificationsTestRig.h"
#include "services/notifications/game/groups/QuestsNotificationsGroup.h"
#include "services/notifications/game/groups/RegionRushNotificationsGroup.h"
#include "services/notifications/game/groups/SimpleGameNotificationsGroup.h"
#include "support/LogCapture.h"

namespace Dravik::Notifications {
namespace {

using notifications_testing::Local;

// The config goes through TryLoad, so the tests get what the loader makes of the JSON and not
// hand-set fields. With pairs = 2 the texts are T0/B0 and T1/B1; these are localization keys,
// which a test must give terms for before it compares titles. EXPECT_TRUE is used because gtest's
// ASSERT macros need a function returning void, so after a failed load the config is still
// returned and the test runs on.
template <class TConfig>
std::shared_ptr<TConfig> ConfigOf(const char* type, int pairs) {
    // Made an array from the start, so that pairs = 0 would give an empty list and not a JSON
    // null.
    nlohmann::json texts = nlohmann::json::array();
    for (int i = 0; i < pairs; ++i) {
        texts.push_back({{"titleLocalizedString", "T" + std::to_string(i)},
                         {"bodyLocalizedString", "B" + std::to_string(i)}});
    }
    auto config = std::make_shared<TConfig>();
    EXPECT_TRUE(BaseGameNotificationGroupConfig::TryLoad(
        {{"notificationType", type},
         {"hasCondition", true},
         {"textsConfigs", texts},
         {"iconsConfig", {{"smallIconName", "s"}, {"largeIconName", "l"}}}},
        "test", *config));
    return config;
}

// Answers the group's questions from a map that the test fills in directly. Being a std::map, it
// lists ids in sorted order whatever order the case wrote them in.
class FakeQuests final : public IQuestsNotificationsSource {
public:
    struct Collection {
        bool active = false;
        std::vector<EQuestState> states;
        app::DateTime reset;
    };
    [[nodiscard]] std::vector<std::string> QuestsCollectionIds() const override {
        std::vector<std::string> ids;
        for (const auto& [id, collection] : collections) {
            ids.push_back(id);
        }
        return ids;
    }
    [[nodiscard]] bool IsActive(const std::string& id) const override {
        auto found = collections.find(id);
        // An id that is not in the map counts as inactive, and GetQuestStates likewise gives it an
        // empty list.
        return found != collections.end() && found->second.active;
    }
    [[nodiscard]] std::vector<EQuestState> GetQuestStates(const std::string& id) const override {
        auto found = collections.find(id);
        return found == collections.end() ? std::vector<EQuestState>{} : found->second.states;
    }
    [[nodiscard]] app::DateTime PreviousResetTime(const std::string& id) const override {
        // Unlike the other lookups this one throws std::out_of_range for an unknown id, so a group
        // that asks for the reset of a collection it was never told about fails the test.
        return collections.at(id).reset;
    }
    std::map<std::string, Collection> collections;
};

class FakeRegionRush final : public IRegionRushNotificationsSource {
public:
    [[nodiscard]] bool TryGetStartStageTime(app::DateTime& out) const override {
        // Without a start the out value is left as the caller had it; only the returned false says
        // that there is no stage.
        if (start) {
            out = *start;
        }
        return start.has_value();
    }
    std::optional<app::DateTime> start;
};

TEST(BaseGameNotificationsGroupTest, ANotificationIsADrawnPairInTheCurrentLanguage) {
    testing_support::LogCapture log;
    platform::Localization localization;
    localization.SetTerm("en", "T0", "Title zero");
    localization.SetTerm("en", "B0", "Body zero");
    localization.SetTerm("de", "T0", "Titel null");
    localization.SetTerm("de", "B0", "Text null");
    localization.SetTerm("en", "T1", "Title one");
    localization.SetTerm("en", "B1", "Body one");
    SimpleGameNotificationsGroup one(ConfigOf<SimpleGameNotificationsGroupConfig>("simple", 1), localization);
    SimpleGameNotificationsGroup two(ConfigOf<SimpleGameNotificationsGroupConfig>("simple", 2), localization);
    // Two generators with the same seed: the group draws from one, while the other is stepped by
    // hand, once per notification. Equal states at the end then prove the number of draws, and
    // that a group with a single pair to choose from still draws.
    XorShiftRandom random(5);
    XorShiftRandom expected(5);

    NotificationData first = one.GetNotificationData(Local(2024, 3, 6), random);
    // Switched between two calls on the same group, so the second result shows that terms are
    // looked up when a notification is built and not when the group is.
    localization.SetLanguage("de");
    NotificationData second = one.GetNotificationData(Local(2024, 3, 6), random);
    (void)expected.Next();
    (void)expected.Next();

    EXPECT_EQ(random.State(), expected.State()) << "one draw per notification";
    EXPECT_EQ(first.title, "Title zero");
    EXPECT_EQ(first.body, "Body zero");
    EXPECT_EQ(second.title, "Titel null");
    EXPECT_EQ(second.body, "Text null");
    // Compared as exact text, so a change in spacing or an added key fails here too.
    EXPECT_EQ(first.rawData, R"({"Type":"simple"})");
    EXPECT_EQ(first.smallIcon, "s");
    EXPECT_EQ(first.largeIcon, "l");
    EXPECT_FALSE(first.badgeNumber.has_value());
    EXPECT_FALSE(first.reschedule);
    // T1 and B1 have English terms only, so the two-pair group has to be read in English.
    localization.SetLanguage("en");
    // Listing all the notifications must not touch the random sequence; the state is kept here and
    // compared after the call.
    const std::uint32_t before = random.State();
    const std::vector<NotificationData> all = two.GetAllNotificationsData();
    // An ASSERT, because the lines below index into the list and would read past its end if it
    // were shorter.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[0].title, "Title zero");
    EXPECT_EQ(all[1].body, "Body one");
    EXPECT_EQ(random.State(), before);
    EXPECT_EQ(two.Id(), "simple");
    EXPECT_TRUE(two.HasCondition());
    EXPECT_TRUE(two.IsCanBeScheduled(Local(2024, 3, 6)));
}

TEST(QuestsNotificationsGroupTest, SchedulableForAQuestToTakeOrADayAfterTheLastReset) {
    using Collection = FakeQuests::Collection;
    // A reset at 05:00 tells calendar days from elapsed hours. Midnight of March 7th is only 19
    // hours later and is expected to be schedulable, while 23:59 on March 6th, one minute earlier,
    // is not.
    const app::DateTime reset = Local(2024, 3, 6, 5, 0);
    struct Case {
        const char* name;
        std::map<std::string, Collection> collections;
        app::DateTime slot;
        bool expected;
    };
    // Both states mean there is nothing left to take, so with this list only the day of the reset
    // can decide.
    const std::vector<EQuestState> completed = {EQuestState::COMPLETED, EQuestState::COLLECTED};
    const Case cases[] = {
        {"no collections", {}, Local(2024, 3, 9, 10, 0), false},
        {"all inactive, even with quests to take and days after the reset",
         {{"daily", {false, {EQuestState::AVAILABLE}, reset}}, {"weekly", {false, completed, reset}}},
         Local(2024, 3, 9, 10, 0),
         false},
        {"active with a quest to take, on the reset day",
         {{"daily", {true, {EQuestState::AVAILABLE}, reset}}},
         Local(2024, 3, 6, 10, 0),
         true},
        {"active, all done, later on the reset day",
         {{"daily", {true, completed, reset}}},
         Local(2024, 3, 6, 23, 59),
         false},
        {"active, all done, the day after the reset",
         {{"daily", {true, completed, reset}}},
         Local(2024, 3, 7, 0, 0),
         true},
        {"active, no quests, the day after a midnight reset",
         {{"daily", {true, {}, Local(2024, 3, 6)}}},
         Local(2024, 3, 7, 9, 0),
         true},
        {"one inactive with quests, one active all done on its reset day",
         {{"daily", {false, {EQuestState::AVAILABLE}, reset}}, {"weekly", {true, completed, reset}}},
         Local(2024, 3, 6, 20, 0),
         false},
    };
    // No terms are set, as the condition is expected to hold or fail without regard to the texts.
    platform::Localization localization;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before the group that is given it, so it is destroyed after the group at the
        // end of each pass.
        FakeQuests quests;
        quests.collections = c.collections;
        QuestsNotificationsGroup group(ConfigOf<QuestsNotificationsGroupConfig>("quests", 1), localization,
                                       quests);

        EXPECT_EQ(group.IsCanBeScheduled(c.slot), c.expected);
    }
}

// The comparison is by day of the year: the hour and the year of the slot are both ignored.
TEST(RegionRushNotificationsGroupTest, SchedulableOnTheStageStartsDayOfTheYearAtAnyHour) {
    struct Case {
        const char* name;
        // Empty means that no stage is known, which makes the fake return false.
        std::optional<app::DateTime> start;
        app::DateTime slot;
        bool expected;
    };
    // The stage starts at 08:00, so the midnight case lies eight hours before the start and is
    // still expected to pass: the slot need not come after the start, only fall on its day.
    const app::DateTime start = Local(2024, 3, 5, 8, 0);
    const Case cases[] = {
        {"no stage", std::nullopt, Local(2024, 3, 5, 10, 0), false},
        {"midnight of the start day", start, Local(2024, 3, 5, 0, 0), true},
        {"last minute of the start day", start, Local(2024, 3, 5, 23, 59), true},
        {"the next day", start, Local(2024, 3, 6, 0, 0), false},
        {"the day before", start, Local(2024, 3, 4, 23, 59), false},
        // Day 65 of 2024 (a leap year) is March 5th, of 2025 March 6th.
        {"the same day of another year", start, Local(2025, 3, 6, 12, 0), true},
        {"the same date of another year", start, Local(2025, 3, 5, 12, 0), false},
    };
    platform::Localization localization;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FakeRegionRush regionRush;
        regionRush.start = c.start;
        RegionRushNotificationsGroup group(ConfigOf<RegionRushNotificationsGroupConfig>("region_rush", 1),
                                           localization, regionRush);

        EXPECT_EQ(group.IsCanBeScheduled(c.slot), c.expected);
    }
}

}  // namespace
}  // namespace Dravik::Notifications
