#include "economy/rewards/RewardEntityDataFactory.h"

#include "platform/core/Text.h"

namespace project::Rewards {

RewardEntityData RewardEntityDataFactory::CreateCurrency(std::string_view currencyId, int amount,
                                                         std::shared_ptr<const std::any> data) const {
    if (!_skipits.IsSkipitsEnabled() && platform::EqualsIgnoringCase(currencyId, "Skipit")) {
        return {ERewardType::CURRENCY, "Hard", amount * _configs.SkipitToHardRate, std::move(data)};
    }
    return {ERewardType::CURRENCY, std::string(currencyId), amount, std::move(data)};
}

RewardEntityData RewardEntityDataFactory::Create(ERewardType type, std::string_view id, int amount,
                                                 std::shared_ptr<const std::any> data) const {
    if (type == ERewardType::CURRENCY) {
        return CreateCurrency(id, amount, std::move(data));
    }
    return {type, std::string(id), amount, std::move(data)};
}

}  // namespace project::Rewards
