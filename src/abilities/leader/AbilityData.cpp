#include "abilities/leader/AbilityData.h"

#include "abilities/skills/SkillStats.h"

namespace brevok::Abilities {

bool AbilityData::Equals(const AbilityData& other) const {
    using Skills::ApproximatelyEqual;
    return Level == other.Level && ApproximatelyEqual(Stat1, other.Stat1) &&
           ApproximatelyEqual(Stat2, other.Stat2) && ApproximatelyEqual(Cooldown, other.Cooldown) &&
           ApproximatelyEqual(Preload, other.Preload);
}

AbilityData AbilityStats::GetData(int level) const {
    if (!_hasData || _data.empty()) {
        return {};
    }
    std::size_t taken = 0;
    for (std::size_t i = 1; i < _data.size() && _data[i].Level <= level; ++i) {
        taken = i;
    }
    return _data[taken];
}

bool AbilityStats::Equals(const AbilityStats& other) const {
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

}  // namespace brevok::Abilities
