/*
 * Chooses the leagues of the bots, then an opponent for each, and pairs the two lists with the
 * owners by index. GetEnemiesByLeagues therefore has to return one model per league, in the same
 * order. The result is stored through SetActiveEnemies before it is returned.
 */
#include "pvp/matches/search/PvpOpponentsPicker.h"

#include <algorithm>

#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"

namespace brevok::Pvp {

std::vector<PvpActiveEnemyModel> PvpOpponentsPicker::PickOpponents(
    const std::vector<app::PlayerType>& owners) {
    const std::vector<int> leagues = GetGeneratedEnemiesLeagues(static_cast<int>(owners.size()));
    const std::vector<PvpEnemyModel> enemies = GetEnemiesByLeagues(leagues);
    std::vector<PvpActiveEnemyModel> active;
    active.reserve(owners.size());
    for (std::size_t i = 0; i < owners.size(); ++i) {
        active.push_back({owners[i], enemies[i].Id, leagues[i]});
    }
    _active.SetActiveEnemies(active);
    return active;
}

std::vector<int> PvpOpponentsPicker::GetGeneratedEnemiesLeagues(int botsCount) const {
    const int base = _playerLeague.League();
    const std::vector<int>& deltas = _config.GetEnemiesLeaguesConfig(_player.WinsLosesCount());
    const int last = std::max(0, _leagues.LeaguesCount() - 1);
    std::vector<int> leagues;
    leagues.reserve(static_cast<std::size_t>(std::max(0, botsCount)));
    for (int i = 0; i < botsCount; ++i) {
        // The size is the divisor, so deltas must not be empty; with deltas {0, 1}, three bots get
        // 0, 1, 0.
        const int delta = deltas[static_cast<std::size_t>(i) % deltas.size()];
        leagues.push_back(std::clamp(base + delta, 0, last));
    }
    return leagues;
}

std::vector<PvpEnemyModel> PvpOpponentsPicker::GetEnemiesByLeagues(const std::vector<int>& leagues) {
    const int needed = static_cast<int>(leagues.size());
    std::vector<PvpEnemyModel> taken;
    taken.reserve(leagues.size());
    auto isTaken = [&taken](int id) {
        return std::any_of(taken.begin(), taken.end(),
                           [id](const PvpEnemyModel& enemy) { return enemy.Id == id; });
    };
    for (const int league : leagues) {
        // Every bot may land in the same league, so each league needs as many opponents as the
        // whole match has bots.
        if (_enemies.EnemiesInLeagueCount(league) < needed) {
            _enemies.NormalizeEnemiesCountInLeague(league, needed, true, false);
        }
        // The shared buffer can still hold undrawn opponents of the previous league.
        _candidates.clear();
        _enemies.GetEnemiesInLeague(_candidates, league);
        PvpEnemyModel chosen;
        while (!_candidates.empty()) {
            const auto j = static_cast<std::size_t>(_random.NextInt(static_cast<int>(_candidates.size())));
            chosen = _candidates[j];
            // Erasing each draw ends the loop: a taken id is drawn over, and the last candidate is
            // kept whatever its id.
            _candidates.erase(_candidates.begin() + static_cast<std::ptrdiff_t>(j));
            if (_candidates.empty() || !isTaken(chosen.Id)) {
                break;
            }
        }
        // Pushed even when the league gave no candidate, which keeps the indices aligned.
        taken.push_back(chosen);
    }
    return taken;
}

}  // namespace brevok::Pvp
