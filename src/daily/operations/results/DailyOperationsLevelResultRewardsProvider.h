// The rewards of a daily-operations result: a win pays the held mission's replay set when the
// mission was already completed that day before the battle, else its first-win set, made for the
// day's generation level; a set id without a set pays nothing (logged). A loss pays nothing.
// Main thread.
#pragma once

#include <vector>

#include "battle/completion/ILevelResultRewardsProvider.h"
#include "platform/di/Inject.h"

namespace brevok::Menu {
class IMenuRewards;
}
namespace brevok::App::DailyOperations {
class DailyOperationsStateQueryService;
}

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext;

class DailyOperationsLevelResultRewardsProvider final : public Gameplays::ILevelResultRewardsProvider {
public:
    using Interfaces = platform::di::Interfaces<Gameplays::ILevelResultRewardsProvider>;
    using Inject = platform::di::Inject<DailyOperationsBattleContext&, DailyOperationsStateQueryService&,
                                        Menu::IMenuRewards&>;
    DailyOperationsLevelResultRewardsProvider(DailyOperationsBattleContext& context,
                                              DailyOperationsStateQueryService& stateQuery,
                                              Menu::IMenuRewards& rewards)
        : _battleContext(context), _stateQueryService(stateQuery), _rewardsEntitiesProvider(rewards) {}

    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetWinRewards() override;
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetLoseRewards() override { return {}; }

private:
    DailyOperationsBattleContext& _battleContext;
    DailyOperationsStateQueryService& _stateQueryService;
    Menu::IMenuRewards& _rewardsEntitiesProvider;
};

}  // namespace brevok::App::DailyOperations::Gameplay
