/*
 * Takes one reading of the player's progress and turns it into level rows, each pairing a free and
 * a premium reward. Create gathers the reading into Inputs and walks the season's table;
 * CreateRewardData handles one reward, asking StateOf for its state and the entity factory for
 * what to display. All rows of one call therefore rest on the same reading, and nothing is kept
 * between calls.
 */
#include "quests/battle_pass/screen/BattlePassLevelsFactory.h"

#include <algorithm>

#include "quests/battle_pass/claims/BattlePassRewardEntityFactory.h"
#include "quests/battle_pass/model/BattlePassDefinitions.h"
#include "quests/battle_pass/progress/BattlePassProgressProvider.h"
#include "quests/battle_pass/progress/BattlePassStateService.h"
#include "quests/battle_pass/season/BattlePassCurrentSeasonProvider.h"

namespace brevok::BattlePass {

BattlePassLevelsFactory::BattlePassLevelsFactory(BattlePassStateService& state,
                                                 BattlePassProgressProvider& progress,
                                                 BattlePassCurrentSeasonProvider& season,
                                                 BattlePassRewardEntityFactory& entities)
    : _stateService(state),
      _progressProvider(progress),
      _currentSeasonProvider(season),
      _rewardEntityFactory(entities) {}

std::vector<BattlePassLevelData> BattlePassLevelsFactory::Create(int maxLevel) const {
    // The screen rebuilds every level on each change, so what the states depend on is read once: the
    // progression, the reached level, premium and the claimed lists. The rule is the rewards
    // provider's: claimed, else locked when not reached (or premium while premium is off), else claimable.
    const std::vector<BattlePassLevelDefinition>& definitions =
        _currentSeasonProvider.GetProgression().Levels();
    // The claimed lists are held by reference, so Inputs is meant to live only as long as this
    // call.
    const Inputs inputs{_progressProvider.GetReachedLevel(), _stateService.IsPremiumActivated(),
                        _stateService.GetClaimedLevels(EBattlePassTrack::Free),
                        _stateService.GetClaimedLevels(EBattlePassTrack::Premium)};
    // The shorter of the two limits wins: maxLevel 50 with 30 table entries gives 30 rows.
    const int count = std::min(maxLevel, static_cast<int>(definitions.size()));
    std::vector<BattlePassLevelData> levels;
    // A negative count cast to size_t would become a huge reservation, so it is raised to 0; the
    // loop below then adds no rows.
    levels.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int level = 1; level <= count; ++level) {
        // Levels count from 1 and the table from 0, so level 1 reads entry 0. Both rewards of the
        // entry are dereferenced below and must exist.
        const BattlePassLevelDefinition& definition = definitions[static_cast<std::size_t>(level - 1)];
        levels.push_back(BattlePassLevelData{
            level, CreateRewardData(inputs, level, EBattlePassTrack::Free, *definition.FreeReward()),
            CreateRewardData(inputs, level, EBattlePassTrack::Premium, *definition.PremiumReward())});
    }
    return levels;
}

EBattlePassRewardState BattlePassLevelsFactory::Inputs::StateOf(int level, EBattlePassTrack track) const {
    const std::vector<int>& claimed = track == EBattlePassTrack::Free ? ClaimedFree : ClaimedPremium;
    // Claimed is tested first, so a premium reward already taken stays Claimed even when premium
    // reads as off.
    if (std::find(claimed.begin(), claimed.end(), level) != claimed.end()) {
        return EBattlePassRewardState::Claimed;
    }
    // With level 5 reached and premium off, an unclaimed level 3 is Claimable on the free track
    // and Locked on the premium one; level 6 is Locked on both.
    if (level > ReachedLevel || (track == EBattlePassTrack::Premium && !IsPremiumActivated)) {
        return EBattlePassRewardState::Locked;
    }
    return EBattlePassRewardState::Claimable;
}

BattlePassRewardData BattlePassLevelsFactory::CreateRewardData(
    const Inputs& inputs, int level, EBattlePassTrack track,
    const project::Rewards::BaseRewardData& reward) const {
    return BattlePassRewardData{level, track, inputs.StateOf(level, track),
                                _rewardEntityFactory.Create(reward)};
}

}  // namespace brevok::BattlePass
