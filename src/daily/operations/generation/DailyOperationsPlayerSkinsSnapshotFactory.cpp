/*
 * Builds one level entry per skin kind by reading the selected skin, its upgrade level and the
 * rarity modifier, and passing the last two through NormalizedLevel.
 */
#include "daily/operations/generation/DailyOperationsPlayerSkinsSnapshotFactory.h"

#include <cmath>

#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"
#include "skins/skin_system/SkinSystem.h"

namespace brevok::App::DailyOperations {

std::vector<Data::DailyOperationSkinLevelData> DailyOperationsPlayerSkinsSnapshotFactory::Create() {
    using Quenby::SkinSystem::SkinType;
    std::vector<Data::DailyOperationSkinLevelData> skins;
    for (const SkinType type : {SkinType::Building, SkinType::Fighter, SkinType::Leader}) {
        int level = 0;
        // The cast gives null both for no current skin and for one that is not a BrevokSkin;
        // either way the entry stays, with level 0.
        const auto* skin = dynamic_cast<const Skins::BrevokSkin*>(_skinSystem.GetCurrent(type));
        if (skin != nullptr) {
            level = NormalizedLevel(_playerSkinsUpgradesController.GetLevel(*skin),
                                    _botSkinsUpgradesConfig.GetRarityModifier(type, skin->Rarity()));
        }
        skins.push_back({type, level});
    }
    return skins;
}

int DailyOperationsPlayerSkinsSnapshotFactory::NormalizedLevel(int upgradeLevel, float rarityModifier) {
    // Written as a negation so that NaN also takes this branch, since comparisons with NaN are
    // false.
    if (!(rarityModifier > 0.0f)) {
        return upgradeLevel;
    }
    return static_cast<int>(
        std::floor(static_cast<double>(upgradeLevel) / static_cast<double>(rarityModifier)));
}

}  // namespace brevok::App::DailyOperations
