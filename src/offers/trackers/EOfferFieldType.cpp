/*
 * One name table serves both directions: callers can take the whole table, and the name lookup
 * scans it by value. A member added to the enum but not to the table would therefore come out as
 * an empty name.
 */
#include "offers/trackers/EOfferFieldType.h"

namespace brevok::OfferSystem::BalanceSheets {

const platform::CsvEnumNames<EOfferFieldType>& EOfferFieldTypeNames() {
    static const platform::CsvEnumNames<EOfferFieldType> names = {
        {"NONE", EOfferFieldType::NONE},     {"AMOUNT", EOfferFieldType::AMOUNT},
        {"COUNT", EOfferFieldType::COUNT},   {"VERSION", EOfferFieldType::VERSION},
        {"STATUS", EOfferFieldType::STATUS}, {"ID", EOfferFieldType::ID},
        {"ACTION", EOfferFieldType::ACTION}, {"TYPE", EOfferFieldType::TYPE},
        {"VALUE", EOfferFieldType::VALUE}};
    return names;
}

std::string_view EOfferFieldTypeName(EOfferFieldType field) {
    for (const auto& [name, value] : EOfferFieldTypeNames()) {
        if (value == field) {
            return name;
        }
    }
    return "";
}

}  // namespace brevok::OfferSystem::BalanceSheets
