/*
 * Holds the zero-based stage index in memory and writes it to the settings store on each change,
 * so CurrentStageIndex answers without reading the store.
 */
#include "pvp/region_rush/stages/RegionRushStageController.h"

#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"

namespace brevok::RegionRush {

RegionRushStageController::RegionRushStageController(platform::ISettingsStore& store,
                                                     const RegionRushConfigWrapper& config)
    : _store(store), _config(config) {
    // A race in progress resumes at its saved stage; with nothing saved the index is 0.
    Load();
}

bool RegionRushStageController::CanIncreaseStage() const {
    // With 3 stages, index 1 gives 2 < 3 and may advance; index 2 gives 3 < 3 and stays.
    return _stageIndex + 1 < _config.StagesCount();
}

bool RegionRushStageController::TryIncreaseStage() {
    if (!CanIncreaseStage()) {
        return false;
    }
    ChangeStageNumber(_stageIndex + 1);
    return true;
}

void RegionRushStageController::ChangeStageNumber(int index) {
    _stageIndex = index;
    Save();
}

void RegionRushStageController::Save() {
    _store.SetInt(Key, _stageIndex);
}

void RegionRushStageController::Load() {
    _stageIndex = _store.GetInt(Key, 0);
}

}  // namespace brevok::RegionRush
