/*
 * Turns score changes into league changes. Each amount is mapped to a league by
 * PvpLeaguesController, raised to the profile's highest league if it falls below that, and
 * compared with the last league announced.
 */
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"

#include "pvp/matches/leagues/IPvpPlayerScore.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"

namespace brevok::Pvp {

PvpPlayerLeagueController::PvpPlayerLeagueController(IPvpPlayerScore& score, PvpPlayerDataController& player,
                                                     PvpLeaguesController& leagues)
    : _score(score), _player(player), _leagues(leagues) {}

void PvpPlayerLeagueController::Initialize() {
    // The subscription comes before the first announcement, so a score change made by a
    // LeagueChanged listener is followed too.
    _amount = _score.AmountChanged.Subscribe([this](int amount) { OnAmountChanged(amount); });
    ChangeLastLeague(GetPlayerLeague());
}

void PvpPlayerLeagueController::Dispose() {
    if (_amount != 0) {
        _score.AmountChanged.Unsubscribe(_amount);
        _amount = 0;
    }
}

int PvpPlayerLeagueController::GetPlayerLeague() const {
    int score = 0;
    int above = 0;
    return GetPlayerLeague(score, above);
}

int PvpPlayerLeagueController::GetPlayerLeague(int& score, int& scoreAbove) const {
    score = _score.Amount();
    return GetPlayerLeagueForScore(score, scoreAbove);
}

int PvpPlayerLeagueController::GetPlayerLeagueForScore(int score, int& scoreAbove) const {
    const int league = _leagues.GetLeague(score, scoreAbove);
    const int highest = _player.HighestLeague();
    if (league >= highest) {
        return league;
    }
    // The surplus from GetLeague belongs to the lower league and is measured again from the floor.
    // With thresholds 0, 100, 300 and highest league 2, a score of 150 returns league 2 and -150.
    scoreAbove = score - _leagues.NeedScoreForLeague(highest);
    return highest;
}

void PvpPlayerLeagueController::OnAmountChanged(int amount) {
    int above = 0;
    const int league = GetPlayerLeagueForScore(amount, above);
    if (league != _league) {
        ChangeLastLeague(league);
    }
}

void PvpPlayerLeagueController::ChangeLastLeague(int league) {
    _league = league;
    // _league is already new while listeners run, but HighestLeague still holds the earlier value,
    // so a listener can tell a first arrival by comparing the two.
    LeagueChanged.Invoke(league);
    if (_player.HighestLeague() < league) {
        _player.SetHighestLeague(league);
    }
}

}  // namespace brevok::Pvp
