// Answers the upgrades service first: with the switch on and the owner's element enabled, the
// owner's Start and Spawn levels come from the developer's config. Every other type, and every
// refusal, answers false with level 0, so the real level is used. Main thread.
#pragma once

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/debug/PlayersUpgradesDebugConfig.h"

namespace brevok::Gameplays {

class PlayersUpgradesDebugDataProvider {
public:
    explicit PlayersUpgradesDebugDataProvider(PlayersUpgradesDebugConfig& config) : _config(config) {}
    virtual ~PlayersUpgradesDebugDataProvider() = default;
    PlayersUpgradesDebugDataProvider(const PlayersUpgradesDebugDataProvider&) = delete;
    PlayersUpgradesDebugDataProvider& operator=(const PlayersUpgradesDebugDataProvider&) = delete;

    [[nodiscard]] bool IsEnabled() const { return _config.IsEnabled(); }
    [[nodiscard]] bool IsEnabledForPlayer(app::PlayerType owner) const {
        return IsEnabled() && _config.HasEnabledConfig(owner);
    }
    [[nodiscard]] bool TryGetUpgradeLevel(app::PlayerType owner, app::EUpgradeType upgradeType,
                                          int& level) const {
        level = 0;
        const PlayerUpgradesDebugConfig* element = nullptr;
        if (!IsEnabledForPlayer(owner) || !_config.TryGetConfig(owner, element)) {
            return false;
        }
        if (upgradeType == app::EUpgradeType::Start) {
            level = element->StartPopulationLevel();
            return true;
        }
        if (upgradeType == app::EUpgradeType::Spawn) {
            level = element->SpeedProductionLevel();
            return true;
        }
        return false;
    }
    [[nodiscard]] PlayersUpgradesDebugConfig& Config() { return _config; }

private:
    PlayersUpgradesDebugConfig& _config;
};

}  // namespace brevok::Gameplays
