// Finds the game skins that match a Filter: a chain of eight filters (types, groups, availability,
// unlocking, cards, fragment drops, inventory visibility, upgrade), each answering for one field
// and stopping the chain at the first no. Filters read live state (lock flags, the level,
// currencies), so two identical queries can differ after a change.
#pragma once

#include <memory>
#include <vector>

#include "battle/progress/ILevelProvider.h"
#include "skins/inventory/InventoryItemUpgradeAvailabilityService.h"
#include "skins/skin_system/Filter.h"
#include "skins/skin_system/SkinLockStateService.h"

namespace brevok::Skins {

class ISkinsFilter {
public:
    virtual ~ISkinsFilter() = default;
    [[nodiscard]] virtual bool IsMatch(const BrevokSkin& skin,
                                       const Quenby::SkinSystem::Filter& filter) const = 0;
};

class SkinsFilterService final {
public:
    using Inject = platform::di::Inject<Quenby::SkinSystem::SkinsConfigsCollection&, SkinLockStateService&,
                                        SkinShowInInventoryStateService&, brevok::Gameplays::ILevelProvider&,
                                        Inventory::InventoryItemUpgradeAvailabilityService&>;
    SkinsFilterService(Quenby::SkinSystem::SkinsConfigsCollection& collection,
                       SkinLockStateService& lockState, SkinShowInInventoryStateService& inventory,
                       brevok::Gameplays::ILevelProvider& level,
                       Inventory::InventoryItemUpgradeAvailabilityService& upgrades);
    SkinsFilterService(const SkinsFilterService&) = delete;
    SkinsFilterService& operator=(const SkinsFilterService&) = delete;

    // False for a missing skin or one that is not a game skin.
    [[nodiscard]] bool IsMatch(const Quenby::SkinSystem::Skin* skin,
                               const Quenby::SkinSystem::Filter& filter) const;
    [[nodiscard]] bool IsMatch(const BrevokSkin& skin, const Quenby::SkinSystem::Filter& filter) const;
    // Removes every skin that fails; the others keep their order.
    void FilterSkins(std::vector<const BrevokSkin*>& skins, const Quenby::SkinSystem::Filter& filter) const;
    // Appends every game skin of the collection (after clearing when asked), filters the whole list
    // and returns its size.
    int GetFilteredSkins(std::vector<const BrevokSkin*>& result, const Quenby::SkinSystem::Filter& filter,
                         bool clearBefore) const;
    // Whether fragments of the skin may drop now.
    [[nodiscard]] bool CanDrop(const BrevokSkin& skin) const;

private:
    Quenby::SkinSystem::SkinsConfigsCollection& _collection;
    // The collection's game skins in its order; the collection does not change after loading.
    std::vector<const BrevokSkin*> _gameSkins;
    std::vector<std::unique_ptr<ISkinsFilter>> _filters;
    SkinLockStateService& _lockState;
    brevok::Gameplays::ILevelProvider& _level;
};

}  // namespace brevok::Skins
