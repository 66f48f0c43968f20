// A lost battle's consolation: the mode's soft lose reward, granted silently when the lose screen
// reveals it (the coins then fly to the counter), reported with the level's finish and rewards.
#pragma once

#include <string_view>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "menu/result/ILoseScreenController.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class EndGameEventDispatcher;
class EventUIDispatcher;
class ILevelResultRewardsProvider;
namespace Analytics {
class GameplayAnalyticsModeRouter;
}
}  // namespace brevok::Gameplays

namespace brevok::Menu {

class IMenuWallet;

class BaseLoseScreenController : public ILoseScreenController, public platform::di::IInitializable {
public:
    static constexpr const char* SoftCurrencyId = "Soft";

    BaseLoseScreenController(IMenuWallet& currencies, Gameplays::EndGameEventDispatcher& endGame,
                             Gameplays::EventUIDispatcher& ui,
                             Gameplays::Analytics::GameplayAnalyticsModeRouter& analytics,
                             Gameplays::ILevelResultRewardsProvider& rewards);

    void Initialize() override;
    int CollectLoseReward(std::string_view resourceType, std::string_view placement) override;
    void GoToMenu() override;
    void TrackLevelFinishEvent() override;
    void TrackLevelRewardsEvent() override;
    [[nodiscard]] int RewardAmount() const { return _rewardAmount; }

protected:
    // The first reward of currency "Soft" (the id matched exactly); 0 when none.
    [[nodiscard]] virtual int GetLoseSoftReward() const;

private:
    IMenuWallet& _currencies;
    Gameplays::EndGameEventDispatcher& _endGameEventDispatcher;
    Gameplays::EventUIDispatcher& _ui;
    Gameplays::Analytics::GameplayAnalyticsModeRouter& _gameplayAnalyticsModeRouter;
    Gameplays::ILevelResultRewardsProvider& _levelResultRewardsProvider;
    std::vector<project::Rewards::RewardEntityData> _rewards;
    int _rewardAmount = 0;
};

class MainSagaLoseScreenController final : public BaseLoseScreenController {
public:
    using Interfaces = platform::di::Interfaces<ILoseScreenController, platform::di::IInitializable>;
    using Inject =
        platform::di::Inject<IMenuWallet&, Gameplays::EndGameEventDispatcher&, Gameplays::EventUIDispatcher&,
                             Gameplays::Analytics::GameplayAnalyticsModeRouter&,
                             Gameplays::ILevelResultRewardsProvider&>;
    using BaseLoseScreenController::BaseLoseScreenController;
};

}  // namespace brevok::Menu
