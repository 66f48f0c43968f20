/*
 * Counts the player's won battles towards the current stage and tells when the stage is complete.
 * Wins and resets both go through ChangeWinStreakCount, which keeps the field, the event and the
 * store together. Only the constructor sets the count directly, so loading raises no event.
 */
#include "pvp/region_rush/stages/RegionRushPlayerWinStreakSystem.h"

#include "platform/store/ISettingsStore.h"
#include "pvp/region_rush/model/RegionRushEventsProvider.h"
#include "pvp/region_rush/model/RegionRushStateSystem.h"
#include "pvp/region_rush/stages/RegionRushConfigWrapper.h"
#include "pvp/region_rush/stages/RegionRushStageController.h"

namespace brevok::RegionRush {

RegionRushPlayerWinStreakSystem::RegionRushPlayerWinStreakSystem(platform::ISettingsStore& store,
                                                                 RegionRushEventsProvider& events,
                                                                 const RegionRushStateSystem& state,
                                                                 const RegionRushStageController& stages,
                                                                 const RegionRushConfigWrapper& config)
    : _store(store), _events(events), _state(state), _stages(stages), _config(config) {
    _winStreakCount = _store.GetInt(Key, 0);
}

void RegionRushPlayerWinStreakSystem::OnWinRequested() {
    if (!_state.IsActive() || !_state.IsStarted()) {
        return;
    }
    ChangeWinStreakCount(_winStreakCount + 1);
}

bool RegionRushPlayerWinStreakSystem::CanCollectStageRewards() const {
    // At least, not equal: in a stage of 3, a fourth win leaves the rewards collectable.
    return _winStreakCount >= _config.GetDataForStage(_stages.CurrentStageIndex()).LevelsInStage;
}

void RegionRushPlayerWinStreakSystem::ChangeWinStreakCount(int value) {
    if (value == _winStreakCount) {
        return;
    }
    // Set before the event, so listeners that read WinStreakCount see the new value.
    _winStreakCount = value;
    _events.InvokeWinStreakCountChanged(value);
    // Writes the field rather than the parameter: if a listener changed the count during the
    // event, the newer value is stored.
    _store.SetInt(Key, _winStreakCount);
}

}  // namespace brevok::RegionRush
