/*
 * Turns the flat fields a component was given into one filter object, copying them as they stand
 * except the skin type names, which are parsed one by one.
 */
#include "skins/inventory/ui/SkinFilterFields.h"

#include "platform/core/Log.h"

namespace brevok::Inventory {

Quenby::SkinSystem::Filter SkinFilterFields::BuildFilter(std::string_view source) const {
    Quenby::SkinSystem::Filter filter;
    filter.Groups = FilterGroups;
    filter.ExcludeGroups = FilterExcludeGroups;
    for (const std::string& name : FilterSkinTypes) {
        Quenby::SkinSystem::SkinType type{};
        // Parsed types keep the order of the names, and a repeated name is added twice. If no name
        // parses, SkinTypes stays empty, just as when none were given.
        if (Quenby::SkinSystem::SkinTypeExtensions::TryParse(name, type)) {
            filter.SkinTypes.push_back(type);
        } else {
            platform::Log::Warning("SkinFilterFields", "BuildFilter",
                                   std::string(source) + ": filterSkinTypes: no skin type '" + name + "'");
        }
    }
    filter.Availability = FilterAvailability;
    filter.Unlocking = FilterUnlocking;
    filter.HasCard = FilterHasCard;
    filter.CanDropFragments = FilterCanDropFragments;
    filter.ShowInInventory = FilterShowInInventory;
    filter.Upgrade = FilterUpgrade;
    return filter;
}

}  // namespace brevok::Inventory
