/*
 * Keeps one yes/no flag in the settings store as 1 or 0. A change made without save stays
 * uncommitted by this class until SaveData or a later saving call.
 */
#include "pvp/matches/analytics/PvpGameplayAnalyticsData.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::Pvp::Analytics {

bool PvpGameplayAnalyticsData::IsGameStartedButNotCompleted() const {
    return _store.GetInt(GameStartedButNotCompletedKey, 0) != 0;
}

void PvpGameplayAnalyticsData::SetGameStartedButNotCompleted(bool value, bool save) {
    _store.SetInt(GameStartedButNotCompletedKey, value ? 1 : 0);
    if (save) {
        _store.Save();
    }
}

void PvpGameplayAnalyticsData::SaveData() {
    _store.Save();
}

}  // namespace brevok::Pvp::Analytics
