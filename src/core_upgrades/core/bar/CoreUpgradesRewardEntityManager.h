// The reward markers of the rank bar: one per rank that carries a reward, from the stage on screen
// on, placed one bar width further right per later stage. Marker views are pooled instances of the
// configured marker template under the bar's markers row (Setup); Release parks them all and drops
// the pool when that row goes away. One per app; main thread.
#pragma once

#include <memory>
#include <vector>

#include "core_upgrades/core/bar/CoreUpgradesUIRewardData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/di/Inject.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class ObjectPool;
class UiSystem;
namespace di {
class Container;
}
}  // namespace platform

namespace project::Rewards {
class RewardsIconsProvider;
}

namespace brevok::CoreUpgrades {

class CoreUpgradesConfig;

class CoreUpgradesRewardEntityManager final {
public:
    static constexpr float MIN_X_POSITION = 0.0f;

    using Inject = platform::di::Inject<project::Rewards::RewardsIconsProvider&, CoreUpgradesConfig&,
                                        platform::UiSystem&, platform::di::Container&>;
    CoreUpgradesRewardEntityManager(project::Rewards::RewardsIconsProvider& rewardsIconsProvider,
                                    CoreUpgradesConfig& config, platform::UiSystem& ui,
                                    platform::di::Container& container);
    ~CoreUpgradesRewardEntityManager();
    CoreUpgradesRewardEntityManager(const CoreUpgradesRewardEntityManager&) = delete;
    CoreUpgradesRewardEntityManager& operator=(const CoreUpgradesRewardEntityManager&) = delete;

    // The row the markers live in; a new row drops the markers of the old one.
    void Setup(platform::GameObject& parent);
    // Parks every marker of parent's row and forgets the row (the row is going away).
    void Release(platform::GameObject& parent);

    [[nodiscard]] const std::vector<CoreUpgradesUIRewardData>& AllRewards() const { return _uiRewardData; }
    // Width of the markers' row; 0 without one.
    [[nodiscard]] float ParentWidth() const;

    // The first live marker at rank; false when there is none.
    bool TryGetRewardDataForRank(int rank, CoreUpgradesUIRewardData*& marker);
    // The marker of the segment's end rank, given this segment, or a new one (TryCreateReward).
    bool TryGetOrCreateReward(const CoreUpgradesProgressBarSegmentData& segment, int currentStageNumber,
                              CoreUpgradesUIRewardData*& marker);
    // False for a segment of an earlier stage than currentStageNumber; else true when the segment
    // carries a reward and no live marker has its end rank.
    [[nodiscard]] bool CanCreateReward(const CoreUpgradesProgressBarSegmentData& segment,
                                       int currentStageNumber) const;
    // A pooled marker for the segment when CanCreateReward; false (no marker) otherwise.
    bool TryCreateReward(const CoreUpgradesProgressBarSegmentData& segment, int currentStageNumber,
                         CoreUpgradesUIRewardData*& marker);
    // The marker's icon, amount and check mark (a COLLECTED segment), then its place.
    void UpdateEntityPositionAndStateInstantly(const CoreUpgradesUIRewardData& marker,
                                               int currentStageNumber);
    // ParentWidth x (ToProgress + the segment's stage - currentStageNumber) + MIN_X_POSITION.
    [[nodiscard]] float CalculateXPositionForSegment(const CoreUpgradesUIRewardData& marker,
                                                     int currentStageNumber) const;
    // Drops the marker from the live list at once, fades it out (a cancellation only cuts the wait
    // short), then parks its view.
    platform::Task<> HideAndDestroy(CoreUpgradesUIRewardData marker, platform::CancellationToken token = {});

private:
    void ParkAll();

    project::Rewards::RewardsIconsProvider& _rewardsIconsProvider;
    CoreUpgradesConfig& _config;
    platform::UiSystem& _ui;
    platform::di::Container& _container;
    std::vector<CoreUpgradesUIRewardData> _uiRewardData;
    platform::Ref<platform::GameObject> _parent;
    std::unique_ptr<platform::ObjectPool> _pool;
};

}  // namespace brevok::CoreUpgrades
