// The per-mode facts the battle looks up rather than hard-codes.
#pragma once

#include <span>

#include "battle/modes/GameModeCapabilities.h"

namespace brevok::Gameplays {

class IGameModeCapabilitiesProvider {
public:
    virtual ~IGameModeCapabilitiesProvider() = default;
    // The mode's record; a mode without one is a broken invariant (std::logic_error).
    [[nodiscard]] virtual const GameModeCapabilities& GetCapabilities(EGameMode gameMode) const = 0;
    // Every record, in mode order.
    [[nodiscard]] virtual std::span<const GameModeCapabilities> GetAllCapabilities() const = 0;
};

}  // namespace brevok::Gameplays
