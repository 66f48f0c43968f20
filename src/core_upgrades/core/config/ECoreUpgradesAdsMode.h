// How core upgrades are offered for a rewarded ad. Values appear in assets and sheets, so they never
// change. NONE is no mode: configs that name it are refused. Any thread.
#pragma once

#include <string>
#include <string_view>

#include "platform/store/CsvBindReport.h"

namespace brevok::CoreUpgrades {

enum class ECoreUpgradesAdsMode { NONE = 0, ALWAYS = 10, SMART = 20, NEVER = 30 };

class CoreUpgradesAdsModeExtensions {
public:
    // Every member by its name, NONE included, as sheets and assets write them.
    [[nodiscard]] static const platform::CsvEnumNames<ECoreUpgradesAdsMode>& Names();
    // The member name; a value that is no member is written as its number.
    [[nodiscard]] static std::string MemberName(ECoreUpgradesAdsMode mode);
    // The member of that exact name; false for any other text.
    [[nodiscard]] static bool TryParse(std::string_view name, ECoreUpgradesAdsMode& mode);
    // ALWAYS, SMART and NEVER: the modes a strategy exists for.
    [[nodiscard]] static bool IsSupported(ECoreUpgradesAdsMode mode);
};

}  // namespace brevok::CoreUpgrades
