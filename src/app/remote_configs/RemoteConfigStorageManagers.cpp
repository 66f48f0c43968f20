/*
 * Builds one manager per declaration and looks managers up by id; the owning list and the
 * raw-pointer list are filled together and keep the same order.
 */
#include "app/remote_configs/RemoteConfigStorageManagers.h"

namespace Quenby::RemoteConfigs {

RemoteConfigStorageManagers::RemoteConfigStorageManagers(
    std::span<const RemoteConfigConsumerParams> consumers, RemoteConfigsStateProvider& states) {
    _owned.reserve(consumers.size());
    for (const RemoteConfigConsumerParams& consumer : consumers) {
        _owned.push_back(std::make_unique<RemoteConfigStorageManager>(consumer.Id, consumer.Default, states));
        // The pointer targets the heap object, not the vector slot, so it holds for as long as
        // _owned does.
        _all.push_back(_owned.back().get());
    }
}

// Linear search in which the first match wins.
RemoteConfigStorageManager* RemoteConfigStorageManagers::Find(std::string_view id) const {
    for (RemoteConfigStorageManager* manager : _all) {
        if (manager->Id() == id) {
            return manager;
        }
    }
    return nullptr;
}

}  // namespace Quenby::RemoteConfigs
