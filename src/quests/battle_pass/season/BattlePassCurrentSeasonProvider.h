// The running season, rebuilt from the saved state on every call; callers check HasSeason first. A
// saved season whose definition (or what its content names) the catalogue lacks is no usable season:
// it is logged once, the pass is unavailable with it, and the next season change starts afresh from
// the active definition, granting nothing. Main thread.
#pragma once

#include <string>

#include "platform/di/Inject.h"
#include "quests/battle_pass/model/BattlePassSeason.h"
#include "quests/battle_pass/season/BattlePassCatalogProvider.h"

namespace brevok::BattlePass {

class BattlePassStateService;

class BattlePassCurrentSeasonProvider {
public:
    using Inject = platform::di::Inject<BattlePassStateService&, const BattlePassCatalogProvider&>;
    BattlePassCurrentSeasonProvider(BattlePassStateService& state, const BattlePassCatalogProvider& catalog);
    BattlePassCurrentSeasonProvider(const BattlePassCurrentSeasonProvider&) = delete;
    BattlePassCurrentSeasonProvider& operator=(const BattlePassCurrentSeasonProvider&) = delete;

    // A season was saved and the catalogue holds what it is made of.
    [[nodiscard]] bool HasSeason() const;
    [[nodiscard]] BattlePassSeason GetSeason() const;
    [[nodiscard]] int GetSeasonNumber() const;
    [[nodiscard]] app::DateTime GetSeasonStartUtc() const;
    [[nodiscard]] app::DateTime GetSeasonEndUtc() const;
    [[nodiscard]] std::string GetPremiumProductId() const;
    [[nodiscard]] const BattlePassProgressionDefinition& GetProgression() const;
    [[nodiscard]] const BattlePassEndlessRewardDefinition& GetEndlessReward() const;
    [[nodiscard]] const project::Rewards::RewardDataPtr& GetEndlessRewardData() const;
    // Level level (1-based) of the progression; out of range asserts.
    [[nodiscard]] const BattlePassLevelDefinition& GetLevel(int level) const;
    // The level's reward of that track; another track throws std::out_of_range naming "track".
    [[nodiscard]] const project::Rewards::RewardDataPtr& GetLevelReward(int level,
                                                                        EBattlePassTrack track) const;

private:
    // The saved season's content; throws std::out_of_range when the catalogue lacks it.
    [[nodiscard]] BattlePassCatalogProvider::Content Content() const;
    // The catalogue's lookup for the saved definition and number, repeated only when either changed:
    // the catalogue provider never changes, and a snapshot asks for every level.
    bool TryGetContent(BattlePassCatalogProvider::Content& content) const;

    BattlePassStateService& _state;
    mutable std::string _reportedMissingId;
    mutable std::string _cachedId;
    mutable int _cachedNumber = 0;
    mutable bool _cachedFound = false;
    mutable BattlePassCatalogProvider::Content _cachedContent;
    const BattlePassCatalogProvider& _catalog;
};

}  // namespace brevok::BattlePass
