/*
 * Builds currency configs from JSON and finds them by id. CurrenciesConfigs::Load reads the list
 * through CurrencyConfig::Load, which hands each decorator entry to BaseCurrencyDecorator::Load. A
 * missing list or a missing required currency is no reason to stop: the caller still gets the
 * configs that were read.
 */
#include "economy/currencies/CurrencyConfig.h"

#include "economy/content/ContentReader.h"
#include "platform/core/Log.h"

namespace Quenby::Currencies {

CurrencyConfig CurrencyConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    brevok::Content::ContentReader reader(json, "CurrencyConfig", std::string(source));
    CurrencyConfig config;
    reader.Read("type", config.Type);
    reader.Read("default_amount", config.DefaultAmount);
    if (const auto* decorators = reader.Find("decorators"); decorators != nullptr && decorators->is_array()) {
        for (const auto& entry : *decorators) {
            // Unknown types come back as null and are dropped. Order is kept because decorators
            // are chained: 100.6 through a clamp at 100.5 and then Round gives 100, while Round
            // first gives 101 and then 100.5.
            if (auto decorator = BaseCurrencyDecorator::Load(entry, source)) {
                config.Decorators.push_back(std::move(decorator));
            }
        }
    }
    reader.Read("is_enable_prefs_store", config.IsEnablePrefsStore);
    if (const auto* old = reader.Find("old_types_to_saves"); old != nullptr && old->is_array()) {
        for (const auto& id : *old) {
            // Entries that are not strings are skipped without a log here.
            if (id.is_string()) {
                config.OldTypesToSaves.push_back(id.get<std::string>());
            }
        }
    }
    reader.Read("save_lifetime_totals", config.SaveLifetimeTotals);
    reader.Read("track_common_analytics", config.TrackCommonAnalytics);
    reader.Read("track_personal_analytics", config.TrackPersonalAnalytics);
    reader.Finish();
    return config;
}

CurrenciesConfigs CurrenciesConfigs::Load(const nlohmann::ordered_json& json, std::string_view source) {
    brevok::Content::ContentReader reader(json, "CurrenciesConfigs", std::string(source));
    CurrenciesConfigs configs;
    if (const auto* list = reader.Find("currencies"); list != nullptr && list->is_array()) {
        for (const auto& entry : *list) {
            // Repeated ids are not filtered out: both configs are kept, and GetConfig finds the
            // first.
            configs._configs.push_back(CurrencyConfig::Load(entry, source));
        }
    }
    reader.Finish();
    for (std::string_view id : RequiredIds) {
        bool found = false;
        for (const CurrencyConfig& config : configs._configs) {
            found = found || config.Type == id;
        }
        if (!found) {
            platform::Log::Error(
                "CurrenciesConfigs", "Load",
                std::string(source) + ": currency '" + std::string(id) + "' is not configured");
        }
    }
    return configs;
}

const CurrencyConfig* CurrenciesConfigs::GetConfig(std::string_view id) const {
    for (const CurrencyConfig& config : _configs) {
        if (config.Type == id) {
            // The pointer leads into the vector, and currencies keep a reference to their config,
            // so the vector must stay unchanged while they live.
            return &config;
        }
    }
    platform::Log::Error("CurrenciesConfigs", "GetConfig",
                         "Currency with id " + std::string(id) + " not found");
    return nullptr;
}

}  // namespace Quenby::Currencies
