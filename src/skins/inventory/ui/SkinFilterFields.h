// A skin filter as flat template fields, for components that carry one ("filterGroups",
// "filterExcludeGroups", "filterSkinTypes" by name, and the conditions "filterAvailability",
// "filterUnlocking", "filterHasCard", "filterCanDropFragments", "filterShowInInventory",
// "filterUpgrade" as the numbers of their enums), since a template field holds no objects. A
// component derives from it and adds the fields with AddSkinFilterFields.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "skins/skin_system/Filter.h"

namespace brevok::Inventory {

struct SkinFilterFields {
    std::vector<std::string> FilterGroups;
    std::vector<std::string> FilterExcludeGroups;
    std::vector<std::string> FilterSkinTypes;
    Quenby::SkinSystem::EAvailability FilterAvailability = Quenby::SkinSystem::EAvailability::NoMatter;
    Quenby::SkinSystem::EUnlocking FilterUnlocking = Quenby::SkinSystem::EUnlocking::NoMatter;
    Quenby::SkinSystem::EHasCard FilterHasCard = Quenby::SkinSystem::EHasCard::NoMatter;
    Quenby::SkinSystem::ECanDropFragments FilterCanDropFragments =
        Quenby::SkinSystem::ECanDropFragments::NoMatter;
    Quenby::SkinSystem::EShowInInventory FilterShowInInventory =
        Quenby::SkinSystem::EShowInInventory::NoMatter;
    Quenby::SkinSystem::EUpgrade FilterUpgrade = Quenby::SkinSystem::EUpgrade::NoMatter;

    // The filter; a skin type name that is no type is logged with the source and skipped.
    [[nodiscard]] Quenby::SkinSystem::Filter BuildFilter(std::string_view source) const;
};

template <class T>
void AddSkinFilterFields(platform::ComponentRegistration<T>& registration) {
    registration.Field("filterGroups", &SkinFilterFields::FilterGroups)
        .Field("filterExcludeGroups", &SkinFilterFields::FilterExcludeGroups)
        .Field("filterSkinTypes", &SkinFilterFields::FilterSkinTypes)
        .Field("filterAvailability", &SkinFilterFields::FilterAvailability)
        .Field("filterUnlocking", &SkinFilterFields::FilterUnlocking)
        .Field("filterHasCard", &SkinFilterFields::FilterHasCard)
        .Field("filterCanDropFragments", &SkinFilterFields::FilterCanDropFragments)
        .Field("filterShowInInventory", &SkinFilterFields::FilterShowInInventory)
        .Field("filterUpgrade", &SkinFilterFields::FilterUpgrade);
}

}  // namespace brevok::Inventory
