// The daily-operations win screen's logic for one battle scene: it takes the held battle's rewards
// when the scene's container starts, grants them when the screen shows (reporting the level's
// finish), offers to multiply the soft part (rewarded ads on, a soft reward present, the day's
// generation level high enough) and reports the rewards as shown when the screen hides. A multiply
// grants base x multiplier on top of the base paid on show. Main thread.
#pragma once

#include <vector>

#include "menu/result/IWinScreenController.h"
#include "menu/result/WinScreenRewardsData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class ILevelResultRewardsProvider;
class MetaConfig;
namespace Analytics {
class GameplayAnalyticsModeRouter;
}
}  // namespace brevok::Gameplays
namespace brevok::Menu {
class IMenuRewardedAds;
class IMenuRewards;
class UIRemoteConfigs;
}  // namespace brevok::Menu

namespace brevok::App::DailyOperations::Gameplay {

class DailyOperationsBattleContext;

class DailyOperationsWinScreenController final : public Menu::IWinScreenController,
                                                 public platform::di::IInitializable {
public:
    static constexpr const char* daily_operation_win = "daily_operation/win";
    static constexpr const char* daily_operation_win_multiply = "daily_operation/win/multiply";
    static constexpr const char* daily_operation_win_view = "daily_operation_win_view";
    static constexpr const char* Soft = "Soft";

    using Interfaces = platform::di::Interfaces<Menu::IWinScreenController, platform::di::IInitializable>;
    using Inject = platform::di::Inject<Menu::IMenuRewards&, Menu::UIRemoteConfigs&, Menu::IMenuRewardedAds&,
                                        Gameplays::Analytics::GameplayAnalyticsModeRouter&,
                                        DailyOperationsBattleContext&,
                                        Gameplays::ILevelResultRewardsProvider&, Gameplays::MetaConfig&>;
    DailyOperationsWinScreenController(Menu::IMenuRewards& rewards, Menu::UIRemoteConfigs& remoteConfigs,
                                       Menu::IMenuRewardedAds& ads,
                                       Gameplays::Analytics::GameplayAnalyticsModeRouter& analytics,
                                       DailyOperationsBattleContext& context,
                                       Gameplays::ILevelResultRewardsProvider& resultRewards,
                                       Gameplays::MetaConfig& meta)
        : _rewardsCollector(rewards),
          _uiRemoteConfigs(remoteConfigs),
          _adsRewardsService(ads),
          _gameplayAnalyticsModeRouter(analytics),
          _dailyOperationsBattleContext(context),
          _levelResultRewardsProvider(resultRewards),
          _metaConfig(meta) {}
    DailyOperationsWinScreenController(const DailyOperationsWinScreenController&) = delete;
    DailyOperationsWinScreenController& operator=(const DailyOperationsWinScreenController&) = delete;

    void Initialize() override;

    [[nodiscard]] const std::vector<project::Rewards::RewardEntityData>& CurrentLevelRewards()
        const override {
        return _currentRewardsData.Rewards;
    }
    [[nodiscard]] bool IsLastStageOnLevel() const override { return _isLastStageOnLevel; }
    void ShowStarted() override;
    void HideStarted() override;
    [[nodiscard]] int GetRewardMultiplier() const override {
        return _currentRewardsData.Multiply.RewardMultiplier;
    }
    void ApplyMultipliedReward(project::Rewards::ERewardType rewardType, std::string_view currencyId,
                               app::ECostType costType, int cost) override;
    [[nodiscard]] int GetLevelReward(project::Rewards::ERewardType rewardType,
                                     std::string_view currencyId) const override;
    [[nodiscard]] bool ShowMultiplyContainer() const override;

    // The screen's data for the day's generation level.
    [[nodiscard]] Menu::WinScreenRewardsData GetRewardsData(int levelNumber) const;

private:
    Menu::IMenuRewards& _rewardsCollector;
    Menu::UIRemoteConfigs& _uiRemoteConfigs;
    Menu::IMenuRewardedAds& _adsRewardsService;
    Gameplays::Analytics::GameplayAnalyticsModeRouter& _gameplayAnalyticsModeRouter;
    DailyOperationsBattleContext& _dailyOperationsBattleContext;
    Gameplays::ILevelResultRewardsProvider& _levelResultRewardsProvider;
    Gameplays::MetaConfig& _metaConfig;
    std::vector<project::Rewards::RewardEntityData> _rewards;
    Menu::WinScreenRewardsData _currentRewardsData;
    bool _isLastStageOnLevel = false;
    bool _useMultiplier = false;
};

}  // namespace brevok::App::DailyOperations::Gameplay
