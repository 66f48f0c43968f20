/*
 * Picks the reward class that matches a sheet cell's type and builds it from the cell's id and
 * amount. The amount is passed on as it stands; its range is tested separately by
 * RewardSheetData::Check.
 */
#include "battle/rewards/RewardsSheetDataConverter.h"

#include <memory>

#include "battle/rewards/ConsumableRewardData.h"
#include "platform/core/Log.h"

namespace project::Rewards {

RewardDataPtr RewardsSheetDataConverter::CreateRewardData(const RewardSheetData& data) {
    switch (data.type) {
        case ERewardType::CURRENCY:
            return std::make_shared<CurrencyRewardData>(data.id, data.amount);
        case ERewardType::CURRENCY_BY_LEVEL:
            return std::make_shared<CurrencyByLevelRewardData>(data.id, data.amount);
        case ERewardType::SKIN_FRAGMENTS:
            return std::make_shared<SkinFragmentsRewardData>(data.id, data.amount);
        case ERewardType::SKINS_BOOSTER:
            return std::make_shared<SkinsBoosterRewardData>(data.id, data.amount);
        case ERewardType::CONSUMABLE:
            return std::make_shared<ConsumableRewardData>(std::string_view(data.id), data.amount);
        case ERewardType::STICKERS_PACK:
            return std::make_shared<StickerPackRewardData>(data.id, data.amount);
        // A type added to ERewardType lands here until it gets its own case.
        default:
            break;
    }
    // MemberName turns an unknown value into its number, so the log still shows which value
    // arrived.
    platform::Log::Error("RewardsSheetDataConverter", "CreateRewardData",
                         "Unsupported reward type '" + RewardTypeExtensions::MemberName(data.type) +
                             "' for reward id '" + data.id + "'");
    // Callers have to test for null before using the reward.
    return nullptr;
}

}  // namespace project::Rewards
