/*
 * Looks the storage up by name and reads one flag from it, keeping no copy of the value between
 * calls.
 */
#include "skins/manager/SkinsRemoteConfig.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Skins {

bool SkinsRemoteConfig::skins_first_color_decision_enabled() const {
    // Either pointer may be null, the manager or the found storage, and both cases end in false.
    const auto* storage = _storages ? _storages->Find("skins") : nullptr;
    return storage ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                         *storage, "skins_first_color_decision_enabled", false)
                   : false;
}

}  // namespace brevok::Skins
