// Plays the ranks gained since the rank bar was last shown, over its segments in order: for every
// segment ready to collect, the fill, the badge and the markers move to its end together; a reward
// at its end is collected (granted, its popup shown, the marker punched); the end of a stage fades
// the finished stage's markers and slides the bar on to the next stage. A reward rank stays held
// below the collected rank until its grant commits it. Made by the progress-bar controller; main
// thread.
#pragma once

#include <span>

#include "core_upgrades/core/rewards/CoreUpgradesProgressBarSegmentData.h"
#include "platform/async/CancellationToken.h"
#include "platform/async/Task.h"
#include "platform/tween/Ease.h"

namespace brevok::CoreUpgrades {

class UICoreUpgradesProgressView;
class UICoreUpgradesRankController;
class UICoreUpgradesRewardController;

class CoreUpgradesAnimationSequencer final {
public:
    CoreUpgradesAnimationSequencer(UICoreUpgradesProgressView& progressView,
                                   UICoreUpgradesRankController& rankController,
                                   UICoreUpgradesRewardController& rewardController, float animationDuration,
                                   float lastSegmentAnimationDuration, platform::Ease simpleAnimationEase,
                                   platform::Ease lastSegmentAnimationEase);
    CoreUpgradesAnimationSequencer(const CoreUpgradesAnimationSequencer&) = delete;
    CoreUpgradesAnimationSequencer& operator=(const CoreUpgradesAnimationSequencer&) = delete;

    // The sequence over the READY_TO_COLLECT segments; the segments must outlive it. A cancellation
    // stops it at the running step (a reward collection, once started, runs to its end first).
    platform::Task<> AnimateUpgradeSequenceAsync(std::span<const CoreUpgradesProgressBarSegmentData> segments,
                                                 platform::CancellationToken token = {});
    // To the segment's end on its stage.
    platform::Task<> AnimateSegmentAsync(const CoreUpgradesProgressBarSegmentData& segment,
                                         platform::CancellationToken token = {});
    // To progress 0 of the next stage, the markers one bar width to the left.
    platform::Task<> AnimateStageTransitionAsync(const CoreUpgradesProgressBarSegmentData& segment,
                                                 platform::CancellationToken token = {});
    // The badge's count, the fill, the badge's place and the markers' slide, together.
    platform::Task<> AnimateUIStateAsync(int stageNumber, int rank, float progress, float duration,
                                         platform::Ease ease, platform::CancellationToken token = {});

private:
    UICoreUpgradesProgressView& _progressView;
    UICoreUpgradesRankController& _rankController;
    UICoreUpgradesRewardController& _rewardController;
    float _animationDuration;
    float _lastSegmentAnimationDuration;
    platform::Ease _simpleAnimationEase;
    platform::Ease _lastSegmentAnimationEase;
};

}  // namespace brevok::CoreUpgrades
