// The settings-store keys of the albums and their JSON records: "albums.runtime" (the current album),
// "albums.shown_info" (1 once the album info was shown) and "albums.stickers_packs" (the pack queue).
// A record that does not parse is logged, its key deleted, and reads as absent; a write that fails is
// logged and leaves the previous text. Records are written as nlohmann::ordered_json, so their
// to_json/from_json take that type and the fields keep the order they are written in. Writes with autoSave
// false only set the key: the caller's own Save of the store commits them together with whatever else belongs
// to the same step. Main thread.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "platform/di/Inject.h"
#include "platform/store/ISettingsStore.h"
#include "platform/store/Json.h"

namespace brevok::App::Albums {

class AlbumsPrefsProvider final {
public:
    struct PrefsKeys {
        static constexpr std::string_view runtime = "albums.runtime";
        static constexpr std::string_view shown_info = "albums.shown_info";
        static constexpr std::string_view stickers_packs = "albums.stickers_packs";
    };

    using Inject = platform::di::Inject<platform::ISettingsStore&>;
    explicit AlbumsPrefsProvider(platform::ISettingsStore& store) : _store(store) {}
    AlbumsPrefsProvider(const AlbumsPrefsProvider&) = delete;
    AlbumsPrefsProvider& operator=(const AlbumsPrefsProvider&) = delete;

    [[nodiscard]] bool WasInfoShown() const { return _store.GetInt(PrefsKeys::shown_info, 0) == 1; }
    void MarkInfoAsShown(bool autoSave);

    template <class T>
    void SaveRuntime(const T& data, bool autoSave) {
        SaveData(PrefsKeys::runtime, data, autoSave);
    }
    template <class T>
    [[nodiscard]] bool TryLoadRuntime(T& data) {
        return TryLoadData(PrefsKeys::runtime, data);
    }
    template <class T>
    void SaveStickerPacks(const T& data, bool autoSave) {
        SaveData(PrefsKeys::stickers_packs, data, autoSave);
    }
    template <class T>
    [[nodiscard]] bool TryLoadStickerPacks(T& data) {
        return TryLoadData(PrefsKeys::stickers_packs, data);
    }

    // Commits every key set since the last commit, in one transaction.
    void Save() { _store.Save(); }

    // Writes data's JSON under key; with autoSave the store commits at once.
    template <class T>
    void SaveData(std::string_view key, const T& data, bool autoSave) {
        try {
            const nlohmann::ordered_json json = data;
            _store.SetString(key, json.dump());
            if (autoSave) {
                _store.Save();
            }
        } catch (const std::exception& failure) {
            platform::Log::Error("AlbumsPrefsProvider", "TryLoadRuntime",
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
            platform::Log::Error("AlbumsPrefsProvider", "TryLoadData", std::string(key) + " " + reason);
            platform::Log::Exception("AlbumsPrefsProvider->TryLoadData: " + reason);
            _store.DeleteKey(key);
            return false;
        }
        data = std::move(loaded);
        return true;
    }

private:
    template <class T>
    static bool TryParse(const std::string& text, T& out, std::string& reason) {
        nlohmann::ordered_json json;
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

}  // namespace brevok::App::Albums
