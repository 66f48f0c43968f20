// The player's skin levels as the day's bots are levelled from them: for Building, Fighter and Leader
// in this order, the upgrade level of the selected skin divided by the bots' rarity modifier of that
// skin, rounded down. Main thread.
#pragma once

#include <vector>

#include "daily/operations/data/DailyOperationsRuntimeData.h"
#include "platform/di/Inject.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}
namespace brevok::Skins {
class IBotSkinsUpgradesConfig;
class PlayerSkinsUpgradesController;
}  // namespace brevok::Skins

namespace brevok::App::DailyOperations {

class IDailyOperationsPlayerSkinsSnapshotFactory {
public:
    virtual ~IDailyOperationsPlayerSkinsSnapshotFactory() = default;
    // Three entries: Building, Fighter, Leader.
    [[nodiscard]] virtual std::vector<Data::DailyOperationSkinLevelData> Create() = 0;
};

class DailyOperationsPlayerSkinsSnapshotFactory final : public IDailyOperationsPlayerSkinsSnapshotFactory {
public:
    using Interfaces = platform::di::Interfaces<IDailyOperationsPlayerSkinsSnapshotFactory>;
    using Inject =
        platform::di::Inject<Quenby::SkinSystem::SkinSystem&, Skins::PlayerSkinsUpgradesController&,
                             const Skins::IBotSkinsUpgradesConfig&>;
    DailyOperationsPlayerSkinsSnapshotFactory(Quenby::SkinSystem::SkinSystem& skins,
                                              Skins::PlayerSkinsUpgradesController& upgrades,
                                              const Skins::IBotSkinsUpgradesConfig& botSkinsUpgrades)
        : _skinSystem(skins),
          _playerSkinsUpgradesController(upgrades),
          _botSkinsUpgradesConfig(botSkinsUpgrades) {}

    // A kind without a selected skin gets level 0.
    [[nodiscard]] std::vector<Data::DailyOperationSkinLevelData> Create() override;
    // upgradeLevel / rarityModifier, rounded down (level 7 with 2.0 gives 3); a modifier of 0 or less
    // gives the level itself.
    [[nodiscard]] static int NormalizedLevel(int upgradeLevel, float rarityModifier);

private:
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    Skins::PlayerSkinsUpgradesController& _playerSkinsUpgradesController;
    const Skins::IBotSkinsUpgradesConfig& _botSkinsUpgradesConfig;
};

}  // namespace brevok::App::DailyOperations
