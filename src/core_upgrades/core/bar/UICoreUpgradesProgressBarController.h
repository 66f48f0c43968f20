// The rank bar of the core upgrades screen: lays the bar out at the last collected rank (the fill,
// the badge and the markers) and plays the ranks gained since then through its sequencer. A new
// refresh stops the running sequence and plays again from freshly built segments, which start at
// the rank last recorded. With no segments (no ranks per stage) the bar shows rank 0 and plays
// nothing.
//
// Template fields: "progressView", "rankController", "rewardController" (the parts),
// "animationDuration", "lastSegmentAnimationDuration" (seconds), "simpleAnimationEase",
// "lastSegmentAnimationEase" (ease names; OutQuad when unknown).
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>

#include "core_upgrades/core/rewards/CoreUpgradesProgressBarSegmentData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/CancellationTokenSource.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/tween/Ease.h"

namespace platform {
class ComponentRegistry;
namespace di {
class ComponentInjectors;
}
}  // namespace platform

namespace brevok::CoreUpgrades {

class CoreUpgradesAnimationSequencer;
class CoreUpgradesProgressBarDataFactory;
class UICoreUpgradesProgressView;
class UICoreUpgradesRankController;
class UICoreUpgradesRewardController;

class UICoreUpgradesProgressBarController final : public platform::Component {
public:
    UICoreUpgradesProgressBarController();
    ~UICoreUpgradesProgressBarController() override;

    static void Register(platform::ComponentRegistry& registry, platform::di::ComponentInjectors& injectors);
    void Construct(CoreUpgradesProgressBarDataFactory& progressBarDataFactory);

    // Lays the bar out for freshly built segments.
    void UpdateDataInstantly();
    // Plays the gained ranks; a cancellation of token stops the running sequence.
    platform::Task<> UpdateDataAnimated(platform::CancellationToken token = {});

    // The bar at the start segment's state (rank 0 and empty with no segments).
    void SetInitialStateForSegments(std::span<const CoreUpgradesProgressBarSegmentData> segments);
    // The fill and the badge at progress, the badge showing rank.
    void SetProgress(float progress, int rank);
    void StopPlayingAnimations();
    [[nodiscard]] bool CanPlayCachedAnimation() const { return _shouldUpdateData && !_isPlayingAnimation; }
    platform::Task<> TryPlayCachedAnimationSequence(platform::CancellationToken token = {});

    [[nodiscard]] bool IsPlayingAnimation() const { return _isPlayingAnimation; }

    platform::Ref<UICoreUpgradesProgressView> _progressView;
    platform::Ref<UICoreUpgradesRankController> _rankController;
    platform::Ref<UICoreUpgradesRewardController> _rewardController;
    float _animationDuration = 0.4f;
    float _lastSegmentAnimationDuration = 0.3f;
    std::string _simpleAnimationEaseName = "OutQuad";
    std::string _lastSegmentAnimationEaseName = "OutQuad";

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    [[nodiscard]] bool HasParts() const;

    CoreUpgradesProgressBarDataFactory* _progressBarDataFactory = nullptr;
    std::unique_ptr<CoreUpgradesAnimationSequencer> _animationSequencer;
    std::optional<platform::CancellationTokenSource> _cts;
    bool _isPlayingAnimation = false;
    bool _shouldUpdateData = false;
};

}  // namespace brevok::CoreUpgrades
