// Stage arithmetic over the player's levels (m = MaxUpgradesPerStage, levels from 1). Stage s spans
// the levels s·m + 1 to (s + 1)·m + 1; the current stage is that of the lowest configured type, and a
// level that opens a stage the current stage has not reached counts as the capped top of the stage
// before. Division follows Div/Rem, so m = 0 keeps every type in stage 0 at its cap. Main thread.
#pragma once

#include "app/types/EUpgradeType.h"
#include "platform/di/Inject.h"

namespace brevok::Skins::Upgrades {
class UpgradesController;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;

class CoreUpgradesStageEvaluator final {
public:
    using Inject = platform::di::Inject<Skins::Upgrades::UpgradesController&, CoreUpgradesConfigWrapper&>;
    CoreUpgradesStageEvaluator(Skins::Upgrades::UpgradesController& upgrades,
                               CoreUpgradesConfigWrapper& config)
        : _upgradesController(upgrades), _configWrapper(config) {}
    CoreUpgradesStageEvaluator(const CoreUpgradesStageEvaluator&) = delete;
    CoreUpgradesStageEvaluator& operator=(const CoreUpgradesStageEvaluator&) = delete;

    // (lowest configured level - 1) div m; 0 without configured types.
    [[nodiscard]] int GetCurrentStageNumber() const;
    [[nodiscard]] int GetStageNumberFromLevel(int level) const;
    // 0 at the stage's first level, m at its cap.
    [[nodiscard]] int GetIndexInStage(int level, int stageNumber) const;
    [[nodiscard]] int GetIndexInStage(app::EUpgradeType type) const;
    [[nodiscard]] int GetUpgradeIndex(int level) const { return level - 1; }
    [[nodiscard]] int GetFirstUpgradeIndexInStage(int stageNumber) const;
    [[nodiscard]] int GetLastUpgradeIndexInStage(int stageNumber) const;
    // True from the cap of the current stage on (for every level when m = 0).
    [[nodiscard]] bool IsMaxLevelInStage(int level) const;
    [[nodiscard]] bool IsLevelCapInStageReached(app::EUpgradeType type) const;
    [[nodiscard]] int MaxUpgradesPerStage() const;
    [[nodiscard]] int GetLevel(app::EUpgradeType type) const;

private:
    Skins::Upgrades::UpgradesController& _upgradesController;
    CoreUpgradesConfigWrapper& _configWrapper;
};

}  // namespace brevok::CoreUpgrades
