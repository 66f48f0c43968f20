// The pre-battle bonus screen's gate: the local values when told to ignore remote configuration,
// else "meta_consumables_on_level_enabled" and "meta_consumables_on_level_activate_from_level" of
// the "meta" storage with the local values as defaults (the local values alone when the storage
// is not bound).
#pragma once

#include <memory>

#include "abilities/bonuses/BonusConfigs.h"
#include "app/features/FeatureRemoteConfig.h"
#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::Bonuses {

class BonusesConfigWrapper final {
public:
    using Inject =
        platform::di::Inject<BonusConfigs&,
                             platform::di::Id<"meta", Quenby::RemoteConfigs::RemoteConfigStorageManager*>>;
    BonusesConfigWrapper(BonusConfigs& configs, Quenby::RemoteConfigs::RemoteConfigStorageManager* meta);

    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int ActivateFromLevel() const;

private:
    BonusConfigs& _configs;
    std::unique_ptr<Quenby::RemoteConfigs::FeatureRemoteConfig> _remote;
};

}  // namespace brevok::Bonuses
