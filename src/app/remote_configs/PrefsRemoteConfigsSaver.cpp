/*
 * Serializes storage records into the settings store and deletes them again, using the same key
 * scheme as the loader. Each operation ends with a store Save, and the group operations make all
 * their changes first so that a single Save commits them together.
 */
#include "app/remote_configs/PrefsRemoteConfigsSaver.h"

#include <string>
#include <utility>
#include <vector>

#include "app/remote_configs/PrefsRemoteConfigsKeys.h"
#include "app/remote_configs/RemoteConfigsStorageJson.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::RemoteConfigs {

void PrefsRemoteConfigsSaver::Save(std::string_view id, const RemoteConfigsStorage& storage) {
    _store.SetString(PrefsRemoteConfigsKeys::GetKey(id), RemoteConfigsStorageJson::ToText(storage));
    _store.Save();
}

void PrefsRemoteConfigsSaver::SaveAll(std::span<const RemoteConfigsCopy> copies) {
    // Nothing is set until every text exists, so a failure here cannot leave half a fetch behind
    // for a later Save to commit.
    std::vector<std::pair<std::string, std::string>> texts;
    texts.reserve(copies.size());
    for (const RemoteConfigsCopy& copy : copies) {
        // The storage pointer is dereferenced here, so every entry must point to a live storage.
        texts.emplace_back(PrefsRemoteConfigsKeys::GetKey(copy.id),
                           RemoteConfigsStorageJson::ToText(*copy.storage));
    }
    for (const auto& [key, text] : texts) {
        _store.SetString(key, text);
    }
    // Moving this into the loop would commit copies one by one, and a crash midway could leave
    // values from two fetches.
    _store.Save();
}

void PrefsRemoteConfigsSaver::Clear(std::string_view id) {
    _store.DeleteKey(PrefsRemoteConfigsKeys::GetKey(id));
    _store.Save();
}

void PrefsRemoteConfigsSaver::ClearAll(std::span<const std::string_view> ids) {
    for (std::string_view id : ids) {
        _store.DeleteKey(PrefsRemoteConfigsKeys::GetKey(id));
    }
    // One Save covers every deletion; an empty list still calls it.
    _store.Save();
}

}  // namespace Quenby::RemoteConfigs
