// Saves and loads the day of daily operations with its used-modifier history as one record under
// "daily_operations.runtime": {"HasCurrentRuntimeData", "CurrentRuntimeData",
// "UsedModifierTypesHistory" (oldest first)}. Main thread.
#pragma once

#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "daily/operations/data/DailyOperationsRuntimeData.h"
#include "platform/di/Inject.h"

namespace brevok::App::DailyOperations::Data {

class DailyOperationsPrefsProvider;

class DailyOperationsRuntimeDataSaveLoadProvider final {
public:
    struct SaveData {
        bool HasCurrentRuntimeData = false;
        DailyOperationsRuntimeData CurrentRuntimeData;
        std::vector<EBattleModifierType> UsedModifierTypesHistory;
    };

    using Inject = platform::di::Inject<DailyOperationsPrefsProvider&>;
    explicit DailyOperationsRuntimeDataSaveLoadProvider(DailyOperationsPrefsProvider& prefs)
        : _prefs(prefs) {}
    DailyOperationsRuntimeDataSaveLoadProvider(const DailyOperationsRuntimeDataSaveLoadProvider&) = delete;
    DailyOperationsRuntimeDataSaveLoadProvider& operator=(const DailyOperationsRuntimeDataSaveLoadProvider&) =
        delete;

    void Save(const DailyOperationsRuntimeData& runtimeData,
              const std::vector<EBattleModifierType>& usedModifierTypesHistory, bool autoSave);
    // Writes the empty record (no data, no history).
    void Clear(bool autoSave);
    // The saved day and history when a record with data loads; otherwise writes the empty record at once
    // and gives an empty day and history, false.
    [[nodiscard]] bool TryLoad(DailyOperationsRuntimeData& runtimeData,
                               std::vector<EBattleModifierType>& usedModifiersHistory);

private:
    DailyOperationsPrefsProvider& _prefs;
};

void to_json(nlohmann::json& json, const DailyOperationsRuntimeDataSaveLoadProvider::SaveData& data);
void from_json(const nlohmann::json& json, DailyOperationsRuntimeDataSaveLoadProvider::SaveData& data);

}  // namespace brevok::App::DailyOperations::Data
