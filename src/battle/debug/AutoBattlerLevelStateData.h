// The record of one finished battle for balance analysis: the battle's numbers and, per owner, how
// it did (place, time in game, its stats, skins, captures and buildings, fighters produced). A
// plain value; CSVExporter writes it as one row.
#pragma once

#include <string>
#include <vector>

#include "app/types/PlayerType.h"
#include "battle/state/StopType.h"

namespace brevok::Gameplays {

class AutoBattlerLevelStateData {
public:
    struct PlayerData {
        app::PlayerType Owner = app::PlayerType::Neutral;
        // 1 for the best; 0 for an owner not in the battle.
        int Place = 0;
        float TimeInGame = 0.0f;
        int FightersPopulationStart = 0;
        float FightersProductionSpeed = 0.0f;
        int FightersPopulationLimit = 0;
        std::string LeaderSkinId;
        std::string BuildingSkinId;
        std::string FighterSkinId;
        int CapturedBuildingsCount = 0;
        // Held at the end; not exported.
        int BuildingsCount = 0;
        int MaxBuildingsCount = 0;
        int ProducedFightersCount = 0;
    };

    // The first entry of owner; without one, a new entry with only Owner set is appended. The
    // reference holds until the next entry is appended.
    PlayerData& GetPlayerData(app::PlayerType owner);

    int Id = 0;
    int LevelNumber = 0;
    std::string LevelId;
    int StageId = 0;
    int PlayersCount = 0;
    brevok::Gameplays::StopType StopType = brevok::Gameplays::StopType::Win;
    app::PlayerType Challenger = app::PlayerType::Neutral;
    float Duration = 0.0f;
    std::vector<PlayerData> Players;
};

}  // namespace brevok::Gameplays
