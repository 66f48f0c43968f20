/*
 * Adds up role stats over an owner's three skins and lists one skin's stats for its current and
 * next level. Both paths take the level from the upgrades data by skin id, not from the level
 * fields of the skins model.
 */
#include "skins/manager/RoleStatsController.h"

#include "skins/manager/SkinsManager.h"
#include "skins/skin_system/BrevokSkin.h"
#include "skins/skin_system/PlayerSkinsUpgradesController.h"

namespace brevok::Skins {

using app::EUpgradeType;
using app::PlayerType;

float RoleStatsController::GetActiveStatValue(PlayerType owner, EUpgradeType type) {
    if (owner == PlayerType::Neutral) {
        return 0.0f;
    }
    // The model is read in place, so no list is built per call.
    const PlayerSkinsModel& skins = _skinsManager.GetSkinsDataByPlayer(owner);
    // A skin that is null or lacks this stat adds 0, so 0.1 from the building, nothing from the
    // fighter and 0.05 from the leader give 0.15.
    return SumOf(skins.BuildingSkin, type) + SumOf(skins.FighterSkin, type) + SumOf(skins.LeaderSkin, type);
}

std::vector<RoleStatInfo> RoleStatsController::GetRoleStatValuesFor(const BrevokSkin& skin) {
    const int level = _playerSkinsUpgradesDataProvider.GetLevel(skin.Id());
    std::vector<RoleStatInfo> infos;
    infos.reserve(skin.RoleStats().RoleStats().size());
    for (const RoleStatConfig& stat : skin.RoleStats().RoleStats()) {
        // At level 3 the entry holds the values for levels 3 and 4.
        infos.push_back({stat.UpgradeType(), stat.GetValue(level), stat.GetValue(level + 1)});
    }
    return infos;
}

float RoleStatsController::SumOf(const BrevokSkin* skin, EUpgradeType type) {
    if (skin == nullptr || skin->RoleStats().Count() == 0) {
        return 0.0f;
    }
    const int level = _playerSkinsUpgradesDataProvider.GetLevel(skin->Id());
    float sum = 0.0f;
    // Several entries of one upgrade type are added together; the first match does not end the
    // search.
    for (const RoleStatConfig& stat : skin->RoleStats().RoleStats()) {
        if (stat.UpgradeType() == type) {
            sum += stat.GetValue(level);
        }
    }
    return sum;
}

}  // namespace brevok::Skins
