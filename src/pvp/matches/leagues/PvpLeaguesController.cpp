/*
 * Walks the configured leagues while adding up their score steps, either to find the threshold of
 * a league or to find the league of a score. Nothing is cached, so each call reads the current
 * config.
 */
#include "pvp/matches/leagues/PvpLeaguesController.h"

#include <algorithm>
#include <cassert>

namespace brevok::Pvp {

int PvpLeaguesController::NeedScoreForLeague(int league) const {
    if (league < 0 || _config.LeagueConfigs.empty()) {
        return 0;
    }
    const int count = _config.LeaguesCount();
    int total = 0;
    // With ScoresToLeague 0, 100, 200 and a last ScoresToLeaveLeague of 300, the thresholds of
    // leagues 0 to 3 are 0, 100, 300 and 600.
    for (int i = 0; i <= league; ++i) {
        total += i < count ? _config.LeagueConfigs[static_cast<std::size_t>(i)].ScoresToLeague()
                           : _config.LeagueConfigs.back().ScoresToLeaveLeague();
    }
    return total;
}

int PvpLeaguesController::GetLeague(int score) const {
    int above = 0;
    return GetLeague(score, above);
}

int PvpLeaguesController::GetLeague(int score, int& scoreAbove) const {
    const int count = _config.LeaguesCount();
    int previous = 0;
    int threshold = 0;
    for (int i = 0; i < count; ++i) {
        threshold += _config.LeagueConfigs[static_cast<std::size_t>(i)].ScoresToLeague();
        // With steps 0, 100, 200 a score of 150 passes 0 and 100 and stops at 300, giving league 1
        // and 50 above. A score equal to a threshold already belongs to that league.
        if (score < threshold) {
            scoreAbove = i == 0 ? score : score - previous;
            return i - 1;
        }
        previous = threshold;
    }
    // Scores past the last threshold stay in the last league however high they go; an empty config
    // arrives here too and gives -1 with the whole score.
    scoreAbove = score - previous;
    return count - 1;
}

const PvpLeagueConfig& PvpLeaguesController::GetLeagueConfig(int league) const {
    assert(!_config.LeagueConfigs.empty() && "PvpLeaguesController->GetLeagueConfig: no leagues configured");
    const int index = std::clamp(league, 0, _config.LeaguesCount() - 1);
    return _config.LeagueConfigs[static_cast<std::size_t>(index)];
}

bool PvpLeaguesController::TryGetLeagueConfig(int league, const PvpLeagueConfig*& config) const {
    if (league < 0 || league >= _config.LeaguesCount()) {
        config = nullptr;
        return false;
    }
    config = &_config.LeagueConfigs[static_cast<std::size_t>(league)];
    return true;
}

}  // namespace brevok::Pvp
