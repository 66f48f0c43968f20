#include "abilities/skills/SkillStats.h"

#include "battle/core/Approximately.h"

namespace brevok::Skills {

bool ApproximatelyEqual(float a, float b) {
    return Gameplays::Approximately(a, b);
}

bool SkillData::Equals(const SkillData& other) const {
    return Level == other.Level && ApproximatelyEqual(Stat1, other.Stat1) &&
           ApproximatelyEqual(Stat2, other.Stat2) && ApproximatelyEqual(Stat3, other.Stat3);
}

SkillData SkillStats::GetData(int level) const {
    if (!_hasData || _data.empty()) {
        return {};
    }
    // The first row also serves levels below its own; a row above the level ends the walk, so an
    // unsorted sheet stops at its first higher row.
    std::size_t taken = 0;
    for (std::size_t i = 1; i < _data.size() && level >= _data[i].Level; ++i) {
        taken = i;
    }
    return _data[taken];
}

bool SkillStats::Equals(const SkillStats& other) const {
    if (!_hasData || !other._hasData || _data.size() != other._data.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _data.size(); ++i) {
        if (!_data[i].Equals(other._data[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace brevok::Skills
