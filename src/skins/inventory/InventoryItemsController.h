// The inventory's list of a tab and its selected card: the game skins matching a tab's filter that
// the inventory shows, as fresh snapshots in inventory order; taking a card equips its skin when
// asked and makes it the selected card, with fresh snapshots on both the old and the new card. A
// locked card and the card already selected cannot be taken. The selected card is held weakly: a
// destroyed card is no longer selected.
#pragma once

#include <vector>

#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"
#include "skins/inventory/BaseUIInventoryItem.h"
#include "skins/inventory/SkinData.h"
#include "skins/skin_system/Filter.h"

namespace Quenby::SkinSystem {
class SkinSystem;
}

namespace brevok::Skins {
class SkinShowInInventoryStateService;
class SkinsFilterService;
class SkinsInventoryAnalytics;
}  // namespace brevok::Skins

namespace brevok::Inventory {

class SkinDataProvider;

class InventoryItemsController final {
public:
    using Inject =
        platform::di::Inject<Quenby::SkinSystem::SkinSystem&, Skins::SkinsFilterService&, SkinDataProvider&,
                             Skins::SkinShowInInventoryStateService&, Skins::SkinsInventoryAnalytics&>;
    InventoryItemsController(Quenby::SkinSystem::SkinSystem& skinSystem, Skins::SkinsFilterService& filters,
                             SkinDataProvider& skinDataProvider,
                             Skins::SkinShowInInventoryStateService& showState,
                             Skins::SkinsInventoryAnalytics& analytics)
        : _skinSystem(skinSystem),
          _filters(filters),
          _skinDataProvider(skinDataProvider),
          _showState(showState),
          _analytics(analytics) {}
    InventoryItemsController(const InventoryItemsController&) = delete;
    InventoryItemsController& operator=(const InventoryItemsController&) = delete;

    // The shown skins that match the filter, as fresh snapshots in inventory order (a new list).
    [[nodiscard]] std::vector<SkinData> GetSkins(const Quenby::SkinSystem::Filter& filter);
    // A fresh snapshot of the card's skin; the card itself is not changed.
    [[nodiscard]] SkinData UpdateSkinDataFor(const BaseUIInventoryItem& card);
    // Takes the card (see the class comment); with isSetAsCurrent its skin is equipped and saved
    // and the armory "take" event is sent with the card's level.
    void SetSelectedItem(BaseUIInventoryItem& card, bool isSetAsCurrent);
    // Clears the selection; the card keeps its snapshot.
    void UnselectCurrentActiveItem() { _selectedItem.Reset(); }
    // The selected card; null for none or when it was destroyed.
    [[nodiscard]] BaseUIInventoryItem* SelectedItem() const { return _selectedItem.Get(); }

private:
    Quenby::SkinSystem::SkinSystem& _skinSystem;
    Skins::SkinsFilterService& _filters;
    SkinDataProvider& _skinDataProvider;
    Skins::SkinShowInInventoryStateService& _showState;
    Skins::SkinsInventoryAnalytics& _analytics;
    platform::Ref<BaseUIInventoryItem> _selectedItem;
    // Reused by every GetSkins, so listing a tab allocates only its result.
    std::vector<const Skins::BrevokSkin*> _scratch;
};

}  // namespace brevok::Inventory
