/*
 * Presents one drawn reward by giving it to the reward widget of its kind and hiding the other
 * one. Setup keeps a copy of the reward, switches the widgets, then passes the slot's id and price
 * to the base store item. The group view reads the copy back through Reward() to decide the lock
 * and to make the purchase, so Setup has to come before SetLockedState there.
 */
#include "economy/store/daily/ui/UIDailySlotStoreItem.h"

#include <stdexcept>

#include "economy/store/daily/ui/BaseUIDailySlotRewardWidget.h"
#include "economy/store/ui/UIStoreItemBadgeWidget.h"
#include "economy/store/ui/UIStoreItemStateWidget.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace brevok::Store {
namespace {

using project::Rewards::ERewardType;

// Accepts null, which an unset widget field gives, so the switch in Setup needs no checks of its
// own.
void Show(BaseUIDailySlotRewardWidget* widget, const project::Rewards::RewardEntityData& reward) {
    if (widget != nullptr) {
        widget->Show(reward);
    }
}

void Hide(BaseUIDailySlotRewardWidget* widget) {
    if (widget != nullptr) {
        widget->Hide();
    }
}

}  // namespace

void UIDailySlotStoreItem::Register(platform::ComponentRegistry& registry) {
    auto registration = registry.Register<UIDailySlotStoreItem>("UIDailySlotStoreItem");
    // Adds the base store item's fields to the same registration before the two reward widgets.
    RegisterFields(registration);
    registration.Field("skinRewardWidget", &UIDailySlotStoreItem::_skinRewardWidget)
        .Field("consumableRewardWidget", &UIDailySlotStoreItem::_consumableRewardWidget);
}

void UIDailySlotStoreItem::Setup(const DailySlotConfig& config, const project::Rewards::RewardEntityData& reward) {
    _reward = reward;
    switch (reward.RewardType) {
        case ERewardType::CONSUMABLE:
            // The other widget is hidden in each case because the item is reused: a slot that
            // showed fragments may hold a bonus after a renewal.
            Show(_consumableRewardWidget.Get(), reward);
            Hide(_skinRewardWidget.Get());
            break;
        case ERewardType::SKIN_FRAGMENTS:
            Show(_skinRewardWidget.Get(), reward);
            Hide(_consumableRewardWidget.Get());
            break;
        case ERewardType::NONE:
            Hide(_skinRewardWidget.Get());
            Hide(_consumableRewardWidget.Get());
            break;
        default:
            // A new reward type needs its own case here, or setting up a slot that drew it throws
            // before the id and price are passed on.
            throw std::out_of_range("RewardType: Unsupported daily slot reward type.");
    }
    UIStoreItem::Setup(config.ItemId, config.Price);
}

// Both reward widgets get the state, the hidden one too, so a later Setup that swaps them shows a
// widget with the same lock look.
void UIDailySlotStoreItem::SetLockedState(bool locked) {
    UIStoreItem::SetLockedState(locked);
    if (BaseUIDailySlotRewardWidget* skin = _skinRewardWidget.Get()) {
        skin->SetLockedState(locked);
    }
    if (BaseUIDailySlotRewardWidget* consumable = _consumableRewardWidget.Get()) {
        consumable->SetLockedState(locked);
    }
}

}  // namespace brevok::Store
