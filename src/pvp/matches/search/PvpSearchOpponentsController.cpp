#include "pvp/matches/search/PvpSearchOpponentsController.h"

#include <algorithm>

#include "battle/stats/CachedStat.h"
#include "battle/stats/ColorPalette.h"
#include "battle/stats/ISkinsManager.h"
#include "battle/stats/StatsController.h"
#include "bots/setup/Bot.h"
#include "bots/setup/BotsInitializator.h"
#include "pvp/matches/database/PvpEnemiesController.h"
#include "pvp/matches/leagues/PvpLeaguesController.h"
#include "pvp/matches/leagues/PvpPlayerDataController.h"
#include "pvp/matches/leagues/PvpPlayerLeagueController.h"
#include "pvp/matches/random/PvpRandom.h"
#include "pvp/matches/search/PvpSearchOpponentsConfig.h"

namespace brevok::Pvp {

PvpSearchOpponentsController::PvpSearchOpponentsController(
    Bots::BotsInitializator& bots, Gameplays::StatsController& stats, Gameplays::ISkinsManager& skins,
    const PvpSearchOpponentsConfig& config, PvpPlayerDataController& player, PvpPlayerLeagueController& playerLeague,
    PvpLeaguesController& leagues, PvpEnemiesController& enemies, PvpActiveEnemiesController& active,
    PvpRandom& random)
    : _bots(bots), _stats(stats), _skins(skins), _config(config), _player(player), _playerLeague(playerLeague),
      _leagues(leagues), _enemies(enemies), _active(active), _random(random) {}

PvpSearchOpponentsItemData PvpSearchOpponentsController::GetPlayerData() {
    int score = 0;
    int above = 0;
    const int league = _playerLeague.GetPlayerLeague(score, above);
    PvpSearchOpponentsItemData card;
    card.PlayerType = EPvpSearchOpponentsPlayerType::PLAYER;
    card.Nickname = _player.Nickname();
    card.Scores = above;
    card.TotalScores = score;
    card.AvatarColor = _skins.GetColorDataByPlayer(app::PlayerType::Player).ColorPalette.Base.Color;
    card.LeagueIconSprite = _leagues.GetLeagueConfig(league).LeagueIcon;
    card.StartPopular = _stats.GetCachedStat(app::PlayerType::Player, app::EUpgradeType::Start).Value();
    card.SpawnRatePopular = _stats.GetCachedStat(app::PlayerType::Player, app::EUpgradeType::Spawn).Value();
    return card;
}

std::vector<PvpSearchOpponentsItemData> PvpSearchOpponentsController::GetGeneratedEnemiesData() {
    std::vector<app::PlayerType> owners;
    owners.reserve(_bots.ActiveBots().size());
    for (const auto& bot : _bots.ActiveBots()) {
        owners.push_back(bot->Owner());
    }
    const std::vector<PvpActiveEnemyModel> active = PickOpponents(owners);
    std::vector<PvpSearchOpponentsItemData> cards;
    cards.reserve(active.size());
    for (const PvpActiveEnemyModel& enemy : active) {
        PvpEnemyModel model;
        _enemies.TryGetEnemy(enemy.EnemyId, model);
        cards.push_back(GetGeneratedEnemyData(enemy.EnemyOwner, model, enemy.EnemyLeague));
    }
    return cards;
}

std::vector<PvpActiveEnemyModel> PvpSearchOpponentsController::PickOpponents(const std::vector<app::PlayerType>& owners) {
    const std::vector<int> leagues = GetGeneratedEnemiesLeagues(static_cast<int>(owners.size()));
    const std::vector<PvpEnemyModel> enemies = GetEnemiesByLeagues(leagues);
    std::vector<PvpActiveEnemyModel> active;
    active.reserve(owners.size());
    for (std::size_t i = 0; i < owners.size(); ++i) {
        active.push_back({owners[i], enemies[i].Id, leagues[i]});
    }
    SetActiveEnemies(active);
    return active;
}

std::vector<int> PvpSearchOpponentsController::GetGeneratedEnemiesLeagues(int botsCount) const {
    const int base = _playerLeague.League();
    const std::vector<int>& deltas = _config.GetEnemiesLeaguesConfig(_player.WinsLosesCount());
    const int last = std::max(0, _leagues.LeaguesCount() - 1);
    std::vector<int> leagues;
    leagues.reserve(static_cast<std::size_t>(std::max(0, botsCount)));
    for (int i = 0; i < botsCount; ++i) {
        const int delta = deltas[static_cast<std::size_t>(i) % deltas.size()];
        leagues.push_back(std::clamp(base + delta, 0, last));
    }
    return leagues;
}

std::vector<PvpEnemyModel> PvpSearchOpponentsController::GetEnemiesByLeagues(const std::vector<int>& leagues) {
    const int needed = static_cast<int>(leagues.size());
    std::vector<PvpEnemyModel> taken;
    taken.reserve(leagues.size());
    auto isTaken = [&taken](int id) {
        return std::any_of(taken.begin(), taken.end(), [id](const PvpEnemyModel& enemy) { return enemy.Id == id; });
    };
    for (const int league : leagues) {
        if (_enemies.EnemiesInLeagueCount(league) < needed) {
            _enemies.NormalizeEnemiesCountInLeague(league, needed, true, false);
        }
        _candidates.clear();
        _enemies.GetEnemiesInLeague(_candidates, league);
        PvpEnemyModel chosen;
        while (!_candidates.empty()) {
            const auto j = static_cast<std::size_t>(_random.NextInt(static_cast<int>(_candidates.size())));
            chosen = _candidates[j];
            _candidates.erase(_candidates.begin() + static_cast<std::ptrdiff_t>(j));
            if (_candidates.empty() || !isTaken(chosen.Id)) {
                break;
            }
        }
        taken.push_back(chosen);
    }
    return taken;
}

void PvpSearchOpponentsController::SetActiveEnemies(const std::vector<PvpActiveEnemyModel>& enemies) {
    _active.SetActiveEnemies(enemies);
}

PvpSearchOpponentsItemData PvpSearchOpponentsController::GetGeneratedEnemyData(app::PlayerType owner,
                                                                                const PvpEnemyModel& enemy,
                                                                                int league) {
    PvpSearchOpponentsItemData card;
    card.PlayerType = EPvpSearchOpponentsPlayerType::OTHER;
    card.Nickname = enemy.Nickname;
    card.Scores = enemy.Score - _leagues.NeedScoreForLeague(league);
    card.TotalScores = enemy.Score;
    card.AvatarColor = _skins.GetColorDataByPlayer(owner).ColorPalette.Base.Color;
    card.LeagueIconSprite = _leagues.GetLeagueConfig(league).LeagueIcon;
    card.StartPopular = _stats.GetCachedStat(owner, app::EUpgradeType::Start).Value();
    card.SpawnRatePopular = _stats.GetCachedStat(owner, app::EUpgradeType::Spawn).Value();
    return card;
}

}  // namespace brevok::Pvp
