/*
 * Compares ability rows and finds the one for a level, leaving row search and list comparison to
 * the shared skill helpers.
 */
#include "abilities/leader/AbilityData.h"

#include "abilities/skills/LevelRows.h"
#include "abilities/skills/SkillStats.h"

namespace brevok::Abilities {

bool AbilityData::Equals(const AbilityData& other) const {
    using Skills::ApproximatelyEqual;
    return Level == other.Level && ApproximatelyEqual(Stat1, other.Stat1) &&
           ApproximatelyEqual(Stat2, other.Stat2) && ApproximatelyEqual(Cooldown, other.Cooldown) &&
           ApproximatelyEqual(Preload, other.Preload);
}

AbilityData AbilityStats::GetData(int level) const {
    // Default-constructed stats answer with a zero row, so callers read stats of 0 and get no
    // error.
    return _hasData ? Skills::PickRowForLevel(_data, level) : AbilityData{};
}

bool AbilityStats::Equals(const AbilityStats& other) const {
    return Skills::RowsEqual(_data, _hasData, other._data, other._hasData);
}

}  // namespace brevok::Abilities
