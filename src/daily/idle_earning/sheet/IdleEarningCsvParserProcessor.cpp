/*
 * Moves a parsed container into the reward configs through GetIdleEarningRewardsConfigs, so the
 * derived class decides which object is written. TryProcess is the task form and hands straight
 * over to Process, which works synchronously. The three pages do not depend on each other, and
 * each setter is called at most once per run.
 */
#include "daily/idle_earning/sheet/IdleEarningCsvParserProcessor.h"

#include "platform/core/Log.h"

namespace brevok::IdleEarning {

namespace {
constexpr const char* ClassName = "BaseIdleEarningParsingProcessor";
}

platform::Task<bool> BaseIdleEarningParsingProcessor::TryProcess(IdleEarningSheetContainer& container) {
    Process(container);
    co_return true;
}

void BaseIdleEarningParsingProcessor::Process(const IdleEarningSheetContainer& container) {
    IdleEarningRewardsConfigs& configs = GetIdleEarningRewardsConfigs();
    if (container.rewards.empty()) {
        platform::Log::Warning(ClassName, "ParseRewardsSheet", "Idle earning rewards sheet is not valid");
    } else {
        // The bands are collected in sheet order without sorting: rows with ids 1 and 10 give
        // bands of Level 1 and 10. They reach the configs in one call, after unsupported rewards
        // are dropped.
        std::vector<IdleEarningRewardsByLevelData> bands;
        for (const auto& row : container.rewards) {
            IdleEarningRewardsByLevelData band;
            band.Level = row.Id;
            for (const auto& element : row.elements) {
                band.Rewards.push_back(
                    {element.reward.type, element.reward.id, element.reward.rate, element.reward.show_rate});
            }
            bands.push_back(std::move(band));
        }
        configs.SetRewardsData(
            IdleEarningRewardsConfigs::DropUnsupportedRewards(std::move(bands), "sheet rewards"));
    }
    if (container.idle_reward.empty()) {
        platform::Log::Warning(ClassName, "ParseIdleRewardSheet", "Idle reward sheet is not valid");
    } else {
        const auto& row = container.idle_reward.front();
        // The braces fill by position, so this order must follow the order the config type
        // expects.
        configs.SetIdleRewardConfig(
            {{row.idle_time.min, row.idle_time.max}, row.first_reward_time, row.double_reward});
    }
    if (container.instant_reward.empty()) {
        platform::Log::Warning(ClassName, "ParseInstantRewardSheet", "Instant reward sheet is not valid");
    } else {
        const auto& row = container.instant_reward.front();
        configs.SetInstantRewardConfig({row.daily_count, row.reward_time, row.double_reward});
    }
}

}  // namespace brevok::IdleEarning
