// The reward markers' side of the rank bar: lays the markers out for a set of segments, slides them
// as the bar moves between stages, removes the markers of stages left behind, and collects a
// marker's reward: the reward and the collected rank are committed together, then the rewards popup
// shows and, once it starts to close, the marker punches and shows its check mark.
//
// Template field "parent": the row that holds the markers (empty: this object).
#pragma once

#include <span>
#include <vector>

#include "core_upgrades/core/bar/TaskListPool.h"
#include "core_upgrades/core/rewards/CoreUpgradesProgressBarSegmentData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class ComponentRegistry;
class GameObject;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace project::Rewards {
class IRewardsViewController;
class RewardsCollector;
}  // namespace project::Rewards

namespace brevok::CoreUpgrades {

class CoreUpgradesCollectedRankTracker;
class CoreUpgradesRewardEntityManager;

class UICoreUpgradesRewardController final : public platform::Component {
public:
    static constexpr const char* ResourceType = "core_upgrade";
    static constexpr const char* ResourceId = "core_upgrade";
    static constexpr const char* Placement = "core_upgrades_view";

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(CoreUpgradesRewardEntityManager& entityManager,
                   project::Rewards::RewardsCollector& rewardCollector,
                   project::Rewards::IRewardsViewController& rewardsViewController,
                   CoreUpgradesCollectedRankTracker& collectedRankTracker);

    // Gives every reward segment its marker (reusing the one of the same rank), shows its state and
    // place for currentStageNumber, then starts removing the markers of earlier stages.
    void SetSegments(int currentStageNumber, std::span<const CoreUpgradesProgressBarSegmentData> segments);
    // Nothing without a marker at rank. Otherwise commits the marker's reward with rank as the last
    // collected rank, shows the rewards popup until it starts to close, then plays the marker's
    // collect animation. Takes no cancellation: once started it runs to its end.
    platform::Task<> TryCollectRewardAnimatedAsync(int rank);
    // Slides every marker to its place for stageNumber.
    platform::Task<> ShiftPositionAnimated(int stageNumber, float duration, platform::Ease ease,
                                           platform::CancellationToken token = {});
    // Fades out and parks the markers of stages before currentStage.
    platform::Task<> HideRewardsFromPreviousStage(int currentStage, platform::CancellationToken token = {});

    platform::Ref<platform::GameObject> _parent;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    CoreUpgradesRewardEntityManager* _entityManager = nullptr;
    project::Rewards::RewardsCollector* _rewardCollector = nullptr;
    project::Rewards::IRewardsViewController* _rewardsViewController = nullptr;
    CoreUpgradesCollectedRankTracker* _collectedRankTracker = nullptr;
    // The task lists of the slides and removals, reused.
    TaskListPool _taskLists;
};

}  // namespace brevok::CoreUpgrades
