/*
 * Translates ads modes to and from their names with one shared table, so writing and parsing
 * cannot disagree.
 */
#include "core_upgrades/core/config/ECoreUpgradesAdsMode.h"

namespace brevok::CoreUpgrades {

const platform::CsvEnumNames<ECoreUpgradesAdsMode>& CoreUpgradesAdsModeExtensions::Names() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const platform::CsvEnumNames<ECoreUpgradesAdsMode> names{{"NONE", ECoreUpgradesAdsMode::NONE},
                                                                    {"ALWAYS", ECoreUpgradesAdsMode::ALWAYS},
                                                                    {"SMART", ECoreUpgradesAdsMode::SMART},
                                                                    {"NEVER", ECoreUpgradesAdsMode::NEVER}};
    return names;
}

std::string CoreUpgradesAdsModeExtensions::MemberName(ECoreUpgradesAdsMode mode) {
    for (const auto& [name, member] : Names()) {
        if (member == mode) {
            return name;
        }
    }
    // A number cast to the enum, such as 15, comes back as "15", a text that TryParse refuses.
    return std::to_string(static_cast<int>(mode));
}

// Writes mode only on a match, so the caller's earlier value survives a false result.
bool CoreUpgradesAdsModeExtensions::TryParse(std::string_view name, ECoreUpgradesAdsMode& mode) {
    for (const auto& [memberName, member] : Names()) {
        if (memberName == name) {
            mode = member;
            return true;
        }
    }
    return false;
}

// NONE parses successfully, so a parsed mode still has to pass this check.
bool CoreUpgradesAdsModeExtensions::IsSupported(ECoreUpgradesAdsMode mode) {
    return mode == ECoreUpgradesAdsMode::ALWAYS || mode == ECoreUpgradesAdsMode::SMART ||
           mode == ECoreUpgradesAdsMode::NEVER;
}

}  // namespace brevok::CoreUpgrades
