/*
 * Builds display cards by joining data from several controllers. The player's card reads the
 * player's own data, while an opponent's card mixes two sources: the enemy record gives nickname
 * and score, and the bot's owner type gives colour and stats. That owner type links the two,
 * travelling from the bot through the picker's result to the card.
 */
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
#include "pvp/matches/search/PvpOpponentsPicker.h"

namespace brevok::Pvp {

// Keeps references and owns none of them, so the objects passed in must outlive this controller.
PvpSearchOpponentsController::PvpSearchOpponentsController(
    Bots::BotsInitializator& bots, Gameplays::StatsController& stats, Gameplays::ISkinsManager& skins,
    PvpOpponentsPicker& picker, PvpPlayerDataController& player, PvpPlayerLeagueController& playerLeague,
    PvpLeaguesController& leagues, PvpEnemiesController& enemies)
    : _bots(bots),
      _stats(stats),
      _skins(skins),
      _picker(picker),
      _player(player),
      _playerLeague(playerLeague),
      _leagues(leagues),
      _enemies(enemies) {}

// GetPlayerLeague returns the league and fills both locals: score goes on the card as the total,
// above as the part shown in Scores.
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

// Hands the picker one owner per active bot and makes the cards from its answer, not from the
// bots. Calling this again asks the picker again, so keep the result if the cards are needed
// twice.
std::vector<PvpSearchOpponentsItemData> PvpSearchOpponentsController::GetGeneratedEnemiesData() {
    std::vector<app::PlayerType> owners;
    owners.reserve(_bots.ActiveBots().size());
    for (const auto& bot : _bots.ActiveBots()) {
        owners.push_back(bot->Owner());
    }
    const std::vector<PvpActiveEnemyModel> active = _picker.PickOpponents(owners);
    std::vector<PvpSearchOpponentsItemData> cards;
    cards.reserve(active.size());
    for (const PvpActiveEnemyModel& enemy : active) {
        // A new model for each opponent, so nothing from the previous record can carry over into
        // this card.
        PvpEnemyModel model;
        _enemies.TryGetEnemy(enemy.EnemyId, model);
        cards.push_back(GetGeneratedEnemyData(enemy.EnemyOwner, model, enemy.EnemyLeague));
    }
    return cards;
}

PvpSearchOpponentsItemData PvpSearchOpponentsController::GetGeneratedEnemyData(app::PlayerType owner,
                                                                               const PvpEnemyModel& enemy,
                                                                               int league) {
    PvpSearchOpponentsItemData card;
    card.PlayerType = EPvpSearchOpponentsPlayerType::OTHER;
    card.Nickname = enemy.Nickname;
    // Progress inside the league: a score of 130 in a league that needs 100 gives 30.
    card.Scores = enemy.Score - _leagues.NeedScoreForLeague(league);
    card.TotalScores = enemy.Score;
    card.AvatarColor = _skins.GetColorDataByPlayer(owner).ColorPalette.Base.Color;
    card.LeagueIconSprite = _leagues.GetLeagueConfig(league).LeagueIcon;
    // The stats are copied as they stand at this call; a card does not follow later changes.
    card.StartPopular = _stats.GetCachedStat(owner, app::EUpgradeType::Start).Value();
    card.SpawnRatePopular = _stats.GetCachedStat(owner, app::EUpgradeType::Spawn).Value();
    return card;
}

}  // namespace brevok::Pvp
