/*
 * Turns the day and its modifier history into one JSON record and back, and hands that record to
 * the prefs provider. Save marks the record as holding data, and Clear writes a default one
 * without the mark. TryLoad accepts a record only if it loads and carries the mark.
 */
#include "daily/operations/data/DailyOperationsRuntimeDataSaveLoadProvider.h"

#include <nlohmann/json.hpp>

#include "daily/operations/data/DailyOperationsPrefsProvider.h"

namespace brevok::App::DailyOperations::Data {

void to_json(nlohmann::json& json, const DailyOperationsRuntimeDataSaveLoadProvider::SaveData& data) {
    nlohmann::json history = nlohmann::json::array();
    // Types are stored as their integer values, so renumbering the enum would change what saved
    // histories mean.
    for (const EBattleModifierType type : data.UsedModifierTypesHistory) {
        history.push_back(static_cast<int>(type));
    }
    json = {{"HasCurrentRuntimeData", data.HasCurrentRuntimeData},
            {"CurrentRuntimeData", data.CurrentRuntimeData},
            {"UsedModifierTypesHistory", std::move(history)}};
}

void from_json(const nlohmann::json& json, DailyOperationsRuntimeDataSaveLoadProvider::SaveData& data) {
    data.HasCurrentRuntimeData = json.value("HasCurrentRuntimeData", false);
    // A missing, null or otherwise non-object entry gives a default day instead of reaching the
    // conversion.
    data.CurrentRuntimeData = json.contains("CurrentRuntimeData") && json.at("CurrentRuntimeData").is_object()
                                  ? json.at("CurrentRuntimeData").get<DailyOperationsRuntimeData>()
                                  : DailyOperationsRuntimeData{};
    // The target may already hold entries; without this the loaded ones would be added behind
    // them.
    data.UsedModifierTypesHistory.clear();
    if (json.contains("UsedModifierTypesHistory") && json.at("UsedModifierTypesHistory").is_array()) {
        for (const nlohmann::json& item : json.at("UsedModifierTypesHistory")) {
            data.UsedModifierTypesHistory.push_back(static_cast<EBattleModifierType>(item.get<int>()));
        }
    }
}

void DailyOperationsRuntimeDataSaveLoadProvider::Save(
    const DailyOperationsRuntimeData& runtimeData,
    const std::vector<EBattleModifierType>& usedModifierTypesHistory, bool autoSave) {
    _prefs.SaveRuntime(SaveData{true, runtimeData, usedModifierTypesHistory}, autoSave);
}

void DailyOperationsRuntimeDataSaveLoadProvider::Clear(bool autoSave) {
    _prefs.SaveRuntime(SaveData{}, autoSave);
}

bool DailyOperationsRuntimeDataSaveLoadProvider::TryLoad(
    DailyOperationsRuntimeData& runtimeData, std::vector<EBattleModifierType>& usedModifiersHistory) {
    SaveData data;
    // A cleared record can load well and still hold no day, hence the second test.
    if (_prefs.TryLoadRuntime(data) && data.HasCurrentRuntimeData) {
        runtimeData = std::move(data.CurrentRuntimeData);
        usedModifiersHistory = std::move(data.UsedModifierTypesHistory);
        return true;
    }
    // Storage and both outputs are reset together, so the caller keeps no stale values from before
    // the call.
    Clear(true);
    runtimeData = {};
    usedModifiersHistory.clear();
    return false;
}

}  // namespace brevok::App::DailyOperations::Data
