// Counting into quests, the state transitions around it and the collection reset.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "quests/library/model/QuestsContainer.h"
#include "quests/library/requirements/QuestsRequirementsSystem.h"
#include "quests/library/support/QuestsLibraryRig.h"
#include "quests/library/systems/QuestStateHandler.h"
#include "quests/library/systems/QuestSystemsController.h"
#include "quests/library/systems/QuestsProvider.h"
#include "quests/library/systems/QuestsStateUpdater.h"

namespace quests_tests {
namespace {

using Dravik::Quests::EQuestState;
using Dravik::Quests::QuestWrapper;

const std::string Daily = "daily_quest";

class QuestStateHandlerTest : public ::testing::Test {
protected:
    // Both listeners are attached between Start, which makes the events resolvable, and Activate,
    // so anything raised during activation would be recorded too. The expected lists therefore
    // also show that activating fresh quests raises nothing.
    void SetUp() override {
        _rig.Start();
        _rig.Container().Resolve<Dravik::Quests::QuestsStateUpdater>().QuestStateChanged.Subscribe(
            [this](QuestWrapper& quest) {
                _states.push_back(quest.Id() + " " +
                                  std::string(Dravik::Quests::ToString(quest.QuestState())));
            });
        _rig.Container().Resolve<Dravik::Quests::QuestStateHandler>().QuestProgressChanged.Subscribe(
            [this](QuestWrapper& quest, int current, int previous) {
                // The event passes the new value before the old one, while the text puts the old
                // one first: a first kill gives "kill_1 0->1".
                _progress.push_back(quest.Id() + " " + std::to_string(previous) + "->" +
                                    std::to_string(current));
            });
        _rig.Systems().Activate(Daily);
    }
    QuestWrapper& QuestOf(const std::string& id) { return _rig.QuestById(Daily, id); }
    // The index follows the order in the quest's config: for kill_and_login, 0 is the kill and 1
    // the login.
    int Count(const std::string& id, std::size_t index = 0) {
        return QuestOf(id).QuestRequirementsToComplete()[index]->CurrentRepeatCount();
    }
    Dravik::Quests::QuestsProvider& Provider() {
        return _rig.Container().Resolve<Dravik::Quests::QuestsProvider>();
    }

    // One quest needs two kinds and so stays open however many kills it gets, one completes on the
    // first kill, and one has a kind that no behaviour counts.
    QuestsLibraryRig _rig{{DailyCollection(
        Daily, {Quest("kill_and_login", {std::make_shared<KillData>(2), std::make_shared<LoginData>(1)}),
                Quest("kill_1", {std::make_shared<KillData>(1)}),
                Quest("unhandled", {std::make_shared<UnhandledData>(1)})})}};
    std::vector<std::string> _states;
    std::vector<std::string> _progress;
};

TEST_F(QuestStateHandlerTest, ARequirementCountsPastItsTargetUntilTheQuestCompletesThenNothingCounts) {
    _rig.Kills().Kill();
    _rig.Kills().Kill();
    _rig.Kills().Kill();
    ASSERT_EQ(Count("kill_and_login"), 3);
    // Three kills of two are done but no login of one, so the quest is still open and its kill
    // count may pass the target.
    ASSERT_EQ(QuestOf("kill_and_login").QuestState(), EQuestState::AVAILABLE);

    // Progress is summed over the quest's requirements: three kills and this login make the step
    // 3->4, while the kill count itself stays at 3. The login completes the quest, so the kill
    // after it changes nothing.
    _rig.Logins().Login();
    _rig.Kills().Kill();

    EXPECT_EQ(QuestOf("kill_and_login").QuestState(), EQuestState::COMPLETED);
    EXPECT_EQ(Count("kill_and_login"), 3);
    EXPECT_EQ(Count("kill_1"), 1);
    // The most recently connected quest counts first; a completed quest raises nothing.
    EXPECT_EQ(_progress,
              (std::vector<std::string>{"kill_1 0->1", "kill_and_login 0->1", "kill_and_login 1->2",
                                        "kill_and_login 2->3", "kill_and_login 3->4"}));
    EXPECT_EQ(_states, (std::vector<std::string>{"kill_1 COMPLETED", "kill_and_login COMPLETED"}));
    EXPECT_EQ(Count("unhandled"), 0);
    // Being connected does not depend on a behaviour that counts the kind.
    EXPECT_TRUE(_rig.Container().Resolve<Dravik::Quests::QuestsRequirementsSystem>().IsSubscribed(
        *QuestOf("unhandled").QuestRequirementsToComplete()[0]));
}

TEST_F(QuestStateHandlerTest, ACollectedQuestIsDisconnectedAndSavedAsCollected) {
    _rig.Kills().Kill();
    Provider().CollectQuest(QuestOf("kill_1"));

    EXPECT_EQ(QuestOf("kill_1").QuestState(), EQuestState::COLLECTED);
    EXPECT_EQ(_rig.Store().GetString("quest_data.kill_1.daily_quest"), "True");
    EXPECT_FALSE(_rig.Container().Resolve<Dravik::Quests::QuestsRequirementsSystem>().IsSubscribed(
        *QuestOf("kill_1").QuestRequirementsToComplete()[0]));
    // A completed quest would ignore this kill as well, so the subscription check above is what
    // shows the disconnect.
    _rig.Kills().Kill();
    EXPECT_EQ(Count("kill_1"), 1);
}

TEST_F(QuestStateHandlerTest, AResetBringsEveryEnabledQuestBackAvailableAndConnected) {
    _rig.Kills().Kill();
    Provider().CollectQuest(QuestOf("kill_1"));
    QuestOf("unhandled").SetEnabled(false);
    // Drops the lines from the completing and collecting above, so the list compared below starts
    // at the reset.
    _states.clear();

    Provider().ResetAllQuestsByType(Daily);
    _rig.Kills().Kill();

    // The reset raises its lines in config order, and the disabled quest raises none. The last
    // line comes from the new kill, which shows that kill_1 is connected again.
    EXPECT_EQ(_states,
              (std::vector<std::string>{"kill_and_login AVAILABLE", "kill_1 AVAILABLE", "kill_1 COMPLETED"}));
    EXPECT_EQ(QuestOf("unhandled").QuestState(), EQuestState::NONE);
    // The flag is written as False; the key is not removed.
    EXPECT_EQ(_rig.Store().GetString("quest_data.kill_1.daily_quest"), "False");
    EXPECT_EQ(Count("kill_1"), 1);
    // The count went from 1 to 0 at the reset and back to 1 with the new kill; without the reset
    // it would be 2.
    EXPECT_EQ(Count("kill_and_login"), 1);
}

TEST_F(QuestStateHandlerTest, DeveloperOperationsSetCountsAndStates) {
    auto& updater = _rig.Container().Resolve<Dravik::Quests::QuestsStateUpdater>();
    auto& handler = _rig.Container().Resolve<Dravik::Quests::QuestStateHandler>();

    // Forcing the quest past completion fills its counts to their targets, 2 kills and 1 login, so
    // counts and state agree.
    updater.ChangeQuestStateForce(QuestOf("kill_and_login"), EQuestState::COLLECTED);
    EXPECT_EQ(Count("kill_and_login", 0), 2);
    EXPECT_EQ(Count("kill_and_login", 1), 1);
    updater.ChangeQuestStateForce(QuestOf("kill_and_login"), EQuestState::AVAILABLE);
    // A forced change to the state the quest already has is raised again, hence the two equal
    // lines below.
    updater.ChangeQuestStateForce(QuestOf("kill_and_login"), EQuestState::AVAILABLE);
    EXPECT_EQ(Count("kill_and_login", 0), 0);
    EXPECT_EQ(_states, (std::vector<std::string>{"kill_and_login COLLECTED", "kill_and_login AVAILABLE",
                                                 "kill_and_login AVAILABLE"}));

    handler.IncreaseRepeatCount(QuestOf("kill_1"));
    // The first call reached the target of 1 and completed the quest, so this one adds nothing.
    handler.IncreaseRepeatCount(QuestOf("kill_1"));
    EXPECT_EQ(Count("kill_1"), 1);
    handler.DecreaseRepeatCount(QuestOf("kill_1"));
    // The count is already 0 here and does not go below it.
    handler.DecreaseRepeatCount(QuestOf("kill_1"));
    EXPECT_EQ(Count("kill_1"), 0);
    EXPECT_EQ(QuestOf("kill_1").QuestState(), EQuestState::AVAILABLE);

    Provider().MarkAllQuestsAsCompleted(Daily);
    for (QuestWrapper* quest : _rig.Quests().GetAllByType(Daily)) {
        EXPECT_EQ(quest->QuestState(), EQuestState::COMPLETED) << quest->Id();
    }
    EXPECT_EQ(Count("kill_and_login"), 2);
    // Marking changes the counts in memory; the frame's commit is what puts them into the store.
    _rig.Frame();
    EXPECT_EQ(_rig.Store().GetString("quest_data.unhandled.daily_quest.unhandled"),
              R"({"CurrentRepeatCount":1})");
}

// A started daily collection whose state changes ("q COMPLETED") and progress ("q 0->4") are logged
// in the order they are raised.
class LoggedQuests {
public:
    // State changes and progress share one list, so a test can check the order between the two
    // kinds of event, which two separate lists could not show.
    explicit LoggedQuests(std::vector<Dravik::Quests::QuestConfig> quests)
        : _rig({DailyCollection(Daily, std::move(quests))}) {
        _rig.Start();
        _rig.Container().Resolve<Dravik::Quests::QuestsStateUpdater>().QuestStateChanged.Subscribe(
            [this](QuestWrapper& quest) {
                log.push_back(quest.Id() + " " + std::string(Dravik::Quests::ToString(quest.QuestState())));
            });
        _rig.Container().Resolve<Dravik::Quests::QuestStateHandler>().QuestProgressChanged.Subscribe(
            [this](QuestWrapper& quest, int current, int previous) {
                log.push_back(quest.Id() + " " + std::to_string(previous) + "->" + std::to_string(current));
            });
        _rig.Systems().Activate(Daily);
    }
    // The callbacks capture this object's address, so a copy would leave them writing into the
    // first one's log.
    LoggedQuests(const LoggedQuests&) = delete;
    LoggedQuests& operator=(const LoggedQuests&) = delete;

    void KillsInFrame(int kills) {
        for (int i = 0; i < kills; ++i) {
            _rig.Kills().KillInFrame();
        }
    }
    [[nodiscard]] QuestWrapper& QuestOf(const std::string& id) { return _rig.QuestById(Daily, id); }
    [[nodiscard]] int Count(const std::string& id) {
        return QuestOf(id).QuestRequirementsToComplete()[0]->CurrentRepeatCount();
    }
    // The key ends in "kill", so this reads the kill count even for a quest that also needs a
    // login.
    [[nodiscard]] std::string Saved(const std::string& id) {
        return _rig.Store().GetString("quest_data." + id + ".daily_quest.kill");
    }
    [[nodiscard]] Dravik::Quests::QuestsRequirementsSystem& Requirements() {
        return _rig.Container().Resolve<Dravik::Quests::QuestsRequirementsSystem>();
    }
    [[nodiscard]] QuestsLibraryRig& Rig() { return _rig; }

    // Declared before the rig and so destroyed after it, because callbacks held inside the rig
    // write here.
    std::vector<std::string> log;

private:
    QuestsLibraryRig _rig;
};

std::string Record(int count) {
    return "{\"CurrentRepeatCount\":" + std::to_string(count) + "}";
}

TEST(QuestStateHandlerHeldCountsTest, AFramesKillsCountAtItsEndAsSingleKillsWouldAndNoneAfterCompletion) {
    struct Case {
        int kills;
        int counted;
        std::vector<std::string> log;
    };
    // Held kills are raised together up to one below the target, and the completing kill is raised
    // by itself. With 5 of 5 that gives 0->4, then the state change, then 4->5. With 8, the three
    // kills after completion are dropped.
    const std::vector<Case> cases = {
        {4, 4, {"q 0->4"}},
        {5, 5, {"q 0->4", "q COMPLETED", "q 4->5"}},
        {8, 5, {"q 0->4", "q COMPLETED", "q 4->5"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kills);
        LoggedQuests quests({Quest("q", {std::make_shared<KillData>(5)})});

        quests.KillsInFrame(c.kills);
        ASSERT_EQ(quests.Count("q"), 0) << "held until the frame's end";
        quests.Rig().Frame();

        EXPECT_EQ(quests.Count("q"), c.counted);
        EXPECT_EQ(quests.Saved("q"), Record(c.counted)) << "written by the same frame's commit";
        EXPECT_EQ(quests.log, c.log);
    }
}

TEST(QuestStateHandlerHeldCountsTest, KillsOverTwoFramesCompleteTheQuestOnceInTheSecond) {
    LoggedQuests quests({Quest("q", {std::make_shared<KillData>(5)})});

    quests.KillsInFrame(3);
    quests.Rig().Frame();
    EXPECT_EQ(quests.Saved("q"), Record(3));
    // Three are counted already, so of these three one takes the count to 4, one completes the
    // quest at 5 and one is dropped.
    quests.KillsInFrame(3);
    quests.Rig().Frame();
    // The quest is complete by now, so these kills add neither a count nor a log line.
    quests.KillsInFrame(3);
    quests.Rig().Frame();

    EXPECT_EQ(quests.Count("q"), 5);
    EXPECT_EQ(quests.Saved("q"), Record(5));
    EXPECT_EQ(quests.log, (std::vector<std::string>{"q 0->3", "q 3->4", "q COMPLETED", "q 4->5"}));
}

TEST(QuestStateHandlerHeldCountsTest, HeldKillsCountBeforeALaterCountOfTheSameFrame) {
    LoggedQuests quests({Quest("q", {std::make_shared<KillData>(2), std::make_shared<LoginData>(1)})});

    quests.KillsInFrame(3);
    // The login first settles the three held kills. Had it counted ahead of them, the second kill
    // would have completed the quest and the count would have stopped at 2, not 3.
    quests.Rig().Logins().Login();
    quests.Rig().Frame();

    // Counted at once, the three kills pass the target before the login completes the quest.
    EXPECT_EQ(quests.Count("q"), 3);
    EXPECT_EQ(quests.log, (std::vector<std::string>{"q 0->3", "q COMPLETED", "q 3->4"}));
}

TEST(QuestStateHandlerHeldCountsTest, AConnectionChangedMidFrameLosesAndGainsNoKill) {
    using Action = std::function<void(LoggedQuests&)>;
    const auto disconnectB = [](LoggedQuests& quests) {
        quests.Requirements().UnsubscribeFromAllQuestRequirements(quests.QuestOf("b"));
    };
    const auto connectB = [](LoggedQuests& quests) {
        quests.Requirements().SubscribeToQuestCompleteRequirements(quests.QuestOf("b"));
    };
    struct Case {
        const char* name;
        Action beforeTheKills;
        Action betweenTheKills;
        int a;
        int b;
    };
    // Three kills come before the change and two after it. The reset wipes the first three, so
    // both quests end at 2; a quest disconnected in between keeps 3, and one connected in between
    // gets 2. Kills made while nothing is connected are lost and not handed to a later connection.
    const std::vector<Case> cases = {
        {"collection reset", nullptr,
         [](LoggedQuests& quests) {
             quests.Rig().Container().Resolve<Dravik::Quests::QuestsProvider>().ResetAllQuestsByType(Daily);
         },
         2, 2},
        {"b disconnected", nullptr, disconnectB, 5, 3},
        {"b connected", disconnectB, connectB, 5, 2},
        {"a connected to none",
         [](LoggedQuests& quests) {
             quests.Requirements().UnsubscribeFromAllQuestRequirements(quests.QuestOf("a"));
             quests.Requirements().UnsubscribeFromAllQuestRequirements(quests.QuestOf("b"));
         },
         [](LoggedQuests& quests) {
             quests.Requirements().SubscribeToQuestCompleteRequirements(quests.QuestOf("a"));
         },
         2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The target of 10 is above the five kills, so no quest completes and cuts a count short.
        LoggedQuests quests(
            {Quest("a", {std::make_shared<KillData>(10)}), Quest("b", {std::make_shared<KillData>(10)})});
        // Fresh quests are connected by activation, so cases about connecting first have to
        // disconnect here; the others leave the action empty.
        if (c.beforeTheKills) {
            c.beforeTheKills(quests);
        }

        quests.KillsInFrame(3);
        // The held kills belong to the connections of the moment they were made, so they have to
        // be counted before this change takes effect.
        c.betweenTheKills(quests);
        quests.KillsInFrame(2);
        quests.Rig().Frame();

        EXPECT_EQ(quests.Count("a"), c.a);
        EXPECT_EQ(quests.Count("b"), c.b);
        EXPECT_EQ(quests.Saved("a"), Record(c.a));
        // In the last case b has counted nothing, yet its record is expected as an explicit 0 and
        // not as an absent key.
        EXPECT_EQ(quests.Saved("b"), Record(c.b));
    }
}

}  // namespace
}  // namespace quests_tests
