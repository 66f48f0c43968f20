#include "services/analytics/saves/AnalyticsEventsDataSaver.h"

namespace Dravik::Analytics {

void AnalyticsEventsDataSaver::DeleteSavedEventData(std::string_view prefsSubkey, bool autoSave) {
    _store.DeleteKey(Key(prefsSubkey));
    auto cached = _cache.find(prefsSubkey);
    if (cached != _cache.end()) {
        _cache.erase(cached);
    }
    if (autoSave) {
        _store.Save();
    }
}

nlohmann::json AnalyticsEventsDataSaver::Parse(const std::string& text) {
    return nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
        if (depth > platform::Json::MaxDepth) {
            throw std::runtime_error("saved record nests too deeply");
        }
        return true;
    });
}

}  // namespace Dravik::Analytics
