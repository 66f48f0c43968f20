/*
 * Reads and compares stat rows, passing the flag for present rows along so that absent rows are
 * kept apart from an empty list.
 */
#include "abilities/skills/SkillStats.h"

#include "abilities/skills/LevelRows.h"
#include "battle/core/Approximately.h"

namespace brevok::Skills {

bool ApproximatelyEqual(float a, float b) {
    return Gameplays::Approximately(a, b);
}

// The level must match exactly; only the three stats get the float tolerance.
bool SkillData::Equals(const SkillData& other) const {
    return Level == other.Level && ApproximatelyEqual(Stat1, other.Stat1) &&
           ApproximatelyEqual(Stat2, other.Stat2) && ApproximatelyEqual(Stat3, other.Stat3);
}

SkillData SkillStats::GetData(int level) const {
    return _hasData ? Skills::PickRowForLevel(_data, level) : SkillData{};
}

bool SkillStats::Equals(const SkillStats& other) const {
    return Skills::RowsEqual(_data, _hasData, other._data, other._hasData);
}

}  // namespace brevok::Skills
