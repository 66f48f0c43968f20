// The battle pass's remote values in the storage "events": the switch "event_battle_pass_enabled"
// (true when absent) and the premium value percentage "event_battle_pass_premium_value_percent".
// Read on every call.
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
class RemoteConfigStorageManagers;
}  // namespace Quenby::RemoteConfigs

namespace brevok::BattlePass {

class BattlePassRemoteConfig {
public:
    static constexpr const char* EnabledKey = "event_battle_pass_enabled";
    static constexpr const char* PremiumValuePercentKey = "event_battle_pass_premium_value_percent";

    static constexpr const char* StorageId = "events";

    // Without the storage every value is its default.
    using Inject = platform::di::Inject<Quenby::RemoteConfigs::RemoteConfigStorageManagers*>;
    explicit BattlePassRemoteConfig(Quenby::RemoteConfigs::RemoteConfigStorageManagers* storages);
    BattlePassRemoteConfig(const BattlePassRemoteConfig&) = delete;
    BattlePassRemoteConfig& operator=(const BattlePassRemoteConfig&) = delete;

    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int GetPremiumValuePercent(int defaultValue) const;

private:
    const Quenby::RemoteConfigs::RemoteConfigStorageManager* _storage = nullptr;
};

}  // namespace brevok::BattlePass
