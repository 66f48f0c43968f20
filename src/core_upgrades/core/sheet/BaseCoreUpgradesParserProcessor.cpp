/*
 * Writes balance sheet rows into the core upgrades config. TryProcess hands the container to
 * Apply, which treats the config, rewards and cycle rewards pages independently: one that is empty
 * or refused is logged and leaves the config's present values alone. Reward rows are first turned
 * into CoreUpgradesRewardData, in sheet order.
 */
#include "core_upgrades/core/sheet/BaseCoreUpgradesParserProcessor.h"

#include <string>
#include <vector>

#include "platform/core/Log.h"

namespace brevok::CoreUpgrades::BalanceSheets {

namespace {

constexpr const char* ClassName = "BaseCoreUpgradesParserProcessor";

std::vector<CoreUpgradesRewardData> ToRewards(
    const std::vector<CoreUpgradesSheetContainer::CoreUpgradesRewardsSheet>& rows) {
    std::vector<CoreUpgradesRewardData> rewards;
    rewards.reserve(rows.size());
    for (const auto& row : rows) {
        rewards.emplace_back(row.rank, row.reward.type, row.reward.id, row.reward.amount);
    }
    return rewards;
}

}  // namespace

// Ends with true even when no page was applied; Apply's own result tells that.
platform::Task<bool> BaseCoreUpgradesParserProcessor::TryProcess(CoreUpgradesSheetContainer& container) {
    // The asset changed in memory only; there is nothing to save back in the running app.
    (void)Apply(container);
    co_return true;
}

bool BaseCoreUpgradesParserProcessor::Apply(const CoreUpgradesSheetContainer& container) {
    CoreUpgradesConfig& config = GetCoreUpgradesConfig();
    bool applied = false;
    if (!container.config.empty()) {
        // Only the first row counts; further rows are ignored.
        const auto& row = container.config.front();
        // Tested before anything is written, so an unsupported mode refuses the whole row and no
        // half of it reaches the config.
        if (CoreUpgradesAdsModeExtensions::IsSupported(row.ads_mode)) {
            config.SetConfigBalance(row.enable_notifier_on_ads, row.available_from_level, row.ads_mode,
                                    row.is_minishop_enabled, row.max_upgrades_per_stage);
            applied = true;
        } else {
            platform::Log::Error(
                ClassName, "TryProcess",
                "page 'config': ads_mode " + CoreUpgradesAdsModeExtensions::MemberName(row.ads_mode) +
                    " is not supported; the page is refused and the config keeps its values");
        }
    } else {
        platform::Log::Info(ClassName, "TryProcess", "Config sheet is not valid");
    }
    if (!container.rewards.empty()) {
        config.SetRewardsBalance(ToRewards(container.rewards));
        applied = true;
    } else {
        platform::Log::Info(ClassName, "TryProcess", "Rewards sheet is not valid");
    }
    if (!container.cycle_rewards.empty()) {
        config.SetCycleRewardsBalance(ToRewards(container.cycle_rewards));
        applied = true;
    } else {
        platform::Log::Info(ClassName, "TryProcess", "Cycle rewards sheet is not valid");
    }
    // True if at least one page got through: a refused config row together with three reward rows
    // still gives true.
    return applied;
}

}  // namespace brevok::CoreUpgrades::BalanceSheets
