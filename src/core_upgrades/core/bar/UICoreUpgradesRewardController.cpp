/*
 * Joins the reward markers of the rank bar to the code that grants rewards. The entity manager
 * owns the list of markers; the methods here look markers up in it, tell them to move or hide, and
 * read it afresh on each call instead of keeping a copy. Construct has to run before Awake,
 * because Awake hands the manager the row to put markers in and does not try again. Slides and
 * removals start one task per marker in a pooled list and then wait for them together. Collecting
 * works on a single marker and passes through three stages: grant, popup, animation.
 */
#include "core_upgrades/core/bar/UICoreUpgradesRewardController.h"

#include <exception>

#include "platform/async/OperationCanceledError.h"

#include "core_upgrades/core/bar/CoreUpgradesRewardEntityManager.h"
#include "core_upgrades/core/bar/UICoreUpgradeRewardEntity.h"
#include "core_upgrades/core/model/CoreUpgradesCollectedRankTracker.h"
#include "economy/rewards/RewardSeams.h"
#include "economy/rewards/RewardsCollector.h"
#include "platform/di/ComponentInjectors.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace brevok::CoreUpgrades {

void UICoreUpgradesRewardController::Register(platform::ComponentRegistry& registry,
                                              platform::di::ComponentInjectors& injectors) {
    injectors.Register<UICoreUpgradesRewardController>(registry, "UICoreUpgradesRewardController")
        .Field("parent", &UICoreUpgradesRewardController::_parent);
}

// Stores addresses only, so the four services must outlive this component. They are set together,
// which is why the other methods test _entityManager alone before they use the rest.
void UICoreUpgradesRewardController::Construct(
    CoreUpgradesRewardEntityManager& entityManager, project::Rewards::RewardsCollector& rewardCollector,
    project::Rewards::IRewardsViewController& rewardsViewController,
    CoreUpgradesCollectedRankTracker& collectedRankTracker) {
    _entityManager = &entityManager;
    _rewardCollector = &rewardCollector;
    _rewardsViewController = &rewardsViewController;
    _collectedRankTracker = &collectedRankTracker;
}

void UICoreUpgradesRewardController::Awake() {
    // An empty template field falls back to this object, and the result is kept in _parent so that
    // OnDestroy releases the same row that was set up here.
    if (_parent.Get() == nullptr) {
        _parent = platform::Ref<platform::GameObject>(GetGameObject());
    }
    if (_entityManager != nullptr && _parent.Get() != nullptr) {
        _entityManager->Setup(*_parent.Get());
    }
}

void UICoreUpgradesRewardController::OnDestroy() {
    if (_entityManager != nullptr && _parent.Get() != nullptr) {
        _entityManager->Release(*_parent.Get());
    }
}

void UICoreUpgradesRewardController::SetSegments(
    int currentStageNumber, std::span<const CoreUpgradesProgressBarSegmentData> segments) {
    if (_entityManager == nullptr) {
        return;
    }
    for (const CoreUpgradesProgressBarSegmentData& segment : segments) {
        CoreUpgradesUIRewardData* marker = nullptr;
        // False means the segment gets no marker, so marker is read only inside this branch.
        if (_entityManager->TryGetOrCreateReward(segment, currentStageNumber, marker)) {
            _entityManager->UpdateEntityPositionAndStateInstantly(*marker, currentStageNumber);
        }
    }
    (void)HideRewardsFromPreviousStage(currentStageNumber);
}

platform::Task<> UICoreUpgradesRewardController::TryCollectRewardAnimatedAsync(int rank) {
    CoreUpgradesUIRewardData* marker = nullptr;
    if (_entityManager == nullptr || !_entityManager->TryGetRewardDataForRank(rank, marker)) {
        co_return;
    }
    // The reward is copied and the view held through a Ref before the first wait: marker points
    // into the manager's list, and HideAndDestroy can drop entries from it while the popup is
    // open.
    const project::Rewards::RewardEntityData reward = marker->RewardData();
    const platform::Ref<UICoreUpgradeRewardEntity> view(marker->Entity());
    // The rank is staged, not committed: the grant's one Save commits it with the reward, so a
    // kill before it leaves neither and the bar plays this rank again.
    _collectedRankTracker->StageCollectedRank(rank);
    _rewardCollector->CollectReward(reward, ResourceType, ResourceId, 1, Placement);
    // Named, not temporaries in the co_await operand: g++ 12 destroys those twice.
    const project::Rewards::GiftBoxData noGiftBox;
    const project::Rewards::DoubleRewardsData noDoubling;
    const project::Rewards::LocalizationData noTexts;
    platform::Task<> popup = _rewardsViewController->Show(reward, noGiftBox, noDoubling, noTexts);
    try {
        co_await popup;
    } catch (const platform::OperationCanceledError&) {
        // No popup could be made: the reward is the player's all the same.
    }
    // Asked again after the wait, since the view may have been destroyed under the popup. The
    // reward is granted by then, so a vanished marker costs only the animation.
    if (UICoreUpgradeRewardEntity* alive = view.Get()) {
        co_await alive->PlayCollectAnimation();
    }
}

platform::Task<> UICoreUpgradesRewardController::ShiftPositionAnimated(int stageNumber, float duration,
                                                                       platform::Ease ease,
                                                                       platform::CancellationToken token) {
    if (_entityManager == nullptr) {
        co_return;
    }
    TaskListPool::TaskList tasks = _taskLists.Take();
    for (const CoreUpgradesUIRewardData& marker : _entityManager->AllRewards()) {
        if (UICoreUpgradeRewardEntity* view = marker.Entity()) {
            // The caller's token goes to each slide, while the joint wait below takes LifeToken().
            // A marker whose view is gone adds no task.
            tasks.push_back(view->SetPositionAnimated(
                _entityManager->CalculateXPositionForSegment(marker, stageNumber), duration, ease, token));
        }
    }
    co_await TaskListPool::AwaitAll(_taskLists, LifeToken(), std::move(tasks));
}

platform::Task<> UICoreUpgradesRewardController::HideRewardsFromPreviousStage(
    int currentStage, platform::CancellationToken token) {
    if (_entityManager == nullptr) {
        co_return;
    }
    TaskListPool::TaskList tasks = _taskLists.Take();
    // HideAndDestroy drops each marker from the live list, so the earlier ones are counted first.
    std::size_t earlier = 0;
    for (const CoreUpgradesUIRewardData& marker : _entityManager->AllRewards()) {
        earlier += marker.StageNumber() < currentStage ? 1 : 0;
    }
    // Each pass removes one marker and starts its scan anew, as the list changes under the loop;
    // the break leaves before the stale iterator is advanced. With markers of stages 0, 1, 1, 2
    // and currentStage 2, earlier is 3, so three passes run and the stage 2 marker stays.
    for (std::size_t i = 0; i < earlier; ++i) {
        const std::vector<CoreUpgradesUIRewardData>& live = _entityManager->AllRewards();
        for (const CoreUpgradesUIRewardData& marker : live) {
            if (marker.StageNumber() < currentStage) {
                tasks.push_back(_entityManager->HideAndDestroy(marker, token));
                break;
            }
        }
    }
    co_await TaskListPool::AwaitAll(_taskLists, LifeToken(), std::move(tasks));
}

}  // namespace brevok::CoreUpgrades
