/*
 * Turns a filter query into a list of skin ids and narrows such a list by rarity.
 */
#include "skins/store/DailySlotsSkinsSource.h"

#include <algorithm>

namespace brevok::Skins {

void DailySlotsSkinsSource::GetDroppableSkins(std::vector<std::string>& skinIds) const {
    Quenby::SkinSystem::Filter filter;
    filter.Availability = Quenby::SkinSystem::EAvailability::Available;
    filter.CanDropFragments = Quenby::SkinSystem::ECanDropFragments::CanDrop;
    // Clearing is required because _skins still holds the previous query's result.
    _filter.GetFilteredSkins(_skins, filter, true);
    skinIds.clear();
    for (const BrevokSkin* skin : _skins) {
        skinIds.push_back(skin->Id());
    }
}

// An unknown rarity name returns false and leaves the list untouched. Otherwise the result is true
// even if nothing remains; ids that name no game skin are removed too.
bool DailySlotsSkinsSource::TryKeepRarity(std::vector<std::string>& skinIds, std::string_view rarityName) const {
    ERarityType rarity = ERarityType::COMMON;
    if (!RarityTypeExtensions::TryParse(rarityName, rarity)) {
        return false;
    }
    std::erase_if(skinIds, [&](const std::string& id) {
        const auto* skin = dynamic_cast<const BrevokSkin*>(_collection.FindSkin(id));
        return skin == nullptr || skin->Rarity() != rarity;
    });
    return true;
}

}  // namespace brevok::Skins
