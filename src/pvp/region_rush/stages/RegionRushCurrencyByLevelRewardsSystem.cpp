/*
 * Fixes the soft currency amount of a stage once, at its start, and keeps the field and the store
 * in step. The amount survives a restart because the constructor reads it back, and it stays put
 * until a reset clears it.
 */
#include "pvp/region_rush/stages/RegionRushCurrencyByLevelRewardsSystem.h"

#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "battle/progress/ILevelProvider.h"
#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

RegionRushCurrencyByLevelRewardsSystem::RegionRushCurrencyByLevelRewardsSystem(
    platform::ISettingsStore& store, const Gameplays::ILevelProvider& level,
    const Gameplays::SoftByLevelRewardCalculator& soft, const RegionRushConfigWrapper& config,
    const RegionRushStageController& stages)
    : _store(store), _level(level), _soft(soft), _config(config), _stages(stages) {
    _amount = _store.GetInt(Key, 0);
}

void RegionRushCurrencyByLevelRewardsSystem::ChangeAmount(int amount) {
    _amount = amount;
    _store.SetInt(Key, _amount);
}

void RegionRushCurrencyByLevelRewardsSystem::StartRequested() {
    // Zero means not fixed yet, so a repeated start keeps the first amount even if the campaign
    // level has risen since.
    if (_amount != 0) {
        return;
    }
    // Campaign level 20 and a stage of 3 levels ask for the reward of level 23.
    const int level =
        _level.AbsoluteLevelNum() + _config.GetDataForStage(_stages.CurrentStageIndex()).LevelsInStage;
    ChangeAmount(_soft.GetSoftRewardWithFactor(level, 1.0f));
}

}  // namespace brevok::RegionRush
