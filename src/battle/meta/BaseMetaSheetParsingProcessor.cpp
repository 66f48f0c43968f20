/*
 * Moves parsed sheet rows into the meta config, one page after the other. The config comes from
 * the subclass through GetMetaConfig. The two steps are independent, so a skipped page does not
 * stop the other.
 */
#include "battle/meta/BaseMetaSheetParsingProcessor.h"

#include <string>
#include <vector>

#include "battle/meta/MetaConfig.h"
#include "battle/meta/SoftByLevelRewardCalculator.h"
#include "platform/core/Log.h"

namespace brevok::Gameplays {

platform::Task<bool> BaseMetaSheetParsingProcessor::TryProcess(MetaSheetContainer& container) {
    ParseSoftRate(container);
    ParseLevelRewards(container);
    co_return true;
}

void BaseMetaSheetParsingProcessor::ParseSoftRate(const MetaSheetContainer& container) {
    // Both pages are checked before anything is written, so the old rates are never half replaced.
    // The check also makes the front() call below valid.
    if (container.SoftRate.empty() || container.SoftRateExtrapolation.empty()) {
        platform::Log::Info("BaseMetaSheetParsingProcessor", "ParseSoftRate",
                            "Soft rate sheets is not valid");
        return;
    }
    std::vector<GainBalance> breakpoints;
    breakpoints.reserve(container.SoftRate.size());
    for (const MetaSheetContainer::SoftRateRow& row : container.SoftRate) {
        // Rows are taken in sheet order, without sorting or removing duplicate ids.
        breakpoints.push_back({row.Id, static_cast<float>(row.value)});
    }
    const ExtrapolationData formula = container.SoftRateExtrapolation.front().value_formula.Convert();
    std::vector<CurrencyByLevelRateData> rates;
    rates.push_back({std::string(SoftByLevelRewardCalculator::SoftCurrencyId),
                     GainBalances(std::move(breakpoints), formula, ECalculationMode::ABSOLUTE, 0.0f)});
    // Replaces the whole table, so a rate held for any other currency is gone afterwards.
    GetMetaConfig().CurrencyByLevelRateConfig().SetBalance(std::move(rates));
    platform::Log::Info("BaseMetaSheetParsingProcessor", "ParseSoftRate",
                        "soft rate from " + std::to_string(container.SoftRate.size()) +
                            " breakpoints, level 1 pays " +
                            std::to_string(GetMetaConfig().CurrencyByLevelRateConfig().GetRate(
                                SoftByLevelRewardCalculator::SoftCurrencyId, 1)));
}

void BaseMetaSheetParsingProcessor::ParseLevelRewards(const MetaSheetContainer& container) {
    if (container.LevelRewards.empty()) {
        platform::Log::Info("BaseMetaSheetParsingProcessor", "ParseLevelRewards",
                            "Level rewards sheet is not valid");
        return;
    }
    // Only the first row counts; further rows are ignored.
    const MetaSheetContainer::LevelRewardsRow& row = container.LevelRewards.front();
    GetMetaConfig().SetBalance(row.lose_soft_rate_factor, row.win_reward_multiplier);
}

}  // namespace brevok::Gameplays
