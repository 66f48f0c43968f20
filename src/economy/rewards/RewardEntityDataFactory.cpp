#include "economy/rewards/RewardEntityDataFactory.h"

#include <algorithm>
#include <cctype>

namespace project::Rewards {
namespace {

bool IsSkipit(std::string_view id) {
    constexpr std::string_view Skipit = "skipit";
    return id.size() == Skipit.size() && std::equal(id.begin(), id.end(), Skipit.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == b;
           });
}

}  // namespace

RewardEntityData RewardEntityDataFactory::CreateCurrency(std::string_view currencyId, int amount,
                                                         std::shared_ptr<const std::any> data) const {
    if (!_skipits.IsSkipitsEnabled() && IsSkipit(currencyId)) {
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
