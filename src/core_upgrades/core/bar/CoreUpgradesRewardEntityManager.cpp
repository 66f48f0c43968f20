/*
 * Keeps a list of live reward markers and the pooled views that show them under one row. Setup has
 * to come first, since no marker can be created without the pool it makes. After that a marker is
 * found or created per segment, drawn by a separate update call and later faded out. Markers are
 * told apart by the end rank of their segment, and creation refuses a rank that is already live.
 * The marker pointers handed out point into the list, so they hold only until a marker is added or
 * removed.
 */
#include "core_upgrades/core/bar/CoreUpgradesRewardEntityManager.h"

#include <algorithm>

#include "core_upgrades/core/bar/UICoreUpgradeRewardEntity.h"
#include "core_upgrades/core/config/CoreUpgradesConfig.h"
#include "economy/rewards/ui/RewardsIconsProvider.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/core/Log.h"
#include "platform/di/Container.h"
#include "platform/pool/ObjectPool.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace brevok::CoreUpgrades {

CoreUpgradesRewardEntityManager::CoreUpgradesRewardEntityManager(
    project::Rewards::RewardsIconsProvider& rewardsIconsProvider, CoreUpgradesConfig& config,
    platform::UiSystem& ui, platform::di::Container& container)
    : _rewardsIconsProvider(rewardsIconsProvider), _config(config), _ui(ui), _container(container) {}

// Defined here because the pool's unique_ptr needs the complete ObjectPool type, which the header
// only declares.
CoreUpgradesRewardEntityManager::~CoreUpgradesRewardEntityManager() = default;

void CoreUpgradesRewardEntityManager::Setup(platform::GameObject& parent) {
    // Setting the same row again keeps its markers and its pool.
    if (_parent.Get() == &parent) {
        return;
    }
    // The old pool has to take its views back before it is reset below. If the old row is already
    // gone, nothing is parked and the list is just cleared.
    if (_parent.Get() != nullptr) {
        ParkAll();
    }
    _uiRewardData.clear();
    _pool.reset();
    _parent = platform::Ref<platform::GameObject>(parent);
    _pool = std::make_unique<platform::ObjectPool>(
        parent.GetScene(),
        [this](std::string_view key, platform::GameObject* under) -> platform::GameObject* {
            // The row is looked up when a view is made, not when the pool is. Without a given
            // parent the current row is used, and if that is gone no view is made.
            platform::GameObject* row = under != nullptr ? under : _parent.Get();
            return row != nullptr ? _ui.Instantiate(key, *row, &_container) : nullptr;
        });
}

void CoreUpgradesRewardEntityManager::Release(platform::GameObject& parent) {
    // A late call for an older row must not drop the markers of the row set since.
    if (_parent.Get() != &parent) {
        return;
    }
    // The markers go with the row; only the pool's own parked ones are left to it.
    _uiRewardData.clear();
    _pool.reset();
    _parent.Reset();
}

void CoreUpgradesRewardEntityManager::ParkAll() {
    for (const CoreUpgradesUIRewardData& marker : _uiRewardData) {
        // A marker whose view is gone is skipped here but still leaves the list below.
        if (UICoreUpgradeRewardEntity* view = marker.Entity(); view != nullptr && _pool != nullptr) {
            _pool->Despawn(view->GetGameObject());
        }
    }
    _uiRewardData.clear();
}

float CoreUpgradesRewardEntityManager::ParentWidth() const {
    platform::GameObject* parent = _parent.Get();
    return parent != nullptr ? platform::RectTransform::Of(*parent).Size().x : 0.0f;
}

bool CoreUpgradesRewardEntityManager::TryGetRewardDataForRank(int rank, CoreUpgradesUIRewardData*& marker) {
    for (CoreUpgradesUIRewardData& live : _uiRewardData) {
        if (live.Rank() == rank) {
            marker = &live;
            return true;
        }
    }
    marker = nullptr;
    return false;
}

bool CoreUpgradesRewardEntityManager::TryGetOrCreateReward(const CoreUpgradesProgressBarSegmentData& segment,
                                                           int currentStageNumber,
                                                           CoreUpgradesUIRewardData*& marker) {
    if (TryGetRewardDataForRank(segment.ToRank, marker)) {
        // A live marker takes the new segment whatever its stage; the stage check applies to
        // creation only.
        marker->ChangeSegmentData(segment);
        return true;
    }
    return TryCreateReward(segment, currentStageNumber, marker);
}

bool CoreUpgradesRewardEntityManager::CanCreateReward(const CoreUpgradesProgressBarSegmentData& segment,
                                                      int currentStageNumber) const {
    // With stage 2 on screen, a reward in stage 2 or 4 can get a marker, one in stage 1 cannot.
    if (segment.StageNumber < currentStageNumber || !segment.RewardData.has_value()) {
        return false;
    }
    return std::none_of(
        _uiRewardData.begin(), _uiRewardData.end(),
        [&segment](const CoreUpgradesUIRewardData& live) { return live.Rank() == segment.ToRank; });
}

bool CoreUpgradesRewardEntityManager::TryCreateReward(const CoreUpgradesProgressBarSegmentData& segment,
                                                      int currentStageNumber,
                                                      CoreUpgradesUIRewardData*& marker) {
    // Cleared first, so a false return never leaves the caller with an old pointer.
    marker = nullptr;
    if (!CanCreateReward(segment, currentStageNumber) || _pool == nullptr) {
        return false;
    }
    auto* view =
        _pool->Spawn<UICoreUpgradeRewardEntity>(_config.RewardEntityTemplate(), {0.0f, 0.0f}, _parent.Get());
    if (view == nullptr) {
        platform::Log::Error("CoreUpgradesRewardEntityManager", "TryCreateReward",
                             "no reward marker from template '" + _config.RewardEntityTemplate() + "'");
        return false;
    }
    // Growing the vector can move its elements, which invalidates marker pointers handed out
    // earlier. The icon, amount and place are not set here; UpdateEntityPositionAndStateInstantly
    // does that.
    _uiRewardData.emplace_back(*view, segment);
    marker = &_uiRewardData.back();
    return true;
}

void CoreUpgradesRewardEntityManager::UpdateEntityPositionAndStateInstantly(
    const CoreUpgradesUIRewardData& marker, int currentStageNumber) {
    UICoreUpgradeRewardEntity* view = marker.Entity();
    if (view == nullptr) {
        return;
    }
    const project::Rewards::RewardEntityData& reward = marker.RewardData();
    view->SetState(_rewardsIconsProvider.GetRewardIconSprite(reward), reward.RewardAmount,
                   marker.SegmentData().SegmentType == ECoreUpgradesProgressBarSegmentType::COLLECTED);
    view->UpdatePosition(CalculateXPositionForSegment(marker, currentStageNumber));
}

float CoreUpgradesRewardEntityManager::CalculateXPositionForSegment(const CoreUpgradesUIRewardData& marker,
                                                                    int currentStageNumber) const {
    // The result is not clamped. In a row 400 wide with stage 2 on screen, progress 0.25 of stage
    // 3 lies at 400 x 1.25 = 500, past the right edge, and progress 0.25 of stage 1 at 400 x -0.75
    // = -300.
    const CoreUpgradesProgressBarSegmentData& segment = marker.SegmentData();
    return ParentWidth() *
               (segment.ToProgress + static_cast<float>(segment.StageNumber - currentStageNumber)) +
           MIN_X_POSITION;
}

// The marker is taken by value because the erase below would leave a reference into the list
// dangling.
platform::Task<> CoreUpgradesRewardEntityManager::HideAndDestroy(CoreUpgradesUIRewardData marker,
                                                                 platform::CancellationToken token) {
    platform::Ref<UICoreUpgradeRewardEntity> view(marker.Entity());
    const int rank = marker.Rank();
    // Done before the wait, so the rank can get a new marker while this one fades. The view is
    // compared as well, so that another marker with the same rank but its own view stays.
    std::erase_if(_uiRewardData, [rank, &view](const CoreUpgradesUIRewardData& live) {
        return live.Rank() == rank && live.Entity() == view.Get();
    });
    if (UICoreUpgradeRewardEntity* alive = view.Get()) {
        try {
            co_await alive->HideAsync(token);
        } catch (const platform::OperationCanceledError&) {
            // Cut short: the marker goes back to the pool all the same.
        }
    }
    // Both are checked again after the wait: the view may have been destroyed during the fade, and
    // Release may have dropped the pool.
    if (UICoreUpgradeRewardEntity* alive = view.Get(); alive != nullptr && _pool != nullptr) {
        _pool->Despawn(alive->GetGameObject());
    }
}

}  // namespace brevok::CoreUpgrades
