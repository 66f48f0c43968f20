/*
 * Drops a block from the store and the cache together, and parses stored text, throwing on failure
 * so that TryLoadEventData can log it.
 */
#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

#include <stdexcept>
#include <string>

#include "platform/store/Json.h"

namespace Dravik::Analytics {

void AnalyticsEventsDataSaver::DeleteSavedEventData(std::string_view prefsSubkey, bool autoSave) {
    _store.DeleteKey(Key(prefsSubkey));
    // The map's transparent comparator lets find take the view as it is, without building a
    // string.
    auto cached = _cache.find(prefsSubkey);
    if (cached != _cache.end()) {
        _cache.erase(cached);
    }
    if (autoSave) {
        _store.Save();
    }
}

nlohmann::json AnalyticsEventsDataSaver::Parse(const std::string& text) {
    nlohmann::json parsed;
    std::string reason;
    if (!platform::Json::TryRead(text, parsed, reason)) {
        throw std::invalid_argument(reason);
    }
    return parsed;
}

}  // namespace Dravik::Analytics
