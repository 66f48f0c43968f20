// The region rush's window flow over the real race: the state machine with a recording popup
// controller, the open service and the remembered-state controllers.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "pvp/region_rush/support/RegionRushRig.h"
#include "pvp/region_rush/ui/RegionRushOpenService.h"
#include "pvp/region_rush/windows/IRegionRushPopupController.h"
#include "pvp/region_rush/windows/RegionRushLeaderboardRulesController.h"
#include "pvp/region_rush/windows/RegionRushRaceIsOverController.h"
#include "pvp/region_rush/windows/RegionRushRulesController.h"
#include "pvp/region_rush/windows/RegionRushStartStateController.h"
#include "pvp/region_rush/windows/RegionRushUIStateMachine.h"
#include "pvp/region_rush/windows/RegionRushWindowQueues.h"

namespace brevok::RegionRush {
namespace {

using testing::RegionRushRig;

// Records every popup shown, with its placement and completion; the test completes them.
class RecordingPopups final : public IRegionRushPopupController {
public:
    // One popup request. It counts as open while it is not hidden and its completion is still set;
    // using the completion empties it, so the entry stays in the log as history but is no longer
    // active.
    struct Shown {
        std::string name;
        std::string placement;
        RegionRushPopupCompleted completed;
        bool hidden = false;
    };

    // Shares the rules controller with the fixture, which must keep it alive longer than the
    // popups. Whether the rules were seen is therefore not stored here.
    explicit RecordingPopups(RegionRushRulesController& rules) : _rules(rules) {}

    [[nodiscard]] bool IsAnyPopupActive() const override {
        for (const Shown& shown : log) {
            if (!shown.hidden && shown.completed) {
                return true;
            }
        }
        return false;
    }
    [[nodiscard]] bool IsStartPopupActive() const override { return IsOpen("start"); }
    [[nodiscard]] bool IsLeaderboardPopupActive() const override { return IsOpen("leaderboard"); }
    [[nodiscard]] bool IsRulesPopupActive() const override { return IsOpen("rules"); }
    [[nodiscard]] bool IsRaceIsOverPopupActive() const override { return IsOpen("race_over"); }
    // Only marks the entries and leaves their completions uncalled, unlike Hide, which reports a
    // result to the waiting state.
    void HideAllPopups() override {
        for (Shown& shown : log) {
            shown.hidden = true;
        }
    }
    // The real start popup marks the start window as shown when it shows.
    void ShowRegionRushStartPopup(std::string_view placement, RegionRushPopupCompleted completed) override {
        // Called before the popup enters the log, so the start already counts as shown when the
        // entry appears. The hook may be empty, as it is until SetUp fills it.
        if (onStartShown) {
            onStartShown();
        }
        Add("start", placement, std::move(completed));
    }
    void HideStartPopup() override { Hide("start"); }
    void ShowRegionRushLeaderboardPopup(std::string_view placement,
                                        RegionRushPopupCompleted completed) override {
        Add("leaderboard", placement, std::move(completed));
    }
    void HideLeaderboardPopup() override { Hide("leaderboard"); }
    void TryShowRegionRushRulesPopupForTheFirstTime(std::string_view placement,
                                                    RegionRushPopupCompleted completed) override {
        // If the rules were seen before, the completion runs at once with true, so the caller
        // moves on just as if the player had closed the popup.
        if (!_rules.WasShown()) {
            ShowRegionRushRulesPopup(placement, std::move(completed));
        } else if (completed) {
            completed(true);
        }
    }
    void ShowRegionRushRulesPopup(std::string_view placement, RegionRushPopupCompleted completed) override {
        // Marked on showing, not on completion, so rules that are closed early count as seen too.
        _rules.MarkAsShown();
        Add("rules", placement, std::move(completed));
    }
    void HideRulesPopup() override { Hide("rules"); }
    void ShowRegionRushRaceIsOverPopup(std::string_view placement,
                                       RegionRushPopupCompleted completed) override {
        // The new popup is logged before the others are hidden. Hiding runs their completions, and
        // a check made from inside one of them already finds race_over open.
        Add("race_over", placement, std::move(completed));
        Hide("start");
        Hide("leaderboard");
        Hide("rules");
    }
    void HideRaceIsOverPopup() override { Hide("race_over"); }

    // Completes the newest popup of that name that is still open.
    void Complete(const std::string& name, bool result) {
        for (auto it = log.rbegin(); it != log.rend(); ++it) {
            if (it->name == name && it->completed) {
                // Moved out and cleared before the call, because the completion may show the next
                // popup. That grows the log and can invalidate the iterator, so the entry is not
                // touched again afterwards.
                auto completed = std::move(it->completed);
                it->completed = nullptr;
                completed(result);
                return;
            }
        }
        // FAIL leaves this method only; the test carries on with its next statement.
        FAIL() << "no open " << name << " popup";
    }
    // Lists each popup ever logged in the order shown, closed ones included, so a test that wants
    // to see only its own part clears the log first.
    [[nodiscard]] std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const Shown& shown : log) {
            names.push_back(shown.name);
        }
        return names;
    }

    std::vector<Shown> log;
    std::function<void()> onStartShown;

private:
    [[nodiscard]] bool IsOpen(const std::string& name) const {
        for (const Shown& shown : log) {
            if (shown.name == name && !shown.hidden && shown.completed) {
                return true;
            }
        }
        return false;
    }
    void Add(const std::string& name, std::string_view placement, RegionRushPopupCompleted completed) {
        log.push_back({name, std::string(placement), std::move(completed), false});
    }
    // Hidden from outside: the popups report false, as the real ones do.
    void Hide(const std::string& name) {
        for (Shown& shown : log) {
            if (shown.name == name && !shown.hidden) {
                // Set before the completion runs, so code called from it sees this popup as closed
                // and a nested Hide skips it.
                shown.hidden = true;
                if (shown.completed) {
                    auto completed = std::move(shown.completed);
                    shown.completed = nullptr;
                    // The rules popup reports true even when closed from outside, so its flow may
                    // continue; the others report false.
                    completed(name == "rules");
                }
            }
        }
    }

    RegionRushRulesController& _rules;
};

// Puts the real state machine, controllers and open service on top of a running rig race and
// replaces just the popups. GoogleTest creates a new fixture for each test, so what one test marks
// as shown does not reach the next.
class RegionRushWindowFlow : public ::testing::Test {
protected:
    // The config is a parameter so that a derived fixture can bring up the same setup with the
    // race closed.
    explicit RegionRushWindowFlow(RegionRushConfig config = testing::RigConfig()) : rig(std::move(config)) {}

    void SetUp() override {
        // Built from the bottom up: the popups need the rules controller, the machine needs the
        // popups, and the open service takes the controllers and the machine, so it comes last.
        rules = std::make_unique<RegionRushRulesController>(rig.store);
        popups = std::make_unique<RecordingPopups>(*rules);
        machine = std::make_unique<RegionRushUIStateMachine>(*popups, leaderboardRules, rig.Race());
        machine->Initialize();
        startState = std::make_unique<RegionRushStartStateController>(rig.Race());
        startState->Initialize();
        // Does the marking that the real start popup would do; without it the start window would
        // be offered again on the same stage.
        popups->onStartShown = [this] { startState->MarkAsShownInSession(); };
        raceIsOver = std::make_unique<RegionRushRaceIsOverController>(rig.store, rig.Race());
        raceIsOver->Initialize();
        open = std::make_unique<UI::RegionRushOpenService>(rig.Race(), *raceIsOver, *startState, *machine);
    }
    void TearDown() override {
        // Disposes in the reverse order of Initialize, while the race the controllers were given
        // is still alive in the rig.
        raceIsOver->Dispose();
        startState->Dispose();
        machine->Dispose();
    }

    // Declared first, so it is destroyed after the controllers that work on its store and race.
    RegionRushRig rig;
    RegionRushLeaderboardRulesController leaderboardRules;
    std::unique_ptr<RegionRushRulesController> rules;
    std::unique_ptr<RecordingPopups> popups;
    std::unique_ptr<RegionRushUIStateMachine> machine;
    std::unique_ptr<RegionRushStartStateController> startState;
    std::unique_ptr<RegionRushRaceIsOverController> raceIsOver;
    std::unique_ptr<UI::RegionRushOpenService> open;
};

TEST_F(RegionRushWindowFlow, OpenEntersTheWindowThatFitsTheRace) {
    struct Case {
        const char* name;
        bool started;
        bool won;
        bool raceOverOwed;
        const char* popup;
    };
    // The third row settles a conflict: a running race goes to the leaderboard even if a race-over
    // is still owed. A won stage is not started either, so its waiting rewards are what tells it
    // from the first row.
    const Case cases[] = {
        {"waiting for a start", false, false, false, "start"},
        {"racing", true, false, false, "leaderboard"},
        {"racing with a race-over owed", true, false, true, "leaderboard"},
        {"a won stage's rewards waiting", false, true, false, "leaderboard"},
        {"race over owed", false, false, true, "race_over"},
    };
    int calls = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Ends the flow left by the previous case, which runs that case's callback here. The log
        // is cleared afterwards, so nothing from the old flow is counted for the new one.
        machine->Enter<States::RegionRushNoneUIState>("");
        popups->log.clear();
        rig.Race().Reset(true);
        if (c.started || c.won) {
            // A won case has to be started as well, since the three wins are played in a running
            // stage.
            rig.Race().ChangeSystemStartState(true);
        }
        if (c.won) {
            rig.WinBattles(3);
        }
        // Comes after the start, because a start clears the owed flag and the row that is racing
        // with a race-over owed would lose it.
        raceIsOver->ChangeShowRequestedState(c.raceOverOwed);

        // Taken after the previous flow has ended, so any change up to the end of this round would
        // mean a callback ran while its window was still open.
        const int before = calls;
        EXPECT_TRUE(open->Open("minishop", [&calls] { ++calls; }));
        ASSERT_EQ(popups->Names(), std::vector<std::string>{c.popup});
        EXPECT_EQ(popups->log.front().placement, "minishop");
        // The same window again: nothing opens and the callback is not kept.
        EXPECT_FALSE(open->Open("click", [&calls] { calls += 10; }));
        EXPECT_EQ(popups->log.size(), 1u);
        EXPECT_EQ(calls, before);
    }
    // Falling back to None ends the last flow: its callback once, the refused one's never.
    machine->Enter<States::RegionRushNoneUIState>("");
    // Five flows, one call each: four ended by the next round's None and the fifth by the None
    // above.
    EXPECT_EQ(calls, 5);
}

class RegionRushWindowFlowInactive : public RegionRushWindowFlow {
protected:
    // Static, because it supplies the base constructor's argument before the object exists. The
    // opening level of 99 lies far above the rig's player level of 2, so the race is inactive.
    static RegionRushConfig Closed() {
        RegionRushConfig config = testing::RigConfig();
        config.SetRemoteConfigData({true, true, 99});
        return config;
    }
    RegionRushWindowFlowInactive() : RegionRushWindowFlow(Closed()) {}
};

TEST_F(RegionRushWindowFlowInactive, OpenDoesNothingWhileTheRaceIsInactive) {
    bool called = false;
    EXPECT_FALSE(open->Open("click", [&called] { called = true; }));
    EXPECT_TRUE(popups->log.empty());
    EXPECT_FALSE(machine->IsAnyStatePlaying());
    EXPECT_FALSE(called);
}

// Round 0 goes from start through rules to leaderboard. In round 1 the rules are already marked,
// their completion runs at once, and the leaderboard follows the start directly.
TEST_F(RegionRushWindowFlow, StartChainShowsTheRulesOnlyTheFirstTime) {
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        popups->log.clear();
        int finished = 0;
        machine->Enter<States::RegionRushStartUIState>("autostart", [&finished] { ++finished; });
        popups->Complete("start", true);
        if (round == 0) {
            popups->Complete("rules", true);
        }
        popups->Complete("leaderboard", false);
        EXPECT_EQ(popups->Names(), round == 0 ? (std::vector<std::string>{"start", "rules", "leaderboard"})
                                              : (std::vector<std::string>{"start", "leaderboard"}));
        // The callback given to the start state travels along the whole chain and runs once, when
        // the leaderboard is closed with false.
        EXPECT_EQ(finished, 1);
        EXPECT_FALSE(machine->IsAnyStatePlaying());
    }
}

TEST_F(RegionRushWindowFlow, PopupCompletingAfterItsStateWasLeftChangesNothing) {
    machine->Enter<States::RegionRushStartUIState>("click");
    // A copy, since hiding the start popup moves the recorded completion out of the log.
    RegionRushPopupCompleted stale = popups->log.front().completed;
    machine->EnterRaceIsOver("triggered");
    ASSERT_TRUE(machine->IsCurrent<States::RegionRushRaceIsOverUIState>());

    // A true result would normally lead on from the start to the rules or the leaderboard. It
    // arrives after the state was left, so no further popup may appear.
    stale(true);

    EXPECT_EQ(popups->Names(), (std::vector<std::string>{"start", "race_over"}));
    EXPECT_TRUE(machine->IsCurrent<States::RegionRushRaceIsOverUIState>());
}

TEST_F(RegionRushWindowFlow, RaceOverLeadsToTheStartWithTheCallbacks) {
    int finished = 0;
    machine->Enter<States::RegionRushRaceIsOverUIState>("triggered", [&finished] { ++finished; });
    popups->Complete("race_over", true);
    ASSERT_TRUE(machine->IsCurrent<States::RegionRushStartUIState>());
    // The start state takes over the placement of the race-over window, and the callback waits
    // until the start itself is closed.
    EXPECT_EQ(popups->log.back().placement, "triggered");
    popups->Complete("start", false);
    EXPECT_EQ(finished, 1);
}

TEST_F(RegionRushWindowFlow, ClaimPlaysTheRouteCollectsAndOpensTheNextStage) {
    rig.Race().ChangeSystemStartState(true);
    rig.WinBattles(3);
    const double soft = rig.Soft();
    int finished = 0;
    machine->Enter<States::RegionRushLeaderboardUIState>("autostart", [&finished] { ++finished; });

    // True here is the claim. It records the request and shows the rules popup, which has not been
    // seen yet; the pay waits for that popup's completion.
    popups->Complete("leaderboard", true);
    EXPECT_TRUE(leaderboardRules.CollectRewardsRequested());
    EXPECT_EQ(rig.Soft(), soft) << "nothing is paid before the route has played";
    // What each commit of the claim leaves for a kill: the pay and the move to the next stage together.
    struct Commit {
        int stage;
        double soft;
    };
    std::vector<Commit> commits;
    rig.store.onSave = [&commits, &store = rig.store] {
        // Amounts are stored as text. The default "0" keeps stod from throwing when nothing has
        // been written for the currency yet.
        const std::string amount = store.committed.GetString("Currency_Soft", "0");
        commits.push_back({store.committed.GetInt("region_rush_stage_number"), std::stod(amount)});
    };
    // This one completion collects the rewards, moves the stage on and opens the next start
    // window, with the hook watching each save in between.
    popups->Complete("rules", true);
    // Removed before the test goes on, so later saves do not add to the list of the claim's
    // commits.
    rig.store.onSave = nullptr;

    EXPECT_FALSE(leaderboardRules.CollectRewardsRequested());
    EXPECT_EQ(rig.Soft(), soft + 100);
    // Without a commit the loop below would check nothing and still pass.
    ASSERT_FALSE(commits.empty());
    for (const Commit& commit : commits) {
        // Pay and move have to agree in each commit: old stage with old Soft passes, and so does
        // stage 1 with 100 more. Stage 0 with the pay would let a restarted game claim again, and
        // stage 1 without it would lose the reward.
        EXPECT_EQ(commit.soft == soft + 100, commit.stage == 1)
            << "a commit with stage " << commit.stage << " and Soft " << commit.soft;
    }
    EXPECT_EQ(rig.StageIndex(), 1);
    ASSERT_TRUE(machine->IsCurrent<States::RegionRushStartUIState>());
    EXPECT_EQ(finished, 0) << "the callbacks move on to the next stage's start";
    popups->Complete("start", false);
    EXPECT_EQ(finished, 1);
}

TEST_F(RegionRushWindowFlow, RaceOverIsOwedAfterAnUnseenRivalWinAndAfterAnExpiryUntilTheNextStart) {
    rig.Race().ChangeSystemStartState(true);
    // Rivals drive 60 * 0.5 = 30 levels a minute, so the three levels take six seconds and ten are
    // enough to finish.
    rig.Drive(10.0f);  // a rival finishes while no window is open
    EXPECT_TRUE(raceIsOver->IsShowRequested());
    EXPECT_TRUE(open->ShouldShowRaceIsOver());

    // Starting again settles the debt, so the flag seen after the ticks can only come from the
    // expiry.
    rig.Race().ChangeSystemStartState(true);
    EXPECT_FALSE(raceIsOver->IsShowRequested());

    // Both ticks fall one second past midnight, 28 days apart, so the day has surely changed
    // between them while the stage is started and unwon.
    rig.TickAt(testing::Local(2, 0, 0, 1));
    rig.TickAt(testing::Local(30, 0, 0, 1));
    EXPECT_TRUE(raceIsOver->IsShowRequested()) << "the day ended during an unwon stage";
}

TEST_F(RegionRushWindowFlow, QueueOffersTheStartOncePerStageAndNeverWhileRewardsWait) {
    RegionRushStartWindowQueue queue(*open, *machine);
    // Asserted, because the request below makes sense only if the queue agrees to show its window.
    ASSERT_TRUE(queue.ShouldShowWindow("menu"));
    int completed = 0;
    queue.RequestShowWindow([&completed] { ++completed; }, "menu");
    ASSERT_EQ(popups->log.size(), 1u);
    // The queue opens the window under its own placement; the "menu" it was asked with is not
    // passed on to the popup.
    EXPECT_EQ(popups->log.front().placement, "autostart");
    EXPECT_FALSE(queue.ShouldShowWindow("menu")) << "shown on this stage during this run";
    popups->Complete("start", false);
    EXPECT_EQ(completed, 1);

    rig.Race().ChangeSystemStartState(true);
    rig.WinBattles(3);
    EXPECT_FALSE(queue.ShouldShowWindow("menu")) << "a won stage's rewards wait";
    // The same waiting rewards that keep the start queue silent make the leaderboard queue offer
    // its window, so the player is led to the claim first.
    RegionRushLeaderBoardWindowQueue leaderboard(*open, *machine);
    EXPECT_TRUE(leaderboard.ShouldShowWindow("menu"));
}

}  // namespace
}  // namespace brevok::RegionRush
