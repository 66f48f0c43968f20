/*
 * Drives the race through its whole life: start, won battles, a finished stage, collecting,
 * midnight expiry, a rival's finish, lost eligibility and a restart. The tests act through the
 * rig's race, its battle helper and its time helpers, then read back the stage index, the ids, the
 * times and the analytics sent. Time moves by hand, so a test sets the clock before it starts a
 * stage and ticks to midnight afterwards. Table tests build a new rig for each case, so that no
 * saved state or sent event carries over to the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

#include "pvp/region_rush/flow/RegionRushSeams.h"
#include "pvp/region_rush/flow/RegionRushSystems.h"
#include "pvp/region_rush/model/RegionRushEventCounterDataProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/model/RegionRushUniqueIdSystem.h"
#include "pvp/region_rush/rivals/RegionRushBotSimulator.h"
#include "pvp/region_rush/stages/RegionRushCurrencyByLevelRewardsSystem.h"
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"
#include "pvp/region_rush/stages/RegionRushRewardsSystem.h"
#include "pvp/region_rush/support/RegionRushRig.h"

namespace brevok::RegionRush {
namespace {

using testing::Local;
using testing::RegionRushRig;

// Notes each transition with its slot number in a log that all recorders share, so a single list
// shows the order across systems; a full reset of slot 3 is noted as "3full".
class RecordingSystem final : public BaseRegionRushSystem {
public:
    RecordingSystem(int slot, std::vector<std::string>& log) : _slot(slot), _log(log) {}

protected:
    void Activate() override { Note("activate"); }
    void Deactivate() override { Note("deactivate"); }
    void LoadRequested() override { Note("load"); }
    void StartRequested() override { Note("start"); }
    void FinishRequested() override { Note("finish"); }
    void ResetRequested(bool isFullReset) override { Note(isFullReset ? "full" : "partial"); }

private:
    void Note(const char* what) { _log.push_back(std::to_string(_slot) + what); }
    int _slot;
    // Held by reference, so the log must outlive the recorder.
    std::vector<std::string>& _log;
};

class RegionRushFlowTest : public ::testing::Test {
protected:
    // Active at level 2, a stage started at 10:00 on the 5th.
    void StartStage(const app::DateTime& at = Local(5, 10)) {
        // The clock is set before the start because the stage's start time is taken from it.
        rig.economy->dateTime.now = at;
        // A failed ASSERT here leaves only this helper; the calling test still runs on.
        ASSERT_TRUE(rig.Race().IsSystemActive());
        rig.Race().ChangeSystemStartState(true);
        ASSERT_TRUE(rig.Race().IsSystemStarted());
    }

    RegionRushRig rig;
};

TEST_F(RegionRushFlowTest, TheEightSystemsAreVisitedInTheirOrder) {
    const auto& all = rig.Get<RegionRushSystems>().All();
    const std::vector<const std::type_info*> expected = {
        &typeid(RegionRushPlayerWinStreakSystem),   &typeid(RegionRushTimerSystem),
        &typeid(RegionRushUniqueIdSystem),          &typeid(RegionRushStateSystem),
        &typeid(RegionRushRewardsSystem),           &typeid(RegionRushCurrencyByLevelRewardsSystem),
        &typeid(RegionRushBotSimulatorTimerSystem), &typeid(RegionRushBotSimulatorSystem)};
    // Checked before the loop, which indexes expected by the size of the other list.
    ASSERT_EQ(all.size(), expected.size());
    for (std::size_t i = 0; i < all.size(); ++i) {
        // Dereferencing the pointer makes typeid give the system's actual class rather than the
        // interface.
        EXPECT_EQ(typeid(*all[i]), *expected[i]) << "slot " << i;
    }

    // Every transition reaches all of them, slot by slot.
    std::vector<std::string> log;
    std::vector<std::unique_ptr<RecordingSystem>> recorders;
    std::array<IRegionRushSystem*, RegionRushSystems::Count> slots{};
    for (std::size_t i = 0; i < slots.size(); ++i) {
        recorders.push_back(std::make_unique<RecordingSystem>(static_cast<int>(i), log));
        slots[i] = recorders.back().get();
    }
    // A second flow over the recorders, borrowing its other services from the rig, so its
    // transitions are logged instead of reaching the real systems.
    RegionRushSystems systems(slots);
    RegionRushFlowProvider flow(
        systems, rig.Get<RegionRushStageController>(), rig.Get<RegionRushStateProvider>(),
        rig.Get<RegionRushRewardsProvider>(), rig.Get<RegionRushRewardsSystem>(),
        rig.Get<RegionRushTimerSystem>(), rig.Events(), rig.Get<RegionRushDataProvider>(),
        rig.Get<RegionRushEventCounterDataProvider>(), rig.Get<RegionRushAnalytics>(), rig.store);
    flow.Reset(true);
    flow.Load();
    // One transition visits all the slots before the next begins: "7full" comes before "0load".
    EXPECT_EQ(log, (std::vector<std::string>{"0full", "1full", "2full", "3full", "4full", "5full", "6full",
                                             "7full", "0load", "1load", "2load", "3load", "4load", "5load",
                                             "6load", "7load"}));
}

TEST_F(RegionRushFlowTest, AWonBattleStepsOnlyARunningStage) {
    struct Case {
        const char* name;
        bool active;
        bool started;
        int wins;
        int expected;
    };
    const Case cases[] = {
        {"inactive", false, false, 1, 0},
        {"waiting for start", true, false, 1, 0},
        {"racing", true, true, 2, 2},
        {"won: the third win finishes the stage, a fourth changes nothing", true, true, 4, 3},
    };
    // A new rig is already active, so only the inactive case needs a call to change that.
    for (const Case& c : cases) {
        RegionRushRig fresh;
        if (!c.active) {
            fresh.Flow().TryDeactivate();
        }
        if (c.started) {
            fresh.Race().ChangeSystemStartState(true);
        }
        // In the last case the streak goes 1, 2, 3 and the third win ends the race, so the fourth
        // finds no running stage and the level stays at 3.
        fresh.WinBattles(c.wins);
        EXPECT_EQ(fresh.Race().GetWinStreakLevel(), c.expected) << c.name;
    }
}

TEST_F(RegionRushFlowTest, WinningTheStageFinishesItWithItsRewardsWaiting) {
    StartStage();
    int completed = 0;
    rig.Events().StageCompleted.Subscribe([&] { ++completed; });
    rig.WinBattles(3);
    // Winning stops the race but pays nothing by itself: the rewards wait until they are
    // requested.
    EXPECT_FALSE(rig.Race().IsSystemStarted());
    EXPECT_TRUE(rig.Race().CanCollectStageRewards());
    EXPECT_EQ(completed, 1);
    const auto finish = rig.Sent("regular_event_finish");
    // Guards the [0] below, and shows that one win sends one finish event.
    ASSERT_EQ(finish.size(), 1u);
    EXPECT_EQ(finish[0].parameters.at("reward"), "soft:100");
    EXPECT_EQ(finish[0].parameters.at("place"), "1");
}

TEST_F(RegionRushFlowTest, TheDayEndingTreatsEachRaceStateAsItShould) {
    struct Case {
        const char* name;
        app::DateTime startedAt;
        int winsBeforeMidnight;
        bool collectableAfter;
        bool expiredSent;
        bool resetOwed;
    };
    const Case cases[] = {
        // Started a minute before midnight: at midnight it expires back to stage 1.
        {"started 23:59", Local(5, 23, 59), 0, false, true, false},
        // Won before midnight: it stays collectable and a full reset is owed.
        {"won before midnight", Local(5, 22), 3, true, false, true},
    };
    for (const Case& c : cases) {
        RegionRushRig fresh;
        fresh.economy->dateTime.now = c.startedAt;
        fresh.Race().ChangeSystemStartState(true);
        fresh.WinBattles(c.winsBeforeMidnight);
        // The last second of the day must not expire anything yet. Without wins only the start
        // event has been sent; three wins have added the completion, which makes two.
        fresh.TickAt(Local(5, 23, 59, 59));
        EXPECT_EQ(fresh.Sent("meta_progression").size(), c.winsBeforeMidnight > 0 ? 2u : 1u) << c.name;

        fresh.TickAt(Local(6, 0));
        EXPECT_FALSE(fresh.Race().IsSystemStarted()) << c.name;
        // The won stage is still at index 0 as well, because only collecting moves it on.
        EXPECT_EQ(fresh.StageIndex(), 0) << c.name;
        EXPECT_EQ(fresh.Race().CanCollectStageRewards(), c.collectableAfter) << c.name;
        EXPECT_EQ(fresh.Race().IsResetByTimeRequested(), c.resetOwed) << c.name;
        const auto meta = fresh.Sent("meta_progression");
        // The newest event tells the cases apart: the unfinished race ends with "expired", while
        // the won one still ends with "complete", so midnight sends no expiry after a win.
        EXPECT_EQ(meta.back().parameters.at("action"), c.expiredSent ? "expired" : "complete") << c.name;
        // The next reset moves on a full day in both cases, even while a full reset is still owed.
        EXPECT_EQ(fresh.Race().NextResetTime(), Local(7, 0)) << c.name;
    }
}

TEST_F(RegionRushFlowTest, CollectingAStageWonBeforeMidnightStartsTheCycleOverAfterIt) {
    StartStage(Local(5, 22));
    rig.WinBattles(3);
    rig.TickAt(Local(6, 0, 30));
    // The values are read after the midnight tick, so the differences below come from collecting
    // and not from midnight itself.
    const int cycle = rig.Race().GetUniqueCycleId();
    const int counter = rig.Get<RegionRushEventCounterDataProvider>().GetCurrentEventCount();
    const double soft = rig.Soft();

    // No callback is given; the rewards must still be paid and the reset done.
    rig.Race().RequestCollectRewardsAndMoveToNextStage({});

    EXPECT_DOUBLE_EQ(rig.Soft(), soft + 100);
    // Index 0 rather than 1: the reset owed since midnight replaces the usual step to the next
    // stage.
    EXPECT_EQ(rig.StageIndex(), 0);
    EXPECT_NE(rig.Race().GetUniqueCycleId(), cycle);
    EXPECT_EQ(rig.Get<RegionRushEventCounterDataProvider>().GetCurrentEventCount(), counter + 1);
    // Collecting settles the owed reset; a flag left set would ask for another one.
    EXPECT_FALSE(rig.Race().IsResetByTimeRequested());
    EXPECT_FALSE(rig.Race().CanCollectStageRewards());
}

TEST_F(RegionRushFlowTest, CollectingMovesToTheNextStageOrBackToTheFirstAfterTheLast) {
    struct Case {
        int stageIndex;
        int nextIndex;
        bool newCycle;
        int counterGrowth;
    };
    // There are three stages, so index 2 is the last: collecting there wraps to 0, begins a new
    // cycle and raises the event counter by one, while the earlier stages only step forward.
    const Case cases[] = {{0, 1, false, 0}, {1, 2, false, 0}, {2, 0, true, 1}};
    for (const Case& c : cases) {
        RegionRushRig fresh;
        // The stage is chosen before the start, so that the race runs on it.
        fresh.Get<RegionRushStageController>().ChangeStageNumber(c.stageIndex);
        fresh.Race().ChangeSystemStartState(true);
        fresh.WinBattles(3);
        const int stage = fresh.Race().GetUniqueStageId();
        const int cycle = fresh.Race().GetUniqueCycleId();
        const int counter = fresh.Get<RegionRushEventCounterDataProvider>().GetCurrentEventCount();
        int completions = 0;

        fresh.Race().RequestCollectRewardsAndMoveToNextStage([&] { ++completions; });

        EXPECT_EQ(completions, 1) << c.stageIndex;
        EXPECT_EQ(fresh.StageIndex(), c.nextIndex) << c.stageIndex;
        // The stage id is renewed by every move, also by the one back to the first stage; the
        // cycle id checked next changes only with that one.
        EXPECT_NE(fresh.Race().GetUniqueStageId(), stage) << c.stageIndex;
        // Comparing two truth values lets one line check both that the id changed and that it
        // stayed.
        EXPECT_EQ(fresh.Race().GetUniqueCycleId() != cycle, c.newCycle) << c.stageIndex;
        EXPECT_EQ(fresh.Get<RegionRushEventCounterDataProvider>().GetCurrentEventCount(),
                  counter + c.counterGrowth)
            << c.stageIndex;
        EXPECT_EQ(fresh.Race().GetWinStreakLevel(), 0) << c.stageIndex;
        // The second claim only answers the callback.
        fresh.Race().RequestCollectRewardsAndMoveToNextStage([&] { ++completions; });
        EXPECT_EQ(completions, 2) << c.stageIndex;
        EXPECT_EQ(fresh.StageIndex(), c.nextIndex) << c.stageIndex;
    }
}

TEST_F(RegionRushFlowTest, ResetTimerListenersJudgeTheRaceBeforeTheExpiryWhateverTheirCreationOrder) {
    StartStage(Local(5, 23, 59));
    // Subscribed long after the flow controller: it must still see the race as the timer found it.
    bool startedWhenHeard = false;
    // Both flags start at the opposite of what is expected below, so a listener that is never
    // called fails the test.
    bool collectableWhenHeard = true;
    rig.Events().ResetTimerRequested.Subscribe([&] {
        startedWhenHeard = rig.Race().IsSystemStarted();
        collectableWhenHeard = rig.Race().CanCollectStageRewards();
    });
    rig.TickAt(Local(6, 0));
    EXPECT_TRUE(startedWhenHeard);
    EXPECT_FALSE(collectableWhenHeard);
    EXPECT_FALSE(rig.Race().IsSystemStarted());
}

TEST_F(RegionRushFlowTest, ARivalsFinishEndsTheRaceThroughTheOpenWindowOrTheQueue) {
    for (const bool windowOpen : {true, false}) {
        RegionRushRig fresh;
        fresh.windows.open = windowOpen;
        // Starting from the second stage makes the return to index 0 visible.
        fresh.Get<RegionRushStageController>().ChangeStageNumber(1);
        fresh.Race().ChangeSystemStartState(true);
        int lose = 0;
        fresh.Events().LoseEventRequested.Subscribe([&] { ++lose; });
        const int cycle = fresh.Race().GetUniqueCycleId();

        // The speed leader drives 60 levels a minute: 3 seconds finish the stage.
        fresh.Drive(0.3f);
        // Ten drives of 0.3 s make the 3 seconds. The limit of 20 more frames, 6.3 s in all, keeps
        // a race that never ends from hanging the test.
        for (int frame = 0; frame < 20 && fresh.Race().IsSystemStarted(); ++frame) {
            fresh.Drive(0.3f);
        }

        EXPECT_FALSE(fresh.Race().IsSystemStarted());
        EXPECT_EQ(fresh.StageIndex(), 0);
        EXPECT_NE(fresh.Race().GetUniqueCycleId(), cycle);
        // The loss is told in one way only: an open window is given the result directly, otherwise
        // the lose event is requested for later.
        EXPECT_EQ(fresh.windows.raceIsOver.size(), windowOpen ? 1u : 0u);
        EXPECT_EQ(lose, windowOpen ? 0 : 1);
        for (const auto& bot : fresh.Race().GetBotsData()) {
            EXPECT_EQ(bot->Level(), 0);
        }
    }
}

TEST_F(RegionRushFlowTest, LosingEligibilityResetsTheRaceButKeepsTheStageUntilTheNextExpiry) {
    rig.Get<RegionRushStageController>().ChangeStageNumber(1);
    StartStage();
    // Under this config the race is inactive at level 2 and active at level 5, which the two level
    // changes below rely on.
    rig.config.SetRemoteConfigData({true, true, 5});
    rig.economy->level.Set(2);
    EXPECT_FALSE(rig.Race().IsSystemActive());
    EXPECT_FALSE(rig.Race().IsSystemStarted());
    // Losing eligibility ends the race but leaves the stage index alone.
    EXPECT_EQ(rig.StageIndex(), 1);

    rig.economy->level.Set(5);
    ASSERT_TRUE(rig.Race().IsSystemActive());
    // The first expiry after the race is active again takes the stage back to the first.
    rig.TickAt(Local(7, 0));
    EXPECT_EQ(rig.StageIndex(), 0);
    // At midnight on the 7th the next expiry is midnight on the 8th, so a whole day is left,
    // counted in ticks.
    EXPECT_EQ(rig.Race().GetEstimateFinishTime(), Local(8, 0).Ticks() - Local(7, 0).Ticks());
}

TEST_F(RegionRushFlowTest, AFirstRunCreatesIdsAndTimesAndARestartKeepsThem) {
    // MinValue marks a stage that has not started. The notifications source answers false for it,
    // so that it is not taken for a real time.
    EXPECT_EQ(rig.Race().StartStageTime(), app::DateTime::MinValue());
    EXPECT_EQ(rig.Race().NextResetTime(), Local(6, 0));
    EXPECT_TRUE(rig.store.HasKey(RegionRushUniqueIdSystem::StageIdKey));
    const int stage = rig.Race().GetUniqueStageId();
    const int cycle = rig.Race().GetUniqueCycleId();
    auto& notifications = rig.Get<Dravik::Notifications::IRegionRushNotificationsSource>();
    app::DateTime stageStart;
    EXPECT_FALSE(notifications.TryGetStartStageTime(stageStart));
    StartStage(Local(5, 11));
    ASSERT_TRUE(notifications.TryGetStartStageTime(stageStart));
    EXPECT_EQ(stageStart, Local(5, 11));

    // Whatever matches after this has been read back from the store by newly built services.
    rig.Restart();

    EXPECT_EQ(rig.Race().GetUniqueStageId(), stage);
    EXPECT_EQ(rig.Race().GetUniqueCycleId(), cycle);
    EXPECT_TRUE(rig.Race().IsSystemStarted());
    EXPECT_EQ(rig.Race().StartStageTime(), Local(5, 11));
}

TEST_F(RegionRushFlowTest, AStageStartSendsTheStartEvents) {
    StartStage();
    const auto start = rig.Sent("regular_event_start");
    // Exactly one event is expected, so a start announced twice fails here.
    ASSERT_EQ(start.size(), 1u);
    EXPECT_EQ(start[0].parameters.at("event_type"), "race");
    // The league counts from one: stage index 0 is sent as "stage_1".
    EXPECT_EQ(start[0].parameters.at("event_league"), "stage_1");
    EXPECT_EQ(start[0].parameters.at("event_count"), "1");
    const auto meta = rig.Sent("meta_progression");
    ASSERT_EQ(meta.size(), 1u);
    EXPECT_EQ(meta[0].parameters.at("id"), "event-region_rush-v1");
    EXPECT_EQ(meta[0].parameters.at("action"), "start");
    EXPECT_EQ(meta[0].parameters.at("progress"), "1");
}

}  // namespace
}  // namespace brevok::RegionRush
