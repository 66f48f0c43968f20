/*
 * Builds reward records and exchanges skip currency on the way: Create sends CURRENCY to
 * CreateCurrency, which decides between the given id and "Hard". Ids and amounts are not otherwise
 * checked here.
 */
#include "economy/rewards/RewardEntityDataFactory.h"

#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "platform/core/Log.h"
#include "platform/core/Text.h"

namespace project::Rewards {

RewardEntityData RewardEntityDataFactory::CreateCurrency(std::string_view currencyId, int amount,
                                                         std::shared_ptr<const std::any> data) const {
    if (!_skipits.IsSkipitsEnabled() && platform::EqualsIgnoringCase(currencyId, "Skipit")) {
        // The amount is widened before the multiplication, so the product cannot overflow int. At
        // the default rate of 10, 300000000 units give 3000000000, which is past the int maximum
        // of 2147483647 and is refused below.
        const std::int64_t hard = std::int64_t{amount} * _configs.SkipitToHardRate;
        if (hard < std::numeric_limits<int>::min() || hard > std::numeric_limits<int>::max()) {
            platform::Log::Error(
                "RewardEntityDataFactory", "CreateCurrency",
                fmt::format("{} Skipit at {} Hard each is {} Hard, past what a reward holds; "
                            "no reward made",
                            amount, _configs.SkipitToHardRate, hard));
            // The empty record has type NONE, which is how RewardsEntitiesProvider tells a failed
            // exchange from a currency record.
            return {};
        }
        return {ERewardType::CURRENCY, "Hard", static_cast<int>(hard), std::move(data)};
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
