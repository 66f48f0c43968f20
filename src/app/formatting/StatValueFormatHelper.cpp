/*
 * Turns an upgrade or skill type into a number pattern and lets NumberPattern::Format write the
 * value with the culture's decimal separator. The perk methods get their pattern from PatternsOf,
 * and the inventory method forwards to the signed perk method. Skill values and durations choose
 * theirs directly and never throw for an unknown type here.
 */
#include "app/formatting/StatValueFormatHelper.h"

#include <stdexcept>

#include <fmt/format.h>

#include "app/formatting/NumberPattern.h"

namespace app {
namespace {

// The two patterns of one upgrade type, kept side by side so that the signed and sign-less texts
// can't disagree on which types count as whole numbers. The views refer to string constants that
// live as long as the program.
struct UpgradePatterns {
    std::string_view withSign;
    std::string_view signless;
};

UpgradePatterns PatternsOf(EUpgradeType upgradeType) {
    using Keys = StatValueFormatHelper::FormatKeys;
    switch (upgradeType) {
        case EUpgradeType::Limit:
        case EUpgradeType::Start:
            return {Keys::AbsoluteIntegerWithSign, Keys::AbsoluteInteger};
        case EUpgradeType::Spawn:
        case EUpgradeType::Speed:
            return {Keys::AbsoluteValueWithSign, Keys::AbsoluteValue};
        case EUpgradeType::DuplicateOnSpawn:
            // Both slots hold the same pattern, so this type shows no plus sign even in the signed
            // text.
            return {Keys::Percentage, Keys::Percentage};
        case EUpgradeType::None:
            // Leaves the switch for the throw below, where a number that matches no enumerator
            // also ends up. A new upgrade type needs a case here before its value can be shown.
            break;
    }
    throw std::out_of_range(
        fmt::format("upgradeType: no display pattern for upgrade type {}", static_cast<int>(upgradeType)));
}

}  // namespace

std::string StatValueFormatHelper::GetPerksFormattedValue(EUpgradeType upgradeType, float value,
                                                          const platform::NumberCulture& culture) {
    return NumberPattern::Format(value, PatternsOf(upgradeType).withSign, culture.DecimalSeparator());
}

std::string StatValueFormatHelper::GetPerksFormattedStringValueSignless(
    EUpgradeType upgradeType, float value, const platform::NumberCulture& culture) {
    return NumberPattern::Format(value, PatternsOf(upgradeType).signless, culture.DecimalSeparator());
}

std::string StatValueFormatHelper::GetInventoryFormattedValue(EUpgradeType upgradeType, float value,
                                                              const platform::NumberCulture& culture) {
    return GetPerksFormattedValue(upgradeType, value, culture);
}

std::string StatValueFormatHelper::GetFormattedValue(ESkillType skillType, float value,
                                                     const platform::NumberCulture& culture) {
    bool absolute = skillType == ESkillType::LeaderInvincibility || skillType == ESkillType::LeaderSabotage;
    return NumberPattern::Format(value, absolute ? FormatKeys::AbsoluteValue : FormatKeys::PercentageWithSign,
                                 culture.DecimalSeparator());
}

std::string StatValueFormatHelper::GetFormattedDuration(float duration,
                                                        const platform::NumberCulture& culture) {
    return NumberPattern::Format(duration, FormatKeys::AbsoluteValue, culture.DecimalSeparator());
}

}  // namespace app
