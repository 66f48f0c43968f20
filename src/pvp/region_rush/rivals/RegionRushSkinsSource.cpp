/*
 * Answers the race's skin questions by forwarding them to the skin system, the filter service and
 * the skins manager. Results go out as ids, so callers need not hold pointers to skins.
 */
#include "pvp/region_rush/rivals/RegionRushSkinsSource.h"

#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/SkinSystem.h"
#include "skins/skin_system/SkinsFilterService.h"

namespace brevok::RegionRush {

void RegionRushSkinsSource::GetFilteredSkinIds(const Quenby::SkinSystem::Filter& filter,
                                               std::vector<std::string>& result) const {
    // The caller's list is replaced, not extended, so it can be reused between calls.
    result.clear();
    std::vector<const Skins::BrevokSkin*> skins;
    _filters.GetFilteredSkins(skins, filter, true);
    for (const Skins::BrevokSkin* skin : skins) {
        result.push_back(skin->Id());
    }
}

std::string RegionRushSkinsSource::CurrentColorSkinId() const {
    const Quenby::SkinSystem::Skin* current = _skins.GetCurrent(Quenby::SkinSystem::SkinType::Color);
    // An empty string means no colour skin is current, and HasSkin answers false for it.
    return current != nullptr ? current->Id() : std::string();
}

bool RegionRushSkinsSource::HasSkin(std::string_view id) const {
    return !id.empty() && _skins.TryGetSkinById(id) != nullptr;
}

bool RegionRushSkinsSource::TryGetAreaColor(std::string_view colorSkinId, platform::Color& color) const {
    // The cast yields null both for an id that finds nothing and for a skin of another kind, so
    // one check covers both. The colour is then left untouched, which the leaderboard entity
    // factory relies on for its default.
    const auto* skin = dynamic_cast<const Skins::ColorSkin*>(_skins.TryGetSkinById(colorSkinId));
    if (skin == nullptr) {
        return false;
    }
    color = _manager.GetColorBySkin(*skin).Area.Color;
    return true;
}

}  // namespace brevok::RegionRush
