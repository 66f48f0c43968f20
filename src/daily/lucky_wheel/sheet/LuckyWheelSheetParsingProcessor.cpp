/*
 * Applies parsed sheet rows to sectors that already exist. TryProcess is a coroutine shell around
 * ParseRewards, which finds each row's sector in the config supplied by the derived class and sets
 * its balance in place.
 */
#include "daily/lucky_wheel/sheet/LuckyWheelSheetParsingProcessor.h"

#include <stdexcept>

#include "battle/rewards/RewardsSheetDataConverter.h"
#include "platform/core/Log.h"

namespace brevok::App::LuckyWheel {

platform::Task<bool> BaseLuckyWheelSheetParsingProcessor::TryProcess(LuckyWheelSheetContainer& container) {
    ParseRewards(container);
    co_return true;
}

void BaseLuckyWheelSheetParsingProcessor::ParseRewards(const LuckyWheelSheetContainer& container) {
    if (!container.IsDailyRewardsSheetValid()) {
        platform::Log::Info("BaseLuckyWheelSheetParsingProcessor", "ParseRewardsConfigs",
                            "Daily rewards sheet is not valid");
        return;
    }
    LuckyWheelRewardsConfig& config = GetLuckyWheelRewardsConfig();
    for (const LuckyWheelSheetContainer::Row& row : container.DailyRewardsSheet) {
        // GetReward is asked only for ids the config contains; an unknown id and a null sector
        // both take the warning path below.
        LuckyWheelRewardConfig* sector = config.ContainsReward(row.Id) ? config.GetReward(row.Id) : nullptr;
        if (sector == nullptr) {
            platform::Log::Warning("BaseLuckyWheelSheetParsingProcessor", "ParseDailyRewards",
                                   "Reward config not found for reward id: " + row.Id);
            continue;
        }
        project::Rewards::RewardDataList rewards;
        for (const LuckyWheelSheetContainer::Elem& element : row.elements) {
            // The try sits inside the element loop, so a bad reward costs only itself: with a
            // faulty second of three, the first and third are kept in order. A null result is
            // dropped without a log.
            try {
                if (auto reward =
                        project::Rewards::RewardsSheetDataConverter::CreateRewardData(element.reward)) {
                    rewards.push_back(std::move(reward));
                }
            } catch (const std::invalid_argument& failure) {
                platform::Log::Warning("BaseLuckyWheelSheetParsingProcessor", "ParseDailyRewards",
                                       "row '" + row.Id + "': " + failure.what() + "; reward skipped");
            }
        }
        // Runs even when no reward converted, and then passes an empty list with the row's weight
        // and flag.
        sector->SetBalance(row.weight, row.is_jackpot, std::move(rewards));
    }
}

}  // namespace brevok::App::LuckyWheel
