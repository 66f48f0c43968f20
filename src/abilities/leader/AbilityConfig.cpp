/*
 * Compares ability configs by value: kind, rows and both delays.
 */
#include "abilities/leader/AbilityConfig.h"

#include "abilities/skills/SkillStats.h"

namespace brevok::Abilities {

bool AbilityConfig::Equals(const Skills::ISkillConfig* other) const {
    if (other == this) {
        return true;
    }
    // The cast gives null for a null pointer or for a config that is no ability.
    const auto* config = dynamic_cast<const AbilityConfig*>(other);
    return config != nullptr && Equals(*config);
}

bool AbilityConfig::Equals(const AbilityConfig& other) const {
    if (&other == this) {
        return true;
    }
    // The kind is compared as well, since the cast accepts every ability class.
    return other.SkillType() == SkillType() && _stat.Equals(other._stat) &&
           Skills::ApproximatelyEqual(_playerActivationDelay, other._playerActivationDelay) &&
           Skills::ApproximatelyEqual(_botActivationDelay, other._botActivationDelay);
}

}  // namespace brevok::Abilities
