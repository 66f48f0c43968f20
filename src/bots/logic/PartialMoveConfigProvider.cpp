/*
 * Looks up one boolean in two steps that can each come back null, and leaves the member's initial
 * value in place when either does.
 */
#include "bots/logic/PartialMoveConfigProvider.h"

#include "app/remote_configs/RemoteConfigStorageManagers.h"
#include "app/remote_configs/RemoteConfigsExtensions.h"

namespace brevok::Bots {

PartialMoveConfigProvider::PartialMoveConfigProvider(
    Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages) {
    const Quenby::RemoteConfigs::RemoteConfigStorageManager* storage =
        storages ? storages->Find("gameplay") : nullptr;
    if (storage != nullptr) {
        _isEnabled = Quenby::RemoteConfigs::RemoteConfigsExtensions::GetBool(
            *storage, "gameplay_partial_move_enabled", DEFAULT_ENABLED);
    }
}

}  // namespace brevok::Bots
