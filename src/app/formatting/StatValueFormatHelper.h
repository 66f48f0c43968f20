// Display text of battle stat values, skill values and durations ("+12", "+1.5", "12.5%", "-20%").
//
// Patterns are those of NumberPattern, written with the decimal separator of the culture given
// (the device's number culture; the invariant one when none is given). Any thread.
#pragma once

#include <string>
#include <string_view>

#include "app/types/ESkillType.h"
#include "app/types/EUpgradeType.h"
#include "platform/store/NumberCulture.h"

namespace app {

class StatValueFormatHelper {
public:
    struct FormatKeys {
        static constexpr std::string_view Percentage = "0.##%";
        static constexpr std::string_view PercentageWithSign = "+0.##%;-0.##%";
        static constexpr std::string_view AbsoluteValue = "0.##";
        static constexpr std::string_view AbsoluteInteger = "0";
        static constexpr std::string_view AbsoluteValueWithSign = "+0.##";
        static constexpr std::string_view AbsoluteIntegerWithSign = "+0";
        static constexpr std::string_view AbsoluteIntegerWithSeconds = "0/sec";
    };

    // value in the upgrade type's signed pattern; throws std::out_of_range naming "upgradeType"
    // for None, 13 or any other value without a pattern.
    [[nodiscard]] static std::string GetPerksFormattedValue(
        EUpgradeType upgradeType, float value,
        const platform::NumberCulture& culture = platform::NumberCulture::Invariant());
    // value in the upgrade type's sign-less pattern; throws as GetPerksFormattedValue.
    [[nodiscard]] static std::string GetPerksFormattedStringValueSignless(
        EUpgradeType upgradeType, float value,
        const platform::NumberCulture& culture = platform::NumberCulture::Invariant());
    // The same text as GetPerksFormattedValue.
    [[nodiscard]] static std::string GetInventoryFormattedValue(
        EUpgradeType upgradeType, float value,
        const platform::NumberCulture& culture = platform::NumberCulture::Invariant());
    // "0.##" for LeaderInvincibility and LeaderSabotage, "+0.##%;-0.##%" for every other skill type.
    [[nodiscard]] static std::string GetFormattedValue(
        ESkillType skillType, float value,
        const platform::NumberCulture& culture = platform::NumberCulture::Invariant());
    // A duration in seconds, "0.##".
    [[nodiscard]] static std::string GetFormattedDuration(
        float duration, const platform::NumberCulture& culture = platform::NumberCulture::Invariant());
};

}  // namespace app
