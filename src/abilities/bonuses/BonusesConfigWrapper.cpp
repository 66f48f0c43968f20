/*
 * Decides between local and remote values each time the gate is asked, so a changed local flag
 * takes effect at the next call. Both getters must make the same choice, or the switch and the
 * level could come from different sources.
 */
#include "abilities/bonuses/BonusesConfigWrapper.h"

#include "app/features/FeatureConfigWrapper.h"

namespace brevok::Bonuses {

BonusesConfigWrapper::BonusesConfigWrapper(BonusConfigs& configs,
                                           Quenby::RemoteConfigs::RemoteConfigStorageManager* meta)
    : _configs(configs) {
    // Without the storage _remote stays null, which both getters take as "local values only".
    if (meta != nullptr) {
        _remote = std::make_unique<Quenby::RemoteConfigs::FeatureRemoteConfig>(
            *meta, "meta_consumables_on_level_enabled", "meta_consumables_on_level_activate_from_level");
    }
}

bool BonusesConfigWrapper::IsEnabled() const {
    const auto& local = _configs.RemoteConfigData();
    if (local.IgnoreRemoteConfig || _remote == nullptr) {
        return local.IsEnabled;
    }
    return Quenby::RemoteConfigs::FeatureConfigWrapper(local, *_remote).IsEnabled();
}

int BonusesConfigWrapper::ActivateFromLevel() const {
    const auto& local = _configs.RemoteConfigData();
    if (local.IgnoreRemoteConfig || _remote == nullptr) {
        return local.ActivateFromLevel;
    }
    return Quenby::RemoteConfigs::FeatureConfigWrapper(local, *_remote).ActivateFromLevel();
}

}  // namespace brevok::Bonuses
