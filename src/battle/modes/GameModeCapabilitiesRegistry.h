// The fixed table of the three game modes' capabilities.
#pragma once

#include <vector>

#include "battle/modes/IGameModeCapabilitiesProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {

class GameModeCapabilitiesRegistry final : public IGameModeCapabilitiesProvider {
public:
    using Interfaces = platform::di::Interfaces<IGameModeCapabilitiesProvider>;
    using Inject = platform::di::Inject<>;
    GameModeCapabilitiesRegistry();
    // A registry over other records (tests of a missing mode).
    explicit GameModeCapabilitiesRegistry(std::vector<GameModeCapabilities> capabilities)
        : _allCapabilities(std::move(capabilities)) {}

    // Throws std::logic_error "GameModeCapabilitiesRegistry->GetCapabilities: missing capabilities
    // for mode=<name>" for a mode without a record.
    [[nodiscard]] const GameModeCapabilities& GetCapabilities(EGameMode gameMode) const override;
    [[nodiscard]] std::span<const GameModeCapabilities> GetAllCapabilities() const override {
        return _allCapabilities;
    }

private:
    std::vector<GameModeCapabilities> _allCapabilities;
};

}  // namespace brevok::Gameplays
