/*
 * Converts placement names to enum values and back over one shared table, and reads the placement
 * list from JSON. Loading is lenient: an entry with an unknown name or no booster id is still
 * stored, and the lookup decides which entries are usable.
 */
#include "skins/boosters/BoosterPlacementsConfig.h"

#include "economy/content/ContentReader.h"

namespace brevok::Boosters {

const platform::CsvEnumNames<EBoosterPlacement>& BoosterPlacementExtensions::Names() {
    // Built on the first call and then shared. An enum member without a row here would be written
    // as its number and refused by TryParse.
    static const platform::CsvEnumNames<EBoosterPlacement> names = {
        {"NONE", EBoosterPlacement::NONE},
        {"PVP_LEVEL_WIN", EBoosterPlacement::PVP_LEVEL_WIN},
        {"PVP_LEAGUE_COLLECT", EBoosterPlacement::PVP_LEAGUE_COLLECT}};
    return names;
}

std::string BoosterPlacementExtensions::MemberName(EBoosterPlacement placement) {
    for (const auto& [name, value] : Names()) {
        if (value == placement) {
            return name;
        }
    }
    return std::to_string(static_cast<int>(placement));
}

bool BoosterPlacementExtensions::TryParse(std::string_view name, EBoosterPlacement& placement) {
    for (const auto& [member, value] : Names()) {
        if (member == name) {
            placement = value;
            return true;
        }
    }
    // The output is left untouched on failure, and Load relies on this to keep NONE for an unknown
    // name.
    return false;
}

BoosterPlacementsConfig BoosterPlacementsConfig::Load(const nlohmann::ordered_json& json, std::string_view source) {
    Content::ContentReader reader(json, "BoosterPlacementsConfig", std::string(source));
    BoosterPlacementsConfig config;
    if (const auto* placements = reader.Find("placements"); placements != nullptr && placements->is_array()) {
        for (const auto& entry : *placements) {
            Content::ContentReader entryReader(entry, "BoosterPlacementsConfig", std::string(source));
            std::string name;
            std::string boosterId;
            EBoosterPlacement placement = EBoosterPlacement::NONE;
            // The name is parsed only when the read succeeds, so this warning concerns names that
            // were read but not recognised.
            if (entryReader.Read("placement", name) && !BoosterPlacementExtensions::TryParse(name, placement)) {
                entryReader.Warn("unknown placement '" + name + "'");
            }
            entryReader.Read("booster_id", boosterId);
            entryReader.Finish();
            config._placementsData.emplace_back(placement, std::move(boosterId));
        }
    }
    reader.Finish();
    return config;
}

bool BoosterPlacementsConfig::TryGetBoosterConfig(EBoosterPlacement placement, std::string& boosterId) const {
    // Entries that failed to parse are stored as NONE, so without this check a request for NONE
    // could return their booster id.
    if (placement == EBoosterPlacement::NONE) {
        return false;
    }
    for (const BoosterPlacementData& data : _placementsData) {
        if (data.BoosterPlacement() == placement) {
            if (data.BoosterId().empty()) {
                // The search ends at the first entry of the placement even if its id is empty:
                // with PVP_LEVEL_WIN listed first with "" and then with "gold", the result is
                // false and boosterId keeps its old value.
                return false;
            }
            boosterId = data.BoosterId();
            return true;
        }
    }
    return false;
}

}  // namespace brevok::Boosters
