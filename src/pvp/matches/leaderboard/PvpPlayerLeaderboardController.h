// The player's leaderboard: the rows of a league with the player's own row first (so the player
// ranks ahead of opponents equal in score and time), and the player's place in the current league,
// kept up to date on availability, score, league and opponent changes.
#pragma once

#include <vector>

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"
#include "pvp/matches/leaderboard/PvpLeaderboardItemData.h"

namespace brevok::Pvp {

class IPvpAvailability;
class IPvpPlayerScore;
class PvpEnemiesController;
class PvpEnemiesGamesSimulator;
class PvpLeaderboardController;
class PvpPlayerDataController;
class PvpPlayerLeagueController;

class PvpPlayerLeaderboardController final : public platform::di::IInitializable,
                                             public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<IPvpAvailability&, IPvpPlayerScore&, PvpEnemiesGamesSimulator&,
                                        PvpEnemiesController&, PvpPlayerLeagueController&,
                                        PvpPlayerDataController&, PvpLeaderboardController&>;
    PvpPlayerLeaderboardController(IPvpAvailability& availability, IPvpPlayerScore& score,
                                   PvpEnemiesGamesSimulator& simulator, PvpEnemiesController& enemies,
                                   PvpPlayerLeagueController& playerLeague, PvpPlayerDataController& player,
                                   PvpLeaderboardController& leaderboard);
    PvpPlayerLeaderboardController(const PvpPlayerLeaderboardController&) = delete;
    PvpPlayerLeaderboardController& operator=(const PvpPlayerLeaderboardController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // 0-based; -1 until known.
    [[nodiscard]] int Place() const { return _place; }
    // Rows of the player's current league.
    void GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, bool sort, bool setPlaces);
    // Rows of league, the player's row among them.
    void GetLeagueData(std::vector<PvpLeaderboardItemData>& rows, int league, bool sort, bool setPlaces);

    platform::Event<int> PlaceChanged;

private:
    void CheckPlace();

    IPvpAvailability& _availability;
    IPvpPlayerScore& _score;
    PvpEnemiesGamesSimulator& _simulator;
    PvpEnemiesController& _enemies;
    PvpPlayerLeagueController& _playerLeague;
    PvpPlayerDataController& _player;
    PvpLeaderboardController& _leaderboard;
    std::vector<PvpLeaderboardItemData> _rows;
    platform::SubscriptionBag _subscriptions;
    int _place = -1;
    int _league = -1;
    bool _checking = false;
};

}  // namespace brevok::Pvp
