// Lets the opponents of the player's league play invented games in the background: while PvP is
// open and no battle runs, every SimulateDelay seconds of game time a pass lets each rested
// opponent play with FightProbability and win with WinProbability. Opponents may leave the league;
// the league they moved into then plays once more without leaving. A pass that played is saved at
// once and raises EnemiesScoresChanged with the player's league. Fixed-step tick, main thread.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/matches/database/PvpEnemyModel.h"

namespace platform {
class FrameLoop;
}
namespace brevok::Gameplays {
class GameplayStateController;
}

namespace brevok::Pvp {

class IPvpAvailability;
class PvpEnemiesController;
class PvpEnemiesDataController;
class PvpEnemiesGameDataController;
struct PvpEnemiesGamesSimulatorConfig;
class PvpPlayerLeagueController;
class PvpRandom;
class PvpTools;
class PvpLeaguesController;

class PvpEnemiesGamesSimulator final : public platform::di::IFixedTickable {
public:
    using Inject =
        platform::di::Inject<const PvpEnemiesGamesSimulatorConfig&, IPvpAvailability&,
                             Gameplays::GameplayStateController&, PvpPlayerLeagueController&,
                             PvpEnemiesController&, PvpEnemiesDataController&, PvpEnemiesGameDataController&,
                             PvpLeaguesController&, PvpRandom&, const PvpTools&, platform::FrameLoop&>;
    PvpEnemiesGamesSimulator(const PvpEnemiesGamesSimulatorConfig& config, IPvpAvailability& availability,
                             Gameplays::GameplayStateController& gameplay,
                             PvpPlayerLeagueController& playerLeague, PvpEnemiesController& enemies,
                             PvpEnemiesDataController& data, PvpEnemiesGameDataController& games,
                             PvpLeaguesController& leagues, PvpRandom& random, const PvpTools& tools,
                             platform::FrameLoop& loop);
    PvpEnemiesGamesSimulator(const PvpEnemiesGamesSimulator&) = delete;
    PvpEnemiesGamesSimulator& operator=(const PvpEnemiesGamesSimulator&) = delete;

    void FixedTick() override;
    // One pass over the player's league, as the tick runs it once it is due: true when a game was
    // played (then saved and announced).
    bool SimulatePass();
    // Simulates league; true when at least one game was played. With leave, a league an opponent
    // moved into plays once more without leave.
    bool SimulateLeague(int league, bool canLeaveLeague);

    platform::Event<int> EnemiesScoresChanged;

private:
    const PvpEnemiesGamesSimulatorConfig& _config;
    IPvpAvailability& _availability;
    Gameplays::GameplayStateController& _gameplay;
    PvpPlayerLeagueController& _playerLeague;
    PvpEnemiesController& _enemies;
    PvpEnemiesDataController& _data;
    PvpEnemiesGameDataController& _games;
    PvpLeaguesController& _leagues;
    PvpRandom& _random;
    const PvpTools& _tools;
    platform::FrameLoop& _loop;
    std::vector<PvpEnemyModel> _snapshot;
    double _nextPassTime = 0.0;
};

}  // namespace brevok::Pvp
