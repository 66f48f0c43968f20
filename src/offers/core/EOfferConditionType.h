// The condition kinds of offers and the state an offer's conditions add up to (saved as ints).
#pragma once

#include <cstdint>

namespace brevok::OfferSystem {

enum class EOfferConditionType : std::int32_t {
    NONE = 0,
    CURRENCY_AMOUNT = 10,
    FORCED_ADS = 20,
    MAIN_LEVEL = 30,
    MIN_CLIENT_VERSION = 40,
    PAYER_STATUS = 50,
    AD_SHOWN = 60,
    CURRENCY_SPEND = 70,
    LEVEL_PROGRESSION = 80,
    LEVEL_PROGRESSION_CONSECUTIVE = 90,
    OFFER_PURCHASED = 100,
    SESSION_START = 110,
    ALBUM_ACTIVE = 130,
    ALBUM_ENDING = 131,
    SKIN_PAYOUT_NOT_OBTAINED = 140,
};

enum class EOfferConditionState : std::int32_t {
    NONE = 0,
    CAN_BE_SHOWN = 10,
    CAN_NOT_BE_SHOWN = 20,
    CAN_BE_SHOWN_BY_TARGETS = 30,
};

}  // namespace brevok::OfferSystem
