// The settings-store keys of daily operations and their JSON records: "daily_operations.runtime" (the
// saved day and the used-modifier history) and "daily_operations.shown_info" (1 once the rules were
// shown). A record that does not parse is logged, its key deleted, and it reads as absent; a write
// that fails is logged and not passed on. Main thread.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::App::DailyOperations::Data {

class DailyOperationsPrefsProvider final {
public:
    struct PrefsKeys {
        static constexpr std::string_view runtime = "daily_operations.runtime";
        static constexpr std::string_view shown_info = "daily_operations.shown_info";
    };

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit DailyOperationsPrefsProvider(platform::ISettingsStore& store) : _store(store) {}
    DailyOperationsPrefsProvider(const DailyOperationsPrefsProvider&) = delete;
    DailyOperationsPrefsProvider& operator=(const DailyOperationsPrefsProvider&) = delete;

    template <class T>
    void SaveRuntime(const T& data, bool autoSave) {
        SaveData(PrefsKeys::runtime, data, autoSave);
    }
    template <class T>
    [[nodiscard]] bool TryLoadRuntime(T& data) {
        return TryLoadData(PrefsKeys::runtime, data);
    }

    // Writes data's JSON under key; with autoSave the store is written to disk.
    template <class T>
    void SaveData(std::string_view key, const T& data, bool autoSave) {
        try {
            const nlohmann::json json = data;
            _store.SetString(key, json.dump());
            if (autoSave) {
                _store.Save();
            }
        } catch (const std::exception& failure) {
            platform::Log::Error("DailyOperationsPrefsProvider", "SaveData",
                                 std::string(key) + " " + failure.what());
            platform::Log::Exception(failure);
        }
    }

    // No key: an empty record and false. A text that does not parse is logged, its key deleted, and
    // gives an empty record and false.
    template <class T>
    [[nodiscard]] bool TryLoadData(std::string_view key, T& data) {
        data = T{};
        if (!_store.HasKey(key)) {
            return false;
        }
        std::string reason;
        T loaded{};
        if (!TryParse(_store.GetString(key), loaded, reason)) {
            platform::Log::Error("DailyOperationsPrefsProvider", "TryLoadData",
                                 std::string(key) + " " + reason);
            _store.DeleteKey(key);
            return false;
        }
        data = std::move(loaded);
        return true;
    }

    [[nodiscard]] bool WasInfoShown() const { return _store.GetInt(PrefsKeys::shown_info, 0) == 1; }
    void MarkInfoAsShown(bool autoSave);
    void Save() { _store.Save(); }

private:
    template <class T>
    static bool TryParse(const std::string& text, T& out, std::string& reason) {
        nlohmann::json json;
        if (!platform::Json::TryRead(text, json, reason)) {
            return false;
        }
        try {
            out = json.get<T>();
        } catch (const std::exception& failure) {
            reason = failure.what();
            return false;
        }
        return true;
    }

    platform::ISettingsStore& _store;
};

}  // namespace brevok::App::DailyOperations::Data
