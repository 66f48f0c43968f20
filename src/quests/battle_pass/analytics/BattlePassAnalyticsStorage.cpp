/*
 * Keeps the flag as an integer in the settings store, where a missing key reads as 0, meaning not
 * sent.
 */
#include "quests/battle_pass/analytics/BattlePassAnalyticsStorage.h"

#include "platform/store/ISettingsStore.h"

namespace brevok::BattlePass {

bool BattlePassAnalyticsStorage::WasUnlockTracked() const {
    return _store.GetInt(UnlockSentKey, 0) != 0;
}

void BattlePassAnalyticsStorage::MarkUnlockTracked() {
    _store.SetInt(UnlockSentKey, 1);
    // Written out at once, so a later crash does not lead to a second unlock event.
    _store.Save();
}

}  // namespace brevok::BattlePass
