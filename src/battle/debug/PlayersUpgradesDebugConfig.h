// The developer's forced Start and Spawn upgrade levels per owner: a master switch and one element
// per owner (the first element of an owner counts; its own switch is not read by the lookups). Off
// as shipped. Plain values.
#pragma once

#include <vector>

#include "app/types/PlayerType.h"

namespace brevok::Gameplays {

struct PlayerUpgradesDebugConfig {
    bool _isEnabled = false;
    app::PlayerType _owner = app::PlayerType::Neutral;
    int _startPopulationLevel = 0;
    int _speedProductionLevel = 0;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    [[nodiscard]] app::PlayerType Owner() const { return _owner; }
    [[nodiscard]] int StartPopulationLevel() const { return _startPopulationLevel; }
    [[nodiscard]] int SpeedProductionLevel() const { return _speedProductionLevel; }
};

struct PlayersUpgradesDebugConfig {
    bool _isEnabled = false;
    std::vector<PlayerUpgradesDebugConfig> _upgradesDebugConfigs;

    [[nodiscard]] bool IsEnabled() const { return _isEnabled; }
    // The first element of owner; false and none when there is none.
    [[nodiscard]] bool TryGetConfig(app::PlayerType owner, const PlayerUpgradesDebugConfig*& config) const {
        for (const PlayerUpgradesDebugConfig& element : _upgradesDebugConfigs) {
            if (element.Owner() == owner) {
                config = &element;
                return true;
            }
        }
        config = nullptr;
        return false;
    }
    [[nodiscard]] bool HasConfig(app::PlayerType owner) const {
        const PlayerUpgradesDebugConfig* config = nullptr;
        return TryGetConfig(owner, config);
    }
    [[nodiscard]] bool HasEnabledConfig(app::PlayerType owner) const {
        const PlayerUpgradesDebugConfig* config = nullptr;
        return TryGetConfig(owner, config) && config->IsEnabled();
    }
};

}  // namespace brevok::Gameplays
