/*
 * Routes each upgrade question to the source for its owner: the player's own data and configs, or
 * the provider registered for the current game mode. Level lookups try the debug override first,
 * and values asked without a level are built on that result. Upgrade and TryDowngrade change the
 * saved level and then raise Upgraded, so listeners can read the new state. The level controller
 * is needed only for owners other than the player.
 */
#include "skins/upgrades/UpgradesController.h"

#include <stdexcept>
#include <string>

#include "battle/debug/PlayersUpgradesDebugDataProvider.h"
#include "battle/levels/ILevelController.h"
#include "platform/di/Container.h"
#include "services/analytics/events/UpgradesAnalytics.h"
#include "skins/upgrades/PlayerUpgradesDataProvider.h"
#include "skins/upgrades/UpgradesConfigs.h"
#include "skins/upgrades/UpgradesModeProviders.h"

namespace brevok::Skins::Upgrades {

using app::EUpgradeType;
using app::PlayerType;

// Leaves _levelController null, so the container must still be alive when LevelController first
// runs.
UpgradesController::UpgradesController(PlayerUpgradesDataProvider& player, UpgradesConfigs& configs,
                                       platform::di::Container& container,
                                       std::vector<IUpgradesModeProvider*> modeProviders,
                                       Gameplays::PlayersUpgradesDebugDataProvider* debug,
                                       Dravik::Analytics::UpgradesAnalytics* analytics)
    : _playerUpgradesDataProvider(player),
      _upgradesConfigs(configs),
      _container(&container),
      _modeProviders(std::move(modeProviders)),
      _playersUpgradesDebugDataProvider(debug),
      _analytics(analytics) {}

// Here _container stays null. That is never followed, because LevelController finds
// _levelController already set and skips the lookup.
UpgradesController::UpgradesController(PlayerUpgradesDataProvider& player, UpgradesConfigs& configs,
                                       Gameplays::ILevelController& levelController,
                                       std::vector<IUpgradesModeProvider*> modeProviders,
                                       Gameplays::PlayersUpgradesDebugDataProvider* debug,
                                       Dravik::Analytics::UpgradesAnalytics* analytics)
    : _playerUpgradesDataProvider(player),
      _upgradesConfigs(configs),
      _levelController(&levelController),
      _modeProviders(std::move(modeProviders)),
      _playersUpgradesDebugDataProvider(debug),
      _analytics(analytics) {}

Gameplays::ILevelController& UpgradesController::LevelController() const {
    if (_levelController == nullptr) {
        // Resolved once and kept; the field is mutable so that const callers can fill it.
        _levelController = &_container->Resolve<Gameplays::ILevelController>();
    }
    return *_levelController;
}

int UpgradesController::GetUpgradeLevel(PlayerType owner, EUpgradeType type) {
    int level = 0;
    // The override covers every owner, and when it answers, neither the saved level nor the mode
    // provider is consulted.
    if (_playersUpgradesDebugDataProvider != nullptr &&
        _playersUpgradesDebugDataProvider->TryGetUpgradeLevel(owner, type, level)) {
        return level;
    }
    if (owner == PlayerType::Player) {
        return _playerUpgradesDataProvider.GetUpgradeLevel(type);
    }
    return ActiveModeProvider().GetUpgradeLevel(owner, type);
}

float UpgradesController::GetUpgradeValue(PlayerType owner, EUpgradeType type) {
    return GetUpgradeValue(owner, type, GetUpgradeLevel(owner, type));
}

// An explicit level bypasses the debug override. The player's value does not depend on the game
// mode, but any other owner needs a provider for it, or ActiveModeProvider throws.
float UpgradesController::GetUpgradeValue(PlayerType owner, EUpgradeType type, int level) {
    if (owner == PlayerType::Player) {
        return _upgradesConfigs.GetUpgradeValue(type, level);
    }
    return ActiveModeProvider().GetUpgradeValue(owner, type, level);
}

// With an override showing level 10 and an own level of 3, the price is still the one at level 3.
int UpgradesController::GetUpgradeCost(EUpgradeType type) {
    return _playerUpgradesDataProvider.GetNextUpgradeCost(type);
}

int UpgradesController::GetUpgradeCost(EUpgradeType type, int level) const {
    return _playerUpgradesDataProvider.GetUpgradeCost(type, level);
}

bool UpgradesController::IsPlayerOwnLevel(EUpgradeType type) const {
    return _playerUpgradesDataProvider.IsOwnLevel(type);
}

void UpgradesController::Upgrade(EUpgradeType type, int deltaLevels) {
    _playerUpgradesDataProvider.IncUpgradeLevel(type, deltaLevels);
    // Comes after the save, so a handler that asks for the level gets the raised one unless an
    // override answers. If the save throws, no event goes out.
    Upgraded.Invoke(type);
}

bool UpgradesController::TryDowngrade(EUpgradeType type) {
    if (!_playerUpgradesDataProvider.TryDecUpgradeLevel(type)) {
        return false;
    }
    // The same event serves both directions and carries only the type, so a handler must read the
    // level to learn what changed. At the minimum level none is raised.
    Upgraded.Invoke(type);
    return true;
}

// The level is read at the moment of the call, so call this after Upgrade. The cost is passed in
// because by then GetUpgradeCost already gives the following step's price. Without analytics the
// call does nothing.
void UpgradesController::TrackUpgradeEvent(EUpgradeType type, std::string_view costType, int cost,
                                           std::string_view placement) {
    if (_analytics != nullptr) {
        _analytics->TrackPlayerUpgradeEvent(type, _playerUpgradesDataProvider.GetUpgradeLevel(type), costType,
                                            cost, placement);
    }
}

IUpgradesModeProvider& UpgradesController::ActiveModeProvider() const {
    // The mode is asked each time, so a change of mode takes effect on the next call. The first
    // provider with a matching key wins, and the list must hold no null entries, since each is
    // dereferenced.
    const Gameplays::EGameMode mode = LevelController().GameMode();
    for (IUpgradesModeProvider* provider : _modeProviders) {
        if (provider->ProviderKey() == mode) {
            return *provider;
        }
    }
    // Modes without a provider are not offered; reaching one is a wiring fault.
    throw std::logic_error("UpgradesController: no upgrades provider for game mode " +
                           std::to_string(static_cast<int>(mode)));
}

}  // namespace brevok::Skins::Upgrades
