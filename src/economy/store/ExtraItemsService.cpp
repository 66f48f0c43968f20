/*
 * Hands out each group's items in order, one per claim, and starts all groups again when the local
 * day changes. The config says what the items are, while the state storage holds one claimed index
 * per group and the day it belongs to; that index is both the count of claims and the position of
 * the next item. The constructor brings the saved state in line with today and the config, Tick
 * and Initialize lead to CheckReset, and Claim raises the index, grants the reward and then tells
 * the listeners.
 */
#include "economy/store/ExtraItemsService.h"

#include <stdexcept>

#include "platform/core/Log.h"
#include "platform/store/ISettingsStore.h"
#include "services/analytics/events/CollectorAnalytics.h"

namespace brevok::Store {

using project::Rewards::ERewardType;
using project::Rewards::RewardEntityData;

ExtraItemsService::ExtraItemsService(ExtraItemsConfig& config,
                                     project::Rewards::RewardsEntitiesProvider& rewards,
                                     project::Rewards::IRewardsViewController& rewardsView,
                                     project::Rewards::RewardsCollector& collector,
                                     Dravik::Analytics::CollectorAnalytics& analytics,
                                     platform::ISettingsStore& store,
                                     Dravik::AppInfo::IDateTimeProvider& dateTime, platform::Clock& clock)
    : _config(config),
      _rewards(rewards),
      _rewardsView(rewardsView),
      _collector(collector),
      _analytics(analytics),
      _dateTime(dateTime),
      _clock(clock),
      _state(store) {
    const app::DateTime today = Today();
    // The answer for a group is its item count, or -1 if the config lacks it, which makes Load
    // refuse a record of the same day.
    const bool loaded = _state.Load(today, [this](std::string_view id) {
        const ExtraItemsGroupConfig* group = _config.FindGroup(id);
        return group == nullptr ? -1 : static_cast<int>(group->Items.size());
    });
    // A refused record and one from another day end alike, with all configured groups at 0.
    // GroupStateChanged is not raised, as nobody can have subscribed during construction.
    if (!loaded || _state.CycleDate() != today) {
        _state.Reset(today, GroupIds());
        return;
    }
    // Adds groups that the config has but today's record lacks, for example on a first start;
    // existing indexes stay as they are.
    for (const std::string& id : GroupIds()) {
        _state.EnsureGroup(id);
    }
}

void ExtraItemsService::Tick() {
    // Real time since start-up, so a long frame or a time scale never delays the check.
    const double now = _clock.RealtimeSinceStartup();
    if (now - _lastCheck >= 1.0) {
        _lastCheck = now;
        CheckReset();
    }
}

void ExtraItemsService::CheckReset() {
    const app::DateTime today = Today();
    // Tests for a different day, not a later one, so a local date that moves back also starts a
    // new cycle.
    if (_state.CycleDate() == today) {
        return;
    }
    const std::vector<std::string> ids = GroupIds();
    // The state of all groups is reset before the first event, so a listener that asks about
    // another group already sees the new cycle.
    _state.Reset(today, ids);
    for (const std::string& id : ids) {
        GroupStateChanged.Invoke(id);
    }
}

const ExtraItemsGroupConfig& ExtraItemsService::GetGroup(std::string_view groupId) const {
    const ExtraItemsGroupConfig* group = _config.FindGroup(groupId);
    if (group == nullptr) {
        throw std::invalid_argument("Extra items group with id " + std::string(groupId) +
                                    " is not configured");
    }
    return *group;
}

bool ExtraItemsService::IsAvailable(std::string_view groupId) const {
    const ExtraItemsGroupConfig* group = _config.FindGroup(groupId);
    if (group == nullptr) {
        return false;
    }
    const int claimed = _state.GetClaimedIndex(groupId);
    // With 3 items, indexes 0 to 2 are available and 3 means all are claimed. A group missing from
    // the state gives -1 and is not available.
    return claimed >= 0 && claimed < static_cast<int>(group->Items.size());
}

const ExtraStoreItemData& ExtraItemsService::GetCurrentItem(std::string_view groupId) const {
    const ExtraItemsGroupConfig& group = GetGroup(groupId);
    if (group.Items.empty()) {
        throw std::logic_error("Extra items group " + std::string(groupId) + " has no configured items");
    }
    // The index is clamped into the list, so a used-up group still has an item to show: with 3
    // items and index 3 the result is item 2, the last. The empty check above matters because
    // size() - 1 would wrap around for an empty list.
    const int claimed = std::max(0, _state.GetClaimedIndex(groupId));
    return group.Items[std::min<std::size_t>(static_cast<std::size_t>(claimed), group.Items.size() - 1)];
}

app::ECostType ExtraItemsService::GetCurrentCostType(std::string_view groupId) const {
    return IsAvailable(groupId) ? GetCurrentItem(groupId).CostType : app::ECostType::NONE;
}

RewardEntityData ExtraItemsService::GetCurrentReward(std::string_view groupId) const {
    const ExtraStoreItemData& item = GetCurrentItem(groupId);
    RewardEntityData reward;
    (void)_rewards.TryParseReward(item.RewardType, item.RewardId, item.RewardAmount, reward);
    return reward;
}

// Cuts the time off and adds one day: 14:30 on the 5th gives 00:00 on the 6th, and exactly 00:00
// on the 5th gives the 6th too.
app::DateTime ExtraItemsService::ResetAt(const app::DateTime& date) {
    app::DateTime midnight = app::DateTime::FromParts(date.Year(), date.Month(), date.Day());
    app::DateTime next = midnight;
    (void)midnight.TryAddTicks(app::DateTime::TicksPerDay, next);
    return next;
}

app::ECostType ExtraItemsService::GetCostTypeAt(std::string_view groupId, const app::DateTime& moment) const {
    // The reset moment itself counts as the new cycle, where the index will be 0 whatever is
    // claimed now. On this path an unknown group throws, while before the reset it yields NONE.
    if (moment >= ResetAt(_dateTime.Now())) {
        const ExtraItemsGroupConfig& group = GetGroup(groupId);
        return group.Items.empty() ? app::ECostType::NONE : group.Items.front().CostType;
    }
    return GetCurrentCostType(groupId);
}

RewardEntityData ExtraItemsService::Claim(std::string_view groupId, app::ECostType actualCostType,
                                          int actualCost, std::string_view placement) {
    if (!IsAvailable(groupId)) {
        throw std::logic_error("Extra items group " + std::string(groupId) + " has no available item");
    }
    const ExtraStoreItemData& item = GetCurrentItem(groupId);
    RewardEntityData reward;
    // Resolved before the index is touched, so a reward that cannot be resolved leaves the state
    // as it was.
    if (!_rewards.TryParseReward(item.RewardType, item.RewardId, item.RewardAmount, reward)) {
        throw std::logic_error("Extra items reward cannot be resolved for group " + std::string(groupId));
    }
    // The raised index is set before the grant so the collector's commit carries both.
    const int claimed = _state.GetClaimedIndex(groupId);
    _state.SetClaimedIndex(groupId, claimed + 1);
    if (!_collector.CollectReward(reward, "extra_items", groupId, actualCost, placement)) {
        // A refused grant puts the old index back, so the same item can be claimed again.
        _state.SetClaimedIndex(groupId, claimed);
        throw std::logic_error("Extra items reward was refused for group " + std::string(groupId));
    }
    _analytics.TrackItemReceive(groupId, "extra_items", actualCost, actualCostType, placement,
                                reward.RewardAmount);
    // The event takes a std::string, so the view is copied. Listeners run after the grant and
    // already see the raised index.
    const std::string id(groupId);
    GroupStateChanged.Invoke(id);
    if (reward.RewardType != ERewardType::SKINS_BOOSTER) {
        // Nothing waits for the popup: the claim is complete once granted.
        static_cast<void>(_rewardsView.Show(reward, {}, {}, {}));
    }
    return reward;
}

// The time of day is dropped so that two moments of one day compare equal; the cycle date relies
// on this.
app::DateTime ExtraItemsService::Today() const {
    const app::DateTime now = _dateTime.Now();
    return app::DateTime::FromParts(now.Year(), now.Month(), now.Day());
}

std::vector<std::string> ExtraItemsService::GroupIds() const {
    std::vector<std::string> ids;
    for (const ExtraItemsGroupConfig& group : _config.Groups()) {
        ids.push_back(group.Id);
    }
    return ids;
}

}  // namespace brevok::Store
