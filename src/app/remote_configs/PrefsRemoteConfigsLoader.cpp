/*
 * Turns one stored text back into a storage record. A missing key gives the defaults, a readable
 * record is returned as parsed without merging in defaults, and an unreadable one is logged,
 * deleted and replaced by the defaults.
 */
#include "app/remote_configs/PrefsRemoteConfigsLoader.h"

#include <string>

#include "app/remote_configs/PrefsRemoteConfigsKeys.h"
#include "app/remote_configs/RemoteConfigsStorageJson.h"
#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"

namespace Quenby::RemoteConfigs {

RemoteConfigsStorage PrefsRemoteConfigsLoader::Load(std::string_view id,
                                                    const RemoteConfigsStorage& defaultValue) {
    const std::string key = PrefsRemoteConfigsKeys::GetKey(id);
    if (!_store.HasKey(key)) {
        return defaultValue;
    }
    const std::string text = _store.GetString(key);
    // Parsed into a local, so whatever a failed parse leaves in it is never returned.
    RemoteConfigsStorage storage;
    std::string error;
    if (RemoteConfigsStorageJson::TryFromText(text, storage, &error)) {
        return storage;
    }
    // A damaged copy would otherwise be read again at every start; drop it and run on the defaults.
    platform::Log::Error("PrefsRemoteConfigsLoader", "Load",
                         "saved copy '" + key + "' is not a valid storage record (" + error + "); dropped");
    _store.DeleteKey(key);
    // Commits the deletion, so that the damaged copy does not come back at the next start.
    _store.Save();
    return defaultValue;
}

}  // namespace Quenby::RemoteConfigs
