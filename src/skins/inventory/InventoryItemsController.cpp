/*
 * Builds a tab's list of snapshots and moves the selection from one card to another. Snapshots do
 * not follow later changes, so taking a card first equips the skin and then rebuilds the snapshots
 * of the old and the new card.
 */
#include "skins/inventory/InventoryItemsController.h"

#include "skins/inventory/InventorySkinDataSorting.h"
#include "skins/inventory/SkinDataProvider.h"
#include "skins/skin_system/SkinLockStateService.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsAnalytics.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::Inventory {

std::vector<SkinData> InventoryItemsController::GetSkins(const Quenby::SkinSystem::Filter& filter) {
    _filters.GetFilteredSkins(_scratch, filter, true);
    std::vector<SkinData> skins;
    skins.reserve(_scratch.size());
    for (const Skins::BrevokSkin* skin : _scratch) {
        // The tab filter does not decide visibility alone: a matching skin can still be hidden
        // from the inventory.
        if (_showState.ShouldShowSkin(*skin)) {
            skins.push_back(_skinDataProvider.CreateDataFor(*skin));
        }
    }
    // Drops the skin pointers but keeps the capacity for the next tab.
    _scratch.clear();
    return InventorySkinDataSorting::OrderByInventorySort(
        std::move(skins), [](const SkinData& data) -> const SkinData& { return data; });
}

SkinData InventoryItemsController::UpdateSkinDataFor(const BaseUIInventoryItem& card) {
    const SkinData& shown = card.SkinData();
    return shown.Skin != nullptr ? _skinDataProvider.CreateDataFor(*shown.Skin) : shown;
}

void InventoryItemsController::SetSelectedItem(BaseUIInventoryItem& card, bool isSetAsCurrent) {
    if (_selectedItem.Get() == &card || !card.SkinData().IsUnlocked || card.SkinData().Skin == nullptr) {
        return;
    }
    const Skins::BrevokSkin& skin = *card.SkinData().Skin;
    // Copied before the selection, because its listeners may give the card a new snapshot.
    const int level = card.SkinData().LevelNumber;
    if (isSetAsCurrent) {
        // The collection hands out the skin it owns for selection; the snapshot only reads it.
        if (Quenby::SkinSystem::Skin* owned = _skinSystem.TryGetSkinById(skin.Id())) {
            _skinSystem.SelectSkin(*owned, true);
            _analytics.TrackArmoryTake(skin, level);
        }
    }
    // A listener of the selection may have taken this card already; the outcome is the same.
    if (BaseUIInventoryItem* previous = _selectedItem.Get()) {
        previous->SetSkinData(UpdateSkinDataFor(*previous));
    }
    // The old card is refreshed before this, while the weak reference still leads to it.
    UnselectCurrentActiveItem();
    // Rebuilt after SelectSkin, so the card reflects what equipping changed.
    card.SetSkinData(UpdateSkinDataFor(card));
    _selectedItem = platform::Ref<BaseUIInventoryItem>(card);
}

}  // namespace brevok::Inventory
