/*
 * Converts the season record to and from JSON text. Save and TryLoad share the member names as
 * literals, so a name changed in one must change in the other: TryLoad treats an unknown name as
 * missing and succeeds with the default value.
 */
#include "quests/battle_pass/progress/BattlePassRuntimeData.h"

#include <nlohmann/json.hpp>

#include "quests/battle_pass/model/BattlePassSeason.h"

namespace brevok::BattlePass {

namespace {

// Returns true with out untouched when the key is missing, and false when the value has another
// type. The check is picked at compile time from T; the last branch serves the integer members and
// refuses a number written as 5.0.
template <class T>
bool ReadMember(const nlohmann::json& json, const char* key, T& out) {
    const auto found = json.find(key);
    if (found == json.end()) {
        return true;
    }
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_boolean()) {
            return false;
        }
        out = found->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!found->is_string()) {
            return false;
        }
        out = found->get<std::string>();
    } else if constexpr (std::is_same_v<T, std::vector<int>>) {
        if (!found->is_array()) {
            return false;
        }
        // Collected aside, so out is replaced after every item has passed: [1, 2, "3"] fails and
        // leaves it as it was.
        std::vector<int> values;
        for (const nlohmann::json& item : *found) {
            if (!item.is_number_integer()) {
                return false;
            }
            values.push_back(item.get<int>());
        }
        out = std::move(values);
    } else {
        if (!found->is_number_integer()) {
            return false;
        }
        out = found->get<T>();
    }
    return true;
}

}  // namespace

// Points, the premium flag and the claimed lists keep their defaults, so nothing carries over from
// an earlier season.
BattlePassRuntimeData BattlePassRuntimeData::FromSeason(const BattlePassSeason& season) {
    BattlePassRuntimeData data;
    data.SeasonDefinitionId = season.DefinitionId;
    data.SeasonStartUtcTicks = season.StartUtc.Ticks();
    data.SeasonEndUtcTicks = season.EndUtc.Ticks();
    data.SeasonNumber = season.Number;
    return data;
}

bool BattlePassRuntimeData::TryLoad(std::string_view text, BattlePassRuntimeData& data) {
    const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
    if (json.is_discarded() || !json.is_object()) {
        return false;
    }
    // Members are read into a local record, because a failure halfway through the chain must leave
    // the caller's data unchanged.
    BattlePassRuntimeData read;
    const bool ok = ReadMember(json, "SeasonDefinitionId", read.SeasonDefinitionId) &&
                    ReadMember(json, "SeasonStartUtcTicks", read.SeasonStartUtcTicks) &&
                    ReadMember(json, "SeasonEndUtcTicks", read.SeasonEndUtcTicks) &&
                    ReadMember(json, "SeasonNumber", read.SeasonNumber) &&
                    ReadMember(json, "Points", read.Points) &&
                    ReadMember(json, "IsPremiumActivated", read.IsPremiumActivated) &&
                    ReadMember(json, "ClaimedFreeTrackLevels", read.ClaimedFreeTrackLevels) &&
                    ReadMember(json, "ClaimedPremiumTrackLevels", read.ClaimedPremiumTrackLevels) &&
                    ReadMember(json, "ClaimedEndlessRewardsCount", read.ClaimedEndlessRewardsCount);
    if (!ok) {
        return false;
    }
    data = std::move(read);
    return true;
}

std::string BattlePassRuntimeData::Save() const {
    // ordered_json keeps the members in the order written here, where the plain json type would
    // sort them by name.
    nlohmann::ordered_json json;
    json["SeasonDefinitionId"] = SeasonDefinitionId;
    json["SeasonStartUtcTicks"] = SeasonStartUtcTicks;
    json["SeasonEndUtcTicks"] = SeasonEndUtcTicks;
    json["SeasonNumber"] = SeasonNumber;
    json["Points"] = Points;
    json["IsPremiumActivated"] = IsPremiumActivated;
    json["ClaimedFreeTrackLevels"] = ClaimedFreeTrackLevels;
    json["ClaimedPremiumTrackLevels"] = ClaimedPremiumTrackLevels;
    json["ClaimedEndlessRewardsCount"] = ClaimedEndlessRewardsCount;
    return json.dump();
}

}  // namespace brevok::BattlePass
