/*
 * Moves parsed rows into the two config objects that the derived class supplies through its
 * getters. The two pages are handled independently: the common values are already set when the
 * rewards are read, and unusable rewards do not undo them. Groups are gathered in a local list
 * first, so the group config is replaced in one call or not at all.
 */
#include "daily/roaming_bonus/sheet/RoamingBonusParserProcessor.h"

#include "platform/core/Log.h"

namespace brevok::RoamingBonus {

namespace {

constexpr const char* ClassName = "BaseRoamingBonusParserProcessor";

}  // namespace

platform::Task<bool> BaseRoamingBonusParserProcessor::TryProcess(RoamingBonusSheetContainer& container) {
    // Runs to its end without suspending; problems with the rows are logged and do not change the
    // result.
    Process(container);
    co_return true;
}

void BaseRoamingBonusParserProcessor::Process(const RoamingBonusSheetContainer& container) {
    if (container.configs.empty()) {
        platform::Log::Warning(ClassName, "TryProcess",
                               "the configs page has no row; the drone keeps its asset's values");
    } else {
        // Further rows on this page are ignored.
        const RoamingBonusSheetContainer::ConfigRow& row = container.configs.front();
        GetRoamingBonusCommonDataConfig().Setup(row.available_from_level,
                                                static_cast<int>(row.cooldown_time.min),
                                                static_cast<int>(row.cooldown_time.max),
                                                static_cast<float>(row.moving_time), row.daily_max_count);
    }
    std::vector<RoamingBonusRewardGroupData> groups;
    for (const RoamingBonusSheetContainer::RewardRow& row : container.rewards) {
        // The container also accepts NONE as a cost type, so such a row parses and is turned away
        // here. Of three rows with ADS, NONE and FREE, the first and third become groups, in that
        // order.
        if (row.cost.type != app::ECostType::FREE && row.cost.type != app::ECostType::ADS) {
            platform::Log::Warning(
                ClassName, "TryProcess",
                "rewards row '" + row.Id + "' refused: its cost type is neither FREE nor ADS");
            continue;
        }
        std::vector<RoamingBonusRewardData> rewards;
        // A row without elements still yields a group, with an empty reward list.
        for (const RoamingBonusSheetContainer::Elem& element : row.elements) {
            RoamingBonusRewardData reward;
            reward.Setup(element.reward.type, element.reward.id, static_cast<float>(element.reward.amount));
            rewards.push_back(std::move(reward));
        }
        RoamingBonusRewardGroupData group;
        group.Setup(row.Id, row.cost.type, std::move(rewards));
        groups.push_back(std::move(group));
    }
    if (groups.empty()) {
        platform::Log::Warning(ClassName, "TryProcess",
                               "the rewards page has no usable row; the drone keeps its asset's groups");
        // Returning before Setup is what keeps the existing groups, because an empty list would
        // replace them.
        return;
    }
    GetRoamingBonusRewardGroupDataConfig().Setup(std::move(groups));
}

}  // namespace brevok::RoamingBonus
