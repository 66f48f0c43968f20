/*
 * Collects each part of the loadout into a fresh block and replaces or removes the saved one, so
 * nothing carries over from the battle before. Flushing is left to the caller, as OnGamePreStarted
 * does at its end.
 */
#include "battle/analytics/LevelLoadoutAnalyticsDataSaver.h"

#include <memory>

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "battle/analytics/ILevelBotsAnalyticsDataProvider.h"
#include "battle/analytics/ISkinsAnalyticsDataProvider.h"
#include "battle/analytics/UpgradesAnalyticsDataProvider.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Gameplays::Analytics {

void LevelLoadoutAnalyticsDataSaver::Save() {
    SaveBots();
    SaveSkins();
    SaveUpgrades();
}

void LevelLoadoutAnalyticsDataSaver::SaveBots() {
    auto data = std::make_shared<LevelBotsAnalyticsEventData>();
    // A missing provider is tested first, before it would be called. The null data is still saved,
    // which is what replaces an earlier bot.
    if (_bots == nullptr || !_bots->TryGetData(*data)) {
        data = nullptr;
    }
    _saver.TrySaveEventData(LevelBotsAnalyticsEventData::PREFS_KEY, data, false);
}

void LevelLoadoutAnalyticsDataSaver::SaveSkins() {
    auto data = std::make_shared<LevelSkinsAnalyticsEventData>();
    // When the provider returns false the fresh block is dropped, whatever was written to it.
    if (_skins == nullptr || !_skins->TryGetData(*data)) {
        // Nothing to report, so no skins of an earlier battle either.
        _saver.DeleteSavedEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, false);
        return;
    }
    _saver.TrySaveEventData(LevelSkinsAnalyticsEventData::PREFS_KEY, data, false);
}

void LevelLoadoutAnalyticsDataSaver::SaveUpgrades() {
    auto data = std::make_shared<LevelUpgradesEventData>();
    // The result can be ignored, as this provider always has data.
    _upgrades.TryGetData(*data);
    _saver.TrySaveEventData(LevelUpgradesEventData::PREFS_KEY, data, false);
}

}  // namespace brevok::Gameplays::Analytics
