// One currency's description: id, default amount, decorators, save switches and analytics flags.
// CurrenciesConfigs holds them in order; both load from assets/configs/currencies.json.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "economy/currencies/CurrencyDecorators.h"

namespace Quenby::Currencies {

struct CurrencyConfig {
    // The currency id ("Soft", "Hard" ...), compared exactly.
    std::string Type;
    double DefaultAmount = 0.0;
    std::vector<std::shared_ptr<const BaseCurrencyDecorator>> Decorators;
    bool IsEnablePrefsStore = true;
    // Legacy ids whose saved amounts are taken over when the id's own key is absent.
    std::vector<std::string> OldTypesToSaves;
    bool SaveLifetimeTotals = false;
    bool TrackCommonAnalytics = false;
    bool TrackPersonalAnalytics = false;

    // Content form: {"type", "default_amount", "decorators": [...], "is_enable_prefs_store",
    // "old_types_to_saves": [...], "save_lifetime_totals", "track_common_analytics",
    // "track_personal_analytics"}; bad members are logged and keep their defaults.
    [[nodiscard]] static CurrencyConfig Load(const nlohmann::ordered_json& json, std::string_view source);
};

class CurrenciesConfigs {
public:
    // The ids other features name; Load reports each one the content lacks.
    static constexpr std::string_view RequiredIds[] = {
        "Soft",      "Hard",       "Skipit",      "Supply",
        "PvpScores", "Wheel_Spin", "album_stars", "IdleEarning_InstantReward"};

    CurrenciesConfigs() = default;
    explicit CurrenciesConfigs(std::vector<CurrencyConfig> configs) : _configs(std::move(configs)) {}

    // Content form {"currencies": [...]}; every required id that is missing is logged as an error
    // (its look-ups then fail with their own errors).
    [[nodiscard]] static CurrenciesConfigs Load(const nlohmann::ordered_json& json, std::string_view source);

    [[nodiscard]] const std::vector<CurrencyConfig>& Configs() const { return _configs; }
    // The first config with that id; nullptr and an error log when there is none.
    [[nodiscard]] const CurrencyConfig* GetConfig(std::string_view id) const;

private:
    std::vector<CurrencyConfig> _configs;
};

}  // namespace Quenby::Currencies
