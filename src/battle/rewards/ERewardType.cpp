#include "battle/rewards/ERewardType.h"

namespace project::Rewards {

platform::CsvEnumNames<ERewardType> RewardTypeNames() {
    return {{"NONE", ERewardType::NONE},
            {"CURRENCY", ERewardType::CURRENCY},
            {"CURRENCY_BY_LEVEL", ERewardType::CURRENCY_BY_LEVEL},
            {"NO_ADS", ERewardType::NO_ADS},
            {"SKIN", ERewardType::SKIN},
            {"SKIN_FRAGMENTS", ERewardType::SKIN_FRAGMENTS},
            {"SKINS_BOOSTER", ERewardType::SKINS_BOOSTER},
            {"CONSUMABLE", ERewardType::CONSUMABLE},
            {"STICKERS_PACK", ERewardType::STICKERS_PACK}};
}

std::string RewardTypeName(ERewardType type) {
    for (const auto& [name, value] : RewardTypeNames()) {
        if (value == type) {
            return name;
        }
    }
    return std::to_string(static_cast<int>(type));
}

}  // namespace project::Rewards
