// A spawned quest loading its saved progress, and the container's views of the quests.
#include <gtest/gtest.h>

#include <string>

#include "quests/library/model/QuestDataExtractor.h"
#include "quests/library/model/QuestsContainer.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsStateUpdater.h"

namespace quests_tests {
namespace {

using Dravik::Quests::EQuestState;
using Dravik::Quests::QuestConfig;

const std::string Daily = "daily_quest";

// The same quest id stands in both collections, which shows that progress is kept per collection
// and not per id alone. The others cover two requirements in one quest, none at all, and a null
// among them.
std::vector<Dravik::Quests::QuestsCollectionConfig> Collections() {
    return {DailyCollection(
                Daily, {Quest("kill_3", {std::make_shared<KillData>(3)}),
                        Quest("two", {std::make_shared<KillData>(2), std::make_shared<LoginData>(1)}),
                        Quest("empty", {}), Quest("with_null", {nullptr, std::make_shared<KillData>(1)})}),
            DailyCollection("other", {Quest("kill_3", {std::make_shared<KillData>(3)})})};
}

TEST(QuestWrapperTest, AFirstRunWritesZeroCountsAndTheFlagFalse) {
    QuestsLibraryRig rig{Collections()};
    rig.Start();

    rig.Systems().Activate(Daily);
    // Activation alone writes nothing; the new values reach the store with the next frame, so a
    // reader in between finds no key.
    EXPECT_FALSE(rig.Store().HasKey("quest_data.kill_3.daily_quest.kill")) << "written at the frame's end";
    rig.Frame();

    // A count is stored under the quest id, the collection id and the requirement's type, while
    // the collected flag uses the same key without the type.
    EXPECT_EQ(rig.Store().GetString("quest_data.kill_3.daily_quest.kill"), R"({"CurrentRepeatCount":0})");
    EXPECT_EQ(rig.Store().GetString("quest_data.kill_3.daily_quest"), "False");
    EXPECT_EQ(rig.Store().GetString("quest_data.two.daily_quest.login"), R"({"CurrentRepeatCount":0})");
    EXPECT_EQ(rig.QuestById(Daily, "kill_3").QuestState(), EQuestState::AVAILABLE);
    // With no requirements there is nothing left to meet, so the quest is completed from the
    // start.
    EXPECT_EQ(rig.QuestById(Daily, "empty").QuestState(), EQuestState::COMPLETED);
    // Two entries were configured, and the null one is dropped when the quest is spawned.
    EXPECT_EQ(rig.QuestById(Daily, "with_null").QuestRequirementsToComplete().size(), 1u);
    // The other collection was never activated, so its quest of the same id has saved nothing.
    EXPECT_FALSE(rig.Store().HasKey("quest_data.kill_3.other"));
}

TEST(QuestWrapperTest, SavedProgressLoadsAsSavedOrResetsWithoutAFlag) {
    struct Case {
        const char* name;
        const char* flag;  // null: no flag stored
        const char* count;
        EQuestState state;
        int loadedCount;
    };
    // The target is 3. A saved 9 completes the quest and stays 9 instead of being cut down to the
    // target. Without a readable flag the saved 2 is not trusted and becomes 0.
    const Case cases[] = {
        {"collected", "True", R"({"CurrentRepeatCount":3})", EQuestState::COLLECTED, 3},
        {"counting", "False", R"({"CurrentRepeatCount":2})", EQuestState::AVAILABLE, 2},
        {"above its target", "False", R"({"CurrentRepeatCount":9})", EQuestState::COMPLETED, 9},
        {"no flag: the counts are reset", nullptr, R"({"CurrentRepeatCount":2})", EQuestState::AVAILABLE, 0},
        {"an unreadable flag: the same", "maybe", R"({"CurrentRepeatCount":2})", EQuestState::AVAILABLE, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QuestsLibraryRig rig{Collections()};
        if (c.flag != nullptr) {
            rig.Store().SetString("quest_data.kill_3.daily_quest", c.flag);
        }
        // The store is filled before the start and the activation, because activating the
        // collection is what loads the progress.
        rig.Store().SetString("quest_data.kill_3.daily_quest.kill", c.count);
        rig.Start();
        int stateEvents = 0;
        // Subscribed before the activation, so a state event raised by the loading itself would be
        // counted. Restoring saved progress must raise none, even for a quest that loads as
        // completed or collected.
        rig.Container().Resolve<Dravik::Quests::QuestsStateUpdater>().QuestStateChanged.Subscribe(
            [&](Dravik::Quests::QuestWrapper&) { ++stateEvents; });

        rig.Systems().Activate(Daily);

        auto& quest = rig.QuestById(Daily, "kill_3");
        EXPECT_EQ(quest.QuestState(), c.state);
        EXPECT_EQ(quest.QuestRequirementsToComplete()[0]->CurrentRepeatCount(), c.loadedCount);
        rig.Frame();
        // Checks what a frame later stands in the store: a reset count has replaced the saved 2
        // with 0, and the others are unchanged.
        EXPECT_EQ(rig.Store().GetString("quest_data.kill_3.daily_quest.kill"),
                  "{\"CurrentRepeatCount\":" + std::to_string(c.loadedCount) + "}");
        EXPECT_EQ(stateEvents, 0);
    }
}

TEST(QuestWrapperTest, TheSnapshotSumsTargetsAndUncappedCounts) {
    QuestsLibraryRig rig{Collections()};
    // The flag must be there as well, or the saved count of 5 would be reset to 0 on loading.
    rig.Store().SetString("quest_data.two.daily_quest", "False");
    rig.Store().SetString("quest_data.two.daily_quest.kill", R"({"CurrentRepeatCount":5})");
    rig.Start();
    rig.Systems().Activate(Daily);

    const auto two = Dravik::Quests::QuestDataExtractor::Extract(rig.QuestById(Daily, "two"));
    const auto empty = Dravik::Quests::QuestDataExtractor::Extract(rig.QuestById(Daily, "empty"));

    // The targets are 2 and 1, which makes 3. The counts are 5 and 0, since no login was saved,
    // and the 5 is not capped at its target of 2, so the completed sum may exceed the total.
    EXPECT_EQ(two.TotalRequirements(), 3);
    EXPECT_EQ(two.CompletedRequirements(), 5);
    EXPECT_EQ(two.DescriptionTerm(), "Quests/two");
    EXPECT_EQ(two.RewardsAmount(), 10);
    EXPECT_EQ(empty.TotalRequirements(), 0);
    EXPECT_EQ(empty.CompletedRequirements(), 0);
}

TEST(QuestWrapperTest, HiddenQuestsStayInTheCollectionButLeaveTheVisibleList) {
    QuestsLibraryRig rig{Collections()};
    rig.Start();
    rig.Systems().Activate(Daily);
    auto& quests = rig.Quests();
    // Two ways out of the visible list: one quest is disabled, the other is reset and not
    // activated again.
    rig.QuestById(Daily, "kill_3").SetEnabled(false);
    rig.QuestById(Daily, "two").Reset();

    std::vector<std::string> visible;
    for (auto* quest : quests.GetVisibleQuestsByType(Daily)) {
        visible.push_back(quest->Id());
    }

    EXPECT_EQ(visible, (std::vector<std::string>{"empty", "with_null"}));
    // Both hidden quests still count among the four of the collection. An unknown collection gives
    // an empty result from either view.
    EXPECT_EQ(quests.GetAllByType(Daily).size(), 4u);
    EXPECT_TRUE(quests.GetAllByType("unknown").empty());
    EXPECT_TRUE(quests.GetVisibleQuestsByType("unknown").empty());
}

}  // namespace
}  // namespace quests_tests
