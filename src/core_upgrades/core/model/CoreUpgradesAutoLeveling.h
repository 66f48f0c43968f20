// Repairs lagging levels at start: every configured type is raised, free, to the first level of the
// stage of the highest type (a highest level that only opens the next stage does not count as it).
// Main thread.
#pragma once

#include <utility>
#include <vector>

#include "app/types/EUpgradeType.h"
#include "platform/di/Inject.h"

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;
class CoreUpgradesStageEvaluator;

// Levels to add per type, in configured order; only types that lag appear.
using CoreUpgradesLevelDeltas = std::vector<std::pair<app::EUpgradeType, int>>;

class CoreUpgradesAutoLeveling final {
public:
    using Inject = platform::di::Inject<Skins::Upgrades::UpgradesController&, CoreUpgradesConfigWrapper&,
                                        CoreUpgradesStageEvaluator&>;
    CoreUpgradesAutoLeveling(Skins::Upgrades::UpgradesController& upgrades, CoreUpgradesConfigWrapper& config,
                             CoreUpgradesStageEvaluator& stages)
        : _upgradesController(upgrades), _configWrapper(config), _stageEvaluator(stages) {}
    CoreUpgradesAutoLeveling(const CoreUpgradesAutoLeveling&) = delete;
    CoreUpgradesAutoLeveling& operator=(const CoreUpgradesAutoLeveling&) = delete;

    // The configured type with the highest level, the earliest on ties; (None, 0) without types.
    [[nodiscard]] std::pair<app::EUpgradeType, int> GetHighestUpgrade() const;
    [[nodiscard]] int GetMinLevelForStage(int stageNumber) const;
    // What to add so every type reaches the highest type's stage; changes nothing itself.
    [[nodiscard]] CoreUpgradesLevelDeltas TryUpgradeToHighestStage() const;

private:
    Skins::Upgrades::UpgradesController& _upgradesController;
    CoreUpgradesConfigWrapper& _configWrapper;
    CoreUpgradesStageEvaluator& _stageEvaluator;
};

}  // namespace brevok::CoreUpgrades
