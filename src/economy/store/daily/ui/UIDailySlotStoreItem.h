// One daily slot of the store: its id (the slot's item id, set in the template), its "Hard" price
// and the drawn reward, shown by the widget of the reward's kind. A slot without a reward hides
// both widgets. Fields: the store item's ("id", "price", "button", "priceText", "stateWidget", ...),
// "skinRewardWidget" and "consumableRewardWidget" (reward widgets). Main thread only.
#pragma once

#include "battle/rewards/RewardEntityData.h"
#include "economy/store/StoreItemData.h"
#include "economy/store/ui/UIStoreItem.h"

namespace brevok::Store {

class BaseUIDailySlotRewardWidget;

class UIDailySlotStoreItem final : public UIStoreItem {
public:
    static void Register(platform::ComponentRegistry& registry);

    // Shows the draw on the widget of its kind and sells the slot at its price. Throws
    // std::out_of_range for a reward that is neither fragments, a bonus nor empty.
    void Setup(const DailySlotConfig& config, const project::Rewards::RewardEntityData& reward);
    using UIStoreItem::Setup;
    void SetLockedState(bool locked) override;
    [[nodiscard]] const project::Rewards::RewardEntityData& Reward() const { return _reward; }

private:
    platform::Ref<BaseUIDailySlotRewardWidget> _skinRewardWidget;
    platform::Ref<BaseUIDailySlotRewardWidget> _consumableRewardWidget;
    project::Rewards::RewardEntityData _reward;
};

}  // namespace brevok::Store
