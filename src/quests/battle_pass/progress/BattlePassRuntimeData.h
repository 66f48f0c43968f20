// The saved record of the running season under "battle_pass.runtime": which definition and number,
// its UTC bounds in ticks, the points, the premium flag and what was taken. Load reads the JSON
// object of the nine members (the names below); a member missing keeps its empty value, one of the
// wrong type (or a text that is no JSON object) makes it fail. A plain value.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace brevok::BattlePass {

struct BattlePassSeason;

struct BattlePassRuntimeData {
    std::string SeasonDefinitionId;
    std::int64_t SeasonStartUtcTicks = 0;
    std::int64_t SeasonEndUtcTicks = 0;
    int SeasonNumber = 0;
    int Points = 0;
    bool IsPremiumActivated = false;
    // In the order of taking, no duplicates.
    std::vector<int> ClaimedFreeTrackLevels;
    std::vector<int> ClaimedPremiumTrackLevels;
    int ClaimedEndlessRewardsCount = 0;

    // No season, zero points, premium off, nothing taken.
    [[nodiscard]] static BattlePassRuntimeData Empty() { return {}; }
    // The fresh record of a new season: its definition, bounds and number; everything else empty.
    [[nodiscard]] static BattlePassRuntimeData FromSeason(const BattlePassSeason& season);

    // False, data unchanged, when text is not such a record.
    [[nodiscard]] static bool TryLoad(std::string_view text, BattlePassRuntimeData& data);
    [[nodiscard]] std::string Save() const;

    friend bool operator==(const BattlePassRuntimeData&, const BattlePassRuntimeData&) = default;
};

}  // namespace brevok::BattlePass
