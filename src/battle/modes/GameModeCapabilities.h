// What a game mode needs around a battle: its gameplay scene, the ad placement used when the player
// leaves a level, and whether a win advances the region race.
#pragma once

#include <string>

#include "battle/modes/EGameMode.h"

namespace brevok::Gameplays {

struct GameModeCapabilities {
    EGameMode GameMode = EGameMode::MAIN_SAGA;
    std::string GameplaySceneName;
    std::string LevelLeaveInterstitialPlacement;
    bool ShouldAdvanceRegionRushOnWin = false;
};

}  // namespace brevok::Gameplays
