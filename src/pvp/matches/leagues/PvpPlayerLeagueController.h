// The player's current league: the league of the score, never below the highest league reached
// (then the score above the threshold is negative). It follows every score change and raises
// LeagueChanged (at initialisation too); a new highest league is kept in memory and saved with the
// profile's next save.
#pragma once

#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Pvp {

class IPvpPlayerScore;
class PvpLeaguesController;
class PvpPlayerDataController;

class PvpPlayerLeagueController final : public platform::di::IInitializable,
                                        public platform::di::IDisposable {
public:
    using Inject = platform::di::Inject<IPvpPlayerScore&, PvpPlayerDataController&, PvpLeaguesController&>;
    PvpPlayerLeagueController(IPvpPlayerScore& score, PvpPlayerDataController& player,
                              PvpLeaguesController& leagues);
    PvpPlayerLeagueController(const PvpPlayerLeagueController&) = delete;
    PvpPlayerLeagueController& operator=(const PvpPlayerLeagueController&) = delete;

    void Initialize() override;
    void Dispose() override;

    // -1 before initialisation.
    [[nodiscard]] int League() const { return _league; }
    // The player's league for the current score.
    [[nodiscard]] int GetPlayerLeague() const;
    // The same, with the score and the score above the league's threshold.
    [[nodiscard]] int GetPlayerLeague(int& score, int& scoreAbove) const;
    // The league a score gives the player (the highest league as its floor).
    [[nodiscard]] int GetPlayerLeagueForScore(int score, int& scoreAbove) const;

    platform::Event<int> LeagueChanged;

private:
    void OnAmountChanged(int amount);
    void ChangeLastLeague(int league);

    IPvpPlayerScore& _score;
    PvpPlayerDataController& _player;
    PvpLeaguesController& _leagues;
    platform::SubscriptionId _amount = 0;
    int _league = -1;
};

}  // namespace brevok::Pvp
