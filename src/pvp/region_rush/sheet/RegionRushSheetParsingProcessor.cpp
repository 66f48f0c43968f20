/*
 * Converts the rows of the stages page into race stages and hands the usable ones to the config.
 * Each row is converted and checked on its own, so a refused row costs only itself. The config is
 * touched once, after the loop, and only when at least one stage is left. Subclasses choose which
 * config that is through GetRegionRushConfigs.
 */
#include "pvp/region_rush/sheet/RegionRushSheetParsingProcessor.h"

#include <stdexcept>
#include "battle/rewards/RewardsSheetDataConverter.h"

#include "platform/core/Log.h"

namespace brevok::RegionRush {

namespace {

constexpr const char* ClassName = "BaseRegionRushParserProcessor";

}  // namespace

platform::Task<bool> BaseRegionRushParserProcessor::TryProcess(RegionRushSheetContainer& container) {
    Process(container);
    // The result does not tell whether any row was used; that shows only in the log.
    co_return true;
}

void BaseRegionRushParserProcessor::Process(const RegionRushSheetContainer& container) {
    if (container.stages.empty()) {
        platform::Log::Warning(ClassName, "TryProcess", "Region rush stages sheet is not valid");
        return;
    }
    std::vector<RegionRushStageData> stages;
    for (const RegionRushSheetContainer::Row& row : container.stages) {
        RegionRushStageData stage;
        stage.LevelsPerMinute = row.levels_per_minute;
        stage.LevelsInStage = row.levels_in_stage;
        stage.LevelsPerMinuteRandomRange = {row.random_range.min, row.random_range.max};
        project::Rewards::RewardDataList rewards;
        bool converted = true;
        std::string error;
        for (const RegionRushSheetContainer::Elem& element : row.elements) {
            // An invalid_argument from the converter is caught per reward, so it refuses this row
            // instead of ending the whole page. Other exception types pass through.
            try {
                if (auto reward =
                        project::Rewards::RewardsSheetDataConverter::CreateRewardData(element.reward)) {
                    rewards.push_back(std::move(reward));
                } else {
                    // One failed reward is enough to refuse the row. The loop still goes on, so
                    // with several failures the logged error is the last one.
                    converted = false;
                    error = "reward '" + element.reward.id + "' cannot be made";
                }
            } catch (const std::invalid_argument& failure) {
                converted = false;
                error = failure.what();
            }
        }
        stage.RewardsData.RewardsCollectionData = project::Rewards::RewardsCollectionData(std::move(rewards));
        // The conversion result is tested first, so its error text is not overwritten by
        // IsValidStage, which runs only when all rewards were made.
        if (!converted || !RegionRushConfig::IsValidStage(stage, error)) {
            platform::Log::Warning(ClassName, "TryProcess", "stages row '" + row.Id + "' refused: " + error);
            continue;
        }
        // Positions count kept rows only: if the second of three rows is refused, the third
        // becomes stage 2.
        stages.push_back(std::move(stage));
    }
    if (stages.empty()) {
        platform::Log::Warning(ClassName, "TryProcess",
                               "no stages row is usable; the config keeps its stages");
        return;
    }
    RegionRushConfig& config = GetRegionRushConfigs();
    config.SetBalance(std::move(stages));
    // Runs after SetBalance because the new page may hold more stages than there are visual
    // entries.
    config.ReportMissingVisuals("the stages sheet");
}

}  // namespace brevok::RegionRush
