/*
 * Translates reward types to and from text through one shared table, which both directions scan in
 * order.
 */
#include "battle/rewards/ERewardType.h"

namespace project::Rewards {

const platform::CsvEnumNames<ERewardType>& RewardTypeExtensions::Names() {
    // Built on the first call and then reused, so the returned reference stays valid between
    // calls.
    static const platform::CsvEnumNames<ERewardType> names{
        {"NONE", ERewardType::NONE},
        {"CURRENCY", ERewardType::CURRENCY},
        {"CURRENCY_BY_LEVEL", ERewardType::CURRENCY_BY_LEVEL},
        {"NO_ADS", ERewardType::NO_ADS},
        {"SKIN", ERewardType::SKIN},
        {"SKIN_FRAGMENTS", ERewardType::SKIN_FRAGMENTS},
        {"SKINS_BOOSTER", ERewardType::SKINS_BOOSTER},
        {"CONSUMABLE", ERewardType::CONSUMABLE},
        {"STICKERS_PACK", ERewardType::STICKERS_PACK}};
    return names;
}

std::string RewardTypeExtensions::MemberName(ERewardType type) {
    for (const auto& [name, member] : Names()) {
        if (member == type) {
            return name;
        }
    }
    // A value such as 7 has no entry and comes out as "7", which TryParse does not read back.
    return std::to_string(static_cast<int>(type));
}

bool RewardTypeExtensions::TryParse(std::string_view name, ERewardType& type) {
    for (const auto& [memberName, member] : Names()) {
        if (memberName == name) {
            type = member;
            return true;
        }
    }
    // type is left untouched.
    return false;
}

}  // namespace project::Rewards
