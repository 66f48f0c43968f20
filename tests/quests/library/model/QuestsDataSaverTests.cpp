// The saved quest progress: its keys, what reads back, and one commit per frame.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "quests/library/model/QuestRequirementWrapper.h"
#include "quests/library/model/QuestsDataSaver.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "support/LogCapture.h"
#include "support/SaveCountingStore.h"

namespace Dravik::Quests {
namespace {

// The saver is built on the store, so the store is declared first: members are built in
// declaration order and destroyed in reverse.
class QuestsDataSaverTest : public ::testing::Test {
protected:
    testing_support::SaveCountingStore _store;
    QuestsDataSaver _saver{_store};
};

TEST_F(QuestsDataSaverTest, KeysJoinQuestCollectionAndRequirementWithoutColliding) {
    ASSERT_TRUE(_saver.TrySaveQuestData("win_3", "daily_quest", "level_win", {3}, true));
    ASSERT_TRUE(_saver.TrySaveQuestData("win_3", "weekly_quest", "level_win", {5}, true));
    ASSERT_TRUE(_saver.TrySaveCollectedState("win_3", "daily_quest", true, true));

    // Both writes share quest win_3 and requirement level_win, so the collection id in the middle
    // keeps 3 and 5 apart.
    EXPECT_EQ(_store.GetString("quest_data.win_3.daily_quest.level_win"), R"({"CurrentRepeatCount":3})");
    EXPECT_EQ(_store.GetString("quest_data.win_3.weekly_quest.level_win"), R"({"CurrentRepeatCount":5})");
    // The collected flag sits under the same quest and collection with no requirement part, beside
    // the counts and not inside them.
    EXPECT_EQ(_store.GetString("quest_data.win_3.daily_quest"), "True");
    QuestRequirementDataWrapper loaded;
    ASSERT_TRUE(_saver.TryLoadQuestData("win_3", "daily_quest", "level_win", loaded));
    EXPECT_EQ(loaded.CurrentRepeatCount, 3);
}

TEST_F(QuestsDataSaverTest, TheCollectedFlagReadsOnlyBooleanWords) {
    struct Case {
        const char* stored;
        bool loads;
        bool collected;
    };
    // Letter case and surrounding spaces are ignored, but numbers and other words do not load.
    const Case cases[] = {{"True", true, true},   {"False", true, false}, {" true ", true, true},
                          {"FALSE", true, false}, {"1", false, false},    {"yes", false, false},
                          {"", false, false},     {nullptr, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored == nullptr ? "<no key>" : c.stored);
        _store.DeleteAll();
        if (c.stored != nullptr) {
            _store.SetString("quest_data.q.c", c.stored);
        }
        // Starts as the opposite of the expected value, so the call must write it even when it
        // returns false: for "1" it goes in true and must come out false.
        bool collected = !c.collected;
        EXPECT_EQ(_saver.TryLoadCollectedState("q", "c", collected), c.loads);
        EXPECT_EQ(collected, c.collected);
    }
}

TEST_F(QuestsDataSaverTest, AnUnreadableCountIsLoggedAndReadsAsMissing) {
    _store.SetString("quest_data.q.c.kill", "{\"CurrentRepeatCount\":");
    testing_support::LogCapture log;

    // The 7 shows that a failed load leaves the caller's count alone, whereas a failed load of the
    // collected flag sets it to false.
    QuestRequirementDataWrapper loaded{7};
    EXPECT_FALSE(_saver.TryLoadQuestData("q", "c", "kill", loaded));

    EXPECT_EQ(loaded.CurrentRepeatCount, 7);
    EXPECT_EQ(log.Count(platform::LogLevel::Error, "QuestsDataSaver->TryLoadQuestData->'"), 1);
}

TEST_F(QuestsDataSaverTest, AFrameOfSavedWritesIsOneCommit) {
    for (int count = 1; count <= 300; ++count) {
        (void)_saver.TrySaveQuestData("q", "c", "kill", {count}, true);
    }
    (void)_saver.TrySaveCollectedState("q", "c", true, true);
    ASSERT_EQ(_store.saves, 0);

    _saver.LateTick();
    // The first tick took all 301 writes, so this one finds nothing to commit and the total stays
    // at 1.
    _saver.LateTick();

    EXPECT_EQ(_store.saves, 1);
    EXPECT_EQ(_store.GetString("quest_data.q.c.kill"), R"({"CurrentRepeatCount":300})");
}

TEST_F(QuestsDataSaverTest, CountsAreWrittenAtTheCommitThatFollowsThem) {
    // The target of 1000 lies above the 301 increments made here, so reaching it plays no part.
    // Holding the wrapper by pointer lets the test destroy it while the saver is still alive.
    auto requirement = std::make_unique<QuestRequirementWrapper>(std::make_shared<quests_tests::KillData>(1000),
                                                                 "q", "c", _saver);
    for (int i = 0; i < 300; ++i) {
        requirement->IncrementRepeatCount();
    }
    EXPECT_EQ(requirement->CurrentRepeatCount(), 300);
    // Until a commit the count lives in the wrapper alone, so 300 increments cost one write of the
    // final value.
    EXPECT_FALSE(_store.HasKey("quest_data.q.c.kill"));

    _saver.LateTick();
    EXPECT_EQ(_store.saves, 1);
    EXPECT_EQ(_store.GetString("quest_data.q.c.kill"), R"({"CurrentRepeatCount":300})");
    _saver.LateTick();
    EXPECT_EQ(_store.saves, 1) << "nothing waits";

    // A commit asked for now takes the frame's counts with it.
    requirement->IncrementRepeatCount();
    _saver.SaveData();
    EXPECT_EQ(_store.saves, 2);
    EXPECT_EQ(_store.GetString("quest_data.q.c.kill"), R"({"CurrentRepeatCount":301})");

    // One going away with a count waiting writes it; the frame's commit takes it.
    requirement->Reset();
    requirement.reset();
    // Had the waiting zero been dropped with the wrapper, the store would still hold the 301 of
    // the commit before.
    EXPECT_EQ(_store.GetString("quest_data.q.c.kill"), R"({"CurrentRepeatCount":0})");
    _saver.LateTick();
    EXPECT_EQ(_store.saves, 3);
}

}  // namespace
}  // namespace Dravik::Quests
