/*
 * Each change of the day goes to memory first, then to the store if autoSave is set, and is
 * announced last, so listeners already read the new state. Changes to the modifier history follow
 * the same order but raise no event. The day and its history are saved together as one record, and
 * Load either takes both or starts empty.
 */
#include "daily/operations/data/DailyOperationsCurrentRuntimeDataController.h"

#include "daily/operations/data/DailyOperationsRuntimeDataSaveLoadProvider.h"
#include "platform/core/Log.h"

namespace brevok::App::DailyOperations::Data {
namespace {

constexpr const char* ClassName = "DailyOperationsCurrentRuntimeDataController";

}  // namespace

void DailyOperationsCurrentRuntimeDataController::Load() {
    DailyOperationsRuntimeData data;
    std::vector<EBattleModifierType> history;
    // Both values and the flag are set before the events, so a handler that reads the controller
    // sees the loaded day. DataLoaded comes before DataUpdated.
    if (_saveLoadProvider.TryLoad(data, history)) {
        if (data.IsValid()) {
            _currentRuntimeData = std::move(data);
            _usedModifierTypesHistory = std::move(history);
            _hasCurrentRuntimeData = true;
            DataLoaded.Invoke();
            DataUpdated.Invoke(false);
            return;
        }
        // The invalid record stays in the store until the next write replaces it.
        platform::Log::Error(ClassName, "Load", "invalid runtime data");
    }
    // Reached when nothing was loaded and when the record was invalid. A day held from before is
    // dropped too, and no event is raised.
    Reset();
}

void DailyOperationsCurrentRuntimeDataController::Save() {
    // A history changed while there is no day stays in memory only, even with autoSave.
    if (_hasCurrentRuntimeData) {
        _saveLoadProvider.Save(_currentRuntimeData, _usedModifierTypesHistory, true);
    }
}

// IsValid is not asked here, only in Load: the caller must pass a valid day, or the saved record
// is refused at the next Load.
void DailyOperationsCurrentRuntimeDataController::SetCurrentRuntimeData(DailyOperationsRuntimeData data,
                                                                        bool autoSave) {
    _currentRuntimeData = std::move(data);
    _hasCurrentRuntimeData = true;
    if (autoSave) {
        Save();
    }
    DataUpdated.Invoke(true);
}

void DailyOperationsCurrentRuntimeDataController::UpdateCurrentRuntimeData(DailyOperationsRuntimeData data,
                                                                           bool autoSave) {
    if (!_hasCurrentRuntimeData) {
        platform::Log::Error(ClassName, "UpdateCurrentRuntimeData", "no runtime data");
        return;
    }
    _currentRuntimeData = std::move(data);
    if (autoSave) {
        Save();
    }
    DataUpdated.Invoke(false);
}

void DailyOperationsCurrentRuntimeDataController::ClearCurrentRuntimeData(bool autoSave) {
    // The history goes with the day. Without autoSave the stored record remains, and a later Load
    // brings it back.
    Reset();
    if (autoSave) {
        _saveLoadProvider.Clear(true);
    }
    DataUpdated.Invoke(false);
}

void DailyOperationsCurrentRuntimeDataController::SetUsedModifierTypesHistory(
    std::vector<EBattleModifierType> history, bool autoSave) {
    _usedModifierTypesHistory = std::move(history);
    if (autoSave) {
        Save();
    }
}

void DailyOperationsCurrentRuntimeDataController::AddUsedModifierType(EBattleModifierType modifierType,
                                                                      bool autoSave) {
    _usedModifierTypesHistory.push_back(modifierType);
    if (autoSave) {
        Save();
    }
}

void DailyOperationsCurrentRuntimeDataController::Reset() {
    _currentRuntimeData = {};
    _usedModifierTypesHistory.clear();
    _hasCurrentRuntimeData = false;
}

}  // namespace brevok::App::DailyOperations::Data
