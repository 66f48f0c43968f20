// PvP battles as the analytics back end hears of them: counted at pre-start, started, left, won
// through the result screen, and a battle killed in the background reported once at the next start.
#include "pvp/matches/analytics/PvpGameplayAnalyticsHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "battle/analytics/GameplayAnalytics.h"
#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"
#include "battle/analytics/UpgradesAnalyticsDataProvider.h"
#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "battle/support/BattleFakes.h"
#include "platform/core/Clock.h"
#include "platform/loop/FrameLoop.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/analytics/PvpGameplayAnalytics.h"
#include "pvp/matches/analytics/PvpGameplayAnalyticsData.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/support/PvpRig.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/events/AttributionLevelProgressionAnalyticsWrapper.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"
#include "services/support/RecordingAnalyticsWrapper.h"

namespace brevok::Pvp::Analytics {
namespace {

using Dravik::Analytics::Testing::SentEvent;
using Gameplays::EGameMode;
using Gameplays::StopType;

// One app run over the rig's store: a new run starts with empty analytics caches and a new handler,
// as a process started after a kill would.
struct AppRun {
    // The members are built in the order they are declared, not in the order of this list, so each
    // must be declared after those it is given. The rig, state, levels and clock are borrowed and
    // have to outlive the run.
    explicit AppRun(testing::PvpRig& rig, Gameplays::GameplayStateController& state,
                    Gameplays::ILevelController& levels, platform::Clock& clock)
        : player(rig.store, rig.names, rig.namesConfig, rig.tools),
          league(score, player, rig.leagues),
          blocks(rig.store),
          dispatcher(wrappers, {}, clock),
          analytic(wrappers, common, dispatcher),
          attribution(analytic),
          campaign(analytic, blocks, attribution),
          upgrades(meta),
          loadout(blocks, nullptr, nullptr, upgrades),
          events(analytic, blocks, campaign),
          data(rig.store),
          handler(nullptr, state, levels, loadout, player, league, events, data, clock) {
        league.Initialize();
        handler.Initialize();
    }
    // The state controller lives on after a run, so the handler is disposed here before its
    // members go and before the next run brings its own.
    ~AppRun() { handler.Dispose(); }

    testing::FakeScore score;
    PvpPlayerDataController player;
    PvpPlayerLeagueController league;
    Dravik::Analytics::AnalyticsEventsDataSaver blocks;
    Dravik::Analytics::Testing::RecordingAnalyticsWrapper cloud{Dravik::Analytics::EAnalytic::CLOUD};
    // Holds the address of the cloud member, so cloud has to be declared first and the run must
    // stay where it was built.
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> wrappers{&cloud};
    Dravik::Analytics::CommonEventsDataController common;
    Dravik::Analytics::IapRevenueDispatcher dispatcher;
    Dravik::Analytics::Analytic analytic;
    Dravik::Analytics::AttributionLevelProgressionAnalyticsWrapper attribution;
    Gameplays::Analytics::GameplayAnalytics campaign;
    battle_testing::FakeMetaController meta;
    Gameplays::Analytics::UpgradesAnalyticsDataProvider upgrades;
    Gameplays::Analytics::LevelLoadoutAnalyticsDataSaver loadout;
    PvpGameplayAnalytics events;
    PvpGameplayAnalyticsData data;
    // Declared last: it is built after everything it is handed and destroyed before any of it.
    PvpGameplayAnalyticsHandler handler;
};

// The store, clock and battle state belong to the fixture and survive a restart, while the
// analytics objects belong to the run and are rebuilt. What a new run knows of an earlier battle
// therefore comes from the store.
class PvpGameplayAnalyticsHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        _ui.Initialize();
        _state.Initialize();
        _levels.Mode = EGameMode::PVP;
        _run = std::make_unique<AppRun>(_rig, _state, _levels, _clock);
    }
    // The reverse of SetUp: the run goes first because its handler was given the state controller,
    // which in turn was given the event dispatcher.
    void TearDown() override {
        _run.reset();
        _state.Dispose();
        _ui.Dispose();
    }

    // The countdown ends, then the battle starts, as the battle screen's flow signals them.
    void StartBattle() {
        _ui.RaiseStreamSignal(Gameplays::Signals::UI::CountdownFinished);
        _ui.RaiseStreamSignal(Gameplays::Signals::UI::Started);
    }
    // In frames of a quarter second: one frame's time is capped.
    void Wait(double seconds) {
        // The last step takes what is left: 12.4 seconds are 49 steps of 0.25 and one of 0.15.
        // Zero or less advances nothing.
        for (; seconds > 0.0; seconds -= 0.25) {
            _clock.Advance(std::min(0.25, seconds));
        }
    }
    void Restart() {
        // Reset before the new run is made. Assignment alone would build the new run while the old
        // one still lived, leaving two handlers on one state controller for a while.
        _run.reset();
        _run = std::make_unique<AppRun>(_rig, _state, _levels, _clock);
    }
    // Reads the current run's recording. Each run has its own, so events sent before a restart are
    // not found here.
    [[nodiscard]] std::vector<SentEvent> Sent(const char* name) const { return _run->cloud.Named(name); }

    testing::PvpRig _rig;
    // From here to the state controller, members refer to ones declared above them, so their order
    // must be kept.
    platform::Clock _clock;
    platform::FrameLoop _loop{_clock};
    platform::SignalService _signals{_clock};
    Gameplays::EventUIDispatcher _ui{_signals};
    Gameplays::BattleClock _battleClock{_loop};
    Gameplays::GameplayStateController _state{_ui, _loop, _battleClock};
    battle_testing::FakeLevelController _levels;
    std::unique_ptr<AppRun> _run;
};

TEST_F(PvpGameplayAnalyticsHandlerTest, PreStartCountsTheGameAndTheStartReportsItsLevelAndLeague) {
    StartBattle();

    // Both counters are expected to rise by one for the one battle started.
    EXPECT_EQ(_run->player.GamesCount(), 1);
    EXPECT_EQ(_run->player.TryToWinCount(), 1);
    const std::vector<SentEvent> starts = Sent("pvp_level_start");
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(starts[0].parameters.at("level_type"), "pvp");
    EXPECT_EQ(starts[0].parameters.at("level_try"), "1");
    EXPECT_EQ(starts[0].parameters.at("league"), "0");
    EXPECT_EQ(_run->campaign.LoadLevelCommonEventData().LevelNumber(), 1);
    // The profile holds the counts for the next run.
    Restart();
    // This player object is new, so a count of 1 can only have been read back from the store.
    EXPECT_EQ(_run->player.GamesCount(), 1);
}

TEST_F(PvpGameplayAnalyticsHandlerTest, AnotherModesBattleIsLeftToItsOwnHandler) {
    // Changed after the handler was built, so this holds only if the handler looks at the mode
    // when a battle runs and not once at construction.
    _levels.Mode = EGameMode::MAIN_SAGA;

    StartBattle();
    _state.StopGame(StopType::Leave);

    EXPECT_EQ(_run->player.GamesCount(), 0);
    EXPECT_TRUE(_run->cloud.sent.empty());
}

TEST_F(PvpGameplayAnalyticsHandlerTest, LeavingReportsAtOnceWithTheTimeRoundedHalvesToEven) {
    struct Case {
        double seconds;
        const char* time;
    };
    // The first two are exact halves and are reached exactly in quarter-second steps. Rounding
    // halves up would turn 12.5 into 13, and cutting off the fraction would turn 13.5 into 13;
    // only halves to even gives 12 and 14. The other two check ordinary rounding to the nearest
    // second.
    const Case cases[] = {{12.5, "12"}, {13.5, "14"}, {12.4, "12"}, {12.6, "13"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.seconds);
        // All cases share one run, so the recording is emptied to make the count below that of
        // this battle alone. The time must also start again from zero with each battle.
        _run->cloud.sent.clear();
        StartBattle();
        Wait(c.seconds);

        _state.StopGame(StopType::Leave);

        const std::vector<SentEvent> finishes = Sent("pvp_level_finish");
        ASSERT_EQ(finishes.size(), 1u);
        EXPECT_EQ(finishes[0].parameters.at("result"), "leave");
        EXPECT_EQ(finishes[0].parameters.at("progress"), "50");
        EXPECT_EQ(finishes[0].parameters.at("time"), c.time);
        std::shared_ptr<Gameplays::Analytics::LevelResourcesAnalyticsEventData> resources;
        // The resources data must have been saved even though leaving earns nothing; its reward
        // text is then empty.
        ASSERT_TRUE(_run->campaign.TryLoadLevelResourcesEventData(resources));
        EXPECT_EQ(resources->RewardText(), "");
    }
}

TEST_F(PvpGameplayAnalyticsHandlerTest, AWinIsReportedByTheResultScreenNotAtTheStop) {
    StartBattle();
    Wait(30.0);

    _state.StopGame(StopType::Win);
    // The stop does not know the rewards, so a win sends nothing until the result screen passes
    // them in.
    EXPECT_TRUE(Sent("pvp_level_finish").empty());
    _run->handler.SendLevelFinishEvent({{"Soft", 40}, {"PvpScores", 25}}, true);

    const std::vector<SentEvent> finishes = Sent("pvp_level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].parameters.at("result"), "win");
    EXPECT_EQ(finishes[0].parameters.at("progress"), "100");
    EXPECT_EQ(finishes[0].parameters.at("league"), "0");
    std::shared_ptr<Gameplays::Analytics::LevelResourcesAnalyticsEventData> resources;
    ASSERT_TRUE(_run->campaign.TryLoadLevelResourcesEventData(resources));
    // Reward names are put in lower case, joined to their amounts by a colon and to each other by
    // a slash, in the order given.
    EXPECT_EQ(resources->RewardText(), "soft:40/pvpscores:25");
}

TEST_F(PvpGameplayAnalyticsHandlerTest, ABattleKilledWhilePausedIsReportedAsClosedOnceAtTheNextStarts) {
    StartBattle();
    Wait(20.0);
    // A process killed in the background gets no further call, so what the next start needs has to
    // be in the store once the pause is handled.
    _run->handler.OnPaused(true);
    // The default is 0, so a 1 must have been written by the pause.
    EXPECT_EQ(_rig.store.GetInt(PvpGameplayAnalyticsData::GameStartedButNotCompletedKey, 0), 1);

    // Killed: the next start reads the saved blocks from the store alone.
    Restart();
    // The second run finds the flag and settles the battle. The third then has to find nothing
    // left.
    _run->handler.OnInitialized();
    Restart();
    _run->handler.OnInitialized();

    // This is the third run's recording; whatever the second run sent went to its own, which is
    // gone.
    EXPECT_TRUE(_run->cloud.sent.empty()) << "the third start files nothing";
    // The default is 1 here, so a missing key would fail: the zero has to have been written.
    EXPECT_EQ(_rig.store.GetInt(PvpGameplayAnalyticsData::GameStartedButNotCompletedKey, 1), 0);
}

TEST_F(PvpGameplayAnalyticsHandlerTest, TheKillReportCarriesTheClosedResultAndAResumeClearsTheFlag) {
    StartBattle();
    Wait(20.0);
    _run->handler.OnPaused(true);
    Restart();

    _run->handler.OnInitialized();

    const std::vector<SentEvent> finishes = Sent("pvp_level_finish");
    ASSERT_EQ(finishes.size(), 1u);
    EXPECT_EQ(finishes[0].parameters.at("result"), "game_closed");
    EXPECT_EQ(finishes[0].parameters.at("progress"), "50");
    // The new run never saw this battle, so the 20 seconds come from what the old run saved.
    EXPECT_EQ(finishes[0].parameters.at("time"), "20");
    EXPECT_EQ(finishes[0].parameters.at("level_type"), "pvp");

    // A pause that the player comes back from owes nothing.
    _state.StopGame(StopType::Close);
    // The state controller outlived the restart with the first battle still on, so that battle is
    // stopped before another begins. Clearing after the stop drops the kill report and anything
    // the stop itself sent.
    _run->cloud.sent.clear();
    StartBattle();
    _run->handler.OnPaused(true);
    // Coming back takes the debt off again, so the next start has no battle to report.
    _run->handler.OnPaused(false);
    Restart();
    _run->handler.OnInitialized();
    EXPECT_TRUE(_run->cloud.sent.empty());
}

}  // namespace
}  // namespace brevok::Pvp::Analytics
