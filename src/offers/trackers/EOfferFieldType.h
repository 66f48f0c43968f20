// Which setter of a tracker config one condition line of the offers sheet calls, and what its
// value text is read as: AMOUNT, COUNT and VALUE an int, STATUS a bool, the others text as is.
#pragma once

#include <string_view>

#include "platform/store/CsvBindReport.h"

namespace brevok::OfferSystem::BalanceSheets {

enum class EOfferFieldType {
    NONE = 0,
    AMOUNT = 10,
    COUNT = 20,
    VERSION = 30,
    STATUS = 40,
    ID = 50,
    ACTION = 60,
    TYPE = 70,
    VALUE = 80
};

// The member name; "" for a value that is no member.
[[nodiscard]] std::string_view EOfferFieldTypeName(EOfferFieldType field);
// The members as sheet cells hold them.
[[nodiscard]] const platform::CsvEnumNames<EOfferFieldType>& EOfferFieldTypeNames();

}  // namespace brevok::OfferSystem::BalanceSheets
