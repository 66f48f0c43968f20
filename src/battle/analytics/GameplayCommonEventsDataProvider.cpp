/*
 * Loads the saved block again on each call, so the next event carries the numbers of the battle
 * prepared last.
 */
#include "battle/analytics/GameplayCommonEventsDataProvider.h"

#include "battle/analytics/GameplayAnalyticsEventsData.h"
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace brevok::Gameplays::Analytics {

bool GameplayCommonEventsDataProvider::TryAddEventsDataInternal(
    Dravik::Analytics::AnalyticsEventsList& eventsData) {
    if (!_saver.TryLoadEventData(LevelCommonAnalyticsEventData::PREFS_KEY, _record) || !_record) {
        return false;
    }
    // The list gets a plain pointer, so _record has to keep the block alive.
    eventsData.push_back(_record.get());
    return true;
}

}  // namespace brevok::Gameplays::Analytics
