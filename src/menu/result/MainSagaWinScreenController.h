// The campaign's win screen logic: it takes the stage's rewards for the level about to be played,
// grants them when the screen shows (reporting the level's finish), offers to multiply the soft
// part once (rewarded ads on, a soft reward present, the level high enough) and reports the rewards
// as shown when the screen hides. A multiply adds base x multiplier on top of the base granted.
#pragma once

#include <vector>

#include "menu/result/IWinScreenController.h"
#include "menu/result/WinScreenRewardsData.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::Gameplays {
class GameplayDataController;
class ILevelResultRewardsProvider;
class LevelsFunnelController;
class MetaConfig;
namespace Analytics {
class GameplayAnalyticsModeRouter;
}
}  // namespace brevok::Gameplays

namespace brevok::Menu {

class IMenuRewardedAds;
class IMenuRewards;

class UIRemoteConfigs;

class MainSagaWinScreenController final : public IWinScreenController, public platform::di::IInitializable {
public:
    static constexpr const char* win_view = "win_view";
    static constexpr const char* main_win = "main/win";
    static constexpr const char* main_win_multiply = "main/win/multiply";
    static constexpr const char* SoftCurrencyId = "Soft";

    using Interfaces = platform::di::Interfaces<IWinScreenController, platform::di::IInitializable>;
    using Inject =
        platform::di::Inject<IMenuRewards&, UIRemoteConfigs&, IMenuRewardedAds&,
                             Gameplays::Analytics::GameplayAnalyticsModeRouter&,
                             Gameplays::LevelsFunnelController&, Gameplays::GameplayDataController&,
                             Gameplays::ILevelResultRewardsProvider&, Gameplays::MetaConfig&>;
    MainSagaWinScreenController(IMenuRewards& rewardsService, UIRemoteConfigs& remoteConfigs,
                                IMenuRewardedAds& ads,
                                Gameplays::Analytics::GameplayAnalyticsModeRouter& analytics,
                                Gameplays::LevelsFunnelController& funnel,
                                Gameplays::GameplayDataController& data,
                                Gameplays::ILevelResultRewardsProvider& rewards, Gameplays::MetaConfig& meta);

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

    [[nodiscard]] WinScreenRewardsData GetRewardsData(int levelNumber);
    [[nodiscard]] bool UseMultiplier() const { return _useMultiplier; }

private:
    IMenuRewards& _rewardsService;
    UIRemoteConfigs& _uiRemoteConfigs;
    IMenuRewardedAds& _adsRewardsService;
    Gameplays::Analytics::GameplayAnalyticsModeRouter& _gameplayAnalyticsModeRouter;
    Gameplays::LevelsFunnelController& _levelsFunnel;
    Gameplays::GameplayDataController& _gameplayDataController;
    Gameplays::ILevelResultRewardsProvider& _levelResultRewardsProvider;
    Gameplays::MetaConfig& _metaConfig;
    std::vector<project::Rewards::RewardEntityData> _rewards;
    bool _hasRewards = false;
    WinScreenRewardsData _currentRewardsData;
    bool _isLastStageOnLevel = false;
    bool _useMultiplier = false;
};

}  // namespace brevok::Menu
