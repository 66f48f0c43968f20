/*
 * Reads two of the player's stats on each call and keeps no copy, so the block shows their values
 * at the moment of saving.
 */
#include "battle/analytics/UpgradesAnalyticsDataProvider.h"

#include "app/types/EUpgradeType.h"
#include "app/types/PlayerType.h"
#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/stats/IMetaController.h"

namespace brevok::Gameplays::Analytics {

bool UpgradesAnalyticsDataProvider::TryGetData(LevelUpgradesEventData& data) {
    // Replaces the whole block; the order matters, start first and spawn second.
    data = LevelUpgradesEventData(
        _metaController.GetStatValue(app::PlayerType::Player, app::EUpgradeType::Start),
        _metaController.GetStatValue(app::PlayerType::Player, app::EUpgradeType::Spawn));
    return true;
}

}  // namespace brevok::Gameplays::Analytics
