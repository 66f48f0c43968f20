// Carries the region bar's drawing and every animation step to all registered views at once. It
// remembers whether bars are wanted (Show until Hide), so a view that registers then gets the
// remembered level's bar at once; Show before the initialize hook draws the views registered by
// then when the hook runs. Each step's duration is its configured duration times the given scale.
// A step runs on a copy of the registry, so views that come or go meanwhile do not disturb it, and
// it ends when every view has finished its part, at the first view's failure, or with
// OperationCanceledError as soon as the token is canceled. Main thread only.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "menu/region_progress/RegionProgressDataContainer.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/core/Event.h"
#include "platform/di/Hooks.h"
#include "platform/di/Inject.h"

namespace brevok::RegionProgress {

class IRegionProgressView;
class RegionProgressDataFactory;
class RegionProgressVisualConfig;
class UIRegionProgressBarFactory;
class UIRegionProgressBarLevelFactory;
class UIRegionProgressViewsContainer;

class RegionProgressViewController final : public platform::di::IInitializable, public platform::di::IDisposable {
public:
    using ViewStep = std::function<platform::Task<>(IRegionProgressView&, platform::CancellationToken)>;

    using Inject = platform::di::Inject<RegionProgressDataFactory&, RegionProgressVisualConfig&,
                                        UIRegionProgressViewsContainer&, UIRegionProgressBarFactory&,
                                        UIRegionProgressBarLevelFactory&>;
    RegionProgressViewController(RegionProgressDataFactory& dataFactory, RegionProgressVisualConfig& visualConfig,
                                 UIRegionProgressViewsContainer& viewsContainer,
                                 UIRegionProgressBarFactory& barFactory,
                                 UIRegionProgressBarLevelFactory& levelFactory);
    RegionProgressViewController(const RegionProgressViewController&) = delete;
    RegionProgressViewController& operator=(const RegionProgressViewController&) = delete;

    // Follows the registry and sets up (and, while showing, draws) the views registered already.
    void Initialize() override;
    void Dispose() override;

    // Bars are wanted: every active view draws data now.
    void Show(const RegionProgressDataContainer& data);
    // Bars are not wanted: every active view loses its bar.
    void Hide();

    platform::Task<> PlayProgressAnimationAsync(float fromProgress, float toProgress, float durationScale,
                                                platform::CancellationToken token);
    platform::Task<> PlayLevelCompletedAsync(int indexInStage, float durationScale, platform::CancellationToken token);
    platform::Task<> PlayLevelCurrentAsync(int indexInStage, float durationScale, platform::CancellationToken token);
    platform::Task<> PlayProgressBarChangeAsync(RegionProgressDataContainer data, float durationScale,
                                                platform::CancellationToken token);

    // Runs func on every view that still exists, all at once, and waits for them together; at once
    // when no view is registered.
    platform::Task<> ProcessViewsAsync(ViewStep func, platform::CancellationToken token);

private:
    void OnViewRegistered(IRegionProgressView& view);
    void OnViewUnregistered(IRegionProgressView& view);
    using TaskArrays = std::vector<std::vector<platform::Task<>>>;

    RegionProgressDataFactory& _regionProgressDataFactory;
    RegionProgressVisualConfig& _regionProgressVisualConfig;
    UIRegionProgressViewsContainer& _viewsContainer;
    UIRegionProgressBarFactory& _uiRegionProgressBarFactory;
    UIRegionProgressBarLevelFactory& _uiRegionProgressBarLevelFactory;
    // Arrays of awaitables lent to the running steps and given back cleared; shared, so a step whose
    // frame outlives the controller gives its array back to no one.
    std::shared_ptr<TaskArrays> _taskArrays = std::make_shared<TaskArrays>();
    platform::SubscriptionBag _subscriptions;
    bool _isInitialized = false;
    bool _isShowing = false;
};

}  // namespace brevok::RegionProgress
