/*
 * Turns the bonus JSON into a list of configs that can be looked up by type. Load reads the
 * entries through ReadEntry, and bad input is logged and passed over instead of stopping the load.
 * Every path out of Load first runs ReportAndFillGaps, which adds a locked fallback for each type
 * in BonusTypeExtensions::All that has no config.
 */
#include "abilities/bonuses/BonusConfigs.h"

#include <limits>
#include <string>

#include "platform/core/Log.h"

namespace brevok::Bonuses {
namespace {

void Skip(std::string_view source, const std::string& why) {
    platform::Log::Warning("BonusConfigs", "Load", std::string(source) + ": " + why);
}

// Returns whether the entry named a known type; without one the caller drops the whole entry.
// Other fields are optional: one that is absent or ill-typed leaves the default in data.
bool ReadEntry(const nlohmann::ordered_json& entry, std::string_view source, BonusConfigData& data) {
    if (!entry.is_object()) {
        Skip(source, "a bonus entry is not an object; skipped");
        return false;
    }
    bool hasType = false;
    for (const auto& [name, value] : entry.items()) {
        if (name == "bonus_type" && value.is_string()) {
            hasType = BonusTypeExtensions::TryParseExact(value.get<std::string>(), data.BonusType);
            // The loop carries on after an unknown type, so the entry's remaining fields still get
            // their own warnings.
            if (!hasType) {
                Skip(source, "unknown bonus_type '" + value.get<std::string>() + "'");
            }
        } else if (name == "modifier" && value.is_number()) {
            data.Modifier = value.get<float>();
        } else if (name == "open_from_level" && value.is_number_integer()) {
            data.OpenFromLevel = value.get<int>();
        } else if (name == "start_amount" && value.is_number_integer()) {
            data.StartAmount = value.get<int>();
        } else if (name == "is_tutorial_enabled" && value.is_boolean()) {
            data.IsTutorialEnabled = value.get<bool>();
        } else if (name == "price_in_hard" && value.is_number_integer()) {
            data.PriceInHard = value.get<int>();
        } else {
            Skip(source, "'" + name + "' is unknown or ill-typed; skipped");
        }
    }
    return hasType;
}

}  // namespace

BonusConfigs BonusConfigs::Load(const nlohmann::ordered_json& json, std::string_view source) {
    BonusConfigs configs;
    if (!json.is_object()) {
        Skip(source, "not an object; defaults kept");
        // Even with nothing parsed the gaps are filled, so the result holds a locked config for
        // each type.
        configs.ReportAndFillGaps(source);
        return configs;
    }
    for (const auto& [name, value] : json.items()) {
        if (name == "remote_config") {
            // Handed over whatever its JSON type, unlike "bonuses", which must be an array.
            configs._remoteConfigData.Load(value, source);
        } else if (name == "bonuses" && value.is_array()) {
            for (const auto& entry : value) {
                BonusConfigData data;
                if (ReadEntry(entry, source, data)) {
                    configs._bonusConfigs.emplace_back(data);
                }
            }
        } else {
            Skip(source, "'" + name + "' is unknown or ill-typed; skipped");
        }
    }
    configs.ReportAndFillGaps(source);
    return configs;
}

// The first match wins: if the JSON lists a type twice, both entries are stored but the later one
// is never returned from here. Null means the type has no entry.
const BonusConfig* BonusConfigs::GetBonusConfig(EBonusType type) const {
    for (const BonusConfig& config : _bonusConfigs) {
        if (config.BonusType() == type) {
            return &config;
        }
    }
    return nullptr;
}

BonusConfig* BonusConfigs::GetBonusConfig(EBonusType type) {
    // Reuses the const search. Casting const away is allowed because this overload runs on a
    // non-const object.
    return const_cast<BonusConfig*>(static_cast<const BonusConfigs&>(*this).GetBonusConfig(type));
}

// Returns how many types were missing; Load ignores the count.
int BonusConfigs::ReportAndFillGaps(std::string_view source) {
    int missing = 0;
    for (EBonusType type : BonusTypeExtensions::All) {
        if (ContainsConfig(type)) {
            continue;
        }
        ++missing;
        platform::Log::Error("BonusConfigs", "Load",
                             std::string(source) + ": no config for bonus " +
                                 std::string(BonusTypeExtensions::MemberName(type)) +
                                 "; it stays locked with no units");
        BonusConfigData fallback;
        fallback.BonusType = type;
        // No ordinary level number reaches the int maximum, which keeps the bonus locked.
        // StartAmount stays at its default of 0, hence "no units" in the message.
        fallback.OpenFromLevel = std::numeric_limits<int>::max();
        _bonusConfigs.emplace_back(fallback);
    }
    return missing;
}

}  // namespace brevok::Bonuses
