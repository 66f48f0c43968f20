// The member names of the condition types, as authored records and sheet cells hold them.
#pragma once

#include <optional>
#include <string_view>

#include "offers/core/EOfferConditionType.h"
#include "platform/store/CsvBindReport.h"

namespace brevok::OfferSystem {

// "CURRENCY_AMOUNT" and so on; "" for a value that is no member.
[[nodiscard]] std::string_view EOfferConditionTypeName(EOfferConditionType type);
// The member of that exact name; empty for any other text.
[[nodiscard]] std::optional<EOfferConditionType> ParseOfferConditionType(std::string_view name);
[[nodiscard]] const platform::CsvEnumNames<EOfferConditionType>& EOfferConditionTypeNames();

}  // namespace brevok::OfferSystem
