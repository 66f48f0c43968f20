// Saved analytics parameter blocks: records that outlive the moment they are known (a battle's
// level context sent with its finish event, maybe after a restart), each kept as JSON in the
// settings store under "analytics_event_data." + sub-key, with an in-memory cache in front that
// starts empty with every run. The owners of the blocks decide when to save, load and delete them.
//
// Loads hand out the cached object itself (shared), so a save followed by a load in the same run
// returns the very record that was saved. A missing key is not an error; a text that does not parse
// as the requested type is logged and reads as missing, and the stored text stays as it is.
// Owned by the app container. Main thread only.
#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"
#include "services/analytics/saves/ISerializedAnalyticsEventData.h"

namespace Dravik::Analytics {

class AnalyticsEventsDataSaver final {
public:
    static constexpr std::string_view KeyPrefix = "analytics_event_data.";

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit AnalyticsEventsDataSaver(platform::ISettingsStore& store) : _store(store) {}
    AnalyticsEventsDataSaver(const AnalyticsEventsDataSaver&) = delete;
    AnalyticsEventsDataSaver& operator=(const AnalyticsEventsDataSaver&) = delete;

    // Caches the record (even if writing then fails), writes its JSON and, with autoSave, flushes
    // the store. An absent record is written as empty text, so the block is there but loads as no
    // record. False, with the error logged, when it cannot be written.
    template <class T>
    bool TrySaveEventData(std::string_view prefsSubkey, std::shared_ptr<T> eventData, bool autoSave) {
        static_assert(std::is_base_of_v<ISerializedAnalyticsEventData, T>);
        _cache[std::string(prefsSubkey)] = eventData;
        try {
            _store.SetString(Key(prefsSubkey),
                             eventData ? platform::Json::ToJson(*eventData) : std::string());
            if (autoSave) {
                _store.Save();
            }
            return true;
        } catch (const std::exception& error) {
            platform::Log::Error("AnalyticsEventsDataSaver", "TrySaveEventData", error.what());
            return false;
        }
    }

    // The record under the sub-key: the cached one when it has the requested type, else parsed
    // from the store and cached. False and nullptr when the key is missing (even if a record is
    // cached), quietly when the block was saved empty, and with an error when the text does not
    // parse as T.
    template <class T>
    bool TryLoadEventData(std::string_view prefsSubkey, std::shared_ptr<T>& eventData) {
        static_assert(std::is_base_of_v<ISerializedAnalyticsEventData, T>);
        eventData = nullptr;
        const std::string key = Key(prefsSubkey);
        if (!_store.HasKey(key)) {
            return false;
        }
        auto cached = _cache.find(prefsSubkey);
        if (cached != _cache.end()) {
            if (auto typed = std::dynamic_pointer_cast<T>(cached->second)) {
                eventData = std::move(typed);
                return true;
            }
        }
        const std::string text = _store.GetString(key);
        if (text.empty()) {
            return false;
        }
        try {
            auto loaded = std::make_shared<T>();
            Parse(text).get_to(*loaded);
            _cache[std::string(prefsSubkey)] = loaded;
            eventData = std::move(loaded);
            return true;
        } catch (const std::exception& error) {
            platform::Log::Error("AnalyticsEventsDataSaver", "TryLoadEventData",
                                 std::string("'") + error.what() + "'");
            return false;
        }
    }

    // The loaded record, or defaultData.
    template <class T>
    std::shared_ptr<T> LoadEventData(std::string_view prefsSubkey, std::shared_ptr<T> defaultData) {
        std::shared_ptr<T> loaded;
        return TryLoadEventData(prefsSubkey, loaded) ? loaded : defaultData;
    }

    // Deletes the key and the cache entry; flushes the store with autoSave.
    void DeleteSavedEventData(std::string_view prefsSubkey, bool autoSave);
    // Flushes the settings store to disk.
    void SaveData() { _store.Save(); }

    [[nodiscard]] static std::string Key(std::string_view prefsSubkey) {
        return std::string(KeyPrefix) + std::string(prefsSubkey);
    }

private:
    // Parses saved text, refusing nesting no record of ours has (a damaged or edited store).
    static nlohmann::json Parse(const std::string& text);

    platform::ISettingsStore& _store;
    std::map<std::string, std::shared_ptr<ISerializedAnalyticsEventData>, std::less<>> _cache;
};

}  // namespace Dravik::Analytics
