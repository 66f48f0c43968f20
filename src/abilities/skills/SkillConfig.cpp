/*
 * Looks up stat rows by skin level and compares configs by content, so separately built but equal
 * configs count as the same.
 */
#include "abilities/skills/SkillConfig.h"

#include "app/types/SkillsConstants.h"

namespace brevok::Skills {

SkillData SkillConfig::GetStatData(int level) const {
    return _stat.GetData(app::SkillsConstants::ToSkillLevel(level));
}

bool SkillConfig::Equals(const ISkillConfig* other) const {
    if (other == this) {
        return true;
    }
    // A null other fails this cast and gives false. The kind is compared too, since different
    // kinds share this base and may have equal rows.
    const auto* config = dynamic_cast<const SkillConfig*>(other);
    return config != nullptr && config->SkillType() == SkillType() && config->_stat.Equals(_stat);
}

bool SkillsConfigsContainer::Equals(const SkillsConfigsContainer& other) const {
    if (_skillConfigs.size() != other._skillConfigs.size()) {
        return false;
    }
    for (std::size_t i = 0; i < _skillConfigs.size(); ++i) {
        const SkillConfig* mine = _skillConfigs[i].get();
        const SkillConfig* theirs = other._skillConfigs[i].get();
        // Null entries match only null entries. Position counts: the same configs in another order
        // are not equal.
        if (mine == nullptr ? theirs != nullptr : !mine->Equals(theirs)) {
            return false;
        }
    }
    return true;
}

}  // namespace brevok::Skills
