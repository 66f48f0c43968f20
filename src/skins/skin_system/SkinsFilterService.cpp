/*
 * Decides whether a skin satisfies a Filter by passing it through small filter objects that the
 * constructor builds once. A list left empty or an enum set to NoMatter puts no condition on the
 * skin, so a query states only what it cares about. GetFilteredSkins gathers candidates,
 * FilterSkins prunes them, and both rest on IsMatch. CanDrop lives on the service because it needs
 * the lock state and the level, and the fragment filter calls back into it.
 */
#include "skins/skin_system/SkinsFilterService.h"

#include <algorithm>

namespace brevok::Skins {
namespace {

using namespace Quenby::SkinSystem;

// Listed types are alternatives: the skin needs to be of just one of them. The empty test is
// needed because searching an empty list would reject every skin.
class TypesSkinsFilter final : public ISkinsFilter {
public:
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        return filter.SkinTypes.empty() || std::find(filter.SkinTypes.begin(), filter.SkinTypes.end(),
                                                     skin.GetSkinType()) != filter.SkinTypes.end();
    }
};

// Unlike types, groups add up: the skin must be in every group of Groups and in none of
// ExcludeGroups. With Groups {a, b} and ExcludeGroups {c}, a skin in a and b passes, one in a
// alone fails, and one in a, b and c fails. Two empty lists pass every skin.
class GroupsSkinsFilter final : public ISkinsFilter {
public:
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        for (const std::string& group : filter.Groups) {
            if (!skin.ContainsGroup(group)) {
                return false;
            }
        }
        for (const std::string& group : filter.ExcludeGroups) {
            if (skin.ContainsGroup(group)) {
                return false;
            }
        }
        return true;
    }
};

class AvailabilitySkinsFilter final : public ISkinsFilter {
public:
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        switch (filter.Availability) {
            case EAvailability::NoMatter:
                return true;
            case EAvailability::Available:
                return skin.IsAvailable();
            case EAvailability::NotAvailable:
                return !skin.IsAvailable();
        }
        // Reached only by a value that no case handles, and then no skin matches. The other enum
        // filters below end the same way, so a new enumerator needs its own case in the switch.
        return false;
    }
};

class UnlockingSkinsFilter final : public ISkinsFilter {
public:
    explicit UnlockingSkinsFilter(SkinLockStateService& lockState) : _lockState(lockState) {}
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        switch (filter.Unlocking) {
            case EUnlocking::NoMatter:
                return true;
            case EUnlocking::Unlocked:
                return !_lockState.IsSkinLocked(skin);
            case EUnlocking::Locked:
                return _lockState.IsSkinLocked(skin);
        }
        return false;
    }

private:
    SkinLockStateService& _lockState;
};

class HasCardsSkinsFilter final : public ISkinsFilter {
public:
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        switch (filter.HasCard) {
            case EHasCard::NoMatter:
                return true;
            case EHasCard::HasCard:
                return skin.HasCard();
            case EHasCard::HasNotCard:
                return !skin.HasCard();
        }
        return false;
    }
};

// Keeps a reference to the service that owns it. That service is still under construction when the
// filter is made, so the constructor may only store the reference; CanDrop is first called when a
// query runs.
class CanDropFragmentsSkinsFilter final : public ISkinsFilter {
public:
    explicit CanDropFragmentsSkinsFilter(const SkinsFilterService& service) : _service(service) {}
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        switch (filter.CanDropFragments) {
            case ECanDropFragments::NoMatter:
                return true;
            case ECanDropFragments::CanDrop:
                return _service.CanDrop(skin);
            case ECanDropFragments::CantDrop:
                return !_service.CanDrop(skin);
        }
        return false;
    }

private:
    const SkinsFilterService& _service;
};

class ShowInInventorySkinsFilter final : public ISkinsFilter {
public:
    explicit ShowInInventorySkinsFilter(SkinShowInInventoryStateService& inventory) : _inventory(inventory) {}
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        switch (filter.ShowInInventory) {
            case EShowInInventory::NoMatter:
                return true;
            case EShowInInventory::Show:
                return _inventory.ShouldShowSkin(skin);
            case EShowInInventory::Hide:
                return !_inventory.ShouldShowSkin(skin);
        }
        return false;
    }

private:
    SkinShowInInventoryStateService& _inventory;
};

class UpgradeSkinsFilter final : public ISkinsFilter {
public:
    explicit UpgradeSkinsFilter(Inventory::InventoryItemUpgradeAvailabilityService& upgrades)
        : _upgrades(upgrades) {}
    bool IsMatch(const BrevokSkin& skin, const Filter& filter) const override {
        switch (filter.Upgrade) {
            case EUpgrade::NoMatter:
                return true;
            case EUpgrade::Available:
                return _upgrades.IsUpgradeAvailable(skin);
            case EUpgrade::AvailableBySoft:
                // The two partial answers check one half of the price each and also ask
                // HasNextUpgrade, so a skin without a next upgrade is rejected even when that half
                // is covered. NotAvailable below negates only the full check, not these partial
                // ones.
                return _upgrades.IsUpgradeByCurrencyAvailable(skin) && _upgrades.HasNextUpgrade(skin);
            case EUpgrade::AvailableByFragments:
                return _upgrades.IsUpgradeByFragmentsAvailable(skin) && _upgrades.HasNextUpgrade(skin);
            case EUpgrade::NotAvailable:
                return !_upgrades.IsUpgradeAvailable(skin);
        }
        return false;
    }

private:
    Inventory::InventoryItemUpgradeAvailabilityService& _upgrades;
};

}  // namespace

SkinsFilterService::SkinsFilterService(SkinsConfigsCollection& collection, SkinLockStateService& lockState,
                                       SkinShowInInventoryStateService& inventory,
                                       brevok::Gameplays::ILevelProvider& level,
                                       Inventory::InventoryItemUpgradeAvailabilityService& upgrades)
    : _collection(collection), _lockState(lockState), _level(level) {
    // The cast is done once here so that queries need not repeat it. The stored pointers are
    // borrowed from the collection, which must therefore outlive this service.
    for (const auto& skin : _collection.Skins()) {
        if (const auto* game = dynamic_cast<const BrevokSkin*>(skin.get())) {
            _gameSkins.push_back(game);
        }
    }
    // The chain asks in this order. All filters must agree, so the order affects cost rather than
    // the result; the first three read only the skin and the filter, and run before those that
    // query services.
    _filters.push_back(std::make_unique<TypesSkinsFilter>());
    _filters.push_back(std::make_unique<GroupsSkinsFilter>());
    _filters.push_back(std::make_unique<AvailabilitySkinsFilter>());
    _filters.push_back(std::make_unique<UnlockingSkinsFilter>(lockState));
    _filters.push_back(std::make_unique<HasCardsSkinsFilter>());
    _filters.push_back(std::make_unique<CanDropFragmentsSkinsFilter>(*this));
    _filters.push_back(std::make_unique<ShowInInventorySkinsFilter>(inventory));
    _filters.push_back(std::make_unique<UpgradeSkinsFilter>(upgrades));
}

// A dynamic_cast of a null pointer yields null, so the one test covers both a missing skin and one
// of another class.
bool SkinsFilterService::IsMatch(const Skin* skin, const Filter& filter) const {
    const auto* game = dynamic_cast<const BrevokSkin*>(skin);
    return game != nullptr && IsMatch(*game, filter);
}

bool SkinsFilterService::IsMatch(const BrevokSkin& skin, const Filter& filter) const {
    for (const auto& chained : _filters) {
        if (!chained->IsMatch(skin, filter)) {
            return false;
        }
    }
    return true;
}

// The pointers are dereferenced without a test, so the list must hold no nulls.
void SkinsFilterService::FilterSkins(std::vector<const BrevokSkin*>& skins, const Filter& filter) const {
    // One stable compaction pass keeps the survivors in order without moving the tail per removal.
    std::erase_if(skins, [&](const BrevokSkin* skin) { return !IsMatch(*skin, filter); });
}

// With clearBefore false the entries already in the list are filtered again and counted, and
// duplicates are not removed. If the list holds A and the game skins A and B both match, it ends
// as A, A, B and the result is 3.
int SkinsFilterService::GetFilteredSkins(std::vector<const BrevokSkin*>& result, const Filter& filter,
                                         bool clearBefore) const {
    if (clearBefore) {
        result.clear();
    }
    result.insert(result.end(), _gameSkins.begin(), _gameSkins.end());
    FilterSkins(result, filter);
    return static_cast<int>(result.size());
}

// A skin without a card never drops, whatever its rule. Availability is not considered here, so a
// caller that cares about it must set that field of the filter as well.
bool SkinsFilterService::CanDrop(const BrevokSkin& skin) const {
    if (!skin.HasCard()) {
        return false;
    }
    switch (skin.DropRule()) {
        case EDropRule::UNLOCKED:
            return !_lockState.IsSkinLocked(skin);
        case EDropRule::BY_LEVEL_NUMBER:
            // A threshold of 0 means no level condition. With a threshold of 5, level 4 gives
            // false and level 5 gives true.
            return skin.PlayerLevelUnlock() == 0 || _level.AbsoluteLevelNum() >= skin.PlayerLevelUnlock();
        default:
            return false;
    }
}

}  // namespace brevok::Skins
