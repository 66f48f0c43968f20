// The battle pass's remote values in the storage "events": the switch "event_battle_pass_enabled"
// (true when absent) and the premium value percentage "event_battle_pass_premium_value_percent".
// Read on every call.
#pragma once

#include "platform/di/Inject.h"

namespace Quenby::RemoteConfigs {
class RemoteConfigStorageManager;
}

namespace brevok::BattlePass {

class BattlePassRemoteConfig {
public:
    static constexpr const char* EnabledKey = "event_battle_pass_enabled";
    static constexpr const char* PremiumValuePercentKey = "event_battle_pass_premium_value_percent";

    using Inject =
        platform::di::Inject<platform::di::Id<"events", Quenby::RemoteConfigs::RemoteConfigStorageManager&>>;
    explicit BattlePassRemoteConfig(const Quenby::RemoteConfigs::RemoteConfigStorageManager& storage)
        : _storage(storage) {}
    BattlePassRemoteConfig(const BattlePassRemoteConfig&) = delete;
    BattlePassRemoteConfig& operator=(const BattlePassRemoteConfig&) = delete;

    [[nodiscard]] bool IsEnabled() const;
    [[nodiscard]] int GetPremiumValuePercent(int defaultValue) const;

private:
    const Quenby::RemoteConfigs::RemoteConfigStorageManager& _storage;
};

}  // namespace brevok::BattlePass
