// The skins options of the "skins" remote-configuration storage: whether the first colour decision
// is offered ("skins_first_color_decision_enabled", default false). Read on every call; without the
// storage the default holds. Main thread.
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManagers;
}

namespace brevok::Skins {

class SkinsRemoteConfig {
public:
    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit SkinsRemoteConfig(const Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages)
        : _storages(storages) {}

    [[nodiscard]] bool skins_first_color_decision_enabled() const;

private:
    const Quenby::RemoteConfigs::RemoteConfigStorageManagers* _storages = nullptr;
};

}  // namespace brevok::Skins
