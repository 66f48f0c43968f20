// The player's side of the leaderboard over PvpRig: the profile, league and place controllers on a
// fake score, the leaderboard rows (10 per league), a recording cloud back end behind the
// analytics facade, and the leaderboard's action analytics. The controllers are initialised here
// and disposed in reverse order.
#pragma once

#include <vector>

#include "battle/signals/EventUIDispatcher.h"
#include "battle/state/BattleClock.h"
#include "battle/state/GameplayStateController.h"
#include "platform/ui/SignalService.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulator.h"
#include "pvp/matches/database/PvpEnemiesGamesSimulatorConfig.h"
#include "pvp/matches/leaderboard/PvpLeaderboardActionAnalyticsHandler.h"
#include "pvp/matches/leaderboard/PvpLeaderboardController.h"
#include "pvp/matches/leaderboard/PvpPlayerLeaderboardController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/support/PvpRig.h"
#include "services/analytics/common/CommonEventsDataController.h"
#include "services/analytics/core/Analytic.h"
#include "services/analytics/revenue/IapRevenueDispatcher.h"
#include "services/support/RecordingAnalyticsWrapper.h"

namespace brevok::Pvp::testing {

// The members form one chain in declaration order: PvpRig first, then the game state, the player's
// controllers, the simulator, the leaderboard and last the analytics. Later members are built from
// earlier ones, so a new member belongs below everything it uses.
class PvpLeaderboardRig {
public:
    PvpLeaderboardRig() {
        // All members, the action analytics included, are already constructed when this runs. The
        // league controller starts before the board, which is built on it.
        playerLeague.Initialize();
        board.Initialize();
    }
    ~PvpLeaderboardRig() {
        // This body runs before any member is destroyed, so both controllers are disposed while
        // the score, the profile and the simulator still exist.
        board.Dispose();
        playerLeague.Dispose();
    }
    // The members are wired to each other and wrappers holds the address of cloud, so a copy would
    // still point into the rig it was copied from.
    PvpLeaderboardRig(const PvpLeaderboardRig&) = delete;
    PvpLeaderboardRig& operator=(const PvpLeaderboardRig&) = delete;

    // The "leaderbord_action" events sent so far, as (action, points, place) texts.
    [[nodiscard]] std::vector<Dravik::Analytics::Testing::SentEvent> Actions() const {
        return cloud.Named("leaderbord_action");
    }

    PvpRig rig;
    FakeAvailability availability;
    FakeScore score;
    platform::SignalService signals{rig.clock};
    Gameplays::EventUIDispatcher ui{signals};
    Gameplays::BattleClock battleClock{rig.loop};
    Gameplays::GameplayStateController gameplay{ui, rig.loop, battleClock};
    PvpPlayerDataController player{rig.store, rig.names, rig.namesConfig, rig.tools};
    PvpPlayerLeagueController playerLeague{score, player, rig.leagues};
    PvpEnemiesGamesSimulatorConfig simulatorConfig;
    // The enemies, data and games of PvpRig are dereferenced here, so its constructor must already
    // have created them.
    PvpEnemiesGamesSimulator simulator{simulatorConfig, availability, gameplay,   playerLeague,
                                       *rig.enemies,    *rig.data,    *rig.games, rig.leagues,
                                       rig.random,      rig.tools,    rig.loop};
    PvpLeaderboardsConfig config{10};
    PvpLeaderboardController leaderboard{config, *rig.enemies, rig.leagues};
    PvpPlayerLeaderboardController board{availability, score, simulator, *rig.enemies,
                                         playerLeague, player, leaderboard};

    Dravik::Analytics::Testing::RecordingAnalyticsWrapper cloud{Dravik::Analytics::EAnalytic::CLOUD};
    // The list points at the cloud recorder above, and the dispatcher and the facade both get this
    // list, so events sent through the facade can be read back in Actions.
    std::vector<Dravik::Analytics::IAnalyticsWrapper*> wrappers{&cloud};
    Dravik::Analytics::CommonEventsDataController common;
    Dravik::Analytics::IapRevenueDispatcher dispatcher{wrappers, {}, rig.clock};
    Dravik::Analytics::Analytic analytic{wrappers, common, dispatcher};
    // It takes the facade as well as the league and place controllers, so it comes last and is the
    // first member to be destroyed.
    Analytics::PvpLeaderboardActionAnalyticsHandler actions{analytic, rig.leagues, playerLeague, board, score};
};

}  // namespace brevok::Pvp::testing
