// What a reward hands the player. Values are saved and appear in balance sheets, so they never change.
#pragma once

#include <string>
#include <string_view>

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

class RewardTypeExtensions {
public:
    // Every member by its name, as sheets write them.
    [[nodiscard]] static const platform::CsvEnumNames<ERewardType>& Names();
    // The member name; a value that is no member is written as its number.
    [[nodiscard]] static std::string MemberName(ERewardType type);
    // The member of that exact name; false for any other text.
    [[nodiscard]] static bool TryParse(std::string_view name, ERewardType& type);
};

}  // namespace project::Rewards
