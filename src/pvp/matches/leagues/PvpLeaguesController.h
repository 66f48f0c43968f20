// Maps scores to leagues over the league configs. The threshold T(L) of league L is the sum of
// ScoresToLeague of leagues 0..L, each league past the last configured one adding the last
// league's ScoresToLeaveLeague; T of a negative league is 0. A score below T(0) has league -1.
#pragma once

#include "platform/di/Inject.h"
#include "pvp/matches/leagues/PvpLeaguesConfig.h"

namespace brevok::Pvp {

class PvpLeaguesController final {
public:
    using Inject = platform::di::Inject<PvpLeaguesConfig&>;
    explicit PvpLeaguesController(PvpLeaguesConfig& config) : _config(config) {}
    PvpLeaguesController(const PvpLeaguesController&) = delete;
    PvpLeaguesController& operator=(const PvpLeaguesController&) = delete;

    [[nodiscard]] int LeaguesCount() const { return _config.LeaguesCount(); }
    // T(league).
    [[nodiscard]] int NeedScoreForLeague(int league) const;
    // The league of score.
    [[nodiscard]] int GetLeague(int score) const;
    // The league of score and the score above its threshold (score itself below league 0).
    [[nodiscard]] int GetLeague(int score, int& scoreAbove) const;
    // The config of league clamped to the configured leagues; at least one league must exist.
    [[nodiscard]] const PvpLeagueConfig& GetLeagueConfig(int league) const;
    // False outside [0, LeaguesCount - 1].
    bool TryGetLeagueConfig(int league, const PvpLeagueConfig*& config) const;

private:
    PvpLeaguesConfig& _config;
};

}  // namespace brevok::Pvp
