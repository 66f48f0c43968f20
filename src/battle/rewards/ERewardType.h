// What a reward hands the player. Values are saved and appear in balance sheets, so they never change.
#pragma once

#include <string>

#include "platform/store/CsvBindReport.h"

namespace project::Rewards {

enum class ERewardType {
    NONE = 0,
    CURRENCY = 10,
    CURRENCY_BY_LEVEL = 11,
    NO_ADS = 20,
    SKIN = 30,
    SKIN_FRAGMENTS = 31,
    SKINS_BOOSTER = 40,
    CONSUMABLE = 50,
    STICKERS_PACK = 60
};

// Every member by its name, as sheets write them.
[[nodiscard]] platform::CsvEnumNames<ERewardType> RewardTypeNames();
// The member's name; a value that is no member is written as its number.
[[nodiscard]] std::string RewardTypeName(ERewardType type);

}  // namespace project::Rewards
