/*
 * Stores the season record as one text under a single key, leaving the JSON format to
 * BattlePassRuntimeData.
 */
#include "quests/battle_pass/progress/BattlePassRuntimeRepository.h"

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace brevok::BattlePass {

bool BattlePassRuntimeRepository::TryLoad(BattlePassRuntimeData& data) const {
    // Cleared first, so a missing key does not leave the caller's earlier values in place.
    data = BattlePassRuntimeData::Empty();
    if (!_store.HasKey(SaveKey)) {
        return false;
    }
    if (!BattlePassRuntimeData::TryLoad(_store.GetString(SaveKey), data)) {
        platform::Log::Error(
            "BattlePassRuntimeRepository", "TryLoad",
            std::string("the saved '") + SaveKey + "' does not parse; it starts from the empty record");
        data = BattlePassRuntimeData::Empty();
        return false;
    }
    return true;
}

void BattlePassRuntimeRepository::Write(const BattlePassRuntimeData& data) {
    _store.SetString(SaveKey, data.Save());
}

void BattlePassRuntimeRepository::Save(const BattlePassRuntimeData& data) {
    Write(data);
    Commit();
}

// Saves the whole store, so other values set there and still waiting are committed along with the
// record.
void BattlePassRuntimeRepository::Commit() {
    _store.Save();
}

}  // namespace brevok::BattlePass
