// The leagues, in league order (index = league number, 0 = first): name term, icon, the scores
// (x = ScoresToLeague, y = ScoresToLeaveLeague) and the bots a match of that league fields. The
// balance sheet's "leagues" page sets scores and bots. Loaded from configs/pvp/leagues.json.
#pragma once

#include <string>
#include <vector>

#include <glm/vec2.hpp>
#include <nlohmann/json.hpp>

#include "bots/configs/BotsStageData.h"

namespace brevok::Pvp {

struct BotData {
    std::string PresetId;
    std::string BehaviourId;
    Bots::BotsSkinsData Skins;
};

class PvpLeagueConfig {
public:
    std::string LocalizedName;
    std::string LeagueIcon;

    [[nodiscard]] int ScoresToLeague() const { return _scores.x; }
    [[nodiscard]] int ScoresToLeaveLeague() const { return _scores.y; }
    [[nodiscard]] glm::ivec2 Scores() const { return _scores; }
    [[nodiscard]] const BotData& BotsData() const { return _botsData; }
    // Sets scores and bots together.
    void SetBalance(glm::ivec2 scores, BotData bots) {
        _scores = scores;
        _botsData = std::move(bots);
    }

private:
    glm::ivec2 _scores{0, 0};
    BotData _botsData;
};

class PvpLeaguesConfig {
public:
    std::vector<PvpLeagueConfig> LeagueConfigs;
    [[nodiscard]] int LeaguesCount() const { return static_cast<int>(LeagueConfigs.size()); }

    // From {"leagues":[{"name","icon","scores":[to, leave],"bots":{"preset_id","behaviour_id",
    // "skins":{"Building","Fighter","Leader","Color"}}}]}; unknown keys are logged with source.
    [[nodiscard]] static PvpLeaguesConfig Load(const nlohmann::json& json, const std::string& source);
};

}  // namespace brevok::Pvp
