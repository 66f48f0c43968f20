// Every consumable bonus kind's config and the pre-battle bonus screen's local gate. Loaded from
// assets/configs/bonuses.json; a kind the content lacks is reported at load and gets a locked
// fallback config (never unlocked, no start amount), so later look-ups always find one.
#pragma once

#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "abilities/bonuses/BonusConfig.h"
#include "app/features/FeatureRemoteConfigData.h"

namespace brevok::Bonuses {

class BonusConfigs {
public:
    BonusConfigs() = default;
    BonusConfigs(Quenby::RemoteConfigs::FeatureRemoteConfigData remoteConfigData,
                 std::vector<BonusConfig> configs)
        : _remoteConfigData(remoteConfigData), _bonusConfigs(std::move(configs)) {}

    // Content form: {"remote_config": {...gate...}, "bonuses": [{"bonus_type": "EXTRA_BASE",
    // "modifier": 1, "open_from_level": 3, "start_amount": 1, "is_tutorial_enabled": true,
    // "price_in_hard": 10}]}; bad members are logged with source and skipped.
    [[nodiscard]] static BonusConfigs Load(const nlohmann::ordered_json& json, std::string_view source);

    [[nodiscard]] const Quenby::RemoteConfigs::FeatureRemoteConfigData& RemoteConfigData() const {
        return _remoteConfigData;
    }
    [[nodiscard]] const std::vector<BonusConfig>& Configs() const { return _bonusConfigs; }
    [[nodiscard]] bool ContainsConfig(EBonusType type) const { return GetBonusConfig(type) != nullptr; }
    // The first config of the type, or nullptr.
    [[nodiscard]] const BonusConfig* GetBonusConfig(EBonusType type) const;
    [[nodiscard]] BonusConfig* GetBonusConfig(EBonusType type);

    // Logs every kind without a config and adds its locked fallback; returns how many were missing.
    int ReportAndFillGaps(std::string_view source);

private:
    Quenby::RemoteConfigs::FeatureRemoteConfigData _remoteConfigData;
    std::vector<BonusConfig> _bonusConfigs;
};

}  // namespace brevok::Bonuses
