/*
 * Each getter looks the storage up again and falls back to its default when the manager or the
 * storage is null.
 */
#include "battle/partial_move/PartialMoveConfigProvider.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Gameplays {

namespace {
constexpr const char* Storage = "gameplay";
}

bool PartialMoveRemoteConfig::IsEnabled() const {
    const auto* storage = _storages ? _storages->Find(Storage) : nullptr;
    return storage && Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
                          *storage, "gameplay_partial_move_enabled", false);
}

int PartialMoveRemoteConfig::ShowFromLevel() const {
    // Nothing is cached, so two calls can differ after an update. The fallback 0 lets the toggle
    // show from level 1, because the controller compares with a strict greater-than.
    const auto* storage = _storages ? _storages->Find(Storage) : nullptr;
    return storage ? Quenby::RemoteConfigs::RemoteConfigsExtensions::GetInt(
                         *storage, "gameplay_partial_move_show_from_level", 0)
                   : 0;
}

}  // namespace brevok::Gameplays
