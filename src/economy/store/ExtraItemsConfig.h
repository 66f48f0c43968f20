// The store's daily extra items: per group, the items claimed one after the other during a day.
// Loaded from assets/configs/extra_items.json ({"badge_for_items_by_ads", "groups": [{"id",
// "items": [{"reward_type", "reward_id", "reward_amount", "cost_type", "cost_value"}]}]}).
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/types/ECostType.h"
#include "battle/rewards/ERewardType.h"

namespace brevok::Store {

struct ExtraStoreItemData {
    project::Rewards::ERewardType RewardType = project::Rewards::ERewardType::NONE;
    std::string RewardId;
    int RewardAmount = 0;
    // FREE for a free item; anything else is taken through the ad button.
    app::ECostType CostType = app::ECostType::NONE;
    int CostValue = 0;
};

struct ExtraItemsGroupConfig {
    std::string Id;
    std::vector<ExtraStoreItemData> Items;
};

class ExtraItemsConfig {
public:
    [[nodiscard]] static ExtraItemsConfig Load(const nlohmann::ordered_json& json, std::string_view source);

    [[nodiscard]] const std::vector<ExtraItemsGroupConfig>& Groups() const { return _groups; }
    void SetBalance(std::vector<ExtraItemsGroupConfig> groups) { _groups = std::move(groups); }
    [[nodiscard]] bool BadgeForItemsByAds() const { return _badgeForItemsByAds; }
    void SetBadgeForItemsByAds(bool value) { _badgeForItemsByAds = value; }
    // The group with that id, or nullptr.
    [[nodiscard]] const ExtraItemsGroupConfig* FindGroup(std::string_view groupId) const;

private:
    std::vector<ExtraItemsGroupConfig> _groups;
    bool _badgeForItemsByAds = false;
};

}  // namespace brevok::Store
