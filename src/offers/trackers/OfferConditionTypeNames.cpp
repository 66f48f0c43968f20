/*
 * Ties condition types to their text through a single table, which both lookups scan from the
 * start. A new condition type needs a row here, or it has no name and its text does not parse.
 */
#include "offers/trackers/OfferConditionTypeNames.h"

namespace brevok::OfferSystem {

const platform::CsvEnumNames<EOfferConditionType>& EOfferConditionTypeNames() {
    using T = EOfferConditionType;
    // Built on the first call and kept until the program ends, so the reference handed out stays
    // valid.
    static const platform::CsvEnumNames<EOfferConditionType> names = {
        {"NONE", T::NONE},
        {"CURRENCY_AMOUNT", T::CURRENCY_AMOUNT},
        {"FORCED_ADS", T::FORCED_ADS},
        {"MAIN_LEVEL", T::MAIN_LEVEL},
        {"MIN_CLIENT_VERSION", T::MIN_CLIENT_VERSION},
        {"PAYER_STATUS", T::PAYER_STATUS},
        {"AD_SHOWN", T::AD_SHOWN},
        {"CURRENCY_SPEND", T::CURRENCY_SPEND},
        {"LEVEL_PROGRESSION", T::LEVEL_PROGRESSION},
        {"LEVEL_PROGRESSION_CONSECUTIVE", T::LEVEL_PROGRESSION_CONSECUTIVE},
        {"OFFER_PURCHASED", T::OFFER_PURCHASED},
        {"SESSION_START", T::SESSION_START},
        {"ALBUM_ACTIVE", T::ALBUM_ACTIVE},
        {"ALBUM_ENDING", T::ALBUM_ENDING},
        {"SKIN_PAYOUT_NOT_OBTAINED", T::SKIN_PAYOUT_NOT_OBTAINED}};
    return names;
}

std::string_view EOfferConditionTypeName(EOfferConditionType type) {
    for (const auto& [name, value] : EOfferConditionTypeNames()) {
        if (value == type) {
            return name;
        }
    }
    return "";
}

std::optional<EOfferConditionType> ParseOfferConditionType(std::string_view name) {
    for (const auto& [member, value] : EOfferConditionTypeNames()) {
        // The match is exact, case included: "AD_SHOWN" gives its member, "ad_shown" gives
        // nullopt. "NONE" is a real row, so it gives a filled optional holding NONE.
        if (member == name) {
            return value;
        }
    }
    return std::nullopt;
}

}  // namespace brevok::OfferSystem
