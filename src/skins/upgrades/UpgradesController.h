// The single entry point to upgrade levels, values and costs of every side of a battle. The player
// is read from the player's own levels (a developer override first); every other side from the
// provider of the level controller's current game mode, looked up per call. Main thread.
#pragma once

#include <string_view>
#include <vector>

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/stats/IUpgradeValuesController.h"
#include "battle/stats/IUpgradesController.h"
#include "platform/di/Inject.h"

namespace Dravik::Analytics {
class UpgradesAnalytics;
}

namespace platform::di {
class Container;
}

namespace brevok::Gameplays {
class ILevelController;
class PlayersUpgradesDebugDataProvider;
}  // namespace brevok::Gameplays

namespace brevok::Skins::Upgrades {

class IUpgradesModeProvider;
class PlayerUpgradesDataProvider;
class UpgradesConfigs;

class UpgradesController final : public Gameplays::IUpgradesController,
                                 public Gameplays::IUpgradeValuesController {
public:
    using Interfaces =
        platform::di::Interfaces<Gameplays::IUpgradesController, Gameplays::IUpgradeValuesController>;
    // The level controller is looked up at the first call: it builds levels whose stats read here.
    using Inject = platform::di::Inject<PlayerUpgradesDataProvider&, UpgradesConfigs&,
                                        platform::di::Container&, std::vector<IUpgradesModeProvider*>,
                                        Gameplays::PlayersUpgradesDebugDataProvider*,
                                        Dravik::Analytics::UpgradesAnalytics*>;
    UpgradesController(PlayerUpgradesDataProvider& player, UpgradesConfigs& configs,
                       platform::di::Container& container, std::vector<IUpgradesModeProvider*> modeProviders,
                       Gameplays::PlayersUpgradesDebugDataProvider* debug,
                       Dravik::Analytics::UpgradesAnalytics* analytics);
    UpgradesController(PlayerUpgradesDataProvider& player, UpgradesConfigs& configs,
                       Gameplays::ILevelController& levelController,
                       std::vector<IUpgradesModeProvider*> modeProviders,
                       Gameplays::PlayersUpgradesDebugDataProvider* debug,
                       Dravik::Analytics::UpgradesAnalytics* analytics);
    UpgradesController(const UpgradesController&) = delete;
    UpgradesController& operator=(const UpgradesController&) = delete;

    [[nodiscard]] int GetUpgradeLevel(app::PlayerType owner, app::EUpgradeType type) override;
    [[nodiscard]] int GetPlayerUpgradeLevel(app::EUpgradeType type) {
        return GetUpgradeLevel(app::PlayerType::Player, type);
    }
    [[nodiscard]] float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type);
    [[nodiscard]] float GetUpgradeValue(app::PlayerType owner, app::EUpgradeType type, int level) override;
    [[nodiscard]] float GetPlayerUpgradeValue(app::EUpgradeType type) {
        return GetUpgradeValue(app::PlayerType::Player, type);
    }
    [[nodiscard]] float GetPlayerUpgradeValue(app::EUpgradeType type, int level) {
        return GetUpgradeValue(app::PlayerType::Player, type, level);
    }
    // The cost of the player's next level, at the player's own level (never the debug override).
    [[nodiscard]] int GetUpgradeCost(app::EUpgradeType type);
    [[nodiscard]] int GetUpgradeCost(app::EUpgradeType type, int level) const;

    // Whether raising type changes the player's level (the level is the player's own, not the
    // campaign's default).
    [[nodiscard]] bool IsPlayerOwnLevel(app::EUpgradeType type) const;
    // Saves the player's own level plus delta, then raises Upgraded. Throws std::out_of_range for a
    // type the player cannot raise, without raising.
    void Upgrade(app::EUpgradeType type, int deltaLevels);
    [[nodiscard]] bool TryDowngrade(app::EUpgradeType type);
    // Reports the upgrade with the player's own level after it.
    void TrackUpgradeEvent(app::EUpgradeType type, std::string_view costType, int cost,
                           std::string_view placement);

private:
    [[nodiscard]] IUpgradesModeProvider& ActiveModeProvider() const;
    [[nodiscard]] Gameplays::ILevelController& LevelController() const;

    PlayerUpgradesDataProvider& _playerUpgradesDataProvider;
    UpgradesConfigs& _upgradesConfigs;
    platform::di::Container* _container = nullptr;
    mutable Gameplays::ILevelController* _levelController = nullptr;
    std::vector<IUpgradesModeProvider*> _modeProviders;
    Gameplays::PlayersUpgradesDebugDataProvider* _playersUpgradesDebugDataProvider = nullptr;
    Dravik::Analytics::UpgradesAnalytics* _analytics = nullptr;
};

}  // namespace brevok::Skins::Upgrades
