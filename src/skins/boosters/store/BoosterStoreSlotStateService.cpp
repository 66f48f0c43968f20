/*
 * Turns the held boosters and the extra-items group into one State per slot, without caching
 * anything between asks. GetState first finds the store item, then splits: the blue item goes
 * through a fixed order of offers in GetBlueSlotState, while other items only choose between
 * opening a held booster and its price. The onboarding flag is the one value kept here, and
 * changing it can only alter the blue slot's result.
 */
#include "skins/boosters/store/BoosterStoreSlotStateService.h"

#include <stdexcept>

#include "economy/store/ExtraItemsService.h"
#include "skins/boosters/BoosterInventoryService.h"

namespace brevok::Boosters {

namespace {

// Cost types are tested as bit flags, so a combined type that includes FREE counts as free too.
bool HasFree(app::ECostType costType) {
    return (static_cast<int>(costType) & static_cast<int>(app::ECostType::FREE)) != 0;
}

}  // namespace

BoosterStoreSlotStateService::BoosterStoreSlotStateService(BoosterInventoryService& inventory,
                                                           Store::BoostersStoreGroupConfig& groupConfig,
                                                           Store::ExtraItemsService& extraItems)
    : _inventory(inventory), _groupConfig(groupConfig), _extraItems(extraItems) {}

bool BoosterStoreSlotStateService::IsExtraItemState(EState type) {
    return type == EState::FREE || type == EState::ADS_AND_SKIPITS || type == EState::EXTRA_ITEM_UNAVAILABLE;
}

void BoosterStoreSlotStateService::SetOnboardingTutorialPriority(bool isPriority) {
    if (_isOnboardingTutorialPriority == isPriority) {
        return;
    }
    _isOnboardingTutorialPriority = isPriority;
    StateChanged.Invoke();
}

const Store::StoreBoosterItemData& BoosterStoreSlotStateService::GetStoreItem(
    std::string_view boosterId) const {
    // The onboarding booster has no slot of its own; its id is answered with the blue booster's
    // store item.
    const std::string_view lookupId =
        boosterId == BoosterIds::OnboardingBooster ? BoosterIds::BlueBooster : boosterId;
    for (const Store::StoreBoosterItemData& item : _groupConfig.Items()) {
        if (item.BoosterId == lookupId) {
            return item;
        }
    }
    throw std::logic_error("Store booster slot is not configured for '" + std::string(boosterId) + "'.");
}

BoosterStoreSlotStateService::State BoosterStoreSlotStateService::GetState(std::string_view boosterId) const {
    const Store::StoreBoosterItemData& item = GetStoreItem(boosterId);
    if (item.BoosterId == BoosterIds::BlueBooster) {
        return GetBlueSlotState(item);
    }
    // A held booster comes before a sale: with 2 held the slot gives INVENTORY with Amount 2 and
    // Price 0, with none held it gives PRICE with the item's price.
    const int held = _inventory.GetAmount(item.BoosterId);
    if (held <= 0) {
        return {EState::PRICE, item.BoosterId, item.ItemId, 0, item.Price, app::ECostType::HARD};
    }
    return {EState::INVENTORY, item.BoosterId, item.ItemId, held, 0, app::ECostType::NONE};
}

bool BoosterStoreSlotStateService::IsExtraItemFree() const {
    return HasFree(_extraItems.GetCurrentCostType(ExtraItemsGroupId()));
}

BoosterStoreSlotStateService::State BoosterStoreSlotStateService::GetBlueSlotState(
    const Store::StoreBoosterItemData& item) const {
    const int onboarding = _inventory.GetAmount(BoosterIds::OnboardingBooster);
    const bool extraAvailable = _extraItems.IsAvailable(ExtraItemsGroupId());
    const std::string onboardingId(BoosterIds::OnboardingBooster);
    // With the flag set, a held onboarding booster goes even before the day's free one. With none
    // held the flag changes nothing and the usual order below applies.
    if (_isOnboardingTutorialPriority && onboarding >= 1) {
        return {EState::INVENTORY, onboardingId, item.ItemId, onboarding, 0, app::ECostType::NONE};
    }
    // Without the flag, a free extra comes first. Holding 1 onboarding and 2 blue boosters, the
    // slot offers FREE, then the onboarding booster once no free extra is left, then the 2 blue
    // ones.
    if (extraAvailable && IsExtraItemFree()) {
        return GetExtraItemState(item);
    }
    if (onboarding >= 1) {
        return {EState::INVENTORY, onboardingId, item.ItemId, onboarding, 0, app::ECostType::NONE};
    }
    if (const int held = _inventory.GetAmount(BoosterIds::BlueBooster); held >= 1) {
        return {EState::INVENTORY,   std::string(BoosterIds::BlueBooster), item.ItemId, held, 0,
                app::ECostType::NONE};
    }
    // An extra that must be paid for is offered only when neither an onboarding nor a blue booster
    // is held.
    if (extraAvailable) {
        return GetExtraItemState(item);
    }
    // Once everything of today is taken the current item is the group's last one.
    const Store::ExtraStoreItemData& current = _extraItems.GetCurrentItem(ExtraItemsGroupId());
    return {EState::EXTRA_ITEM_UNAVAILABLE, current.RewardId, item.ItemId, 0, 0, app::ECostType::NONE};
}

BoosterStoreSlotStateService::State BoosterStoreSlotStateService::GetExtraItemState(
    const Store::StoreBoosterItemData& item) const {
    const Store::ExtraStoreItemData& current = _extraItems.GetCurrentItem(ExtraItemsGroupId());
    const EState type = HasFree(current.CostType) ? EState::FREE : EState::ADS_AND_SKIPITS;
    // BoosterId is the extra item's reward, which may differ from the slot's own booster, while
    // ItemId stays the slot's.
    return {type, current.RewardId, item.ItemId, 0, current.CostValue, current.CostType};
}

}  // namespace brevok::Boosters
