#include "offers/core/BaseOfferTrackerConfig.h"

namespace brevok::OfferSystem {

std::string BaseOfferTrackerConfig::GetStringId() const {
    return OfferConditionTypeStringId(GetId());
}

std::string OfferConditionTypeStringId(EOfferConditionType type) {
    switch (type) {
        case EOfferConditionType::NONE:
            return "none";
        case EOfferConditionType::CURRENCY_AMOUNT:
            return "currency_amount";
        case EOfferConditionType::FORCED_ADS:
            return "forced_ads";
        case EOfferConditionType::MAIN_LEVEL:
            return "main_level";
        case EOfferConditionType::MIN_CLIENT_VERSION:
            return "min_client_version";
        case EOfferConditionType::PAYER_STATUS:
            return "payer_status";
        case EOfferConditionType::AD_SHOWN:
            return "ad_shown";
        case EOfferConditionType::CURRENCY_SPEND:
            return "currency_spend";
        case EOfferConditionType::LEVEL_PROGRESSION:
            return "level_progression";
        case EOfferConditionType::LEVEL_PROGRESSION_CONSECUTIVE:
            return "level_progression_consecutive";
        case EOfferConditionType::OFFER_PURCHASED:
            return "offer_purchased";
        case EOfferConditionType::SESSION_START:
            return "session_start";
        case EOfferConditionType::ALBUM_ACTIVE:
            return "album_active";
        case EOfferConditionType::ALBUM_ENDING:
            return "album_ending";
        case EOfferConditionType::SKIN_PAYOUT_NOT_OBTAINED:
            return "skin_payout_not_obtained";
    }
    return "none";
}

}  // namespace brevok::OfferSystem
