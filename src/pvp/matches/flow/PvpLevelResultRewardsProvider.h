// The rewards of a PvP result, drawn once per call. A win: "Soft", "PvpScores" and one skins
// booster of the PVP_LEVEL_WIN placement, in that order; without a booster config for that
// placement the error is logged and the win pays soft and score only. A loss: "Soft" and
// "PvpScores" at -|drawn score|, so the sheet may write the lose range with either sign. A reward
// that cannot be built (an unconfigured currency) throws std::logic_error with its message.
#pragma once

#include <vector>

#include "battle/completion/ILevelResultRewardsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Boosters {
class BoosterConfigurator;
}
namespace project::Rewards {
class RewardsEntitiesProvider;
}

namespace brevok::Pvp {

class PvpLevelRewardsController;

class PvpLevelResultRewardsProvider final : public Gameplays::ILevelResultRewardsProvider {
public:
    static constexpr const char* SoftId = "Soft";
    static constexpr const char* ScoresId = "PvpScores";

    using Interfaces = platform::di::Interfaces<Gameplays::ILevelResultRewardsProvider>;
    using Inject =
        platform::di::Inject<PvpLevelRewardsController&, project::Rewards::RewardsEntitiesProvider&,
                             const Boosters::BoosterConfigurator&>;
    PvpLevelResultRewardsProvider(PvpLevelRewardsController& rewards,
                                  project::Rewards::RewardsEntitiesProvider& entities,
                                  const Boosters::BoosterConfigurator& boosters)
        : _rewards(rewards), _entities(entities), _boosters(boosters) {}

    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetWinRewards() override;
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetLoseRewards() override;

private:
    PvpLevelRewardsController& _rewards;
    project::Rewards::RewardsEntitiesProvider& _entities;
    const Boosters::BoosterConfigurator& _boosters;
};

}  // namespace brevok::Pvp
