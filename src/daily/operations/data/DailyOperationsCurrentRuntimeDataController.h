// Holds the day of daily operations in memory with the used-modifier history, writes it through the
// save/load provider when asked, and announces loads and changes: DataLoaded after a valid record was
// loaded, DataUpdated(isNewDay) after every change (isNewDay only from SetCurrentRuntimeData). A
// loaded record that is not valid (operation id 0, a broken snapshot, no mission list) is logged and
// the controller starts without data. Main thread.
#pragma once

#include <vector>

#include "daily/operations/data/DailyOperationsRuntimeData.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Data {

class DailyOperationsRuntimeDataSaveLoadProvider;

class DailyOperationsCurrentRuntimeDataController final {
public:
    using Inject = platform::di::Inject<DailyOperationsRuntimeDataSaveLoadProvider&>;
    explicit DailyOperationsCurrentRuntimeDataController(DailyOperationsRuntimeDataSaveLoadProvider& saveLoad)
        : _saveLoadProvider(saveLoad) {}
    DailyOperationsCurrentRuntimeDataController(const DailyOperationsCurrentRuntimeDataController&) = delete;
    DailyOperationsCurrentRuntimeDataController& operator=(
        const DailyOperationsCurrentRuntimeDataController&) = delete;

    [[nodiscard]] bool HasCurrentRuntimeData() const { return _hasCurrentRuntimeData; }
    // The held day (empty without data); copy it to change it and hand the copy back.
    [[nodiscard]] const DailyOperationsRuntimeData& CurrentRuntimeData() const { return _currentRuntimeData; }
    // Oldest first; empty for no history.
    [[nodiscard]] const std::vector<EBattleModifierType>& UsedModifierTypesHistory() const {
        return _usedModifierTypesHistory;
    }

    void Load();
    // Writes the day and history when there is a day.
    void Save();
    void SetCurrentRuntimeData(DailyOperationsRuntimeData data, bool autoSave);
    // Without a day: logged, nothing changes and nothing is raised.
    void UpdateCurrentRuntimeData(DailyOperationsRuntimeData data, bool autoSave);
    void ClearCurrentRuntimeData(bool autoSave);
    void SetUsedModifierTypesHistory(std::vector<EBattleModifierType> history, bool autoSave);
    // Appends; duplicates are kept.
    void AddUsedModifierType(EBattleModifierType modifierType, bool autoSave);

    platform::Event<> DataLoaded;
    platform::Event<bool> DataUpdated;

private:
    void Reset();

    DailyOperationsRuntimeDataSaveLoadProvider& _saveLoadProvider;
    DailyOperationsRuntimeData _currentRuntimeData;
    std::vector<EBattleModifierType> _usedModifierTypesHistory;
    bool _hasCurrentRuntimeData = false;
};

}  // namespace brevok::App::DailyOperations::Data
