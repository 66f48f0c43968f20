// Reading the collections file with the game's data types.
#include <gtest/gtest.h>

#include "platform/store/JsonRecordReader.h"
#include "quests/library/config/QuestDataTypeRegistry.h"
#include "quests/library/config/QuestsConfigFile.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/timer/DailyQuestTimerConfig.h"
#include "quests/library/timer/WeeklyQuestTimerConfig.h"
#include "support/LogCapture.h"

namespace quests_tests {
namespace {

using namespace Dravik::Quests;

// Registers the kill requirement and nothing else, so any other type in the file is unknown to the
// reader. The target stays 0 unless the record supplies one.
QuestDataTypeRegistry Types() {
    QuestDataTypeRegistry types;
    types.AddRequirement("kill", [](platform::JsonRecordReader& reader) {
        int target = 0;
        reader.Read("targetRepeatCount", target);
        return std::make_shared<KillData>(target);
    });
    return types;
}

TEST(QuestsConfigFileTest, ReadsCollectionsTimersAndQuestsAndLeavesOutWhatItCannotRead) {
    // The first collection is complete except for a requirement of an unregistered type, the
    // second has no quests, and the third has a trigger time in the wrong format.
    const auto root = nlohmann::json::parse(R"({"collections": [
        {"id": "daily_quest", "timer": {"type": "daily", "triggerTime": "04:00:00"}, "openFromLevelNumber": 2,
         "quests": [{"id": "kill_3", "isActive": true, "weight": 5, "trophyRewardAmount": 10,
                     "requirements": [{"type": "kill", "targetRepeatCount": 3}, {"type": "fly"}],
                     "localizedGOUnavailable": "Quests/NoGo", "localizedDescription": "Quests/Kill3"}]},
        {"id": "weekly_quest", "timer": {"type": "weekly", "triggerDay": 1, "triggerTime": "05:30:00"}},
        {"id": "bad_time", "timer": {"type": "daily", "triggerTime": "4:00"}}]})");
    // Must exist before the load, since the warnings checked at the end are logged while the file
    // is read.
    testing_support::LogCapture log;

    const QuestsCollectionConfigs configs = QuestsConfigFile::Load(root, "configs/quests.json", Types());

    // All three collections are kept: something unreadable removes only the part it belongs to.
    ASSERT_EQ(configs.Collections().size(), 3u);
    const QuestsCollectionConfig& daily = configs.Collections()[0];
    EXPECT_EQ(daily.GetQuestAvailableLevelConfig().OpenFromLevelNumber(), 2);
    // The config is held through a base type, so the cast is what proves that the timer's type
    // name led to the right class.
    auto* timer = dynamic_cast<const Timer::DailyQuestTimerConfig*>(daily.QuestTimerConfig().get());
    ASSERT_NE(timer, nullptr);
    EXPECT_EQ(timer->TriggerTime(), "04:00:00");
    ASSERT_EQ(daily.Quests().size(), 1u);
    const QuestConfig& quest = daily.Quests()[0];
    EXPECT_EQ(quest.Weight(), 5);
    EXPECT_EQ(quest.TrophyRewardAmount(), 10);
    EXPECT_EQ(quest.LocalizedDescription().Term, "Quests/Kill3");
    // The file lists two requirements; the kill is read and the unknown one is left out without
    // costing the quest.
    ASSERT_EQ(quest.RequirementsToComplete().size(), 1u);
    EXPECT_EQ(quest.RequirementsToComplete()[0]->TargetRepeatCount(), 3);
    auto* weekly =
        dynamic_cast<const Timer::WeeklyQuestTimerConfig*>(configs.Collections()[1].QuestTimerConfig().get());
    ASSERT_NE(weekly, nullptr);
    // Day 1 in the file is Monday.
    EXPECT_EQ(weekly->TriggerDay(), Timer::DayOfWeek::Monday);
    // The time "4:00" has a one-digit hour and no seconds, so the collection stays but is left
    // without a timer. Whoever uses a collection's timer has to expect null.
    EXPECT_EQ(configs.Collections()[2].QuestTimerConfig(), nullptr);
    EXPECT_TRUE(log.AnyWarningContains("unknown type 'fly'"));
    EXPECT_TRUE(log.AnyWarningContains("'4:00'"));
}

TEST(QuestsConfigFileTest, TriggerTimesParseOnlyInTheirFormat) {
    struct Case {
        const char* text;
        bool parses;
    };
    // The format is two digits each for hours, minutes and seconds, separated by colons. 24:00:00
    // and 04:60:00 have that shape but are out of range, while the four after them fail on the
    // shape: a missing digit, missing seconds, a leading space and wrong separators.
    const Case cases[] = {{"00:00:00", true}, {"23:59:59", true}, {"24:00:00", false},  {"04:60:00", false},
                          {"4:00:00", false}, {"04:00", false},   {" 04:00:00", false}, {"04-00-00", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(Timer::DailyQuestTimerConfig(c.text).IsCorrectTimeFormat(), c.parses);
    }
}

}  // namespace
}  // namespace quests_tests
