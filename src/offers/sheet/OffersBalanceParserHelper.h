// Turns one sheet row's condition lines into the offer's target and trigger configs: lines are
// grouped by type (groups in the order of each type's first line) and each group of the wanted
// category becomes one config. A type of no category throws std::out_of_range "conditionType".
#pragma once

#include <span>
#include <string_view>

#include "offers/core/OfferLifecycleConfig.h"

#include "offers/core/OfferConfig.h"
#include "offers/sheet/OffersSheetContainer.h"

namespace brevok::OfferSystem::BalanceSheets {

enum class EOfferConditionCategory { NONE = 0, TARGET = 10, TRIGGER = 20 };

class OffersBalanceParserHelper {
public:
    [[nodiscard]] static EOfferConditionCategory GetOfferConditionCategory(EOfferConditionType type);
    [[nodiscard]] static OfferTargetConfigs ParseTargetConfigs(
        std::span<const OffersSheetContainer::OfferSheetCondition> elements);
    [[nodiscard]] static OfferTriggerConfigs ParseTriggerConfigs(
        std::span<const OffersSheetContainer::OfferSheetCondition> elements);
    // Duration and cooldown copied; infinite when the duration is -1, enabled unless it is 0. A
    // repeat type that is no member throws std::invalid_argument.
    [[nodiscard]] static OfferLifecycleConfig ParseLifecycleConfig(
        const OffersSheetContainer::OfferSheetTime& time);
};

}  // namespace brevok::OfferSystem::BalanceSheets
