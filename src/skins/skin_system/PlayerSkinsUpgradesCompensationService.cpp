#include "skins/skin_system/PlayerSkinsUpgradesCompensationService.h"

#include <cmath>

#include "platform/store/ISettingsStore.h"

namespace brevok::Skins {

void PlayerSkinsUpgradesCompensationService::RunCompensation() {
    constexpr const char* Key = "skins/upgrades_compensation";
    if (_store.GetInt(Key, 0) == 1) {
        return;
    }
    using namespace Quenby::SkinSystem;
    Filter filter;
    filter.SkinTypes = {SkinType::Fighter, SkinType::Building, SkinType::Leader};
    filter.Unlocking = EUnlocking::Unlocked;
    filter.HasCard = EHasCard::HasCard;
    std::vector<const BrevokSkin*> skins;
    _filters.GetFilteredSkins(skins, filter, true);
    const int levelNumber = _level.AbsoluteLevelNum();
    for (const BrevokSkin* skin : skins) {
        const int botLevel = _bots.GetUpgradeLevel(levelNumber, skin->GetSkinType());
        const int target = static_cast<int>(std::floor(
            _bots.GetRarityModifier(skin->GetSkinType(), skin->Rarity()) * static_cast<float>(botLevel)));
        if (_levels.GetLevel(skin->Id()) < target) {
            _levels.SetLevel(skin->Id(), target);
        }
    }
    _store.SetInt(Key, 1);
    _store.Save();
}

}  // namespace brevok::Skins
