// Rank arithmetic: the rank is the number of upgrades bought, the sum of the configured types'
// levels minus their count N; stage s covers the ranks s·m·N to (s + 1)·m·N. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace brevok::Skins::Upgrades {
class UpgradeItemDataProvider;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesConfigWrapper;
class CoreUpgradesStageEvaluator;

class CoreUpgradesRankEvaluator final {
public:
    using Inject = platform::di::Inject<CoreUpgradesStageEvaluator&, CoreUpgradesConfigWrapper&,
                                        Skins::Upgrades::UpgradeItemDataProvider&>;
    CoreUpgradesRankEvaluator(CoreUpgradesStageEvaluator& stages, CoreUpgradesConfigWrapper& config,
                              Skins::Upgrades::UpgradeItemDataProvider& items)
        : _stageEvaluator(stages), _configWrapper(config), _upgradeItemDataProvider(items) {}
    CoreUpgradesRankEvaluator(const CoreUpgradesRankEvaluator&) = delete;
    CoreUpgradesRankEvaluator& operator=(const CoreUpgradesRankEvaluator&) = delete;

    // 0 while every configured type is at level 1.
    [[nodiscard]] int GetCurrentRank() const;
    [[nodiscard]] int GetRankFromLevel(int level) const;
    [[nodiscard]] int GetLowestRankForStage(int stageNumber) const;
    [[nodiscard]] int GetHighestRankForStage(int stageNumber) const;
    // The stage of level rank div N (so with N = 3, m = 5 the ranks 15 to 17 are in stage 0).
    [[nodiscard]] int GetStageForRank(int rank) const;

private:
    CoreUpgradesStageEvaluator& _stageEvaluator;
    CoreUpgradesConfigWrapper& _configWrapper;
    Skins::Upgrades::UpgradeItemDataProvider& _upgradeItemDataProvider;
};

}  // namespace brevok::CoreUpgrades
