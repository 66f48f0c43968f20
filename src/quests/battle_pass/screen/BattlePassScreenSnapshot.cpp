/*
 * Lets views loop over the levels without a null check, as the unavailable snapshot has none.
 */
#include "quests/battle_pass/screen/BattlePassScreenSnapshot.h"

namespace brevok::BattlePass {

const std::vector<BattlePassLevelData>& BattlePassScreenSnapshot::LevelList() const {
    static const std::vector<BattlePassLevelData> EmptyLevels;
    return Levels != nullptr ? *Levels : EmptyLevels;
}

}  // namespace brevok::BattlePass
