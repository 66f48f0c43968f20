/*
 * Builds the mode table in the default constructor and answers lookups by scanning it; the mode
 * names serve only the error text of a failed lookup.
 */
#include "battle/modes/GameModeCapabilitiesRegistry.h"

#include <stdexcept>
#include <string>

namespace brevok::Gameplays {

namespace {

// A value outside the enum falls through the switch and is printed as its number, for example "7".
std::string ModeName(EGameMode mode) {
    switch (mode) {
        case EGameMode::MAIN_SAGA:
            return "MAIN_SAGA";
        case EGameMode::PVP:
            return "PVP";
        case EGameMode::DAILY_OPERATIONS:
            return "DAILY_OPERATIONS";
    }
    return std::to_string(static_cast<int>(mode));
}

}  // namespace

// Records follow the enum's order, which GetAllCapabilities promises to its callers.
GameModeCapabilitiesRegistry::GameModeCapabilitiesRegistry()
    : _allCapabilities{
          {EGameMode::MAIN_SAGA, "MainSagaGameplayScene", "game/level_leave", true},
          {EGameMode::PVP, "PVPGameplayScene", "pvp/level_leave", true},
          {EGameMode::DAILY_OPERATIONS, "DailyOperationGameplayScene", "daily_operation/level_leave", true},
      } {}

// The reference points into the registry's own vector, so it must not outlive the registry. With
// duplicate records the first one wins.
const GameModeCapabilities& GameModeCapabilitiesRegistry::GetCapabilities(EGameMode gameMode) const {
    for (const GameModeCapabilities& capabilities : _allCapabilities) {
        if (capabilities.GameMode == gameMode) {
            return capabilities;
        }
    }
    throw std::logic_error("GameModeCapabilitiesRegistry->GetCapabilities: missing capabilities for mode=" +
                           ModeName(gameMode));
}

}  // namespace brevok::Gameplays
