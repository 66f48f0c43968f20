// Whether the current stage's rewards were collected ("region_rush_rewards_collected", 0/1), and the
// collection itself: the mark is set first, then the flow's stage move (the caller's before-grant
// step), then the grant, whose single commit writes all three; the popup shows afterwards. Every
// reset clears the mark.
#pragma once

#include <functional>
#include <vector>

#include "battle/rewards/RewardEntityData.h"
#include "menu/ui_kit/TooltipData.h"
#include "platform/core/Event.h"
#include "platform/di/Inject.h"
#include "pvp/region_rush/model/IRegionRushSystem.h"
#include "pvp/region_rush/stages/RegionRushConfig.h"

namespace platform {
class ISettingsStore;
}
namespace project::Rewards {
class RewardsEntitiesProvider;
class RewardsTooltipsDataProvider;
class IRewardsViewController;
}  // namespace project::Rewards

namespace brevok::RegionRush {

class RegionRushConfigWrapper;
class RegionRushStageController;
class IRegionRushRewardsIssue;

class IRegionRushRewardsState {
public:
    virtual ~IRegionRushRewardsState() = default;
    [[nodiscard]] virtual bool IsRewardsCollected() const = 0;
    platform::Event<> RewardsCollected;
};

class RegionRushRewardsSystem final : public BaseRegionRushSystem, public IRegionRushRewardsState {
public:
    static constexpr const char* Key = "region_rush_rewards_collected";

    using Interfaces = platform::di::Interfaces<IRegionRushRewardsState>;
    using Inject =
        platform::di::Inject<platform::ISettingsStore&, const RegionRushConfigWrapper&,
                             const RegionRushStageController&, project::Rewards::RewardsEntitiesProvider&,
                             const project::Rewards::RewardsTooltipsDataProvider&,
                             project::Rewards::IRewardsViewController&, IRegionRushRewardsIssue&>;
    RegionRushRewardsSystem(platform::ISettingsStore& store, const RegionRushConfigWrapper& config,
                            const RegionRushStageController& stages,
                            project::Rewards::RewardsEntitiesProvider& parser,
                            const project::Rewards::RewardsTooltipsDataProvider& tooltips,
                            project::Rewards::IRewardsViewController& view, IRegionRushRewardsIssue& issue);
    RegionRushRewardsSystem(const RegionRushRewardsSystem&) = delete;
    RegionRushRewardsSystem& operator=(const RegionRushRewardsSystem&) = delete;

    [[nodiscard]] bool IsRewardsCollected() const override { return _isCollected; }
    // Collects when not yet collected (true); otherwise runs completed (if any) and returns false.
    // beforeGrant runs after the mark is set and before the grant commits (the flow's stage move).
    bool TryCollectStageRewards(std::function<void()> completed,
                                const std::function<void()>& beforeGrant = {});
    void CollectStageRewards(std::function<void()> completed, const std::function<void()>& beforeGrant = {});
    [[nodiscard]] std::vector<project::Rewards::RewardEntityData> GetRewards() const;
    [[nodiscard]] const RegionRushRewardsData& GetRawRewards() const;
    [[nodiscard]] std::vector<Dravik::Tooltips::TooltipData> GetTooltipRewards() const;

protected:
    void ResetRequested(bool) override;

private:
    platform::ISettingsStore& _store;
    const RegionRushConfigWrapper& _config;
    const RegionRushStageController& _stages;
    project::Rewards::RewardsEntitiesProvider& _parser;
    const project::Rewards::RewardsTooltipsDataProvider& _tooltips;
    project::Rewards::IRewardsViewController& _view;
    IRegionRushRewardsIssue& _issue;
    bool _isCollected = false;
};

class RegionRushPlayerWinStreakSystem;

// Rewards as the windows ask: collectable when the win streak reached the stage and not collected.
class RegionRushRewardsProvider final {
public:
    using Inject = platform::di::Inject<const RegionRushPlayerWinStreakSystem&, RegionRushRewardsSystem&>;
    RegionRushRewardsProvider(const RegionRushPlayerWinStreakSystem& winStreak,
                              RegionRushRewardsSystem& rewards)
        : _winStreak(winStreak), _rewards(rewards) {}
    RegionRushRewardsProvider(const RegionRushRewardsProvider&) = delete;
    RegionRushRewardsProvider& operator=(const RegionRushRewardsProvider&) = delete;

    [[nodiscard]] bool CanCollectStageRewards() const;
    // Collects only a won stage not yet collected (true); otherwise runs completed and is false.
    bool TryCollectStageRewards(std::function<void()> completed,
                                const std::function<void()>& beforeGrant = {});
    [[nodiscard]] std::vector<Dravik::Tooltips::TooltipData> GetStageTooltipRewards() const;

private:
    const RegionRushPlayerWinStreakSystem& _winStreak;
    RegionRushRewardsSystem& _rewards;
};

}  // namespace brevok::RegionRush
